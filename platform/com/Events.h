// Event sinks by dispatch id and bound-property change notices, advised on a control.
#pragma once

#include "platform/com/Dispatch.h"

namespace platform::com {

extern const Iid IID_IEventSource;
extern const Iid IID_IPropertyNotifySink;

// Bound-property change notices from a control to its host.
class IPropertyNotifySink : public IUnknown {
public:
    virtual HRESULT OnChanged(DispId id) = 0;
};

// A control's outgoing interfaces. For the control's event interface the sink must offer
// IDispatch (events arrive as Invoke with InvokeKind::Method); for IID_IPropertyNotifySink
// it must offer that interface.
class IEventSource : public IUnknown {
public:
    virtual HRESULT Advise(const Iid& outgoing, IUnknown* sink, std::uint32_t* cookie) = 0;
    virtual HRESULT Unadvise(std::uint32_t cookie) = 0;
};

} // namespace platform::com
