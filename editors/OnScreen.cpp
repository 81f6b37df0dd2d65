// Bringing a window onto the screen before a long job.
#include "editors/OnScreen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

bool IsOnScreen(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr && handle->isExposed();
}

bool WaitUntilOnScreen(QWidget* window, int limitMs) {
    const QDeadlineTimer deadline(limitMs);
    // Wakes the wait at the limit when no other event comes.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(limitMs);
    while (window->isVisible() && !IsOnScreen(window) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return IsOnScreen(window);
}

void PaintOnScreenNow(QWidget* window) {
    window->repaint();
    // A round trip to the display: what was painted has been drawn before the job begins.
    QGuiApplication::sync();
}

FirstShowing::FirstShowing(QWidget* window, std::function<void()> job)
    : QObject(window), window_(window), job_(std::move(job)) {
    window->installEventFilter(this);
}

void FirstShowing::Activate() {
    if (done_ || !window_->isVisible())
        return;
    done_ = true;
    WaitUntilOnScreen(window_, OnScreenWaitLimitMs);
    PaintOnScreenNow(window_);
    job_();
}

// Taken from the event loop, so that a modal exec() has its loop running before the job ends it.
bool FirstShowing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && !done_ &&
        (event->type() == QEvent::Show ||
         (event->type() == QEvent::ActivationChange && window_->isActiveWindow())))
        QTimer::singleShot(0, this, &FirstShowing::Activate);
    return false;
}
