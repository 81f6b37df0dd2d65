// Regions of a shape with the platform's edge rule (right and bottom edges outside): polygons
// with winding fill, ellipses from their bounding box, combined in table order; and the
// one-pixel frame of a region.
#pragma once

#include "hotarea/ShapeData.h"

#include <QRect>
#include <QRegion>

#include <cstdint>

namespace quarn {

// Regions are computed within this window; no control is anywhere near as large.
inline const QRect kRegionClip(-8192, -8192, 16384, 16384);

QRegion PolygonRegion(const ShapePoint* points, int count);
// The ellipse inscribed in [left, right) x [top, bottom).
QRegion EllipseRegion(int left, int top, int right, int bottom);
// A shape's region may hold at most this many rectangles (rows times spans per row, counted
// before merging), enough for any outline within the window many times over.
constexpr std::int64_t kMaxRegionRects = 1 << 18;
// The most rectangles the shape's region and every step of building it can hold.
std::int64_t RegionRectBound(const ShapeData& shape);
// First item copies, later filled items join, later hollow items cut by exclusive or.
// False for a shape without items, or one whose region could exceed kMaxRegionRects.
bool MakeShapeRegion(const ShapeData& shape, QRegion& out);
// The pixels of the region that touch a pixel outside it (left, right, above or below).
QRegion FrameOfRegion(const QRegion& region);

} // namespace quarn
