// Property pages: the interface a page object offers and the frame a host shows them in.
#pragma once

#include "platform/com/Unknown.h"

#include <QSize>
#include <QString>

#include <vector>

class QWidget;

namespace platform::com {

extern const Iid IID_IPropertyPage;

struct PageInfo {
    QString title;
    QString helpFile;
    std::uint32_t helpContext = 0;
};

class IPropertyPage : public IUnknown {
public:
    virtual HRESULT GetPageInfo(PageInfo* out) = 0;
    // The objects the page edits; an empty list detaches it.
    virtual HRESULT SetObjects(const std::vector<IUnknown*>& objects) = 0;
    // Creates the page's widget in parent and reads the objects' properties into it.
    virtual HRESULT Activate(QWidget* parent) = 0;
    virtual QWidget* PageWidget() = 0;
    virtual HRESULT Deactivate() = 0;
    // S_OK when the page holds changes not yet applied.
    virtual HRESULT IsPageDirty() = 0;
    // Writes the page's values into the objects' properties. A value an object refuses is
    // shown to the user as the object raised it; the page then stays dirty and the failure
    // is returned.
    virtual HRESULT Apply() = 0;
};

} // namespace platform::com
