// The table of loaded server libraries and creation through their class objects.
#include "platform/com/ServerLoader.h"

#include "platform/com/Registration.h"

#include <QFileInfo>

#include <dlfcn.h>

#include <map>

namespace platform::com {

namespace {

struct LoadedServer {
    void* handle = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
};

std::map<QString, LoadedServer>& Servers() {
    static std::map<QString, LoadedServer> servers;
    return servers;
}

HRESULT LoadServer(const QString& path, LoadedServer** out) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) return CO_E_DLLNOTFOUND;
    auto& servers = Servers();
    if (auto it = servers.find(canonical); it != servers.end()) {
        *out = &it->second;
        return S_OK;
    }
    void* handle = dlopen(QFile::encodeName(canonical).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return CO_E_DLLNOTFOUND;
    LoadedServer server;
    server.handle = handle;
    server.getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    server.canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
    if (!server.getClassObject || !server.canUnloadNow) {
        dlclose(handle);
        return CO_E_ERRORINDLL;
    }
    *out = &servers.emplace(canonical, server).first->second;
    return S_OK;
}

} // namespace

HRESULT GetClassObject(const Clsid& clsid, const Iid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    QString path;
    if (const HRESULT hr = ServerPathOfClass(clsid, &path); Failed(hr)) return hr;
    LoadedServer* server = nullptr;
    if (const HRESULT hr = LoadServer(path, &server); Failed(hr)) return hr;
    return server->getClassObject(&clsid, &iid, out);
}

HRESULT CreateInstance(const Clsid& clsid, IUnknown* outer, const Iid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    ComPtr<IClassFactory> factory;
    if (const HRESULT hr = GetClassObject(clsid, IID_IClassFactory, factory.PutVoid()); Failed(hr))
        return hr;
    return factory->CreateInstance(outer, iid, out);
}

void FreeUnusedLibraries() {
    auto& servers = Servers();
    for (auto it = servers.begin(); it != servers.end();) {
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
