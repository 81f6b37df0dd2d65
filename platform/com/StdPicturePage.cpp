// The standard picture page.
#include "platform/com/StdPicturePage.h"

#include "platform/com/StandardPages.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace platform::com {

namespace {

// Lets the user load or clear a picture for one property at a time and keeps the choices in
// values_ until they are applied. CreateControls binds each property whose type name starts with
// IPicture to its entry there. Browse reads an image file and wraps it as a picture, Clear passes
// an empty pointer, and both go through Choose, which stores the result, marks the page dirty on a
// change and has ShowProperty redraw the preview.
bool IsPictureType(const QString& type) { return type.startsWith(QLatin1String("IPicture")); }

// Icons and cursors are icon pictures; every other readable image is a bitmap picture.
PictureType TypeOfFormat(const QByteArray& format) {
    return format == "ico" || format == "cur" ? PICTYPE_ICON : PICTYPE_BITMAP;
}

} // namespace

StdPicturePage::StdPicturePage() : StandardPage(CLSID_StdPicturePage, QStringLiteral("Picture")) {}

void StdPicturePage::CreateControls(QWidget* page) {
    QGridLayout* grid = SetUpPage(page, QStringLiteral("StdPicturePage"), IsPictureType, 3);
    preview_ = new QLabel(page);
    preview_->setObjectName(QStringLiteral("Picture"));
    preview_->setFrameStyle(QFrame::Sunken | QFrame::Panel);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFixedSize(96, 96);
    auto* previewLabel = new QLabel(QStringLiteral("Picture:"), page);
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), page);
    browse->setObjectName(QStringLiteral("Browse"));
    auto* clear = new QPushButton(QStringLiteral("C&lear"), page);
    clear->setObjectName(QStringLiteral("Clear"));

    grid->addWidget(previewLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(preview_, 1, 1, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(browse, 1, 2, Qt::AlignTop);
    grid->addWidget(clear, 2, 2, Qt::AlignTop);
    // The preview spans rows 1 to 3 and the name list columns 1 to 3, so stretching row 3 and
    // column 3 takes up spare room without moving the buttons apart.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);

    EnableForProperties({browse, clear});

    for (const MemberInfo& m : properties_) {
        const DispId id = m.id;
        Bind(id,
             [this, id](const QVariant& v) {
                 ComPtr<IPicture> picture;
                 // A variant without an object, or with one that does not offer IPicture, leaves
                 // the pointer null, and the property then shows as "(None)". The page shares the
                 // object's picture by reference and does not copy it.
                 if (IUnknown* u = UnknownFromVariant(v)) u->QueryInterface(IID_IPicture, picture.PutVoid());
                 values_[id] = picture;
             },
             [this, id] { return VariantFromUnknown(values_[id].Get()); });
    }

    QObject::connect(browse, &QPushButton::clicked, page, [this, page] { Browse(page); });
    QObject::connect(clear, &QPushButton::clicked, page, [this] { Choose({}); });
}

void StdPicturePage::ShowProperty() {
    const auto it = values_.find(Current());
    const ComPtr<IPicture> picture = it != values_.end() ? it->second : ComPtr<IPicture>();
    // A picture object can exist and still hold no image, so its type is checked as well as the
    // pointer.
    if (picture && picture->Type() != PICTYPE_NONE) {
        const QPixmap image = picture->Image();
        // Only images too big for the 92 by 92 pixels left inside the label are scaled: 184 by 92
        // becomes 92 by 46, while a 32 by 32 icon keeps its size.
        preview_->setPixmap(image.width() > preview_->width() - 4 || image.height() > preview_->height() - 4
                                ? image.scaled(preview_->size() - QSize(4, 4), Qt::KeepAspectRatio)
                                : image);
    } else {
        preview_->setPixmap(QPixmap());
        preview_->setText(QStringLiteral("(None)"));
    }
}

void StdPicturePage::Browse(QWidget* page) {
    if (properties_.empty()) return;
    QFileDialog dialog(page);
    dialog.setObjectName(QStringLiteral("PictureFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("All Picture Files (*.bmp *.dib *.ico *.cur *.gif *.jpg *.png)"),
                           QStringLiteral("Bitmaps (*.bmp *.dib)"), QStringLiteral("Icons (*.ico *.cur)"),
                           QStringLiteral("All Files (*)")});
    // The check for an empty list keeps front() valid on the next line.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    QImageReader reader(path);
    const QByteArray format = reader.format(); // known only until the image is read
    const QImage image = reader.read();
    // The "All Files" filter lets the user pick a file that is no image. The held picture and the
    // dirty state are then left as they were.
    if (image.isNull()) {
        QMessageBox box(QMessageBox::Warning, page->window()->windowTitle(),
                        QStringLiteral("%1 is not a picture that can be loaded: %2")
                            .arg(QFileInfo(path).fileName(), reader.errorString()),
                        QMessageBox::Ok, page);
        box.setObjectName(QStringLiteral("PictureLoadError"));
        box.exec();
        return;
    }
    Choose(CreatePicture(TypeOfFormat(format), QPixmap::fromImage(image)));
}

void StdPicturePage::Choose(ComPtr<IPicture> picture) {
    if (properties_.empty()) return;
    // The reference points into the map, so assigning to it updates the value that the property's
    // binding reads.
    ComPtr<IPicture>& held = values_[Current()];
    // Pictures are compared by object, not by content. Clearing an already empty property changes
    // nothing, but loading a file makes a new picture object and so marks the page dirty, even
    // when the same file was loaded before.
    if (held.Get() != picture.Get()) {
        held = std::move(picture);
        SetDirty();
    }
    ShowProperty();
}

} // namespace platform::com
