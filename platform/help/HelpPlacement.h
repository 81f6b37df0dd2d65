// Where the help window opens: beside the window it helps with, or centred on it, and wholly on
// the screen. A pure rule over rectangles, so it is tested without a display.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform::help {

// Top-left of a help window of the given outer size. Beside the owner's outer rectangle, its top
// level with the owner's, on the right when it fits there, else on the left; centred on the owner
// when neither side has room; centred on the screen when there is no owner. Then moved as little
// as needed to lie wholly in the screen's available area (its top-left corner kept on the screen
// when the window is larger than the screen).
QPoint HelpWindowPosition(const QRect& owner, const QSize& own, const QRect& screen);

} // namespace platform::help
