// Windows that do a long job on the program's one thread show before it: under a window manager a
// newly shown window is exposed some time after show(), and until then nothing it paints reaches
// the screen, which keeps the pixels of whatever stood there before.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// How long a window waits to be exposed before its job runs anyway (on a hidden desktop, say).
inline constexpr int OnScreenWaitLimitMs = 5000; // a loaded desktop can take seconds to map it

// Whether the window system has mapped and exposed the window, so that its paint reaches the screen.
bool IsOnScreen(const QWidget* window);

// Runs the event loop until the window system has exposed the shown window (which paints it), for
// at most limitMs; returns whether it is on the screen.
bool WaitUntilOnScreen(QWidget* window, int limitMs);

// Paints the window at once and hands the paint to the window system, waiting until the display
// has it, so that the window shows while the caller goes on to hold the thread.
void PaintOnScreenNow(QWidget* window);

// The first showing of such a window: at its showing or its first activation, whichever the event
// loop hands over first, the window is brought onto the screen and painted, and then the job runs,
// once. Later activations (after a failure's message box, say) do nothing.
class FirstShowing : public QObject {
public:
    FirstShowing(QWidget* window, std::function<void()> job);
    // Runs the job now unless it has run or the window is not shown: the activation handler.
    void Activate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> job_;
    bool done_ = false;
};
