// Base of property pages served by a library: COM plumbing, the edited objects, and a page
// widget whose controls are bound to the objects' properties by dispatch id.
#pragma once

#include "platform/com/Dispatch.h"
#include "platform/com/PropertyPage.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>

namespace platform::com {

class PropertyPageBase : public IPropertyPage {
public:
    PropertyPageBase(const Clsid& clsid, PageInfo info, std::atomic<long>& moduleObjects);
    virtual ~PropertyPageBase();

    HRESULT QueryInterface(const Iid& iid, void** out) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    HRESULT GetPageInfo(PageInfo* out) override;
    HRESULT SetObjects(const std::vector<IUnknown*>& objects) override;
    HRESULT Activate(QWidget* parent) override;
    QWidget* PageWidget() override { return page_; }
    HRESULT Deactivate() override;
    HRESULT IsPageDirty() override { return dirty_ ? S_OK : S_FALSE; }
    HRESULT Apply() override;

    const Clsid& ClassId() const { return clsid_; }

protected:
    // Builds the page's controls into page and binds them with the Bind calls.
    virtual void CreateControls(QWidget* page) = 0;

    // A binding: read puts the property's value into the page control, write gives the value back.
    void Bind(DispId id, std::function<void(const QVariant&)> read, std::function<QVariant()> write);
    void SetDirty() { dirty_ = true; }
    // The first edited object's property, or an invalid value.
    QVariant ObjectProperty(DispId id) const;
    // The first edited object, or null.
    IDispatch* FirstObject() const { return objects_.empty() ? nullptr : objects_.front().Get(); }

private:
    // Shows a failed write as the object raised it, over the page.
    void ReportApplyError(HRESULT hr, const ExcepInfo& excep);

    struct Binding {
        DispId id;
        std::function<void(const QVariant&)> read;
        std::function<QVariant()> write;
    };

    std::atomic<std::uint32_t> refs_{0};
    std::atomic<long>& moduleObjects_;
    Clsid clsid_;
    PageInfo info_;
    std::vector<ComPtr<IDispatch>> objects_;
    std::vector<Binding> bindings_;
    QPointer<QWidget> page_;
    bool dirty_ = false;
};

} // namespace platform::com
