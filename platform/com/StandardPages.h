// The platform's standard property pages, served by the COM layer itself rather than by a
// library in the registry store: the colour page over an object's colour properties and the
// picture page over its picture properties.
#pragma once

#include "platform/com/TypeLib.h"

#include <atomic>
#include <functional>
#include <vector>

namespace platform::com {

extern const Clsid CLSID_StdColorPage;
extern const Clsid CLSID_StdPicturePage;

// Live objects of the platform's own classes.
std::atomic<long>& PlatformObjectCount();

// Whether the class is one of the platform's own.
bool IsPlatformClass(const Clsid& clsid);
// The class object of one of the platform's own classes; REGDB_E_CLASSNOTREG for any other.
HRESULT GetPlatformClassObject(const Clsid& clsid, const Iid& iid, void** out);

// The object's properties (read and write) whose type the test accepts, from the registered type
// library of its class, in the library's order; none when the object does not describe itself.
std::vector<MemberInfo> PropertiesOfType(IUnknown* object, const std::function<bool(const QString&)>& isType);

} // namespace platform::com
