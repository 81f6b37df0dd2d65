// Loading and saving an object's properties as a byte stream.
#pragma once

#include "platform/com/Dispatch.h"

#include <QByteArray>

namespace platform::com {

extern const Iid IID_IPersistStreamInit;

class IPersistStreamInit : public IUnknown {
public:
    virtual HRESULT GetClassID(Clsid* out) = 0;
    // S_OK when modified since the last save, S_FALSE otherwise.
    virtual HRESULT IsDirty() = 0;
    // An automation error raised while loading comes back as its SCODE with *excep filled.
    virtual HRESULT Load(const QByteArray& stream, ExcepInfo* excep) = 0;
    virtual HRESULT Save(QByteArray* stream, bool clearDirty) = 0;
    virtual HRESULT InitNew() = 0;
};

} // namespace platform::com
