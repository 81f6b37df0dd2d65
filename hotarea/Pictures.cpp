// Drawing of the toolbox bitmap and icons: a pointing hand's area outlined over a button.
#include "hotarea/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace quarn {

namespace {

QPixmap Draw(int size, const QColor& fill) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    p.setPen(QPen(Qt::black, size / 16.0));
    p.drawRoundedRect(QRectF(size * 0.1, size * 0.25, size * 0.8, size * 0.5), size * 0.15, size * 0.15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::red, size / 16.0, Qt::DashLine));
    p.drawEllipse(QRectF(size * 0.3, size * 0.3, size * 0.4, size * 0.4));
    return pm;
}

} // namespace

QPixmap ToolboxBitmap() { return Draw(16, QColor(192, 192, 192)); }

QPixmap LibraryIcon(int id) { return Draw(32, id == 202 ? QColor(255, 255, 160) : QColor(160, 200, 255)); }

} // namespace quarn
