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
        // The page lays out its own controls at a fixed size; the holder takes that size,
        // and with it the tabs and the frame.
        auto* holder = new QWidget;
        auto* holderLayout = new QVBoxLayout(holder);
        page->Activate(holder);
        if (QWidget* w = page->PageWidget()) holderLayout->addWidget(w);
        tabs_->addTab(holder, info.title);
        pages_.push_back(page);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::Apply, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (ApplyAll()) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { ApplyAll(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

PropertyFrame::~PropertyFrame() {
    // The pages' widgets live in our tabs; the pages let go of them and the objects first.
    for (auto& page : pages_) {
        page->Deactivate();
        page->SetObjects({});
    }
    pages_.clear();
}

bool PropertyFrame::ApplyAll() {
    for (int i = 0; i < PageCount(); ++i) {
        IPropertyPage* page = Page(i);
        if (page->IsPageDirty() == S_OK && Failed(page->Apply())) {
            // The page has shown why; it stays in front for the user to mend.
            tabs_->setCurrentIndex(i);
            return false;
        }
    }
    return true;
}

HRESULT ShowPropertyFrame(QWidget* owner, const QString& caption, IUnknown* object,
                          const std::vector<Clsid>& pages) {
    PropertyFrame frame(owner, caption, object, pages);
    frame.exec();
    return S_OK;
}

} // namespace platform::com
