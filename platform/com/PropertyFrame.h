// The frame a host shows property pages in: one tab per page, OK, Cancel and Apply.
#pragma once

#include "platform/com/PropertyPage.h"

#include <QDialog>

#include <vector>

class QTabWidget;

namespace platform::com {

class PropertyFrame : public QDialog {
public:
    // Pages are created by class id through the registry; a page that is not registered is left out.
    PropertyFrame(QWidget* owner, const QString& caption, IUnknown* object,
                  const std::vector<Clsid>& pages);
    ~PropertyFrame() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    IPropertyPage* Page(int i) const { return pages_[static_cast<size_t>(i)].Get(); }
    // Apply on every page with changes, in order, stopping at a page whose Apply fails (that
    // page is shown); true when all succeeded.
    bool ApplyAll();

private:
    QTabWidget* tabs_;
    std::vector<ComPtr<IPropertyPage>> pages_;
};

// Shows the frame modally; S_OK after OK or Cancel.
HRESULT ShowPropertyFrame(QWidget* owner, const QString& caption, IUnknown* object,
                          const std::vector<Clsid>& pages);

} // namespace platform::com
