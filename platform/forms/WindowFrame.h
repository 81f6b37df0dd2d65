// The frame that the window manager puts round a top-level window, as the X server tells it.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace platform::forms {

// The frame's widths (left, top, right, bottom) in pixels that the window manager has set on the
// window. For a window it has not framed yet, it is asked for the frame it will give, as window
// managers answer before the window is mapped, and the answer is awaited for a short while.
// Empty on other platforms, with no window manager, or without an answer in time. Creates the
// native window when it has none yet.
std::optional<QMargins> WindowManagerFrame(QWidget& window);

} // namespace platform::forms
