// The table of loaded server libraries and creation through their class objects.
#include "platform/com/ServerLoader.h"

#include "platform/com/Registration.h"
#include "platform/com/RegistryStore.h"
#include "platform/com/StandardPages.h"
#include "platform/files/RegularFile.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <map>

namespace platform::com {

namespace {

// Turns a class id into an object: the registry gives a library path, dlopen loads the library,
// its export hands out the class object, and that factory makes the instance. Loaded libraries
// stay in one table under their canonical path, so later requests reuse them until
// FreeUnusedLibraries drops them. The reason for a failure goes into one shared text that
// LastServerError reads. Neither the table nor the text is locked, so calls must not overlap
// between threads.
struct LoadedServer {
    void* handle = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
};

std::map<QString, LoadedServer>& Servers() {
    static std::map<QString, LoadedServer> servers;
    return servers;
}

QString& LastError() {
    static QString text;
    return text;
}

// The unsigned cast and the padding give eight digits for any code: 1 becomes 0x00000001 and -1
// becomes 0xffffffff.
QString Hex(HRESULT hr) { return QStringLiteral("0x%1").arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0')); }

// The store file as the user would look for it.
QString StoreName() { return QDir::toNativeSeparators(QFileInfo(RegistryPath()).absoluteFilePath()); }

// Says what keeps the class out of the store: the file itself or its entry.
QString NoClassReason(const Clsid& clsid) {
    const QString store = StoreName();
    // A link to a missing file is not "no file": it is said as what it is.
    if (!QFileInfo::exists(store) && !QFileInfo(store).isSymLink()) return QStringLiteral("registry store %1: the file does not exist").arg(store);
    RegistryStore s(store);
    if (!s.Load()) return StoreProblemText(s);
    return QStringLiteral("registry store %1: no entry for the class %2").arg(store, clsid.ToString());
}

// "registry store S, library L: " ahead of a reason about the library.
QString LibraryPrefix(const QString& path) {
    QString shown = path;
    if (QFileInfo(path).isRelative())
        shown += QStringLiteral(" (relative to the current folder %1)").arg(QDir::currentPath());
    return QStringLiteral("registry store %1, library %2: ").arg(StoreName(), shown);
}

HRESULT LoadServer(const QString& path, LoadedServer** out) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) {
        LastError() = LibraryPrefix(path) + QStringLiteral("the file does not exist");
        return CO_E_DLLNOTFOUND;
    }
    auto& servers = Servers();
    if (auto it = servers.find(canonical); it != servers.end()) {
        *out = &it->second;
        return S_OK;
    }
    // dlopen waits for ever on a pipe and maps whatever a device gives: only a file is loaded.
    if (const files::FileRefusal refusal = files::CheckRegularFile(canonical);
        refusal != files::FileRefusal::None) {
        LastError() = LibraryPrefix(path) + QStringLiteral("cannot be loaded: it ") + files::RefusalWords(refusal);
        return CO_E_DLLNOTFOUND;
    }
    void* handle = dlopen(QFile::encodeName(canonical).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        LastError() = LibraryPrefix(path) + QStringLiteral("cannot be loaded: ") +
                      (why ? QString::fromLocal8Bit(why) : QStringLiteral("not a shared library"));
        return CO_E_DLLNOTFOUND;
    }
    LoadedServer server;
    server.handle = handle;
    server.getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    server.canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
    if (!server.getClassObject || !server.canUnloadNow) {
        dlclose(handle);
        LastError() = LibraryPrefix(path) + QStringLiteral("not a control library (no DllGetClassObject or DllCanUnloadNow)");
        return CO_E_ERRORINDLL;
    }
    *out = &servers.emplace(canonical, server).first->second;
    return S_OK;
}

} // namespace

QString LastServerError() { return LastError(); }

HRESULT GetClassObject(const Clsid& clsid, const Iid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    LastError().clear();
    // The platform's own classes need no entry in the store and no library.
    if (IsPlatformClass(clsid)) return GetPlatformClassObject(clsid, iid, out);
    QString path;
    if (const HRESULT hr = ServerPathOfClass(clsid, &path); Failed(hr)) {
        LastError() = NoClassReason(clsid);
        return hr;
    }
    LoadedServer* server = nullptr;
    if (const HRESULT hr = LoadServer(path, &server); Failed(hr)) return hr;
    const HRESULT hr = server->getClassObject(&clsid, &iid, out);
    if (Failed(hr))
        LastError() = LibraryPrefix(path) + QStringLiteral("does not serve the class %1 (%2)").arg(clsid.ToString(), Hex(hr));
    return hr;
}

HRESULT CreateInstance(const Clsid& clsid, IUnknown* outer, const Iid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The class object is needed for this call only; ComPtr releases it on each way out.
    ComPtr<IClassFactory> factory;
    // GetClassObject has already set the reason, so it is left as it stands.
    if (const HRESULT hr = GetClassObject(clsid, IID_IClassFactory, factory.PutVoid()); Failed(hr))
        return hr;
    const HRESULT hr = factory->CreateInstance(outer, iid, out);
    if (Failed(hr))
        LastError() = QStringLiteral("registry store %1: the class %2 made no object (%3)")
                          .arg(StoreName(), clsid.ToString(), Hex(hr));
    return hr;
}

void FreeUnusedLibraries() {
    auto& servers = Servers();
    for (auto it = servers.begin(); it != servers.end();) {
        // The library is asked while still loaded, as its code may be gone after dlclose. The
        // entry goes with the handle, so the next request for that path loads it afresh.
        if (it->second.canUnloadNow() == S_OK) {
            dlclose(it->second.handle);
            it = servers.erase(it);
        } else {
            ++it;
        }
    }
}

int LoadedServerCount() { return static_cast<int>(Servers().size()); }

} // namespace platform::com
