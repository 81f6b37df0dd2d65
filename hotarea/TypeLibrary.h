// The type library QuarnLib: the control class, its dispatch and event interfaces and members.
#pragma once

#include "platform/com/TypeLib.h"

namespace quarn {

const platform::com::TypeLibInfo& QuarnTypeLib();

// Dispatch ids of _DQuarnArea's own members.
constexpr std::int32_t DISPID_BORDERCOLOR = 1;
constexpr std::int32_t DISPID_FILENAME = 2;
constexpr std::int32_t DISPID_MOUSEPOINTER = 3;
constexpr std::int32_t DISPID_MOUSEICON = 4;
constexpr std::int32_t DISPID_AUTOSIZE = 5;
constexpr std::int32_t DISPID_SHOWAREAATRUNTIME = 6;
constexpr std::int32_t DISPID_AUTOSCALE = 7;
constexpr std::int32_t DISPID_HINTTEXT = 8;
constexpr std::int32_t DISPID_SHAPESTRING = 9;

} // namespace quarn
