// Bringing a window onto the screen before a long job.
#include "editors/OnScreen.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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
