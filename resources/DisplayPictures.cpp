// The display's own pictures: scanning frames, mode titles, indicator, marks, list heading, pause icons.
#include "resources/PictureDrawing.h"
#include "resources/PictureStyle.h"

#include <QPolygonF>
#include <array>

namespace picturedrawing {

namespace ps = picturestyle;

namespace {

// Draws the small pictures that are laid over the lit display. The pattern number picks a set of
// colours, and each picture first fills itself with the colour of the ground it lies on (display
// face, list face or title band), so that its edges do not show; Indicater does the reverse and
// paints its corners back. SkipMark and DelayMark share LitWord, while ScanningFrame uses Toward
// to mix its trail, where t 0 gives the first colour and 1 the second. Pattern, frame and title
// numbers are not checked here, as PanelPictures does that before it calls.
QColor Toward(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// Lettering in a lit box: the word is cut out of the bright colour.
QImage LitWord(int pattern, int width, int height, const QString& word, int pixelSize) {
    const ps::DisplayLook& look = ps::Look(pattern);
    QImage img = ps::Filled(width, height, look.face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(look.bright);
    // Without a pen and inset by half a pixel, the box blends softly into the face colour at its
    // rim.
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 2.5, 2.5);
    ps::Text(p, QRect(0, 0, width, height), word, pixelSize, true, look.face, Qt::AlignCenter, 108);
    return img;
}

} // namespace

QImage ScanningFrame(int pattern, int frame) {
    const ps::DisplayLook& look = ps::Look(pattern);
    QImage img = ps::Filled(230, 32, look.face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Fifteen cells; the light sits on cell `frame` and leaves a fading trail behind it.
    constexpr int cells = 15;
    // Fifteen cells of 11 and fourteen gaps of 3 take 207 pixels; the 23 left over, halved as
    // integers, put the first cell at 11. The last one starts at 11 + 14 * 14 = 207 and ends at
    // 218.
    constexpr int cellW = 11, gap = 3, x0 = (230 - cells * cellW - (cells - 1) * gap) / 2;
    for (int i = 1; i <= cells; ++i) {
        // How many cells the light has moved on since it stood on cell i. Adding cells before the
        // remainder keeps it from going negative and lets the trail wrap: on frame 1, cell 1 gives
        // 0, cell 15 gives 1 and cell 14 gives 2.
        const int behind = (frame - i + cells) % cells;
        QColor c = look.dim;
        if (behind == 0)
            c = look.bright;
        else if (behind == 1)
            c = Toward(look.dim, look.bright, 0.55);
        else if (behind == 2)
            c = Toward(look.dim, look.bright, 0.25);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(x0 + (i - 1) * (cellW + gap), 2, cellW, 5), 1.5, 1.5);
    }
    ps::Text(p, QRect(0, 10, 230, 22), QStringLiteral("SCANNING"), 18, true, look.bright,
             Qt::AlignCenter, 125);
    return img;
}

// Titles are numbered from 1 to ModeTitleCount and the table from 0, so index 9 reads entry 8,
// DIRECT TUNE. Among the first eight, odd numbers are the running titles and even ones the paused
// titles.
QImage ModeTitle(int index) {
    static const std::array<const char*, panelpictures::ModeTitleCount> kTitles{
        "MEMORY SCAN-RUN", "MEMORY SCAN-PAUSE", "PROGRAMMABLE SCAN-RUN",
        "PROGRAMMABLE SCAN-PAUSE", "SERVICE SCAN-RUN", "SERVICE SCAN-PAUSE",
        "INTELLIGENT MEMORY SCAN-RUN", "INTELLIGENT MEMORY SCAN-PAUSE", "DIRECT TUNE",
        "PRESET TUNE", "INTELLIGENT MEMORY TUNE"};
    // Placed at 110, 67 the picture covers columns 110 to 583 and rows 67 to 87, inside the
    // background's title band and in the same colour.
    QImage img = ps::Filled(474, 21, ps::TitleBand());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A small lamp before the title, lit in the title's colour.
    p.setPen(Qt::NoPen);
    p.setBrush(ps::TitleText());
    p.drawEllipse(QRectF(8, 7, 7, 7));
    ps::Text(p, QRect(24, 0, 446, 21),
             QString::fromLatin1(kTitles[static_cast<std::size_t>(index - 1)]), 14, true,
             ps::TitleText(), Qt::AlignLeft | Qt::AlignVCenter, 112);
    return img;
}

QImage IndicaterFrame(int pattern) {
    const ps::DisplayLook& look = ps::Look(pattern);
    QImage img = ps::Filled(120, 12, look.face);
    QPainter p(&img);
    // The mark moves in steps of 12 from x 3; ticks stand at the middle of each step.
    p.fillRect(QRect(1, 5, 118, 2), look.dim);
    // The mark from Indicater is 6 wide, so at x 3 it covers 3 to 8 and the tick at 5 and 6 is its
    // middle. The tenth tick, at 5 + 108 = 113, matches a mark at 111.
    for (int k = 0; k < 10; ++k) {
        p.fillRect(QRect(5 + 12 * k, 0, 2, 3), look.bright);
        p.fillRect(QRect(5 + 12 * k, 9, 2, 3), look.bright);
    }
    p.fillRect(QRect(0, 0, 1, 12), look.bright);
    p.fillRect(QRect(119, 0, 1, 12), look.bright);
    return img;
}

// The width of 6 is tied to the tick positions in IndicaterFrame; change one and the other must
// follow.
QImage Indicater(int pattern) {
    const ps::DisplayLook& look = ps::Look(pattern);
    QImage img = ps::Filled(6, 10, look.bright);
    // Rounded corners in the display's colour.
    for (const QPoint c : {QPoint(0, 0), QPoint(5, 0), QPoint(0, 9), QPoint(5, 9)})
        img.setPixelColor(c, look.face);
    return img;
}

QImage SkipMark(int pattern) { return LitWord(pattern, 34, 12, QStringLiteral("SKIP"), 10); }

QImage DelayMark(int pattern) { return LitWord(pattern, 48, 11, QStringLiteral("DELAY"), 10); }

QImage NumberTitle(int pattern) {
    const ps::DisplayLook& look = ps::Look(pattern);
    // Patterns from 3 upwards have a heading one row lower in height, and both text boxes follow
    // it to stay centred.
    const int height = pattern >= 3 ? 9 : 10;
    QImage img = ps::Filled(69, height, look.listFace);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    ps::Text(p, QRect(0, 0, 24, height), QStringLiteral("No."), 9, true, look.listText,
             Qt::AlignLeft | Qt::AlignVCenter);
    ps::Text(p, QRect(36, 0, 33, height), QStringLiteral("TITLE"), 9, true, look.listText,
             Qt::AlignLeft | Qt::AlignVCenter, 110);
    return img;
}

QImage PauseIcon(int pattern, bool fiveSeconds) {
    const ps::DisplayLook& look = ps::Look(pattern);
    QImage img = ps::Filled(134, 41, look.face);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(look.dim, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, 133, 40), 4, 4);
    const QPointF c(21, 20.5);
    QPen pen(look.bright, 2.6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    if (fiveSeconds) {
        // A circular arrow round the figure 5.
        const QRectF ring(c.x() - 13, c.y() - 13, 26, 26);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. Starting
        // at 110 and sweeping 300 ends at 50, which leaves a gap of 60 degrees at the top right
        // for the arrowhead.
        p.drawArc(ring, 110 * 16, 300 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(look.bright);
        // This is the arc's starting point: at radius 13 and 110 degrees the offset from the
        // centre is about -4.4, -12.2. The head points left from there, with its broad end in the
        // gap.
        const QPointF tip(c.x() - 4.4, c.y() - 12.2);
        p.drawPolygon(QPolygonF({tip + QPointF(6, -4.5), tip + QPointF(6, 4.5), tip + QPointF(-1.5, 0)}));
        ps::Text(p, QRect(int(c.x()) - 9, int(c.y()) - 10, 19, 21), QStringLiteral("5"), 15, true,
                 look.bright);
    } else {
        // A signal burst: a source with waves going out on both sides.
        p.setPen(Qt::NoPen);
        p.setBrush(look.bright);
        p.drawEllipse(c, 3.2, 3.2);
        // The round pen comes back for the waves, since the dot was filled without one.
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Radii 8, 12 and 16 give three waves a side, each 80 degrees wide: -40 to 40 on the right
        // and 140 to 220 on the left. The widest reaches x 37 at most, clear of the text at 44.
        for (int r = 8; r <= 16; r += 4) {
            const QRectF arc(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r);
            p.drawArc(arc, -40 * 16, 80 * 16);
            p.drawArc(arc, 140 * 16, 80 * 16);
        }
    }
    ps::Text(p, QRect(44, 0, 88, 41), QStringLiteral("Pause Time"), 15, true, look.bright,
             Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

} // namespace picturedrawing
