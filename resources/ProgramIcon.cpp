// Drawing of the program icon on a 32-unit grid, scaled to the size asked for.
#include "resources/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace programart {

QPixmap DrawProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on everything is in units of a 32 x 32 grid, pen widths included: at size 64 a 1.0
    // pen is two pixels wide, at size 16 half a pixel.
    p.scale(size / 32.0, size / 32.0);

    // Antenna, drawn first so the body covers its foot.
    p.setPen(QPen(QColor(0x30, 0x30, 0x34), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23.5, 12), QPointF(28.5, 2.5));
    p.setBrush(QColor(0xD0, 0x30, 0x28));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(28.5, 2.5), 1.6, 1.6);

    // Body.
    QLinearGradient body(0, 10, 0, 30);
    body.setColorAt(0, QColor(0x9A, 0xA0, 0xA8));
    body.setColorAt(1, QColor(0x4A, 0x4E, 0x55));
    p.setBrush(body);
    p.setPen(QPen(QColor(0x22, 0x24, 0x28), 1.0));
    p.drawRoundedRect(QRectF(1.5, 11.5, 29, 18), 3, 3);

    // Display with a lit frequency bar and a scale.
    p.setPen(QPen(QColor(0x10, 0x18, 0x20), 0.8));
    p.setBrush(QColor(0x1B, 0x4E, 0x7A));
    p.drawRect(QRectF(4, 14, 16, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9F, 0xF0, 0xFF));
    // Bars step by 2.8 and are 2.0 wide, so the last ends at 18.7, inside the display's right edge
    // at 20.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(5.5 + i * 2.8, 15.5, 2.0, 3.2));
    p.setBrush(QColor(0xFF, 0xC8, 0x40));
    p.drawRect(QRectF(5.5, 19.3, 9.0, 0.9));

    // Tuning knob.
    QRadialGradient knob(QPointF(25, 16.5), 4.5, QPointF(24, 15.3));
    // The focal point sits up and left of the centre, which makes the knob look lit from there.
    // The gradient radius of 4.5 reaches past the whole 3.6 circle.
    knob.setColorAt(0, QColor(0xF0, 0xF0, 0xF0));
    knob.setColorAt(1, QColor(0x40, 0x40, 0x44));
    p.setBrush(knob);
    p.setPen(QPen(QColor(0x22, 0x24, 0x28), 0.7));
    p.drawEllipse(QPointF(25, 17), 3.6, 3.6);

    // A row of front buttons.
    p.setPen(QPen(QColor(0x22, 0x24, 0x28), 0.6));
    const QColor keys[] = {QColor(0x30, 0xA0, 0x48), QColor(0xE0, 0xE0, 0xE0),
                           QColor(0xE0, 0xE0, 0xE0), QColor(0xE0, 0xE0, 0xE0),
                           QColor(0xD0, 0x40, 0x30)};
    // The count must match the keys array. The last key runs from 24.4 to 28.2, within the body's
    // right edge at 30.5.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(keys[i]);
        p.drawRoundedRect(QRectF(4 + i * 5.1, 23.6, 3.8, 3.4), 0.8, 0.8);
    }
    // Painting has to finish before the image is converted.
    p.end();
    return QPixmap::fromImage(image);
}

const QPixmap& ProgramIcon() {
    // Drawn at the first call and then kept. A QPixmap needs the GUI application object, so the
    // first call must come after that is created.
    static const QPixmap icon = DrawProgramIcon(32);
    return icon;
}

QIcon ProgramWindowIcon() {
    QIcon icon;
    // Each size is drawn anew from the shapes instead of being scaled from one bitmap, which keeps
    // small icons crisper.
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(DrawProgramIcon(size));
    return icon;
}

} // namespace programart
