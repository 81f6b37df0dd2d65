// Creating, placing, talking to and letting go of one hosted control.
#include "platform/com/HostedControl.h"

#include "platform/com/ServerLoader.h"
#include "platform/com/StoredForm.h"

#include <QWidget>

namespace platform::com {

// Sets up one control with its site and later takes the pair apart. Create makes the object, gives
// it the site, loads or initialises it, subscribes to its notices and activates its window last.
// Afterwards Get, Put and Call go out through dispatch_, while events and change notices come back
// through Invoke and OnChanged to the callbacks. Detach ends this either by releasing the control
// or, when the widget is already being destroyed, by just forgetting it; from then on Get, Put and
// Call return E_UNEXPECTED.
std::unique_ptr<HostedControl> HostedControl::Create(const Clsid& clsid, const QByteArray& stream,
                                                     QWidget* parent, QPoint pos, bool userMode,
                                                     HRESULT* hrOut, ExcepInfo* excep) {
    HRESULT dummy = S_OK;
    // Lets the code below set hr without testing whether the caller wants it.
    HRESULT& hr = hrOut ? *hrOut : dummy;
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<HostedControl> site(new HostedControl);
    site->userMode_ = userMode;
    site->clsid_ = clsid;
    ComPtr<IOleControlObject> control;
    hr = CreateInstance(clsid, nullptr, IID_IOleControlObject, control.PutVoid());
    if (Failed(hr)) return nullptr;
    // The control asks for its site (user mode) before it loads.
    control->SetClientSite(site.get());
    ComPtr<IPersistStreamInit> persist = control.As<IPersistStreamInit>(IID_IPersistStreamInit);
    ComPtr<IDispatch> dispatch = control.As<IDispatch>(IID_IDispatch);
    ComPtr<IEventSource> events = control.As<IEventSource>(IID_IEventSource);
    if (!persist || !dispatch || !events) {
        // The site is destroyed on return, and its destructor does nothing while control_ is null.
        // The control must therefore be told here to drop its site pointer, as in the failed load
        // below.
        control->SetClientSite(nullptr);
        hr = E_NOINTERFACE;
        return nullptr;
    }
    hr = stream.isEmpty() ? persist->InitNew() : persist->Load(stream, excep);
    if (Failed(hr)) {
        control->SetClientSite(nullptr);
        return nullptr;
    }
    // control_ and dispatch_ are plain pointers, so each takes a reference of its own, which
    // Detach gives back.
    site->control_ = control.Get();
    site->control_->AddRef();
    site->dispatch_ = dispatch.Get();
    site->dispatch_->AddRef();
    // IUnknown is a base three times over, so the cast has to say which one is passed as the sink.
    events->Advise(IID_IPropertyNotifySink, static_cast<IPropertyNotifySink*>(site.get()),
                   &site->notifyCookie_);
    // The event interface is the control's default source; any sink offering IDispatch will do.
    const TypeLibInfo* lib = nullptr;
    // Stays null when there is no type library or no entry for the class; the control then works
    // without event delivery.
    Iid source;
    if (Succeeded(control->GetTypeLib(0, &lib)))
        for (const auto& c : lib->classes)
            if (c.clsid == clsid) source = c.defaultSource;
    if (!source.IsNull())
        events->Advise(source, static_cast<IDispatch*>(site.get()), &site->eventCookie_);
    // When the host's window takes the control's widget down with it, the site lets go quietly.
    HostedControl* raw = site.get();
    // The captured pointer stays valid because the destructor goes through Detach, which cuts this
    // connection.
    site->destroyed_ = QObject::connect(control->Window(), &QObject::destroyed, [raw] { raw->Detach(false); });
    const QSize ext = control->Extent();
    // The extent is in HIMETRIC: 2540 by 1270 becomes 96 by 48 pixels. Events fired up to this
    // point reach no callback, since the caller can set onEvent only after Create returns.
    control->Activate(parent, QRect(pos, QSize(HimetricToPixels(ext.width()), HimetricToPixels(ext.height()))));
    hr = S_OK;
    return site;
}

std::unique_ptr<HostedControl> HostedControl::CreateFromStoredForm(const QByteArray& form, QWidget* parent,
                                                                   QPoint pos, bool userMode,
                                                                   HRESULT* hr, ExcepInfo* excep) {
    const auto stored = ReadStoredForm(form);
    if (!stored) {
        if (hr) *hr = STG_E_READFAULT;
        return nullptr;
    }
    return Create(stored->clsid, stored->stream, parent, pos, userMode, hr, excep);
}

HostedControl::~HostedControl() { Detach(true); }

void HostedControl::Detach(bool release) {
    // Makes a second call harmless, such as the destructor running after the widget has gone.
    if (!control_) return;
    // Cut first, so that a widget destroyed by the releases below does not call back into this
    // site.
    QObject::disconnect(destroyed_);
    // Both members are cleared before any call to the control, so code called back meanwhile sees
    // IsAlive() as false.
    IOleControlObject* control = std::exchange(control_, nullptr);
    IDispatch* dispatch = std::exchange(dispatch_, nullptr);
    if (!release) return; // the widget is being destroyed: its references went with it
    ComPtr<IEventSource> events;
    control->QueryInterface(IID_IEventSource, events.PutVoid());
    if (events) {
        // A cookie of 0 means that no subscription was recorded.
        if (eventCookie_) events->Unadvise(eventCookie_);
        if (notifyCookie_) events->Unadvise(notifyCookie_);
    }
    // Dropped now and not at the end of the scope, so that the releases below are the last use of
    // the control here.
    events.Reset();
    control->SetClientSite(nullptr);
    dispatch->Release();
    control->Release();
}

QWidget* HostedControl::Widget() const { return control_ ? control_->Window() : nullptr; }

HRESULT HostedControl::Get(DispId id, QVariant* out, ExcepInfo* excep) const {
    return dispatch_ ? GetProperty(dispatch_, id, out, excep) : E_UNEXPECTED;
}

HRESULT HostedControl::Put(DispId id, const QVariant& value, ExcepInfo* excep) {
    return dispatch_ ? PutProperty(dispatch_, id, value, excep) : E_UNEXPECTED;
}

HRESULT HostedControl::Call(DispId id, const QVariantList& args, ExcepInfo* excep) {
    return dispatch_ ? CallMethod(dispatch_, id, args, excep) : E_UNEXPECTED;
}

QByteArray HostedControl::SaveStoredForm(bool clearDirty) {
    if (!control_) return {};
    ComPtr<IPersistStreamInit> persist;
    control_->QueryInterface(IID_IPersistStreamInit, persist.PutVoid());
    QByteArray stream;
    if (!persist) return {};
    persist->Save(&stream, clearDirty);
    // The class id goes in with the stream, so CreateFromStoredForm needs nothing else to rebuild
    // the control.
    return WriteStoredForm(clsid_, stream);
}

void HostedControl::SetUserMode(bool userMode) {
    // Stored before the notice, because a control that answers it by asking AmbientUserMode must
    // get the new value.
    userMode_ = userMode;
    if (control_) control_->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE);
}

HRESULT HostedControl::QueryInterface(const Iid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // IUnknown is answered with the IControlSite base each time, so that the object has one
    // identity pointer.
    if (iid == IID_IUnknown || iid == IID_IControlSite) *out = static_cast<IControlSite*>(this);
    else if (iid == IID_IDispatch) *out = static_cast<IDispatch*>(this);
    else if (iid == IID_IPropertyNotifySink) *out = static_cast<IPropertyNotifySink*>(this);
    else return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT HostedControl::Invoke(DispId id, InvokeKind kind, const QVariantList& args, QVariant*, ExcepInfo*) {
    // Events arrive as method calls; property reads and writes are refused. An event without a
    // handler still counts as delivered.
    if (kind != InvokeKind::Method) return DISP_E_MEMBERNOTFOUND;
    if (onEvent) onEvent(id, args);
    return S_OK;
}

HRESULT HostedControl::OnChanged(DispId id) {
    if (onChanged) onChanged(id);
    return S_OK;
}

} // namespace platform::com
