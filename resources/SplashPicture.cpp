// Drawing of the splash picture.
#include "resources/SplashPicture.h"

#include "resources/ProgramIcon.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace programart {

namespace {

// Places every part relative to the edges of r, but with mostly fixed offsets and sizes, so a much
// smaller r would make parts overlap. The painter's pen, brush and font are left changed, and the
// caller has to set its own afterwards.
void DrawReceiver(QPainter& p, const QRectF& r) {
    // Body with a light top edge.
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, QColor(0xB4, 0xB9, 0xC0));
    body.setColorAt(0.5, QColor(0x80, 0x86, 0x8E));
    body.setColorAt(1, QColor(0x50, 0x54, 0x5B));
    p.setPen(QPen(QColor(0x18, 0x1A, 0x1E), 1.5));
    p.setBrush(body);
    p.drawRoundedRect(r, 8, 8);

    // Display window with a frequency and mode, as the panel's display shows them.
    const QRectF display(r.left() + 14, r.top() + 14, r.width() * 0.55, r.height() - 40);
    // For the 320 x 96 body at (40,36), the display is 176 x 56 and runs from (54,50) to
    // (230,106), leaving room below for the buttons.
    p.setPen(QPen(QColor(0x10, 0x12, 0x16), 2));
    p.setBrush(QColor(0x12, 0x3C, 0x64));
    p.drawRoundedRect(display, 3, 3);
    QFont digits(QStringLiteral("Liberation Mono"));
    digits.setPixelSize(22);
    digits.setBold(true);
    p.setFont(digits);
    p.setPen(QColor(0x9F, 0xF0, 0xFF));
    // The 16 pixels taken off the bottom keep the frequency clear of the mode line written there.
    p.drawText(display.adjusted(8, 2, -8, -16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("145.5250"));
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(10);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(0xFF, 0xC8, 0x40));
    p.drawText(display.adjusted(8, 0, -8, -4), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("NFM   SCANNING"));
    // Signal scale.
    p.setPen(Qt::NoPen);
    // Ten marks, the first six lit. With the display's right edge at 230 they run from 168 to
    // about 222.
    for (int i = 0; i < 10; ++i) {
        p.setBrush(i < 6 ? QColor(0x9F, 0xF0, 0xFF) : QColor(0x2C, 0x5A, 0x80));
        p.drawRect(QRectF(display.right() - 62 + i * 5.6, display.bottom() - 12, 3.8, 6));
    }

    // Knob.
    const QPointF centre(r.right() - 42, r.top() + r.height() / 2 - 6);
    // The focal point is shifted up and left for a lit look. The radius of 24 exceeds the knob's
    // 20, so the darkest colour isn't reached at the rim.
    QRadialGradient knob(centre, 24, centre - QPointF(8, 8));
    knob.setColorAt(0, QColor(0xF4, 0xF4, 0xF4));
    knob.setColorAt(1, QColor(0x34, 0x36, 0x3A));
    p.setPen(QPen(QColor(0x18, 0x1A, 0x1E), 1.5));
    p.setBrush(knob);
    p.drawEllipse(centre, 20, 20);

    // Front buttons.
    const QColor keys[] = {QColor(0x30, 0xA0, 0x48), QColor(0xDC, 0xDC, 0xDC),
                           QColor(0xDC, 0xDC, 0xDC), QColor(0xDC, 0xDC, 0xDC),
                           QColor(0xDC, 0xDC, 0xDC), QColor(0xDC, 0xDC, 0xDC),
                           QColor(0xD0, 0x40, 0x30)};
    p.setPen(QPen(QColor(0x18, 0x1A, 0x1E), 1));
    // The loop count must match the seven keys. A step of 22 with a width of 17 leaves gaps of 5
    // pixels.
    for (int i = 0; i < 7; ++i) {
        p.setBrush(keys[i]);
        p.drawRoundedRect(QRectF(r.left() + 14 + i * 22, r.bottom() - 20, 17, 10), 2, 2);
    }
}

QPixmap Draw() {
    // This format has no transparency and starts with undefined contents, so the ground fill below
    // must cover the whole picture before anything else is drawn.
    QImage image(SplashWidth, SplashHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient ground(0, 0, 0, SplashHeight);
    ground.setColorAt(0, QColor(0x2E, 0x33, 0x3B));
    ground.setColorAt(1, QColor(0x0E, 0x10, 0x13));
    p.fillRect(image.rect(), ground);

    // Antenna behind the receiver.
    p.setPen(QPen(QColor(0x60, 0x64, 0x6A), 3, Qt::SolidLine, Qt::RoundCap));
    // The foot at (330,40) lies within the body, whose top is at 36, so drawing the receiver next
    // hides it.
    p.drawLine(QPointF(330, 40), QPointF(372, 6));
    DrawReceiver(p, QRectF(40, 36, 320, 96));

    // Drawn at 28 pixels directly, so nothing is rescaled. It covers columns 22 to 49, left of the
    // text starting at 58.
    p.drawPixmap(22, 144, DrawProgramIcon(28));
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(17);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0xF0, 0xF2, 0xF5));
    p.drawText(QRect(58, 142, 330, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Korvel Scanning Receiver Controller"));
    QFont version(QStringLiteral("Liberation Sans"));
    version.setPixelSize(11);
    p.setFont(version);
    p.setPen(QColor(0xB0, 0xB6, 0xBE));
    p.drawText(QRect(58, 161, 330, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Ver.1.0   25 - 1300 MHz   NFM / WFM / AM"));

    // A thin rule above the message line.
    p.setPen(QPen(QColor(0x3C, 0x42, 0x4A), 1));
    // With antialiasing, a one-pixel line centred on 178.5 fills exactly row 178; a whole number
    // would smear it over two rows.
    p.drawLine(QPointF(19, 178.5), QPointF(SplashWidth - 19, 178.5));
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

const QPixmap& SplashPicture() {
    // Drawn once, at the first call, which must come after the GUI application object exists,
    // since both pixmaps and text drawing need it.
    static const QPixmap picture = Draw();
    return picture;
}

} // namespace programart
