// The platform's standard property pages, served by the COM layer itself rather than by a
// library in the registry store: the colour page over an object's colour properties and the
// picture page over its picture properties.
#pragma once

#include "platform/com/TypeLib.h"

class QComboBox;
class QLabel;
class QWidget;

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

// The standard pages' "Property Name" list over those properties (each item's data its dispatch
// id), with its label as its buddy.
QComboBox* MakePropertyNameList(QWidget* page, const std::vector<MemberInfo>& properties, QLabel*& label);
// The dispatch id of the property chosen in that list; 0 when none.
DispId ChosenProperty(const QComboBox* names);

} // namespace platform::com
