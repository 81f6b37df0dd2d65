// The property page base: objects, bindings, apply.
#include "platform/com/PropertyPageBase.h"

#include <QMessageBox>

namespace platform::com {

// Keeps a property page in step with the objects it edits. SetObjects stores those that offer
// IDispatch; Activate builds the widget, lets CreateControls register its bindings through Bind,
// and fills the controls from the first object; Apply writes each control's value to all the
// objects. SetObjects must come before Activate, or the controls are filled from invalid values.
// The module's object count goes up here and down in the destructor.
PropertyPageBase::PropertyPageBase(const Clsid& clsid, PageInfo info, std::atomic<long>& moduleObjects)
    : moduleObjects_(moduleObjects), clsid_(clsid), info_(std::move(info)) {
    ++moduleObjects_;
}

PropertyPageBase::~PropertyPageBase() {
    // The widget goes before the count falls, so the module still counts this page while its
    // widget is being destroyed.
    Deactivate();
    --moduleObjects_;
}

HRESULT PropertyPageBase::QueryInterface(const Iid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IID_IUnknown && iid != IID_IPropertyPage) return E_NOINTERFACE;
    *out = static_cast<IPropertyPage*>(this);
    AddRef();
    return S_OK;
}

std::uint32_t PropertyPageBase::AddRef() { return ++refs_; }

std::uint32_t PropertyPageBase::Release() {
    const std::uint32_t n = --refs_;
    if (n == 0) delete this;
    return n;
}

HRESULT PropertyPageBase::GetPageInfo(PageInfo* out) {
    if (!out) return E_POINTER;
    *out = info_;
    return S_OK;
}

HRESULT PropertyPageBase::SetObjects(const std::vector<IUnknown*>& objects) {
    objects_.clear();
    for (IUnknown* o : objects) {
        ComPtr<IDispatch> d;
        // Null entries and objects without IDispatch are left out silently, so objects_ can be
        // shorter than the list given.
        if (o && Succeeded(o->QueryInterface(IID_IDispatch, d.PutVoid()))) objects_.push_back(d);
    }
    return S_OK;
}

HRESULT PropertyPageBase::Activate(QWidget* parent) {
    Deactivate();
    page_ = new QWidget(parent);
    bindings_.clear();
    CreateControls(page_);
    for (const Binding& b : bindings_) b.read(ObjectProperty(b.id));
    // A control's change handler may call SetDirty while it is being filled; clearing the flag
    // after the reads lets the page start unmodified.
    dirty_ = false;
    page_->show();
    return S_OK;
}

HRESULT PropertyPageBase::Deactivate() {
    // The bindings' functions may refer to the page's controls, so they are dropped before the
    // controls are deleted.
    bindings_.clear();
    delete page_.data(); // widgets made by this library go before it can be unloaded
    return S_OK;
}

HRESULT PropertyPageBase::Apply() {
    for (const Binding& b : bindings_) {
        const QVariant v = b.write();
        for (auto& o : objects_) {
            ExcepInfo excep;
            QVariant current;
            // Unchanged values are not written back, so a refused property is not set again.
            if (Succeeded(GetProperty(o.Get(), b.id, &current)) && current == v) continue;
            // Stops at the first refusal; values already written to other properties or objects
            // are not undone.
            if (const HRESULT hr = PutProperty(o.Get(), b.id, v, &excep); Failed(hr)) {
                // The object's own words; the page keeps its changes for another try.
                ReportApplyError(hr, excep);
                return hr;
            }
        }
    }
    dirty_ = false;
    return S_OK;
}

void PropertyPageBase::ReportApplyError(HRESULT hr, const ExcepInfo& excep) {
    const QString text = !excep.description.isEmpty()
                             ? excep.description
                             : QStringLiteral("Error 0x%1").arg(static_cast<std::uint32_t>(hr), 8, 16, QLatin1Char('0'));
    QWidget* owner = page_ ? page_->window() : nullptr;
    QMessageBox box(QMessageBox::Warning, owner ? owner->windowTitle() : QString(), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("PropertyPageError"));
    box.exec();
}

void PropertyPageBase::Bind(DispId id, std::function<void(const QVariant&)> read,
                            std::function<QVariant()> write) {
    bindings_.push_back({id, std::move(read), std::move(write)});
}

QVariant PropertyPageBase::ObjectProperty(DispId id) const {
    QVariant v;
    if (!objects_.empty()) GetProperty(objects_.front().Get(), id, &v);
    return v;
}

} // namespace platform::com
