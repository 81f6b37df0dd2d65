// The seventeen front-panel button pictures and the twelve scan-kind button pictures.
#include "resources/PictureDrawing.h"
#include "resources/PictureStyle.h"


namespace picturedrawing {

using panelpictures::ButtonPic;
using panelpictures::ScanKind;
using panelpictures::ScanLook;
namespace ps = picturestyle;

namespace {

// Draws the front-panel buttons in their released, pressed and disabled states, and the flat
// scan-kind buttons. Button turns each picture value into a call of ScanButton, SignButton or
// Pill; these start from Body, which shades the button's outline with the colours of FaceOf, and
// then add a word, a sign or a ridge. FaceCentre measures that same outline, so the addition stays
// on the face when a shape changes, and a pressed button moves it one pixel right and down.
// ScanKindButton uses none of this and letters a plain rectangle. No state is kept between calls.
enum class Look { Released, Pressed, Disabled };

// FaceOf fills this by position, so the order of the fields matters. Pill reads light and dark
// again for its ridge.
struct Face {
    QColor top, bottom, light, dark, ring;
};

// A pressed face swaps its relief: for the grey keys light falls from 255 to 64 while dark rises
// from 84 to 214, which makes the button look pushed in. The grey disabled colours sit after the
// switch, so they also serve as the fallback.
Face FaceOf(Look look, bool green) {
    if (green) {
        switch (look) {
        case Look::Released:
            return {QColor(120, 226, 110), QColor(34, 140, 44), QColor(196, 255, 186),
                    QColor(18, 84, 24), QColor(12, 14, 12)};
        case Look::Pressed:
            return {QColor(30, 120, 38), QColor(80, 190, 76), QColor(12, 64, 16),
                    QColor(130, 220, 120), QColor(12, 14, 12)};
        case Look::Disabled:
            return {QColor(150, 164, 150), QColor(122, 134, 122), QColor(176, 188, 176),
                    QColor(104, 114, 104), QColor(24, 26, 24)};
        }
    }
    switch (look) {
    case Look::Released:
        return {QColor(238, 240, 242), QColor(150, 154, 160), QColor(255, 255, 255),
                QColor(84, 86, 92), QColor(14, 14, 16)};
    case Look::Pressed:
        return {QColor(120, 124, 130), QColor(196, 198, 202), QColor(64, 66, 70),
                QColor(214, 216, 220), QColor(14, 14, 16)};
    case Look::Disabled:
        break;
    }
    return {QColor(168, 170, 172), QColor(150, 152, 155), QColor(186, 188, 190),
            QColor(128, 130, 134), QColor(24, 25, 27)};
}

// Centre of the button's face in its image.
QPoint FaceCentre(int button) {
    const shaperaster::PixelGrid g = ButtonOutline(button);
    // The bounds start inverted, so the first set pixel replaces all four.
    int x0 = g.width(), x1 = -1, y0 = g.height(), y1 = -1;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (g.at(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // The + 1 turns the last set pixel into the edge after it: columns 2 to 36 give (2 + 36 + 1) /
    // 2 = 19. An outline without set pixels leaves the starting bounds, which come to the middle
    // of the image.
    return {(x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2};
}

// The image takes its size from the outline grid, so a point from FaceCentre can be used on it
// directly.
QImage Body(int button, Look look, bool green) {
    const shaperaster::PixelGrid g = ButtonOutline(button);
    QImage img = ps::Blank(g.width(), g.height());
    const Face f = FaceOf(look, green);
    ps::ShadedFace(img, g, f.top, f.bottom, f.light, f.dark, f.ring);
    return img;
}

QImage ScanButton(const QString& word, const QColor& ink, Look look) {
    QImage img = Body(0, look, false);
    // The disabled scan button passes an empty word and keeps the bare face; its ink is then
    // unused.
    if (word.isEmpty())
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int shift = look == Look::Pressed ? 1 : 0;
    const QPoint c = FaceCentre(0) + QPoint(shift, shift);
    ps::Text(p, QRect(c.x() - 18, c.y() - 8, 36, 16), word, 10, true, ink);
    return img;
}

// The minus and plus keys carry their sign as a solid black bar.
QImage SignButton(int button, bool plus, Look look) {
    QImage img = Body(button, look, false);
    QPainter p(&img);
    const int shift = look == Look::Pressed ? 1 : 0;
    const QPoint c = FaceCentre(button) + QPoint(shift, shift);
    const QColor ink = look == Look::Disabled ? QColor(122, 124, 128) : QColor(20, 20, 22);
    // Both bars are 12 long and 3 thick and cross at the centre. With the centre at 19, 9 the
    // horizontal one covers columns 13 to 24 and rows 8 to 10.
    p.fillRect(QRect(c.x() - 6, c.y() - 1, 12, 3), ink);
    if (plus)
        p.fillRect(QRect(c.x() - 1, c.y() - 6, 3, 12), ink);
    return img;
}

QImage Pill(int button, Look look, bool green) {
    QImage img = Body(button, look, green);
    // A short moulded ridge across the pill gives the small keys their grip.
    QPainter p(&img);
    const int shift = look == Look::Pressed ? 1 : 0;
    const QPoint c = FaceCentre(button) + QPoint(shift, shift);
    const Face f = FaceOf(look, green);
    // A dark line over a light one, 14 pixels long. FaceOf swaps the two tones for a pressed key,
    // so the ridge turns over together with the face.
    p.setPen(f.dark);
    p.drawLine(c.x() - 7, c.y(), c.x() + 6, c.y());
    p.setPen(f.light);
    p.drawLine(c.x() - 7, c.y() + 1, c.x() + 6, c.y() + 1);
    return img;
}

} // namespace

// One small-button picture, drawn from the outline of button 3, serves buttons 3, 4 and 5 on the
// background. A value outside the enumeration gives a null image.
QImage Button(ButtonPic which) {
    const QColor startInk(20, 112, 40);
    const QColor stopInk(196, 24, 24);
    switch (which) {
    case ButtonPic::Start: return ScanButton(QStringLiteral("START"), startInk, Look::Released);
    case ButtonPic::StartDown: return ScanButton(QStringLiteral("START"), startInk, Look::Pressed);
    case ButtonPic::Stop: return ScanButton(QStringLiteral("STOP"), stopInk, Look::Released);
    case ButtonPic::StopDown: return ScanButton(QStringLiteral("STOP"), stopInk, Look::Pressed);
    case ButtonPic::ScanDisable: return ScanButton(QString(), startInk, Look::Disabled);
    case ButtonPic::Minus: return SignButton(1, false, Look::Released);
    case ButtonPic::MinusDown: return SignButton(1, false, Look::Pressed);
    case ButtonPic::MinusDisable: return SignButton(1, false, Look::Disabled);
    case ButtonPic::Plus: return SignButton(2, true, Look::Released);
    case ButtonPic::PlusDown: return SignButton(2, true, Look::Pressed);
    case ButtonPic::PlusDisable: return SignButton(2, true, Look::Disabled);
    case ButtonPic::SmallButton: return Pill(3, Look::Released, false);
    case ButtonPic::SmallButtonDown: return Pill(3, Look::Pressed, false);
    case ButtonPic::DisabledSmallButton: return Pill(3, Look::Disabled, false);
    case ButtonPic::Power: return Pill(6, Look::Released, true);
    case ButtonPic::PowerDown: return Pill(6, Look::Pressed, true);
    case ButtonPic::DisabledPowerButton: return Pill(6, Look::Disabled, true);
    }
    return {};
}

// The numeric value of kind indexes kWords without a check here, so the words must follow the
// order of ScanKind; ScanKindPicture limits it to 0 to 3 beforehand. Selection changes just the
// face colour, and a disabled button keeps the normal grey.
QImage ScanKindButton(ScanKind kind, ScanLook look) {
    static const char* const kWords[] = {"Memory", "Program", "Service", "Intelligent"};
    const QColor face = look == ScanLook::Select ? QColor(166, 206, 246) : QColor(192, 192, 192);
    QImage img = ps::Filled(68, 19, face);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString word = QString::fromLatin1(kWords[static_cast<int>(kind)]);
    const QRect r(0, 0, 68, 19);
    if (look == ScanLook::Disabled) {
        // Etched grey text, as a disabled caption is drawn.
        ps::Text(p, r.translated(1, 1), word, 12, true, QColor(255, 255, 255));
        ps::Text(p, r, word, 12, true, QColor(128, 128, 128));
    } else {
        ps::Text(p, r, word, 12, true, QColor(0, 0, 0));
    }
    return img;
}

} // namespace picturedrawing
