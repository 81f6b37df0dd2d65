// The property page: its controls in dialog units, bound to the control's properties.
#include "hotarea/QuarnAreaPropPage.h"

#include "hotarea/DialogUnits.h"
#include "hotarea/Identities.h"
#include "hotarea/Pictures.h"
#include "hotarea/QuarnAreaCtrl.h"
#include "hotarea/StringTable.h"
#include "hotarea/TypeLibrary.h"

#include "platform/forms/CommonDialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace quarn {

using namespace platform::com;

namespace {

// Builds the control's property page and ties its fields to the control's properties.
// CreateControls lays out the widgets in dialog units and gives Bind two functions for each
// property, one that puts a value into the widget and one that reads it back. Input in a field
// only marks the page dirty through SetDirty; nothing here writes to the control directly.
// BrowseShapeFile fills the file name field from a file dialog.
constexpr std::uint32_t kPageHelpContext = 0x200050;

} // namespace

CQuarnAreaPropPage::CQuarnAreaPropPage()
    : PropertyPageBase(CLSID_QuarnAreaPropPage,
                       {LoadString(IDS_QUARNAREA_PPG_CAPTION), kTypeLibHelpFile, kPageHelpContext},
                       ModuleObjectCount()) {}

void CQuarnAreaPropPage::CreateControls(QWidget* page) {
    // The font is settled first because DialogUnits is built from it, and the positions and sizes
    // below go through du. The widgets have page as parent and are deleted with it.
    QFont font = page->font();
    font.setPointSize(12);
    page->setFont(font);
    page->setObjectName(QStringLiteral("dialog101"));
    const DialogUnits du(font);
    page->setFixedSize(du.Size(250, 122));

    // The & in a label's text marks a shortcut that moves the focus to its buddy, such as Alt+F
    // for the file name field. A field is therefore made before its label.
    auto label = [&](const QString& text, QRect r, QWidget* buddy) {
        auto* l = new QLabel(text, page);
        l->setGeometry(r);
        if (buddy) l->setBuddy(buddy);
        return l;
    };
    auto check = [&](int id, const QString& text, QRect r) {
        auto* c = new QCheckBox(text, page);
        c->setObjectName(QString::number(id));
        c->setGeometry(r);
        QObject::connect(c, &QCheckBox::toggled, page, [this] { SetDirty(); });
        return c;
    };
    auto edit = [&](int id, QRect r) {
        auto* e = new QLineEdit(page);
        e->setObjectName(QString::number(id));
        e->setMaxLength(255);
        e->setGeometry(r);
        // textEdited reports typing but not setText, so putting a property's value into the field
        // does not mark the page dirty.
        QObject::connect(e, &QLineEdit::textEdited, page, [this] { SetDirty(); });
        return e;
    };

    auto* fileName = edit(203, du.Rect(60, 10, 135, 12));
    label(QStringLiteral("&FileName:"), du.Rect(5, 10, 40, 10), fileName);
    auto* browse = new QPushButton(QStringLiteral("..."), page);
    browse->setObjectName(QStringLiteral("205"));
    browse->setGeometry(du.Rect(195, 10, 15, 12));
    QObject::connect(browse, &QPushButton::clicked, page, [this, fileName] { BrowseShapeFile(fileName); });
    auto* hint = edit(207, du.Rect(60, 25, 135, 12));
    label(QStringLiteral("HintT&ext:"), du.Rect(5, 25, 40, 10), hint);
    auto* pointer = new QComboBox(page);
    pointer->setObjectName(QStringLiteral("214"));
    pointer->addItems(PropPageComboItems());
    pointer->setGeometry(du.Rect(60, 40, 105, 12));
    // A list that drops below the field, not a menu of every item over it: the field and its
    // list are 77 units high, in whole rows, and the list scrolls the rest.
    pointer->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    pointer->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const int listFrame = 2 * pointer->view()->frameWidth();
    const int listHeight = du.Y(77) - pointer->height() - listFrame;
    // Needs the items and the geometry set above, since it uses the row and field heights. If 77
    // units are 154 pixels, the field is 24 high and the frame takes 2, 128 pixels remain; rows of
    // 20 then give 6 visible items. At least one row is kept even when the font leaves no room.
    pointer->setMaxVisibleItems(std::max(1, listHeight / pointer->view()->sizeHintForRow(0)));
    QObject::connect(pointer, &QComboBox::activated, page, [this] { SetDirty(); });
    label(QStringLiteral("&MousePointer:"), du.Rect(5, 40, 55, 11), pointer);
    auto* autoScale = check(210, QStringLiteral("AutoSca&le"), du.Rect(5, 60, 50, 10));
    auto* autoSize = check(202, QStringLiteral("AutoSi&ze"), du.Rect(60, 60, 45, 10));
    auto* showArea = check(204, QStringLiteral("ShowAreaAt&Runtime"), du.Rect(115, 60, 79, 10));
    auto* mark = new QLabel(page);
    mark->setPixmap(LibraryIcon(202).scaled(du.Size(16, 16)));
    mark->setGeometry(du.Rect(220, 5, 16, 16));
    auto* maker = new QLabel(QStringLiteral("NORVICK"), page);
    maker->setAlignment(Qt::AlignCenter);
    maker->setGeometry(du.Rect(210, 21, 37, 9));

    auto bindCheck = [this](DispId id, QCheckBox* c) {
        // The widget pointer is captured by value, so neither function depends on this method's
        // locals.
        Bind(id, [c](const QVariant& v) { c->setChecked(v.toBool()); }, [c] { return QVariant(c->isChecked()); });
    };
    auto bindEdit = [this](DispId id, QLineEdit* e) {
        Bind(id, [e](const QVariant& v) { e->setText(v.toString()); }, [e] { return QVariant(e->text()); });
    };
    // In the page's exchange order.
    bindCheck(DISPID_AUTOSIZE, autoSize);
    bindEdit(DISPID_FILENAME, fileName);
    Bind(DISPID_MOUSEPOINTER,
         [pointer](const QVariant& v) {
             // A missing value, or one outside the list, leaves nothing selected (-1). If -1 is
             // read back and reaches SetMousePointer, its range check refuses it and the property
             // keeps its value.
             const int i = v.isValid() ? v.toInt() : -1;
             pointer->setCurrentIndex(i >= 0 && i < pointer->count() ? i : -1);
         },
         [pointer] { return QVariant::fromValue(static_cast<std::int16_t>(pointer->currentIndex())); });
    bindCheck(DISPID_SHOWAREAATRUNTIME, showArea);
    bindCheck(DISPID_AUTOSCALE, autoScale);
    bindEdit(DISPID_HINTTEXT, hint);
}

void CQuarnAreaPropPage::BrowseShapeFile(QLineEdit* target) {
    // No owner window, as the page always opened it. Hidden read-only box and overwrite prompt
    // only: the name need not exist, and "*.*" shows every file, those without a dot too.
    QFileDialog dialog(nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilters(platform::forms::QtNameFilters(
        QStringLiteral("Shape Files (*.shp)|*.shp|All Files (*.*)|*.*")));
    // Added to a typed name that has no suffix: "door" becomes "door.shp".
    dialog.setDefaultSuffix(QStringLiteral("shp"));
    dialog.selectFile(QStringLiteral("*.shp"));
    // Cancelling leaves both the field and the dirty state as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    target->setText(dialog.selectedFiles().front());
    // setText does not emit textEdited, so the page is marked dirty by hand. The chosen file is
    // not opened here; SetFileName reads it once the name reaches the control.
    SetDirty();
}

} // namespace quarn
