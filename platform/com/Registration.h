// Registration and look-up of classes, program identifiers and type libraries in the registry store.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

#include <QString>

#include <cstdint>

namespace platform::com {

struct ControlClassRegistration {
    Clsid clsid;
    QString progId;
    QString userTypeName;
    QString serverPath;       // the library that serves the class
    int toolboxBitmapId = 0;
    bool insertable = false;
    std::uint32_t miscStatus = 0;
    Guid typeLib;
    std::uint16_t versionMajor = 1;
    std::uint16_t versionMinor = 0;
};

struct TypeLibRegistration {
    Guid libid;
    std::uint16_t versionMajor = 1;
    std::uint16_t versionMinor = 0;
    QString name;
    QString path;     // the library that holds it
    QString helpDir;  // empty: none
};

// Each writes the store at once; a store that cannot be read or written gives REGDB_E_WRITEREGDB,
// and LastRegistryError says why.
HRESULT RegisterControlClass(const ControlClassRegistration& reg);
HRESULT RegisterPropertyPageClass(const Clsid& clsid, const QString& name, const QString& serverPath);
// Removes the class (and the program id when given); a class that is not there is no error.
HRESULT UnregisterClass(const Clsid& clsid, const QString& progId = {});
HRESULT RegisterTypeLib(const TypeLibRegistration& reg);
// TYPE_E_LIBNOTREGISTERED when that version is not registered.
HRESULT UnregisterTypeLib(const Guid& libid, std::uint16_t major, std::uint16_t minor);

// Why the last registration or unregistration could not change the store, naming the store's
// file and what is wrong with it (StoreProblemText); empty after one that could.
QString LastRegistryError();

// Look-ups: REGDB_E_CLASSNOTREG / TYPE_E_LIBNOTREGISTERED when absent.
HRESULT ClsidFromProgId(const QString& progId, Clsid* out);
HRESULT ServerPathOfClass(const Clsid& clsid, QString* out);
HRESULT LoadRegTypeLib(const Guid& libid, std::uint16_t major, std::uint16_t minor,
                       std::uint32_t lcid, TypeLibRegistration* out);

} // namespace platform::com
