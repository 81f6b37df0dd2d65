// The signals of an ordinary ending (SIGTERM at logout, shutdown or kill, SIGHUP when the terminal
// closes, SIGINT for Ctrl+C), taken into the event loop so the program can end as it would when its
// window is closed, instead of the process ending at once.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform::forms {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // Catches the three signals while it lives (one at a time per process); the first is reported
    // through the event loop, a second one ends the process at once by its default action, so an
    // exit that hangs can still be ended.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    // Once, from the event loop, for the first signal caught.
    void Received(int signal);

private:
    void Read();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform::forms
