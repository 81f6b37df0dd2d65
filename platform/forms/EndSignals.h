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
    // Catches the three signals while it lives; the first asks the end at once (the waits of
    // platform::clock wake, see EndWake.h) and is reported through the event loop, a second one
    // ends the process at once by its default action, so an exit that hangs can still be ended. Of several alive, the newest reports; when it goes, the signals are handled again
    // as before the first.
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    // Once, from the event loop, for the first signal caught.
    void Received(int signal);

private:
    void Read();

    int fds_[2] = {-1, -1}; // [0] read by the event loop, [1] written by the handler
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform::forms
