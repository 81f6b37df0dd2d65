// The five black-and-white button masks and the button outlines, all from the shape texts.
#include "resources/PanelShapes.h"
#include "resources/PictureDrawing.h"

#include <array>

namespace picturedrawing {

namespace {

struct MaskRule {
    const char* shape;
    int width;
    int height;
    QPoint offset;   // where the shape's origin falls in the mask
    int firstBlack;  // rows outside firstBlack..lastBlack stay white
    int lastBlack;
};

// A mask is the shape painted with its outline. The pill masks leave their flat top run white
// (and the Power mask its bottom run too), so a point there counts as outside.
const std::array<MaskRule, panelpictures::MaskCount> kMasks{{
    {panelshapes::ScanShapeString, 39, 39, {0, 0}, 0, 38},
    {panelshapes::MinusShapeString, 39, 18, {0, 0}, 0, 17},
    {panelshapes::PlusShapeString, 40, 18, {0, 0}, 0, 17},
    {panelshapes::SmallShapeString, 35, 18, {1, 1}, 2, 16},
    {panelshapes::SmallShapeString, 33, 16, {0, 0}, 1, 14},
}};

} // namespace

shaperaster::PixelGrid MaskPixels(panelpictures::Mask which) {
    const MaskRule& r = kMasks.at(static_cast<std::size_t>(which));
    shaperaster::PixelGrid grid = shaperaster::PolygonWithOutline(
        panelshapes::PolygonOf(r.shape), r.width, r.height, r.offset);
    for (int y = 0; y < r.height; ++y)
        if (y < r.firstBlack || y > r.lastBlack)
            for (int x = 0; x < r.width; ++x)
                grid.set(x, y, false);
    return grid;
}

shaperaster::PixelGrid ButtonOutline(int button) {
    const panelshapes::ButtonPlace& place = panelshapes::Place(button);
    const QPoint offset = place.hotArea.topLeft() - place.image.topLeft();
    return shaperaster::PolygonRegion(panelshapes::PolygonOf(place.shape), place.image.width(),
                                      place.image.height(), offset);
}

} // namespace picturedrawing
