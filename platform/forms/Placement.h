// Placing windows as the designs ask: centred on the screen or over the active window,
// and the screen-wide mouse pointer (the hourglass while a window loads).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform::forms {

// Top-left that centres a window of the given outer size over an outer rectangle.
QPoint CentredPosition(const QRect& over, const QSize& own);

// The outer size a top-level window has or will have (its frame where the window manager gave one).
QSize OuterSize(const QWidget* window);

// Centres the window on its screen (the primary screen when it has none yet).
void CentreOnScreen(QWidget* window);

// Centres the window over the active window; on the screen when no window is active.
void CentreOverActiveWindow(QWidget* window);

// The active top-level window other than the given one, or null.
QWidget* ActiveWindowExcept(const QWidget* window);

// Screen mouse pointer: the hourglass over every window of the program, or the default.
enum class ScreenPointer { Default, Hourglass };
void SetScreenPointer(ScreenPointer pointer);
ScreenPointer GetScreenPointer();

} // namespace platform::forms
