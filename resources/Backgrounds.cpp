// The six 599 x 411 panel backgrounds: the body, its buttons and lettering, and the display.
#include "resources/PanelShapes.h"
#include "resources/PictureDrawing.h"
#include "resources/PictureStyle.h"

#include <QLinearGradient>
#include <array>

namespace picturedrawing {

using panelpictures::ButtonPic;
namespace ps = picturestyle;

namespace {

// Paints a complete receiver panel into one image, in layers that must keep their order.
// Background fills the body first, then the top row, the button wells with the released buttons on
// them, the grille and finally the display, since each later layer covers what lies under it.
// Numbers 1 to 4 take their display colours from the matching look; other numbers get a dark,
// unlit display with an engraved plate. Button positions come from panelshapes, while the display,
// title, list and plate share the rectangles below. One painter passes through all the steps, so
// those that change its hints restore them.
constexpr QRect kDisplay(108, 62, 480, 336);    // the display's lit face
constexpr QRect kTitleBand(108, 64, 480, 26);   // carries the mode title at 110, 67
constexpr QRect kListArea(366, 94, 221, 302);   // the list heading and twenty rows
constexpr QRect kPlate(189, 196, 300, 66);      // the plate of the two idle backgrounds

// A null caption is what TopRow tests to choose between lettering and a picture; kind is read only
// in that second case.
struct TopButton {
    QRect rect;
    const char* caption; // null: a scan-kind button, which shows its picture
    panelpictures::ScanKind kind;
};

// The four captioned entries carry MemScan merely to fill the field, because TopRow ignores the
// kind once a caption is set.
const std::array<TopButton, 8> kTopRow{{
    {QRect(17, 24, 72, 24), nullptr, panelpictures::ScanKind::MemScan},
    {QRect(92, 24, 72, 24), nullptr, panelpictures::ScanKind::ProgScan},
    {QRect(167, 24, 72, 24), nullptr, panelpictures::ScanKind::ServScan},
    {QRect(242, 24, 72, 24), nullptr, panelpictures::ScanKind::IntelScan},
    {QRect(326, 24, 50, 24), "TUNE", panelpictures::ScanKind::MemScan},
    {QRect(388, 24, 63, 25), "MEMORY", panelpictures::ScanKind::MemScan},
    {QRect(455, 24, 63, 25), "PROGRAM", panelpictures::ScanKind::MemScan},
    {QRect(522, 24, 63, 25), "SKIP", panelpictures::ScanKind::MemScan},
}};

// Released picture of each panel button, as drawn into the body.
constexpr std::array<ButtonPic, panelshapes::ButtonCount> kButtonLooks{
    ButtonPic::Start, ButtonPic::Minus, ButtonPic::Plus, ButtonPic::SmallButton,
    ButtonPic::SmallButton, ButtonPic::SmallButton, ButtonPic::Power};

// A vertical gradient covers all 411 rows. The lighter top and left lines and the darker bottom
// and right ones, drawn on the outermost pixels (column 598, row 410), make the body look raised.
void Body(QPainter& p) {
    QLinearGradient g(0, 0, 0, 411);
    g.setColorAt(0, ps::BodyTop());
    g.setColorAt(1, ps::BodyBottom());
    p.fillRect(QRect(0, 0, 599, 411), g);
    p.setPen(QColor(110, 114, 120));
    p.drawLine(0, 0, 598, 0);
    p.drawLine(0, 0, 0, 410);
    p.setPen(QColor(22, 23, 25));
    p.drawLine(0, 410, 598, 410);
    p.drawLine(598, 0, 598, 410);
}

// A caption over a group of buttons, with a rule either side.
void GroupCaption(QPainter& p, int left, int right, int y, const QString& caption) {
    // The font is set up here just to measure. Size 9, bold and spacing 120 must agree with the
    // ps::Text call below, or the gap between the rules no longer fits the word.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 120);
    // Ten spare pixels keep the rules off the letters. Between 17 and 313 the middle is 165, so a
    // w of 40 gives rules from 17 to 145 and from 185 to 313.
    const int w = QFontMetrics(f).horizontalAdvance(caption) + 10;
    const int mid = (left + right) / 2;
    p.setPen(QColor(150, 154, 160));
    p.drawLine(left, y, mid - w / 2, y);
    p.drawLine(mid + w / 2, y, right, y);
    p.drawLine(left, y, left, y + 4);
    p.drawLine(right, y, right, y + 4);
    ps::Text(p, QRect(mid - w / 2, y - 6, w, 12), caption, 9, true, ps::Engraving(),
             Qt::AlignCenter, 120);
}

void TopRow(QPainter& p) {
    ps::Text(p, QRect(10, 2, 200, 14), QStringLiteral("KORVEL"), 12, true, ps::Engraving(),
             Qt::AlignLeft | Qt::AlignVCenter, 150);
    // The rules end on the last pixel of their group: the fourth button ends at 242 + 72 - 1 = 313
    // and SKIP at 522 + 63 - 1 = 584. TUNE, at 326 to 375, belongs to neither group.
    GroupCaption(p, 17, 313, 16, QStringLiteral("SCAN"));
    GroupCaption(p, 388, 584, 16, QStringLiteral("PREFERENCES"));
    for (const TopButton& b : kTopRow) {
        ps::RaisedButton(p, b.rect, QColor(192, 192, 192));
        if (b.caption) {
            ps::Text(p, b.rect.adjusted(2, 2, -2, -2), QString::fromLatin1(b.caption), 11, true,
                     QColor(0, 0, 0));
        } else {
            // The picture is 68 x 19 and the button 72 x 24, so an offset of 2 leaves two pixels
            // of raised edge at the left, right and top and three at the bottom.
            const QImage pic = ScanKindButton(b.kind, panelpictures::ScanLook::Normal);
            p.drawImage(b.rect.topLeft() + QPoint(2, 2), pic);
        }
    }
}

// Sunken wells the buttons sit in, and the lettering beside them.
void ButtonWells(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor well(26, 27, 30);
    const QColor lip(104, 108, 114);
    auto wellRect = [&](const QRectF& r, double radius) {
        p.setPen(QPen(lip, 1));
        p.setBrush(well);
        p.drawRoundedRect(r, radius, radius);
    };
    const QRect scan = panelshapes::Place(0).hotArea;
    p.setPen(QPen(lip, 1.2));
    p.setBrush(well);
    p.drawEllipse(QRectF(scan.x() - 5.5, scan.y() - 5.5, 49, 49));
    const QRect minus = panelshapes::Place(1).hotArea;
    const QRect plus = panelshapes::Place(2).hotArea;
    // One well holds both keys. QRect::right() is the last pixel inside, so the width runs from
    // 3.5 left of the minus key to 3.5 beyond that pixel of the plus key.
    wellRect(QRectF(minus.x() - 3.5, minus.y() - 3.5, plus.right() - minus.x() + 7, 24), 7);
    for (int b = 3; b <= 6; ++b) {
        const QRect h = panelshapes::Place(b).hotArea;
        wellRect(QRectF(h.x() - 2.5, h.y() - 2.5, 37, 20), 6);
    }
    p.restore();

    const QColor ink = ps::Engraving();
    ps::Text(p, QRect(4, 66, 58, 16), QStringLiteral("POWER"), 10, true, ink,
             Qt::AlignRight | Qt::AlignVCenter);
    ps::Text(p, QRect(2, 119, 44, 16), QStringLiteral("SCAN"), 10, true, ink,
             Qt::AlignRight | Qt::AlignVCenter);
    ps::Text(p, QRect(minus.x(), 188, minus.width(), 12), QStringLiteral("DOWN"), 9, true, ink);
    ps::Text(p, QRect(plus.x(), 188, plus.width(), 12), QStringLiteral("UP"), 9, true, ink);
    // Names for buttons 3 to 5, hence the index b - 3: button 5 reads entry 2, DELAY. Button 6 has
    // its POWER lettering placed by hand above.
    const std::array<const char*, 3> smallNames{"PRIORITY", "SKIP", "DELAY"};
    for (int b = 3; b <= 5; ++b) {
        const QRect h = panelshapes::Place(b).hotArea;
        ps::Text(p, QRect(2, h.y(), 60, 16), QString::fromLatin1(smallNames[static_cast<std::size_t>(b - 3)]),
                 9, true, ink, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The button pictures go on last, over the wells. kButtonLooks is indexed by the button number
    // of panelshapes::Place, so its entries must stay in that order.
    for (int b = 0; b < panelshapes::ButtonCount; ++b)
        p.drawImage(panelshapes::Place(b).image.topLeft(), Button(kButtonLooks[static_cast<std::size_t>(b)]));
}

// The loudspeaker grille between the tuning keys and the priority key.
void Grille(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Nine slots, 7 pixels apart, start at rows 210 to 266. The thin light strip under each one
    // catches the light on its lower lip and makes the slot look cut in.
    for (int i = 0; i < 9; ++i) {
        const QRectF slot(16, 210 + i * 7, 80, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 21, 23));
        p.drawRoundedRect(slot, 1.5, 1.5);
        p.setBrush(QColor(96, 100, 106));
        p.drawRect(QRectF(slot.x() + 1.5, slot.bottom(), slot.width() - 3, 0.8));
    }
    p.restore();
    ps::Text(p, QRect(4, 392, 100, 14), QStringLiteral("25 - 1300 MHz"), 9, true,
             QColor(168, 172, 178), Qt::AlignCenter, 110);
}

// The display window: a black bezel, a sunken edge and the face in the pattern's colours.
void Display(QPainter& p, const QColor& face, const QColor& listFace, const QColor& rule, bool lit) {
    p.fillRect(kDisplay.adjusted(-5, -5, 5, 5), QColor(12, 12, 14));
    p.setPen(QColor(112, 116, 122));
    // These two lines lie on the bezel's own last row and column, 402 and 592, so the window looks
    // sunk into the body.
    p.drawLine(kDisplay.left() - 5, kDisplay.bottom() + 5, kDisplay.right() + 5, kDisplay.bottom() + 5);
    p.drawLine(kDisplay.right() + 5, kDisplay.top() - 5, kDisplay.right() + 5, kDisplay.bottom() + 5);
    p.fillRect(kDisplay, face);
    p.setPen(face.darker(160));
    p.drawLine(kDisplay.topLeft(), kDisplay.topRight());
    p.drawLine(kDisplay.topLeft(), kDisplay.bottomLeft());
    p.fillRect(kTitleBand, ps::TitleBand());
    // An unlit display stops after the title band; listFace and rule are not used then.
    if (!lit)
        return;
    p.fillRect(kListArea, listFace);
    p.setPen(rule);
    // drawRect covers one pixel more than the rectangle's width and height, so this frame runs
    // from 365 to 587 and from 93 to 396, just outside the list area. It relies on the painter
    // having no brush, which would fill over the list; the restore in ButtonWells and Grille sees
    // to that.
    p.drawRect(kListArea.adjusted(-1, -1, 0, 0));
    p.drawLine(114, 203, 358, 203);
    p.drawLine(114, 266, 358, 266);
    p.drawLine(114, 336, 358, 336);
}

void Plate(QPainter& p, const QString& words) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(kPlate.topLeft(), kPlate.bottomLeft());
    g.setColorAt(0, QColor(226, 228, 230));
    g.setColorAt(1, QColor(168, 172, 176));
    p.setPen(QPen(QColor(60, 62, 66), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(kPlate).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(QPen(QColor(250, 250, 252), 1));
    p.drawRoundedRect(QRectF(kPlate).adjusted(3.5, 3.5, -3.5, -3.5), 4, 4);
    // Four screw heads, each 11 pixels in from the plate's edges. The right and bottom use 10
    // because QRect counts its last pixel there: 488 - 10 = 478, which is 11 short of the edge at
    // 489.
    for (const QPointF c : {QPointF(kPlate.left() + 11, kPlate.top() + 11), QPointF(kPlate.right() - 10, kPlate.top() + 11),
                            QPointF(kPlate.left() + 11, kPlate.bottom() - 10), QPointF(kPlate.right() - 10, kPlate.bottom() - 10)}) {
        p.setPen(QPen(QColor(90, 92, 96), 1));
        p.setBrush(QColor(200, 202, 206));
        p.drawEllipse(c, 3.5, 3.5);
        p.drawLine(c + QPointF(-2.4, 0), c + QPointF(2.4, 0));
    }
    p.restore();
    // Engraved: a light line under dark lettering.
    ps::Text(p, kPlate.translated(0, 1), words, 18, true, QColor(250, 250, 252));
    ps::Text(p, kPlate, words, 18, true, QColor(40, 42, 46));
}

} // namespace

// Any number outside 1 to 4 other than BackPowerOff gets the disconnected plate; MainPicture
// refuses numbers out of range before calling here.
QImage Background(int background) {
    QImage img = ps::Filled(599, 411, ps::BodyBottom());
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    Body(p);
    TopRow(p);
    ButtonWells(p);
    Grille(p);
    if (background >= 1 && background <= 4) {
        const ps::DisplayLook& look = ps::Look(background);
        Display(p, look.face, look.listFace, look.dim, true);
    } else {
        Display(p, QColor(40, 44, 48), QColor(40, 44, 48), QColor(40, 44, 48), false);
        Plate(p, background == panelpictures::BackPowerOff ? QStringLiteral("Receiver Power Is Off")
                                                           : QStringLiteral("Disconnected With Receiver"));
    }
    return img;
}

} // namespace picturedrawing
