// The class objects of the standard pages, and the look-up of an object's typed properties.
#include "platform/com/StandardPages.h"

#include "platform/com/ClassFactory.h"
#include "platform/com/Control.h"
#include "platform/com/Persist.h"
#include "platform/com/StdColorPage.h"
#include "platform/com/StdPicturePage.h"

#include <QComboBox>
#include <QLabel>

namespace platform::com {

// Serves the platform's own property pages without a library or a store entry, and finds the
// properties they edit. A class id leads through FactoryOf to a static factory, whose
// CreateInstance builds a new page and asks it for the wanted interface. When a page sets itself
// up, PropertiesOfType picks the matching members from the object's type library,
// MakePropertyNameList lists them and ChosenProperty reads the selected id back.
const Clsid CLSID_StdColorPage = GuidOf("{0BE35201-8F91-11CE-9DE3-00AA004BB851}");
const Clsid CLSID_StdPicturePage = GuidOf("{0BE35202-8F91-11CE-9DE3-00AA004BB851}");

// A function-local static is made on first use, so the order in which other statics start does not
// matter. StandardPage's constructor passes this counter to its base.
std::atomic<long>& PlatformObjectCount() {
    static std::atomic<long> count{0};
    return count;
}

namespace {

// A static class factory: counting references does not delete it.
template <class Page>
class PageFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(const Iid& iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
        *out = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    std::uint32_t AddRef() override { return 2; }
    std::uint32_t Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* outer, const Iid& iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        // The local pointer holds a reference during QueryInterface and drops it on return; the
        // caller keeps the one QueryInterface adds.
        ComPtr<IPropertyPage> page(new Page);
        return page->QueryInterface(iid, out);
    }
    HRESULT LockServer(bool) override { return S_OK; }
};

// IsPlatformClass and GetPlatformClassObject both ask here, so they cannot disagree about which
// classes are served.
IClassFactory* FactoryOf(const Clsid& clsid) {
    static PageFactory<StdColorPage> colour;
    static PageFactory<StdPicturePage> picture;
    if (clsid == CLSID_StdColorPage) return &colour;
    if (clsid == CLSID_StdPicturePage) return &picture;
    return nullptr;
}

} // namespace

bool IsPlatformClass(const Clsid& clsid) { return FactoryOf(clsid) != nullptr; }

HRESULT GetPlatformClassObject(const Clsid& clsid, const Iid& iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    IClassFactory* factory = FactoryOf(clsid);
    return factory ? factory->QueryInterface(iid, out) : REGDB_E_CLASSNOTREG;
}

std::vector<MemberInfo> PropertiesOfType(IUnknown* object, const std::function<bool(const QString&)>& isType) {
    std::vector<MemberInfo> found;
    ComPtr<IUnknown> holder(object);
    const auto control = holder.As<IOleControlObject>(IID_IOleControlObject);
    const auto persist = holder.As<IPersistStreamInit>(IID_IPersistStreamInit);
    const TypeLibInfo* lib = nullptr;
    Clsid clsid;
    // A null object ends here too: As on an empty pointer gives an empty pointer, so the list
    // stays empty.
    if (!control || !persist || Failed(control->GetTypeLib(0, &lib)) || !lib ||
        Failed(persist->GetClassID(&clsid)))
        return found;
    for (const CoClassInfo& coClass : lib->classes) {
        if (coClass.clsid != clsid) continue;
        // Members come from the default interface alone. A ReadOnlyProperty is left out even when
        // its type matches, because the pages write values back.
        if (const InterfaceInfo* dispatch = lib->FindInterface(coClass.defaultInterface))
            for (const MemberInfo& m : dispatch->members)
                if (m.kind == MemberKind::Property && isType(m.type)) found.push_back(m);
    }
    return found;
}

QComboBox* MakePropertyNameList(QWidget* page, const std::vector<MemberInfo>& properties, QLabel*& label) {
    auto* names = new QComboBox(page);
    names->setObjectName(QStringLiteral("PropertyName"));
    // The first item added becomes the current one, so a filled list starts with a property
    // chosen; an empty list stays at index -1.
    for (const MemberInfo& m : properties) names->addItem(m.name, m.id);
    label = new QLabel(QStringLiteral("&Property Name:"), page);
    label->setBuddy(names);
    return names;
}

DispId ChosenProperty(const QComboBox* names) {
    return names && names->currentIndex() >= 0 ? names->currentData().toInt() : 0;
}

} // namespace platform::com
