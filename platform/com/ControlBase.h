// Base of controls served by a library: a QWidget with the COM interfaces a host uses, the stock
// properties Enabled and hWnd, user and design mode, the modified flag, bound-property notices,
// events by dispatch id, the property exchange and the extent.
#pragma once

#include "platform/com/Control.h"
#include "platform/com/Events.h"
#include "platform/com/Persist.h"
#include "platform/com/PropExchange.h"

#include <QWidget>

#include <atomic>
#include <map>

class QMouseEvent;

namespace platform::com {

class ControlBase : public QWidget,
                    public IOleControlObject,
                    public IDispatch,
                    public IPersistStreamInit,
                    public IEventSource,
                    public IPerPropertyBrowsing {
public:
    // moduleObjects counts the library's live objects (for DllCanUnloadNow) while this one exists.
    ControlBase(const Clsid& clsid, const Iid& dispatchIid, const Iid& eventIid,
                std::atomic<long>& moduleObjects);
    ~ControlBase() override;

    // IUnknown
    HRESULT QueryInterface(const Iid& iid, void** out) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    // IOleControlObject
    HRESULT SetClientSite(IControlSite* site) override;
    HRESULT Activate(QWidget* parent, const QRect& pixels) override;
    QWidget* Window() override { return this; }
    HRESULT SetExtent(const QSize& himetric) override;
    QSize Extent() override { return extent_; }
    HRESULT OnAmbientPropertyChange(DispId id) override;
    HRESULT ShowProperties(QWidget* owner) override;

    // IDispatch: the derived table, then the stock members.
    HRESULT Invoke(DispId id, InvokeKind kind, const QVariantList& args, QVariant* result,
                   ExcepInfo* excep) override;

    // IPersistStreamInit
    HRESULT GetClassID(Clsid* out) override;
    HRESULT IsDirty() override { return modified_ ? S_OK : S_FALSE; }
    HRESULT Load(const QByteArray& stream, ExcepInfo* excep) override;
    HRESULT Save(QByteArray* stream, bool clearDirty) override;
    HRESULT InitNew() override;

    // IEventSource
    HRESULT Advise(const Iid& outgoing, IUnknown* sink, std::uint32_t* cookie) override;
    HRESULT Unadvise(std::uint32_t cookie) override;

    // IPerPropertyBrowsing, through the On... hooks below.
    HRESULT GetDisplayString(DispId id, QString* out) override;
    HRESULT GetPredefinedStrings(DispId id, QStringList* names, std::vector<std::uint32_t>* cookies) override;
    HRESULT GetPredefinedValue(DispId id, std::uint32_t cookie, QVariant* out) override;

    bool AmbientUserMode() const;
    bool IsModified() const { return modified_; }

protected:
    // Loads, saves or resets every property; starts with ExchangeStockProps.
    virtual void DoPropExchange(PropExchange& px) = 0;
    // The control's own dispatch members.
    virtual std::vector<DispatchMember> Members() = 0;
    // Window life: first activation, size and position changes.
    virtual void OnCreate() {}
    virtual void OnSize() {}
    virtual void OnMove() {}
    // After the host changed the extent.
    virtual void OnSetExtent() {}
    virtual void OnDraw(QPainter& painter, const QRect& bounds) = 0;
    virtual void OnUserModeChanged() {}
    // Property-browser texts; false leaves the property to the framework (no named values).
    virtual bool OnGetDisplayString(DispId, QString&) { return false; }
    virtual bool OnGetPredefinedStrings(DispId, QStringList&, std::vector<std::uint32_t>&) { return false; }
    virtual bool OnGetPredefinedValue(DispId, std::uint32_t, QVariant&) { return false; }

    // The framework's part of the exchange: extent and the stock property Enabled.
    void ExchangeStockProps(PropExchange& px);
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }
    void BoundPropertyChanged(DispId id);
    void FireEvent(DispId id, const QVariantList& args = {});
    [[noreturn]] void ThrowError(SCODE scode, const QString& description, std::uint32_t helpContext = 0);
    void InvalidateControl() { update(); }
    // The control's size in pixels; setting it keeps the extent in step.
    void SetControlSize(int width, int height);

    // The framework's mouse handling: MouseDown, MouseMove, MouseUp with Button, Shift, x, y.
    void FireMouseDown(QMouseEvent* e);
    void FireMouseMove(QMouseEvent* e);
    void FireMouseUp(QMouseEvent* e);

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    HRESULT RunExchange(PropExchange& px, ExcepInfo* excep);
    void SetStockEnabled(bool enabled);
    QVariantList MouseArgs(QMouseEvent* e, bool held) const;

    std::atomic<std::uint32_t> refs_{0};
    std::atomic<long>& moduleObjects_;
    Clsid clsid_;
    Iid dispatchIid_;
    Iid eventIid_;
    IControlSite* site_ = nullptr;
    QSize extent_;
    bool modified_ = false;
    bool created_ = false;
    int eventDepth_ = 0; // inside an event: a last Release deletes later, not under our feet
    std::uint32_t nextCookie_ = 1;
    std::map<std::uint32_t, IDispatch*> eventSinks_;
    std::map<std::uint32_t, IPropertyNotifySink*> notifySinks_;
    std::vector<DispatchMember> members_;
};

} // namespace platform::com
