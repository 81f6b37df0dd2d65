// Pixel sets of filled polygons, computed row by row so outlines and masks agree exactly.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <vector>

namespace shaperaster {

// A width x height set of pixels.
class PixelGrid {
public:
    PixelGrid() = default;
    PixelGrid(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }
    bool at(int x, int y) const; // false outside the grid
    void set(int x, int y, bool on = true);
    int count() const;

    // Format_Mono picture: index 0 black where set, index 1 white elsewhere.
    QImage toMono() const;

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<std::uint8_t> cells_;
};

// The polygon's region under the winding rule as the window system builds it: a pixel is the
// point at its top-left corner, and points on the right and bottom edges lie outside.
// The polygon is moved by offset and cut to the grid.
PixelGrid PolygonRegion(const std::vector<QPoint>& polygon, int width, int height,
                        QPoint offset = {});

// The region with every pixel of the outline itself added: the polygon painted with its frame.
PixelGrid PolygonWithOutline(const std::vector<QPoint>& polygon, int width, int height,
                             QPoint offset = {});

} // namespace shaperaster
