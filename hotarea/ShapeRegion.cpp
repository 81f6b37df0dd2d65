// Region building for shapes. Ellipse rows are computed here rather than by QRegion::Ellipse,
// whose rows are slightly asymmetric; polygons are clipped first so huge coordinates stay cheap.
#include "hotarea/ShapeRegion.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarn {

namespace {

struct PointF {
    double x, y;
};

// Sutherland-Hodgman against one side of the clip window; winding numbers inside the window
// are kept, which is all the region needs.
template <class Inside, class Cross>
std::vector<PointF> ClipSide(const std::vector<PointF>& in, Inside inside, Cross cross) {
    std::vector<PointF> out;
    if (in.empty()) return out;
    PointF prev = in.back();
    bool prevIn = inside(prev);
    for (const PointF& cur : in) {
        const bool curIn = inside(cur);
        if (curIn != prevIn) out.push_back(cross(prev, cur));
        if (curIn) out.push_back(cur);
        prev = cur;
        prevIn = curIn;
    }
    return out;
}

std::vector<PointF> ClipToWindow(std::vector<PointF> pts) {
    const double l = kRegionClip.left(), t = kRegionClip.top();
    const double r = l + kRegionClip.width(), b = t + kRegionClip.height();
    auto atX = [](double x) {
        return [x](PointF a, PointF c) { return PointF{x, a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x)}; };
    };
    auto atY = [](double y) {
        return [y](PointF a, PointF c) { return PointF{a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y), y}; };
    };
    pts = ClipSide(pts, [l](PointF p) { return p.x >= l; }, atX(l));
    pts = ClipSide(pts, [r](PointF p) { return p.x <= r; }, atX(r));
    pts = ClipSide(pts, [t](PointF p) { return p.y >= t; }, atY(t));
    pts = ClipSide(pts, [b](PointF p) { return p.y <= b; }, atY(b));
    return pts;
}

} // namespace

QRegion PolygonRegion(const ShapePoint* points, int count) {
    if (count <= 0) return {};
    bool inWindow = true;
    for (int i = 0; i < count; ++i)
        inWindow = inWindow && kRegionClip.contains(points[i].x, points[i].y);
    QPolygon poly;
    if (inWindow) {
        for (int i = 0; i < count; ++i) poly << QPoint(points[i].x, points[i].y);
    } else {
        std::vector<PointF> pts;
        for (int i = 0; i < count; ++i) pts.push_back({double(points[i].x), double(points[i].y)});
        for (const PointF& p : ClipToWindow(std::move(pts)))
            poly << QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
    return QRegion(poly, Qt::WindingFill);
}

QRegion EllipseRegion(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const double cx = (double(left) + right) / 2, cy = (double(top) + bottom) / 2;
    const double a = (double(right) - left) / 2, b = (double(bottom) - top) / 2;
    if (a <= 0 || b <= 0) return {};
    const int y0 = std::max(top, kRegionClip.top());
    const int y1 = std::min(bottom, kRegionClip.top() + kRegionClip.height());
    QRegion region;
    for (int y = y0; y < y1; ++y) {
        // Pixel centres inside the ellipse; the same test for mirrored rows keeps it symmetric.
        const double dy = (y + 0.5 - cy) / b;
        if (dy * dy > 1) continue;
        const double half = a * std::sqrt(1 - dy * dy);
        const double first = std::ceil(cx - half - 0.5), last = std::floor(cx + half - 0.5);
        const double lo = std::max({first, double(left), double(kRegionClip.left())});
        const double hi = std::min({last, double(right) - 1, double(kRegionClip.right())});
        if (lo > hi) continue;
        region += QRect(int(lo), y, int(hi - lo) + 1, 1);
    }
    return region;
}

namespace {

std::int64_t ClampRow(std::int32_t y) {
    return std::clamp<std::int64_t>(y, kRegionClip.top(), std::int64_t(kRegionClip.top()) + kRegionClip.height());
}

} // namespace

std::int64_t RegionRectBound(const ShapeData& shape) {
    // A row of a polygon holds at most half as many spans as edges cross it, so its rows times
    // spans are at most half the rows all its edges cross; an ellipse has one span per row.
    // Joining or cutting regions adds no more spans to a row than the items bring.
    std::int64_t bound = 0;
    for (std::int32_t i = 0; i < shape.itemCount; ++i) {
        const ShapeItem& item = shape.items[i];
        const bool ellipse = item.type == FilledEllipse || item.type == HollowEllipse;
        if (ellipse) {
            if (item.pointCount >= 4)
                bound += std::abs(ClampRow(item.points[2].y) - ClampRow(item.points[0].y));
        } else if (item.pointCount > 0) {
            std::int64_t crossed = 0;
            for (std::int32_t p = 0; p < item.pointCount; ++p) {
                const ShapePoint& a = item.points[p];
                const ShapePoint& b = item.points[(p + 1) % item.pointCount];
                crossed += std::abs(ClampRow(b.y) - ClampRow(a.y));
            }
            bound += crossed / 2 + 1;
        }
    }
    return bound;
}

bool MakeShapeRegion(const ShapeData& shape, QRegion& out) {
    if (shape.itemCount <= 0 || !shape.items) return false;
    if (RegionRectBound(shape) > kMaxRegionRects) return false;
    QRegion acc;
    for (std::int32_t i = 0; i < shape.itemCount; ++i) {
        const ShapeItem& item = shape.items[i];
        QRegion r;
        const bool ellipse = item.type == FilledEllipse || item.type == HollowEllipse;
        if (ellipse) {
            if (item.pointCount < 4) continue;
            const ShapePoint* p = item.points; // top, right, bottom, left
            r = EllipseRegion(p[3].x, p[0].y, p[1].x, p[2].y);
        } else {
            if (item.pointCount <= 0) continue; // no points, no region
            r = PolygonRegion(item.points, item.pointCount);
        }
        if (i == 0) acc = r;
        else if (item.type == FilledPolygon || item.type == FilledEllipse) acc = acc.united(r);
        else acc = acc.xored(r);
    }
    out = acc;
    return true;
}

QRegion FrameOfRegion(const QRegion& region) {
    const QRegion inner = region.intersected(region.translated(1, 0))
                              .intersected(region.translated(-1, 0))
                              .intersected(region.translated(0, 1))
                              .intersected(region.translated(0, -1));
    return region.subtracted(inner);
}

} // namespace quarn
