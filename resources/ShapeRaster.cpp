// Row-by-row polygon fill with exact integer crossings (top-left rule) and outline points.
#include "resources/ShapeRaster.h"

#include <algorithm>
#include <numeric>

namespace shaperaster {

// Negative sizes become 0, giving an empty grid. cells_ is sized from w_ and h_, so those two must
// stay declared before it in the class.
PixelGrid::PixelGrid(int width, int height)
    : w_(std::max(width, 0)), h_(std::max(height, 0)),
      cells_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), 0) {}

bool PixelGrid::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return false;
    return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] != 0;
}

void PixelGrid::set(int x, int y, bool on) {
    // Points outside are dropped silently; the polygon functions below rely on this to cut shapes
    // to the grid.
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] = on ? 1 : 0;
}

int PixelGrid::count() const {
    // Counting the value 1 works because set stores nothing but 0 or 1.
    return static_cast<int>(std::count(cells_.begin(), cells_.end(), std::uint8_t{1}));
}

QImage PixelGrid::toMono() const {
    QImage img(w_, h_, QImage::Format_Mono);
    img.setColorCount(2);
    img.setColor(0, qRgb(0, 0, 0));
    img.setColor(1, qRgb(255, 255, 255));
    // Everything starts white, then the loop turns the set pixels black.
    img.fill(1);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y))
                img.setPixel(x, y, 0);
    return img;
}

namespace {

// Smallest integer n with n >= num / den, den > 0.
long long CeilDiv(long long num, long long den) {
    // Integer division drops the fraction towards zero, which already rounds negatives up: -7 / 2
    // gives -3. Only a positive remainder needs the extra step: 7 / 2 gives 3, then 4.
    long long q = num / den;
    if (num % den != 0 && num > 0)
        ++q;
    return q;
}

// Where an edge meets a pixel row, as an exact fraction. Comparing by cross-multiplication is
// valid only while both denominators are positive. dir is 1 for an edge going down and -1 for one
// going up.
struct Crossing {
    long long num; // x = num / den
    long long den;
    int dir;
    bool operator<(const Crossing& o) const { return num * o.den < o.num * den; }
};

} // namespace

PixelGrid PolygonRegion(const std::vector<QPoint>& polygon, int width, int height, QPoint offset) {
    PixelGrid grid(width, height);
    const std::size_t n = polygon.size();
    if (n < 3)
        return grid;
    std::vector<Crossing> crossings;
    for (int gy = 0; gy < height; ++gy) {
        // The row in the polygon's own coordinates; the offset is added back when pixels are set.
        const long long y = gy - offset.y();
        crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const QPoint a = polygon[i];
            const QPoint b = polygon[(i + 1) % n];
            if (a.y() == b.y())
                continue;
            const int ymin = std::min(a.y(), b.y());
            const int ymax = std::max(a.y(), b.y());
            // The upper end counts and the lower end doesn't, so a corner shared by two edges
            // going the same way is crossed once, and the bottom row stays outside.
            if (y < ymin || y >= ymax)
                continue;
            // x = a.x + (y - a.y) * dx / dy, kept as a fraction with a positive denominator.
            long long den = b.y() - a.y();
            // For the edge (2,29) to (0,25) at y = 28, den is -4 and num is -8 + 2 = -6. Flipping
            // both signs gives 6/4, so x is 1.5 and the first pixel inside is 2.
            long long num = static_cast<long long>(a.x()) * den + (y - a.y()) * (b.x() - a.x());
            if (den < 0) {
                den = -den;
                num = -num;
            }
            crossings.push_back({num, den, b.y() > a.y() ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            // The running sum is nonzero while inside, so overlapping parts stay filled.
            winding += crossings[i].dir;
            if (winding == 0)
                continue;
            // Both ends round up and the right one is excluded: crossings at 0 and 4 fill pixels 0
            // to 3.
            const long long from = CeilDiv(crossings[i].num, crossings[i].den);
            const long long to = CeilDiv(crossings[i + 1].num, crossings[i + 1].den);
            for (long long x = from; x < to; ++x)
                grid.set(static_cast<int>(x) + offset.x(), gy);
        }
    }
    return grid;
}

PixelGrid PolygonWithOutline(const std::vector<QPoint>& polygon, int width, int height, QPoint offset) {
    // The fill leaves out right and bottom edges; the loop adds them. With fewer than three points
    // the fill is empty, but the points are still marked.
    PixelGrid grid = PolygonRegion(polygon, width, height, offset);
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPoint a = polygon[i];
        const QPoint b = polygon[(i + 1) % n];
        const int dx = b.x() - a.x();
        const int dy = b.y() - a.y();
        // The gcd is the number of equal whole-pixel steps along the edge. From (29,36) to (25,38)
        // it is 2, which marks (29,36), (27,37) and (25,38). It is 0 only when both ends coincide.
        const int steps = std::gcd(std::abs(dx), std::abs(dy));
        if (steps == 0) {
            grid.set(a.x() + offset.x(), a.y() + offset.y());
            continue;
        }
        // Only the points of the edge that fall on whole pixels belong to the outline.
        for (int s = 0; s <= steps; ++s)
            grid.set(a.x() + dx / steps * s + offset.x(), a.y() + dy / steps * s + offset.y());
    }
    return grid;
}

} // namespace shaperaster
