// The colours and helpers behind every drawn panel picture.
#include "resources/PictureStyle.h"

#include <algorithm>
#include <array>

namespace picturestyle {

namespace {

// Bright and dim text are those of the display labels of each pattern.
const std::array<DisplayLook, 4> kLooks{{
    {QColor(36, 84, 206), QColor(36, 84, 206), QColor(255, 255, 255), QColor(12, 23, 165),
     QColor(255, 255, 255)},
    {QColor(206, 40, 36), QColor(206, 40, 36), QColor(255, 255, 255), QColor(132, 0, 0),
     QColor(255, 255, 255)},
    {QColor(0, 0, 0), QColor(255, 255, 255), QColor(255, 148, 8), QColor(165, 57, 33),
     QColor(0, 0, 0)},
    {QColor(0, 0, 0), QColor(255, 255, 255), QColor(140, 255, 247), QColor(0, 109, 102),
     QColor(0, 0, 0)},
}};

// Blends each channel in a straight line: t = 0 gives a, t = 1 gives b, and 0.5 lies halfway.
// Alpha isn't blended, so the result is opaque. t isn't clamped here, so the caller has to keep it
// within 0 to 1.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

const DisplayLook& Look(int pattern) {
    if (pattern < 1 || pattern > 4)
        pattern = 1;
    // The fallback above keeps this index within 0 to 3. The reference points into a constant
    // table, so callers may hold on to it.
    return kLooks[static_cast<std::size_t>(pattern - 1)];
}

QColor TitleBand() { return QColor(24, 26, 30); }
QColor TitleText() { return QColor(255, 214, 92); }
QColor BodyTop() { return QColor(74, 77, 82); }
QColor BodyBottom() { return QColor(44, 46, 50); }
QColor Engraving() { return QColor(222, 224, 228); }

QImage Blank(int width, int height) {
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it has to be filled before anything is drawn over
    // it.
    img.fill(Qt::transparent);
    return img;
}

QImage Filled(int width, int height, const QColor& colour) {
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(colour);
    return img;
}

void Text(QPainter& p, const QRect& rect, const QString& text, int pixelSize, bool bold,
          const QColor& colour, int flags, double letterSpacing) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setLetterSpacing(QFont::PercentageSpacing, letterSpacing);
    // Save and restore keep the caller's own font and pen untouched by this call.
    p.save();
    p.setFont(f);
    p.setPen(colour);
    p.drawText(rect, flags, text);
    p.restore();
}

void RaisedButton(QPainter& p, const QRect& r, const QColor& face) {
    p.save();
    // Without antialiasing, the one-pixel lines land on whole pixels and stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, face);
    const QColor light = face.lighter(135);
    const QColor dark = face.darker(170);
    p.setPen(QColor(16, 16, 16));
    // A one-pixel outline covers one column and one row more than its rectangle's size, hence the
    // -1: a 68 x 19 face is outlined on columns 0 to 67 and rows 0 to 18.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(light);
    // The light lines stop at right - 2 and bottom - 2, so the two corners where light meets dark
    // belong to the dark lines.
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    p.setPen(dark);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    p.restore();
}

void ShadedFace(QImage& img, const shaperaster::PixelGrid& region, const QColor& top,
                const QColor& bottom, const QColor& light, const QColor& dark, const QColor& ring) {
    // Finds the first and last rows in use, so that the gradient spans the shape and not the whole
    // grid. The starting values are reversed, which leaves y1 at -1 when the region is empty.
    int y0 = region.height(), y1 = -1;
    for (int y = 0; y < region.height(); ++y)
        for (int x = 0; x < region.width(); ++x)
            if (region.at(x, y)) {
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (y1 < 0)
        return;
    // At least 1, so a region one row high doesn't divide by zero. With rows 4 to 14 the span is
    // 10, and row 9 gets an even mix.
    const double span = std::max(1, y1 - y0);
    for (int y = 0; y < region.height(); ++y) {
        for (int x = 0; x < region.width(); ++x) {
            if (region.at(x, y)) {
                QColor c = Mix(top, bottom, (y - y0) / span);
                // The grid answers false outside itself, so a region touching the picture's border
                // still gets its edges there. Light is tested first and wins on a pixel that
                // qualifies for both.
                if (!region.at(x, y - 1) || !region.at(x - 1, y))
                    c = light;
                else if (!region.at(x, y + 1) || !region.at(x + 1, y))
                    c = dark;
                img.setPixelColor(x, y, c);
            } else {
                // Looks at all eight neighbours, so the ring also closes around diagonal corners.
                // Where the region touches the grid's border there is no pixel left for the ring.
                bool nearRegion = false;
                for (int dy = -1; dy <= 1 && !nearRegion; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (region.at(x + dx, y + dy)) {
                            nearRegion = true;
                            break;
                        }
                if (nearRegion)
                    img.setPixelColor(x, y, ring);
            }
        }
    }
}

} // namespace picturestyle
