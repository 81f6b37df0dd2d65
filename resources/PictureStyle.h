// Colours, faces and small drawing helpers shared by the panel's picture drawers.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include "resources/ShapeRaster.h"

namespace picturestyle {

// How a display pattern looks: the display face and its bright and dim text.
struct DisplayLook {
    QColor face;     // the display's surface
    QColor listFace; // the list area on the display
    QColor bright;   // lit text
    QColor dim;      // unlit text
    QColor listText; // text of the list heading
};

// Pattern 1 to 4; anything else gives pattern 1.
const DisplayLook& Look(int pattern);

// The strip that carries the mode title, the same in every pattern.
QColor TitleBand();
QColor TitleText();

// The receiver's body.
QColor BodyTop();
QColor BodyBottom();
QColor Engraving(); // lettering on the body

// A transparent ARGB picture of the given size.
QImage Blank(int width, int height);
// An opaque picture filled with one colour.
QImage Filled(int width, int height, const QColor& colour);

// Writes text centred in rect, sized by pixels rather than points so it lands the same everywhere.
void Text(QPainter& p, const QRect& rect, const QString& text, int pixelSize, bool bold,
          const QColor& colour, int flags = Qt::AlignCenter, double letterSpacing = 100.0);

// A raised 3-D command button face in rect: grey, light top-left edge, dark bottom-right edge.
void RaisedButton(QPainter& p, const QRect& rect, const QColor& face);

// Paints a button face on the pixels of region: a vertical gradient from top to bottom colour,
// a light inner edge at the top and left and a dark one at the bottom and right, and a dark
// ring on the pixels just outside the region. Pixels beyond the ring are left as they are.
void ShadedFace(QImage& img, const shaperaster::PixelGrid& region, const QColor& top,
                const QColor& bottom, const QColor& light, const QColor& dark, const QColor& ring);

} // namespace picturestyle
