// The library's module: the two class factories, registration, and the four exported entry points.
#include "hotarea/Identities.h"
#include "hotarea/QuarnAreaCtrl.h"
#include "hotarea/QuarnAreaPropPage.h"
#include "hotarea/StringTable.h"

#include "platform/com/ClassFactory.h"
#include "platform/com/Registration.h"

#include <dlfcn.h>

#include <cstdlib>

// Backs the library's four C entry points with two static class factories, one for the control and
// one for its property page. Registration writes the type library first and then lets each factory
// register its own class; a class request is matched against the same factory table and answered
// through QueryInterface. Factory references and server locks share one counter, which together
// with the count of live objects decides whether the library may be unloaded.
#define QUARN_EXPORT extern "C" __attribute__((visibility("default")))

namespace quarn {

using namespace platform::com;

namespace {

std::atomic<long> serverLocks{0};

// The module object: one instance while the library is loaded.
class CQuarnAreaApp {
public:
    bool InitInstance() { return true; }
    int ExitInstance() { return 0; }
};
[[maybe_unused]] CQuarnAreaApp theApp;

// The name the library was loaded by may be relative to the loader's folder at that moment;
// the store keeps the absolute, canonical path so the class loads from anywhere.
QString LibraryPath() {
    // dladdr looks up the module that contains this function's own address, so the answer is the
    // library's file and not the host program's. A failed lookup gives an empty string.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LibraryPath), &info) == 0 || !info.dli_fname) return {};
    char* resolved = realpath(info.dli_fname, nullptr);
    // When the path cannot be resolved, the loader's name is used as it stands, which may still be
    // relative.
    if (!resolved) return QString::fromLocal8Bit(info.dli_fname);
    const QString path = QString::fromLocal8Bit(resolved);
    std::free(resolved);
    return path;
}

// A static class factory: counting references does not delete it.
class FactoryBase : public IClassFactory {
public:
    explicit FactoryBase(const Clsid& clsid, QString progId) : clsid_(clsid), progId_(std::move(progId)) {}

    HRESULT QueryInterface(const Iid& iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
        *out = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    // The returned numbers are fixed because the object is static. What counts is serverLocks: a
    // client that holds a factory pointer keeps DllCanUnloadNow at S_FALSE until it releases it.
    std::uint32_t AddRef() override { ++serverLocks; return 2; }
    std::uint32_t Release() override { --serverLocks; return 1; }
    HRESULT LockServer(bool lock) override {
        lock ? ++serverLocks : --serverLocks;
        return S_OK;
    }
    HRESULT CreateInstance(IUnknown* outer, const Iid& iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        IUnknown* object = Create();
        // This temporary reference holds the new object while QueryInterface runs; it is given
        // back right after, so the caller is left with just the reference that QueryInterface
        // handed out.
        object->AddRef();
        const HRESULT hr = object->QueryInterface(iid, out);
        object->Release();
        return hr;
    }
    const Clsid& ClassId() const { return clsid_; }
    virtual bool UpdateRegistry(bool add) = 0;

protected:
    virtual IUnknown* Create() = 0;
    Clsid clsid_;
    QString progId_;
};

class CQuarnAreaCtrlFactory final : public FactoryBase {
public:
    CQuarnAreaCtrlFactory() : FactoryBase(CLSID_QuarnArea, kControlProgId) {}
    bool UpdateRegistry(bool add) override {
        // Removal needs only the identities, so neither the library path nor the string table is
        // consulted.
        if (!add) return Succeeded(UnregisterClass(clsid_, progId_));
        ControlClassRegistration reg;
        reg.clsid = clsid_;
        reg.progId = progId_;
        reg.userTypeName = LoadString(IDS_QUARNAREA);
        reg.serverPath = LibraryPath();
        reg.toolboxBitmapId = kToolboxBitmapId;
        reg.insertable = false;
        reg.miscStatus = kQuarnMiscStatus;
        reg.typeLib = LIBID_QuarnLib;
        reg.versionMajor = kTypeLibMajor;
        reg.versionMinor = kTypeLibMinor;
        return Succeeded(RegisterControlClass(reg));
    }

protected:
    IUnknown* Create() override { return static_cast<IDispatch*>(new CQuarnAreaCtrl); }
};

class CQuarnAreaPropPageFactory final : public FactoryBase {
public:
    CQuarnAreaPropPageFactory() : FactoryBase(CLSID_QuarnAreaPropPage, kPropPageProgId) {}
    bool UpdateRegistry(bool add) override {
        if (!add) return Succeeded(UnregisterClass(clsid_));
        return Succeeded(RegisterPropertyPageClass(clsid_, LoadString(IDS_QUARNAREA_PPG), LibraryPath()));
    }

protected:
    IUnknown* Create() override { return new CQuarnAreaPropPage; }
};

CQuarnAreaCtrlFactory controlFactory;
CQuarnAreaPropPageFactory pageFactory;
// Registration and removal both walk this table in order, control before page, and stop at the
// first failure. A new class needs an entry here to be registered and created.
FactoryBase* const factories[] = {&controlFactory, &pageFactory};

} // namespace

} // namespace quarn

using namespace quarn;

QUARN_EXPORT HRESULT DllRegisterServer() {
    TypeLibRegistration lib{LIBID_QuarnLib, kTypeLibMajor, kTypeLibMinor, QStringLiteral("QuarnLib"),
                            LibraryPath(), QString()};
    if (Failed(RegisterTypeLib(lib))) return SELFREG_E_TYPELIB;
    for (FactoryBase* f : factories)
        if (!f->UpdateRegistry(true)) return SELFREG_E_CLASS;
    return S_OK;
}

QUARN_EXPORT HRESULT DllUnregisterServer() {
    if (Failed(UnregisterTypeLib(LIBID_QuarnLib, kTypeLibMajor, kTypeLibMinor))) return SELFREG_E_TYPELIB;
    for (FactoryBase* f : factories)
        if (!f->UpdateRegistry(false)) return SELFREG_E_CLASS;
    return S_OK;
}

QUARN_EXPORT HRESULT DllGetClassObject(const Clsid* clsid, const Iid* iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!clsid || !iid) return E_INVALIDARG;
    // The QueryInterface call also takes the caller's reference, so a successful request leaves
    // serverLocks one higher.
    for (FactoryBase* f : factories)
        if (f->ClassId() == *clsid) return f->QueryInterface(*iid, out);
    return CLASS_E_CLASSNOTAVAILABLE;
}

QUARN_EXPORT HRESULT DllCanUnloadNow() {
    // Both counts must be zero. With one control alive and no factory held the first is 1, and the
    // answer is S_FALSE.
    return ModuleObjectCount() == 0 && serverLocks == 0 ? S_OK : S_FALSE;
}
