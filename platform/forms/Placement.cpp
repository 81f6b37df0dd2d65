// Window centring and the screen-wide pointer.
#include "platform/forms/Placement.h"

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

QSize OuterSize(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    return window->isVisible() ? frame.size() : window->size();
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    window->move(CentredPosition(screen->geometry(), OuterSize(window)));
}

QWidget* ActiveWindowExcept(const QWidget* window) {
    QWidget* active = QApplication::activeWindow();
    // A window that is itself active counts as none, so it is not centred over itself.
    return active == window ? nullptr : active;
}

void CentreOverActiveWindow(QWidget* window) {
    QWidget* active = ActiveWindowExcept(window);
    if (!active) {
        CentreOnScreen(window);
        return;
    }
    window->move(CentredPosition(active->frameGeometry(), OuterSize(window)));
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
