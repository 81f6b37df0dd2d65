// regserver: registers or unregisters a control library through its DllRegisterServer or
// DllUnregisterServer, as the Windows registration tool does. Usage: regserver [-u] library
#include "platform/com/ClassFactory.h"
#include "platform/com/Registration.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    using namespace platform::com;
    bool unregister = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-u") == 0) unregister = true;
        else path = argv[i];
    }
    if (!path) {
        std::fprintf(stderr, "usage: %s [-u] library\n", argv[0]);
        return 2;
    }
    void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "%s: cannot load %s: %s\n", argv[0], path, dlerror());
        return 3;
    }
    const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto fn = reinterpret_cast<DllRegisterServerFn>(dlsym(lib, entry));
    if (!fn) {
        std::fprintf(stderr, "%s: %s has no %s\n", argv[0], path, entry);
        dlclose(lib);
        return 4;
    }
    const HRESULT hr = fn();
    // The library registers through our shared COM layer, which keeps why the store refused.
    const QString why = LastRegistryError();
    dlclose(lib);
    if (Failed(hr)) {
        std::fprintf(stderr, "%s: %s failed: 0x%08X\n", argv[0], entry, static_cast<unsigned>(hr));
        if (!why.isEmpty()) std::fprintf(stderr, "%s: %s\n", argv[0], why.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
