// The property frame: pages in tabs, applied on OK or Apply.
#include "platform/com/PropertyFrame.h"

#include "platform/com/ServerLoader.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace platform::com {

PropertyFrame::PropertyFrame(QWidget* owner, const QString& caption, IUnknown* object,
                             const std::vector<Clsid>& pages)
    : QDialog(owner), tabs_(new QTabWidget(this)) {
    setWindowTitle(caption);
    for (const Clsid& clsid : pages) {
        ComPtr<IPropertyPage> page;
        if (Failed(CreateInstance(clsid, nullptr, IID_IPropertyPage, page.PutVoid()))) continue;
        PageInfo info;
        page->GetPageInfo(&info);
        page->SetObjects({object});
        auto* holder = new QWidget;
        page->Activate(holder);
        tabs_->addTab(holder, info.title);
        pages_.push_back(page);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::Apply, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { ApplyAll(); accept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { ApplyAll(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

PropertyFrame::~PropertyFrame() {
    // The pages' widgets live in our tabs; the pages let go of them and the objects first.
    for (auto& page : pages_) {
        page->Deactivate();
        page->SetObjects({});
    }
    pages_.clear();
}

void PropertyFrame::ApplyAll() {
    for (auto& page : pages_)
        if (page->IsPageDirty() == S_OK) page->Apply();
}

HRESULT ShowPropertyFrame(QWidget* owner, const QString& caption, IUnknown* object,
                          const std::vector<Clsid>& pages) {
    PropertyFrame frame(owner, caption, object, pages);
    frame.exec();
    return S_OK;
}

} // namespace platform::com
