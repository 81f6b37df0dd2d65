// The host's side of one control: its site, created by class id or from the host's stored form,
// with properties by dispatch id and its events and change notices handed to callbacks.
#pragma once

#include "platform/com/Control.h"
#include "platform/com/Events.h"
#include "platform/com/Persist.h"

#include <QMetaObject>
#include <QPoint>

#include <functional>
#include <memory>

namespace platform::com {

class HostedControl : public IControlSite, public IDispatch, public IPropertyNotifySink {
public:
    using EventHandler = std::function<void(DispId id, const QVariantList& args)>;
    using ChangeHandler = std::function<void(DispId id)>;

    // Creates the control by class id through the registry, loads it from the stream (a
    // new control when stream is empty), and places it in parent at pos with the size of
    // its extent. On failure returns null with the reason in *hr (and *excep for an
    // automation error raised while loading).
    static std::unique_ptr<HostedControl> Create(const Clsid& clsid, const QByteArray& stream,
                                                 QWidget* parent, QPoint pos, bool userMode,
                                                 HRESULT* hr = nullptr, ExcepInfo* excep = nullptr);
    // The same from the host's stored form (32-bit length, class id, stream).
    static std::unique_ptr<HostedControl> CreateFromStoredForm(const QByteArray& form, QWidget* parent,
                                                               QPoint pos, bool userMode,
                                                               HRESULT* hr = nullptr,
                                                               ExcepInfo* excep = nullptr);
    ~HostedControl() override;

    // Handlers may be set at any time; events come only while the control lives.
    EventHandler onEvent;
    ChangeHandler onChanged;

    QWidget* Widget() const;
    bool IsAlive() const { return control_ != nullptr; }
    HRESULT Get(DispId id, QVariant* out, ExcepInfo* excep = nullptr) const;
    HRESULT Put(DispId id, const QVariant& value, ExcepInfo* excep = nullptr);
    HRESULT Call(DispId id, const QVariantList& args = {}, ExcepInfo* excep = nullptr);
    // The control's stream in the host's stored form.
    QByteArray SaveStoredForm(bool clearDirty = true);
    void SetUserMode(bool userMode);
    IOleControlObject* Object() const { return control_; }

    // IUnknown: the site lives as long as the host keeps it, so counting deletes nothing.
    HRESULT QueryInterface(const Iid& iid, void** out) override;
    std::uint32_t AddRef() override { return ++refs_; }
    std::uint32_t Release() override { return --refs_; }
    // IControlSite
    bool AmbientUserMode() override { return userMode_; }
    // IDispatch: the control's events.
    HRESULT Invoke(DispId id, InvokeKind kind, const QVariantList& args, QVariant* result,
                   ExcepInfo* excep) override;
    // IPropertyNotifySink
    HRESULT OnChanged(DispId id) override;

private:
    HostedControl() = default;
    void Detach(bool release);

    std::uint32_t refs_ = 0;
    bool userMode_ = true;
    Clsid clsid_;
    IOleControlObject* control_ = nullptr;
    IDispatch* dispatch_ = nullptr;
    std::uint32_t eventCookie_ = 0;
    std::uint32_t notifyCookie_ = 0;
    QMetaObject::Connection destroyed_;
};

} // namespace platform::com
