// The standard colour page.
#include "platform/com/StdColorPage.h"

#include "platform/com/OleColor.h"
#include "platform/com/StandardPages.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace platform::com {

namespace {

// Lets the user pick a colour for one property at a time and keeps the choices in values_ until
// they are applied. CreateControls builds the controls and binds each property to its entry in
// values_; ShowProperty then turns the chosen entry into a colour set, a marked palette row and a
// swatch. Palette clicks and the custom colour dialog both end in Choose, which stores the colour
// and marks the page dirty. Colours stay in their OLE form throughout and become a QColor only for
// drawing or for the dialog.
struct NamedColour {
    const char* name;
    std::uint32_t ole; // 0x00BBGGRR
};

// Table order is palette order. Blue sits in the high byte and red in the low one, so Blue is
// 0xFF0000 and Dark Yellow, half red and half green, is 0x008080.
constexpr NamedColour kStandardColours[] = {
    {"Black", 0x000000},      {"Blue", 0xFF0000},        {"Cyan", 0xFFFF00},
    {"Green", 0x00FF00},      {"Magenta", 0xFF00FF},     {"Red", 0x0000FF},
    {"Yellow", 0x00FFFF},     {"White", 0xFFFFFF},       {"Gray", 0x808080},
    {"Dark Blue", 0x800000},  {"Dark Cyan", 0x808000},   {"Dark Green", 0x008000},
    {"Dark Magenta", 0x800080}, {"Dark Red", 0x000080},  {"Dark Yellow", 0x008080},
    {"Light Gray", 0xC0C0C0},
};

// The values are the item positions in the set list, so they must follow the order of the addItems
// call in CreateControls.
enum ColourSet { StandardSet = 0, SystemSet = 1 };

bool IsColourType(const QString& type) { return type == QLatin1String("OLE_COLOR"); }

QPixmap Swatch(const QColor& colour, const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // The outline reaches one pixel past the given width and height: for a 48 by 24 swatch, 47 and
    // 23 put it on the last column and row.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return pixmap;
}

} // namespace

StdColorPage::StdColorPage() : StandardPage(CLSID_StdColorPage, QStringLiteral("Color")) {}

void StdColorPage::CreateControls(QWidget* page) {
    QGridLayout* grid = SetUpPage(page, QStringLiteral("StdColorPage"), IsColourType, 2);
    set_ = new QComboBox(page);
    set_->setObjectName(QStringLiteral("ColorSet"));
    set_->addItems({QStringLiteral("Standard Colors"), QStringLiteral("System Colors")});
    auto* setLabel = new QLabel(QStringLiteral("Color &Set:"), page);
    setLabel->setBuddy(set_);
    palette_ = new QListWidget(page);
    palette_->setObjectName(QStringLiteral("ColorPalette"));
    palette_->setIconSize(QSize(24, 14));
    auto* paletteLabel = new QLabel(QStringLiteral("&Color Palette:"), page);
    paletteLabel->setBuddy(palette_);
    swatch_ = new QLabel(page);
    swatch_->setObjectName(QStringLiteral("ColorSwatch"));
    swatch_->setFixedSize(48, 24);
    auto* custom = new QPushButton(QStringLiteral("&Edit Custom Color..."), page);
    custom->setObjectName(QStringLiteral("EditCustomColor"));

    grid->addWidget(setLabel, 1, 0);
    grid->addWidget(set_, 1, 1, 1, 2);
    grid->addWidget(paletteLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(palette_, 2, 1, 3, 1);
    grid->addWidget(swatch_, 2, 2, Qt::AlignTop);
    grid->addWidget(custom, 3, 2, Qt::AlignTop);
    // The palette spans rows 2 to 4, so the spare height given to row 4 goes to it while the
    // swatch and button stay at the top.
    grid->setRowStretch(4, 1);

    EnableForProperties({set_, palette_, custom});

    for (const MemberInfo& m : properties_) {
        const DispId id = m.id;
        // The id is captured by value because m lasts for one turn of the loop. A variant that
        // does not convert to a number is stored as 0, which is Black.
        Bind(id, [this, id](const QVariant& v) { values_[id] = v.toUInt(); },
             [this, id] { return QVariant::fromValue(values_[id]); });
    }

    // Connected after addItems, which selects the first item and would otherwise fill the palette
    // during set-up.
    QObject::connect(set_, &QComboBox::currentIndexChanged, page, [this](int set) { FillPalette(set); });
    // Only a real click counts as a choice: FillPalette also moves the current row, and that must
    // not store a colour or mark the page dirty.
    QObject::connect(palette_, &QListWidget::itemClicked, page, [this](QListWidgetItem* item) {
        Choose(item->data(Qt::UserRole).toUInt());
    });
    QObject::connect(custom, &QPushButton::clicked, page, [this, page] {
        if (properties_.empty()) return;
        const DispId id = Current();
        QColorDialog dialog(OleColorToColor(values_[id], page->palette()), page);
        dialog.setObjectName(QStringLiteral("CustomColorDialog"));
        if (dialog.exec() == QDialog::Accepted) Choose(ColorToOleColor(dialog.selectedColor()));
    });
}

void StdColorPage::FillPalette(int set) {
    palette_->clear();
    const QSize size = palette_->iconSize();
    auto add = [&](const QString& name, std::uint32_t ole) {
        auto* item = new QListWidgetItem(QIcon(Swatch(OleColorToColor(ole, palette_->palette()), size)), name, palette_);
        item->setData(Qt::UserRole, QVariant::fromValue(ole));
    };
    if (set == SystemSet) {
        for (int i = 0; i < SystemColorCount; ++i) add(SystemColorName(i), SystemColorBase + static_cast<std::uint32_t>(i));
    } else {
        for (const NamedColour& c : kStandardColours) add(QString::fromLatin1(c.name), c.ole);
    }
    // The property's colour stays marked when it is in the set shown.
    const auto it = values_.find(Current());
    // With 0xFF0000 held and the standard set shown, row 1 (Blue) is marked. A custom colour such
    // as 0x123456 matches no standard row, so none is marked.
    for (int row = 0; it != values_.end() && row < palette_->count(); ++row)
        if (palette_->item(row)->data(Qt::UserRole).toUInt() == it->second) palette_->setCurrentRow(row);
}

void StdColorPage::ShowProperty() {
    const auto it = values_.find(Current());
    if (it == values_.end()) {
        FillPalette(set_->currentIndex());
        return;
    }
    // The top byte alone tells the sets apart; the lower bytes hold the system colour's index or
    // the blue, green and red parts.
    const bool system = (it->second & 0xFF000000u) == SystemColorBase;
    set_->setCurrentIndex(system ? SystemSet : StandardSet);
    // The set list signals only when its index changes, so moving between two properties of the
    // same set needs this call to mark the new colour.
    FillPalette(set_->currentIndex());
    swatch_->setPixmap(Swatch(OleColorToColor(it->second, swatch_->palette()), swatch_->size()));
}

void StdColorPage::Choose(std::uint32_t colour) {
    if (properties_.empty()) return;
    const DispId id = Current();
    // Picking the colour already held leaves the page's dirty state as it was.
    if (values_[id] != colour) {
        values_[id] = colour;
        SetDirty();
    }
    swatch_->setPixmap(Swatch(OleColorToColor(colour, swatch_->palette()), swatch_->size()));
}

} // namespace platform::com
