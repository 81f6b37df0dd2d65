// Window centring and the screen-wide pointer.
#include "platform/forms/Placement.h"

#include "platform/forms/WindowFrame.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform::forms {

// Works out window positions and keeps the wait cursor in step with one flag. Both centring
// functions pass an outer rectangle and OuterSize to CentredPosition, and centring over the active
// window falls back to the screen. The pointer functions share hourglassShown, which guards Qt's
// cursor stack. A 400-pixel window over a 1920-pixel screen starting at 0 gets left 760.
QPoint CentredPosition(const QRect& over, const QSize& own) {
    return {over.left() + (over.width() - own.width()) / 2,
            over.top() + (over.height() - own.height()) / 2};
}

QRect CentredInside(const QRect& over, const QSize& inside, const QMargins& frame) {
    const QPoint outer = CentredPosition(over, inside.grownBy(frame));
    return {outer + QPoint(frame.left(), frame.top()), inside};
}

namespace {

// Windows that the window manager leaves unframed.
bool Unframed(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return type == Qt::ToolTip || type == Qt::Popup || type == Qt::SplashScreen ||
           window->windowFlags().testFlag(Qt::FramelessWindowHint) ||
           window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

QMargins QtFrame(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QMargins FrameMargins(QWidget* window, QWidget* like) {
    if (Unframed(window))
        return {};
    // What the window manager says first: Qt may have read a shown window's frame before the
    // window manager had set it.
    if (const auto told = WindowManagerFrame(*window))
        return *told;
    if (window->isVisible())
        return QtFrame(window);
    return like && like != window ? FrameMargins(like) : QMargins();
}

QSize OuterSize(QWidget* window) {
    return window->size().grownBy(FrameMargins(window));
}

QRect OuterRect(QWidget* window) {
    return window->geometry().marginsAdded(FrameMargins(window));
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    window->setGeometry(CentredInside(screen->geometry(), window->size(), FrameMargins(window)));
}

QWidget* ActiveWindowExcept(const QWidget* window) {
    QWidget* active = QApplication::activeWindow();
    // A window that is itself active counts as none, so it is not centred over itself.
    return active == window ? nullptr : active;
}

void CentreOver(QWidget* window, QWidget* over) {
    over = over->window();
    window->setGeometry(CentredInside(OuterRect(over), window->size(), FrameMargins(window, over)));
}

void CentreOverActiveWindow(QWidget* window) {
    if (QWidget* active = ActiveWindowExcept(window))
        CentreOver(window, active);
    else
        CentreOnScreen(window);
}

namespace {
// The screen pointer is one state, not a stack: setting the hourglass twice needs one reset.
bool hourglassShown = false;
} // namespace

void SetScreenPointer(ScreenPointer pointer) {
    // Qt stacks override cursors, so the flag allows one push and one matching pop however often
    // either value is set.
    if (pointer == ScreenPointer::Hourglass && !hourglassShown) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        hourglassShown = true;
    } else if (pointer == ScreenPointer::Default && hourglassShown) {
        QApplication::restoreOverrideCursor();
        hourglassShown = false;
    }
}

ScreenPointer GetScreenPointer() {
    return hourglassShown ? ScreenPointer::Hourglass : ScreenPointer::Default;
}

} // namespace platform::forms
