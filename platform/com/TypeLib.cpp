// Look-ups in a type library's description.
#include "platform/com/TypeLib.h"

namespace platform::com {

const InterfaceInfo* TypeLibInfo::FindInterface(const Iid& iid) const {
    for (const auto& i : interfaces)
        if (i.iid == iid) return &i;
    return nullptr;
}

} // namespace platform::com
