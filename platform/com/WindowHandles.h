// 32-bit window handles for controls' windows, as automation hands them out.
#pragma once

#include <cstdint>

class QWidget;

namespace platform::com {

// The handle of a widget, given out the first time it is asked for; never 0.
std::uint32_t WindowHandleOf(QWidget* widget);
// The widget of a handle, or null when there is none (any more).
QWidget* WidgetOfHandle(std::uint32_t handle);

} // namespace platform::com
