// Placing windows as the designs ask: centred on the screen or over the active window,
// and the screen-wide mouse pointer (the hourglass while a window loads).
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform::forms {

// Top-left that centres a window of the given outer size over an outer rectangle.
QPoint CentredPosition(const QRect& over, const QSize& own);

// The inside of a window of the given inside size and frame whose outer rectangle is centred over
// an outer rectangle.
QRect CentredInside(const QRect& over, const QSize& inside, const QMargins& frame);

// The frame the window manager has put or will put round a top-level window. For a window not
// framed yet it is the frame the window manager says it will give; failing that, the frame of
// `like` (a window of the same program under the same window manager), else none.
QMargins FrameMargins(QWidget* window, QWidget* like = nullptr);

// The outer size a top-level window has or will have: its inside and its frame.
QSize OuterSize(QWidget* window);

// Where a shown top-level window stands with its frame.
QRect OuterRect(QWidget* window);

// Centres the window, by its outer size, on its screen (the primary screen when it has none yet).
void CentreOnScreen(QWidget* window);

// Centres the window's outer rectangle over the outer rectangle of another, shown, window. Placed
// by the inside, with the frame it will get, so it opens there without moving afterwards.
void CentreOver(QWidget* window, QWidget* over);

// Centres the window over the active window; on the screen when no window is active.
void CentreOverActiveWindow(QWidget* window);

// The active top-level window other than the given one, or null.
QWidget* ActiveWindowExcept(const QWidget* window);

// Screen mouse pointer: the hourglass over every window of the program, or the default.
enum class ScreenPointer { Default, Hourglass };
void SetScreenPointer(ScreenPointer pointer);
ScreenPointer GetScreenPointer();

} // namespace platform::forms
