// The control base: COM plumbing, stock properties, exchange, events and window life of a control.
#include "platform/com/ControlBase.h"

#include "platform/com/PropertyFrame.h"
#include "platform/com/WindowHandles.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform::com {

// The module's object counter is held by reference and must outlive the control; the destructor
// takes back the count added here.
ControlBase::ControlBase(const Clsid& clsid, const Iid& dispatchIid, const Iid& eventIid,
                         std::atomic<long>& moduleObjects)
    : moduleObjects_(moduleObjects), clsid_(clsid), dispatchIid_(dispatchIid), eventIid_(eventIid) {
    ++moduleObjects_;
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true); // moves arrive without a button held, as the events promise
    hide();
}

// Gives back the references the control owns: one for each sink, obtained by QueryInterface in
// Advise, and one for the site, taken in SetClientSite.
ControlBase::~ControlBase() {
    for (auto& [cookie, sink] : eventSinks_) sink->Release();
    for (auto& [cookie, sink] : notifySinks_) sink->Release();
    if (site_) site_->Release();
    --moduleObjects_;
}

HRESULT ControlBase::QueryInterface(const Iid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Each cast selects a different base subobject with its own address, so a plain this would not
    // do. IUnknown is answered through the IDispatch base each time, which lets callers compare
    // identities by pointer.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == dispatchIid_)
        *out = static_cast<IDispatch*>(this);
    else if (iid == IID_IOleControlObject)
        *out = static_cast<IOleControlObject*>(this);
    else if (iid == IID_IPersistStreamInit)
        *out = static_cast<IPersistStreamInit*>(this);
    else if (iid == IID_IEventSource)
        *out = static_cast<IEventSource*>(this);
    else if (iid == IID_IPerPropertyBrowsing)
        *out = static_cast<IPerPropertyBrowsing*>(this);
    else
        return E_NOINTERFACE;
    // The pointer handed out carries a reference that the caller has to release.
    AddRef();
    return S_OK;
}

std::uint32_t ControlBase::AddRef() { return ++refs_; }

std::uint32_t ControlBase::Release() {
    const std::uint32_t n = --refs_;
    if (n == 0) {
        // The last reference can go while an event or Invoke is still running on this object.
        // Deleting at once would pull it from under those calls, so it is hidden and left to the
        // event loop. The count is returned from the local n because the object may be gone by
        // then.
        if (eventDepth_ > 0) {
            hide();
            deleteLater();
        } else {
            delete this;
        }
    }
    return n;
}

HRESULT ControlBase::SetClientSite(IControlSite* site) {
    // The new site is referenced before the old one is released, so setting the same site again
    // cannot drop its last reference in between.
    if (site) site->AddRef();
    if (site_) site_->Release();
    site_ = site;
    // The user mode comes from the site, so a new site, or none, can change it.
    OnUserModeChanged();
    return S_OK;
}

HRESULT ControlBase::Activate(QWidget* parent, const QRect& pixels) {
    // setParent hides a widget, which is why show() follows further down even on a move to another
    // host window.
    if (parent != parentWidget()) setParent(parent);
    setGeometry(pixels);
    extent_ = QSize(PixelsToHimetric(pixels.width()), PixelsToHimetric(pixels.height()));
    show();
    if (!created_) {
        // Set before the call, so an Activate from within OnCreate does not run it a second time.
        created_ = true;
        OnCreate();
    }
    return S_OK;
}

HRESULT ControlBase::SetExtent(const QSize& himetric) {
    if (himetric.width() < 0 || himetric.height() < 0) return E_INVALIDARG;
    // Stored before resizing, so that resizeEvent finds it matching the new pixels and keeps the
    // exact value. At 96 dots per inch 1000 HIMETRIC is 38 pixels, and 38 pixels converted back
    // would be 1005.
    extent_ = himetric;
    resize(HimetricToPixels(himetric.width()), HimetricToPixels(himetric.height()));
    OnSetExtent();
    return S_OK;
}

HRESULT ControlBase::OnAmbientPropertyChange(DispId id) {
    if (id == DISPID_AMBIENT_USERMODE) {
        OnUserModeChanged();
        update();
    }
    return S_OK;
}

HRESULT ControlBase::ShowProperties(QWidget* owner) {
    return ShowPropertyFrame(owner, UserTypeName(), static_cast<IDispatch*>(this), PropertyPageIds());
}

HRESULT ControlBase::Invoke(DispId id, InvokeKind kind, const QVariantList& args, QVariant* result,
                            ExcepInfo* excep) {
    // The table is built on the first call and kept. The stock members follow the control's own;
    // Enabled is set through SetStockEnabled so that a change is also announced, and the window
    // handle has no setter.
    if (members_.empty()) {
        members_ = Members();
        members_.push_back({DISPID_ENABLED, [this] { return QVariant(isEnabled()); },
                            [this](const QVariant& v) { SetStockEnabled(v.toBool()); }, {}});
        members_.push_back({DISPID_HWND,
                            [this] { return QVariant::fromValue<std::int32_t>(
                                         static_cast<std::int32_t>(WindowHandleOf(this))); },
                            {}, {}});
    }
    ++eventDepth_; // a sink may drop the last reference during the call
    const HRESULT hr = InvokeMember(members_, id, kind, args, result, excep);
    // The object still exists here even if its last reference went during the call, because
    // Release() only schedules the deletion while the depth is above zero.
    --eventDepth_;
    return hr;
}

HRESULT ControlBase::GetClassID(Clsid* out) {
    if (!out) return E_POINTER;
    *out = clsid_;
    return S_OK;
}

// Load, Save and InitNew all run DoPropExchange through here; the mode of px decides the
// direction. An AutomationError ends here as its status code instead of leaving through the COM
// interface as an exception.
HRESULT ControlBase::RunExchange(PropExchange& px, ExcepInfo* excep) {
    try {
        DoPropExchange(px);
    } catch (const AutomationError& e) {
        if (excep) *excep = e.info;
        return e.info.scode;
    }
    return S_OK;
}

HRESULT ControlBase::Load(const QByteArray& stream, ExcepInfo* excep) {
    PropExchange px = PropExchange::ForLoad(stream);
    const HRESULT hr = RunExchange(px, excep);
    modified_ = false;
    // An error raised by the exchange takes precedence; the state of the stream is consulted only
    // when there was none.
    if (Failed(hr)) return hr;
    return px.Ok() ? S_OK : STG_E_READFAULT;
}

HRESULT ControlBase::Save(QByteArray* stream, bool clearDirty) {
    if (!stream) return E_POINTER;
    PropExchange px = PropExchange::ForSave();
    const HRESULT hr = RunExchange(px, nullptr);
    *stream = px.Data();
    // Without clearDirty the control stays marked as modified, so a copy can be written without
    // counting as the save.
    if (clearDirty) modified_ = false;
    return hr;
}

HRESULT ControlBase::InitNew() {
    PropExchange px = PropExchange::ForReset();
    const HRESULT hr = RunExchange(px, nullptr);
    modified_ = false;
    return hr;
}

HRESULT ControlBase::Advise(const Iid& outgoing, IUnknown* sink, std::uint32_t* cookie) {
    if (!sink || !cookie) return E_POINTER;
    // Both sink maps draw from one counter, so a cookie names a single connection and Unadvise can
    // search one map after the other. A refused Advise uses up its number too.
    const std::uint32_t c = nextCookie_++;
    if (outgoing == eventIid_) {
        IDispatch* d = nullptr;
        if (Failed(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&d)))) return E_NOINTERFACE;
        // The reference from QueryInterface is kept as the map's own, without another AddRef;
        // Unadvise or the destructor releases it.
        eventSinks_[c] = d;
    } else if (outgoing == IID_IPropertyNotifySink) {
        IPropertyNotifySink* n = nullptr;
        if (Failed(sink->QueryInterface(IID_IPropertyNotifySink, reinterpret_cast<void**>(&n))))
            return E_NOINTERFACE;
        notifySinks_[c] = n;
    } else {
        return E_NOINTERFACE;
    }
    *cookie = c;
    return S_OK;
}

HRESULT ControlBase::Unadvise(std::uint32_t cookie) {
    if (auto it = eventSinks_.find(cookie); it != eventSinks_.end()) {
        it->second->Release();
        eventSinks_.erase(it);
        return S_OK;
    }
    if (auto it = notifySinks_.find(cookie); it != notifySinks_.end()) {
        it->second->Release();
        notifySinks_.erase(it);
        return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT ControlBase::GetDisplayString(DispId id, QString* out) {
    if (!out) return E_POINTER;
    return OnGetDisplayString(id, *out) ? S_OK : E_NOTIMPL;
}

HRESULT ControlBase::GetPredefinedStrings(DispId id, QStringList* names, std::vector<std::uint32_t>* cookies) {
    if (!names || !cookies) return E_POINTER;
    return OnGetPredefinedStrings(id, *names, *cookies) ? S_OK : E_NOTIMPL;
}

HRESULT ControlBase::GetPredefinedValue(DispId id, std::uint32_t cookie, QVariant* out) {
    if (!out) return E_POINTER;
    return OnGetPredefinedValue(id, cookie, *out) ? S_OK : E_NOTIMPL;
}

// Without a site the control behaves as at run time.
bool ControlBase::AmbientUserMode() const { return site_ ? site_->AmbientUserMode() : true; }

void ControlBase::ExchangeStockProps(PropExchange& px) {
    // The stored extent stands while it still gives the control's size in pixels.
    if (px.GetMode() == PropExchange::Mode::Save &&
        (HimetricToPixels(extent_.width()) != width() || HimetricToPixels(extent_.height()) != height()))
        extent_ = QSize(PixelsToHimetric(width()), PixelsToHimetric(height()));
    QSize ext = extent_;
    px.Extent(ext);
    // As in SetExtent, the loaded extent is stored before the resize so that it survives rounding
    // to pixels.
    if (px.GetMode() == PropExchange::Mode::Load && ext != extent_) {
        extent_ = ext;
        resize(HimetricToPixels(ext.width()), HimetricToPixels(ext.height()));
    }
    bool enabled = isEnabled();
    px.StockEnabled(enabled);
    // Calls setEnabled directly, because loading a value must neither mark the control as modified
    // nor notify the sinks as SetStockEnabled does.
    if (px.IsLoading()) setEnabled(enabled);
}

void ControlBase::SetStockEnabled(bool enabled) {
    // Setting the present value is no change: no modified flag, no notification, no repaint.
    if (enabled == isEnabled()) return;
    setEnabled(enabled);
    SetModifiedFlag();
    BoundPropertyChanged(DISPID_ENABLED);
    update();
}

void ControlBase::BoundPropertyChanged(DispId id) {
    // A sink may advise or unadvise during the call, so the loop runs over a copy. The lookup in
    // the live map skips sinks removed meanwhile, whose reference is already released; sinks added
    // meanwhile are first told next time.
    const auto sinks = notifySinks_;
    for (const auto& [cookie, sink] : sinks)
        if (notifySinks_.count(cookie)) sink->OnChanged(id);
}

void ControlBase::FireEvent(DispId id, const QVariantList& args) {
    // Keeps Release() from deleting the control while the loop still uses it. The copy and the
    // lookup serve the same purpose as in BoundPropertyChanged.
    ++eventDepth_;
    const auto sinks = eventSinks_;
    for (const auto& [cookie, sink] : sinks)
        if (eventSinks_.count(cookie)) sink->Invoke(id, InvokeKind::Method, args, nullptr, nullptr);
    --eventDepth_;
}

void ControlBase::ThrowError(SCODE scode, const QString& description, std::uint32_t helpContext) {
    // During a property exchange RunExchange catches this and turns it into a status code and
    // ExcepInfo.
    throw AutomationError(scode, description, helpContext);
}

void ControlBase::SetControlSize(int width, int height) {
    resize(width, height);
    // Set after the resize, so the extent follows the given pixels even where resizeEvent would
    // let the old one stand.
    extent_ = QSize(PixelsToHimetric(width), PixelsToHimetric(height));
}

// With held the first argument tells all buttons down during a move, otherwise the one button that
// changed; on a release that button is no longer among buttons(). Left and middle together give 1
// + 4 = 5, Shift with Alt likewise 5.
QVariantList ControlBase::MouseArgs(QMouseEvent* e, bool held) const {
    auto bits = [](Qt::MouseButtons b) {
        return static_cast<std::int16_t>((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
                                         (b & Qt::MiddleButton ? 4 : 0));
    };
    const Qt::KeyboardModifiers m = e->modifiers();
    const auto shift = static_cast<std::int16_t>((m & Qt::ShiftModifier ? 1 : 0) |
                                                 (m & Qt::ControlModifier ? 2 : 0) |
                                                 (m & Qt::AltModifier ? 4 : 0));
    const QPoint p = e->position().toPoint();
    return {QVariant::fromValue(bits(held ? e->buttons() : Qt::MouseButtons(e->button()))),
            QVariant::fromValue(shift), QVariant::fromValue<std::int32_t>(p.x()),
            QVariant::fromValue<std::int32_t>(p.y())};
}

void ControlBase::FireMouseDown(QMouseEvent* e) { FireEvent(DISPID_MOUSEDOWN, MouseArgs(e, false)); }
void ControlBase::FireMouseMove(QMouseEvent* e) { FireEvent(DISPID_MOUSEMOVE, MouseArgs(e, true)); }
void ControlBase::FireMouseUp(QMouseEvent* e) { FireEvent(DISPID_MOUSEUP, MouseArgs(e, false)); }

bool ControlBase::event(QEvent* e) {
    // Handlers run inside QWidget::event may fire events whose sinks release the control; the
    // raised depth keeps it alive until Qt has finished with this event.
    ++eventDepth_;
    const bool handled = QWidget::event(e);
    --eventDepth_;
    return handled;
}

void ControlBase::paintEvent(QPaintEvent*) {
    QPainter p(this);
    OnDraw(p, rect());
}

void ControlBase::resizeEvent(QResizeEvent*) {
    // Replaces the extent only when it no longer gives the present pixel size, so a finer HIMETRIC
    // value set beforehand is not rounded away.
    if (HimetricToPixels(extent_.width()) != width() || HimetricToPixels(extent_.height()) != height())
        extent_ = QSize(PixelsToHimetric(width()), PixelsToHimetric(height()));
    OnSize();
}

void ControlBase::moveEvent(QMoveEvent*) { OnMove(); }

} // namespace platform::com
