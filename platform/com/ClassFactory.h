// Class factories and the entry points an in-process server library exports.
#pragma once

#include "platform/com/Unknown.h"

namespace platform::com {

extern const Iid IID_IClassFactory;

class IClassFactory : public IUnknown {
public:
    virtual HRESULT CreateInstance(IUnknown* outer, const Iid& iid, void** out) = 0;
    virtual HRESULT LockServer(bool lock) = 0;
};

// Signatures of the four exports of a server library (C linkage, looked up by name).
extern "C" {
using DllGetClassObjectFn = HRESULT (*)(const Clsid* clsid, const Iid* iid, void** out);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();
}

} // namespace platform::com
