// Creation of objects by class id through the registry: the server library is loaded on demand.
#pragma once

#include "platform/com/ClassFactory.h"

#include <QString>

namespace platform::com {

// Looks the class up in the registry store, loads its library (once) and asks its
// DllGetClassObject. REGDB_E_CLASSNOTREG for an unknown class, CO_E_DLLNOTFOUND when the
// library cannot be loaded, CO_E_ERRORINDLL when it lacks the exports.
HRESULT GetClassObject(const Clsid& clsid, const Iid& iid, void** out);

// The class object's CreateInstance for the asked interface.
HRESULT CreateInstance(const Clsid& clsid, IUnknown* outer, const Iid& iid, void** out);

// Why the last GetClassObject or CreateInstance failed, in words that name the registry store
// file, the library it names for the class and the reason (the loader's own text where it gave
// one). Empty after a success.
QString LastServerError();

// Unloads every loaded server library whose DllCanUnloadNow answers S_OK.
void FreeUnusedLibraries();

// How many server libraries are loaded now.
int LoadedServerCount();

} // namespace platform::com
