// Button masks and drawn outlines against the hot-area shapes, pixel by pixel.
#include "resources/PanelPictures.h"
#include "resources/PanelShapes.h"
#include "resources/PictureDrawing.h"
#include "resources/ShapeRaster.h"

#include <QPolygon>
#include <QRegion>
#include <gtest/gtest.h>

using namespace panelpictures;

namespace {

// Moves the points by the offset and lets Qt build the region. With winding fill, an area that the
// outline goes round twice in the same direction stays inside, which matters for the centre of the
// crossed star; odd-even fill would leave a hole there.
QRegion Oracle(const std::vector<QPoint>& points, QPoint offset = {}) {
    QPolygon poly;
    for (const QPoint& p : points)
        poly << p + offset;
    return QRegion(poly, Qt::WindingFill);
}

} // namespace

// The window system's polygon region is the oracle: right and bottom edges outside.
TEST(ShapeRaster, PolygonRegionIsTheWindowSystemRegion) {
    // The button shapes are joined by outlines that strain a rasteriser: a sliver with slanted
    // edges, a star that crosses itself, and a polygon whose points run the other way round.
    const std::vector<std::pair<const char*, std::vector<QPoint>>> cases{
        {"Scan", panelshapes::PolygonOf(panelshapes::ScanShapeString)},
        {"Minus", panelshapes::PolygonOf(panelshapes::MinusShapeString)},
        {"Plus", panelshapes::PolygonOf(panelshapes::PlusShapeString)},
        {"Small", panelshapes::PolygonOf(panelshapes::SmallShapeString)},
        {"rectangle", {{2, 3}, {12, 3}, {12, 9}, {2, 9}}},
        {"thin diagonal", {{0, 0}, {30, 7}, {31, 9}}},
        {"crossed star", {{10, 0}, {16, 20}, {0, 7}, {20, 7}, {4, 20}}},
        {"counter-clockwise", {{3, 3}, {3, 15}, {17, 15}, {11, 3}}},
    };
    for (const auto& [name, points] : cases) {
        SCOPED_TRACE(name);
        // The two parts differ, so mixing up x and y in the offset shows.
        const QPoint offset(2, 1);
        const QRegion expected = Oracle(points, offset);
        const shaperaster::PixelGrid grid = shaperaster::PolygonRegion(points, 45, 45, offset);
        // The whole grid is compared, including the pixels outside the shape. The assertion ends
        // the test at the first difference, so a wrong shape does not report up to 2025 pixels.
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x)
                ASSERT_EQ(grid.at(x, y), expected.contains(QPoint(x, y))) << x << "," << y;
    }
}

// A rectangle from 0 to 10 and 0 to 4 covers columns 0 to 9 and rows 0 to 3, which is 10 x 4 = 40
// pixels. With its outline added, column 10 and row 4 belong to it as well, which gives 11 x 5 =
// 55.
TEST(ShapeRaster, RectangleLeavesRightAndBottomEdgesOut) {
    const shaperaster::PixelGrid g =
        shaperaster::PolygonRegion({{0, 0}, {10, 0}, {10, 4}, {0, 4}}, 12, 6);
    EXPECT_EQ(g.count(), 40);
    EXPECT_TRUE(g.at(9, 3));
    EXPECT_FALSE(g.at(10, 0));
    EXPECT_FALSE(g.at(0, 4));
    const shaperaster::PixelGrid closed =
        shaperaster::PolygonWithOutline({{0, 0}, {10, 0}, {10, 4}, {0, 4}}, 12, 6);
    EXPECT_EQ(closed.count(), 55);
}

// One mask with its expected size and the button it is measured against. The shift is needed
// because a mask may have a white margin before the hot area begins.
struct MaskCase {
    Mask mask;
    int width;
    int height;
    int button;   // whose hot area the mask belongs to
    QPoint shift; // where the hot area's origin lies in the mask
};

class MaskTest : public ::testing::TestWithParam<MaskCase> {};

// The mask has one bit per pixel, and index 0 must be black because black means inside. Columns
// run from 0 to width - 1, so -1 and width itself are outside the picture and must answer false.
TEST_P(MaskTest, IsBlackAndWhiteOfItsSize) {
    const QImage& m = MaskPicture(GetParam().mask);
    EXPECT_EQ(m.size(), QSize(GetParam().width, GetParam().height));
    EXPECT_EQ(m.format(), QImage::Format_Mono);
    EXPECT_EQ(m.color(0), qRgb(0, 0, 0));
    EXPECT_EQ(m.color(1), qRgb(255, 255, 255));
    EXPECT_FALSE(IsInMask(GetParam().mask, -1, 5));
    EXPECT_FALSE(IsInMask(GetParam().mask, GetParam().width, 5));
}

// Where mask and hot-area region disagree, the region says what the mask says one pixel away:
// the two borders are never more than a pixel apart.
TEST_P(MaskTest, AgreesWithTheHotAreaWithinOnePixel) {
    const MaskCase& c = GetParam();
    const panelshapes::ButtonPlace& place = panelshapes::Place(c.button);
    // The polygon is relative to the hot area's origin; the shift brings it into the coordinates
    // of the mask, so both can be asked about the same x and y.
    const QRegion region = Oracle(panelshapes::PolygonOf(place.shape), c.shift);
    int inside = 0;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const bool black = IsInMask(c.mask, x, y);
            inside += black;
            if (black == region.contains(QPoint(x, y)))
                continue;
            // Looks for the mask's answer in the 3 x 3 block around the pixel. A black pixel just
            // outside the region passes if a neighbour lies in the region; one that is two pixels
            // away does not. The centre is part of the block but is already known to disagree.
            bool nearMatch = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearMatch = nearMatch || region.contains(QPoint(x + dx, y + dy)) == black;
            EXPECT_TRUE(nearMatch) << x << "," << y;
        }
    }
    // The mask must be mostly black. For the 39 x 39 scan mask, 1521 / 2 is rounded down to 760,
    // so at least 761 pixels are needed.
    EXPECT_GT(inside, c.width * c.height / 2);
}

// The small mask is shifted by (1, 1) because its column 0 and row 0 are white. The other masks
// start at the hot area's own origin.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskTest,
    ::testing::Values(MaskCase{Mask::ScanBkWh, 39, 39, 0, {0, 0}},
                      MaskCase{Mask::MinusBkwh, 39, 18, 1, {0, 0}},
                      MaskCase{Mask::PlusBkwh, 40, 18, 2, {0, 0}},
                      MaskCase{Mask::SmallBtnBkWh, 35, 18, 3, {1, 1}},
                      MaskCase{Mask::PowerBkWh, 33, 16, 6, {0, 0}}));

namespace {

// Both ends are included, and the pixels outside the run must be white. A run with from greater
// than to, such as 1 to 0, is empty and demands a wholly white row.
void ExpectRowBlack(Mask m, int y, int from, int to, int width) {
    for (int x = 0; x < width; ++x)
        EXPECT_EQ(IsInMask(m, x, y), x >= from && x <= to) << "row " << y << " col " << x;
}

void ExpectColumn(Mask m, int x, bool black, int height) {
    for (int y = 0; y < height; ++y)
        EXPECT_EQ(IsInMask(m, x, y), black) << "col " << x << " row " << y;
}

} // namespace

// The disc is centred on (19, 19). Rows 13 to 25 are black across all 39 columns, and the top and
// bottom rows are black from column 13 to 25. The point (3, 3) is 16 away in both directions,
// about 22.6 from the centre, and so lies outside.
TEST(MaskPictures, ScanIsADiscWithItsFlatRuns) {
    for (int y = 13; y <= 25; ++y)
        ExpectRowBlack(Mask::ScanBkWh, y, 0, 38, 39);
    ExpectRowBlack(Mask::ScanBkWh, 0, 13, 25, 39);
    ExpectRowBlack(Mask::ScanBkWh, 38, 13, 25, 39);
    EXPECT_FALSE(IsInMask(Mask::ScanBkWh, 3, 3));
    EXPECT_TRUE(IsInMask(Mask::ScanBkWh, 19, 19));
}

// The two masks mirror each other: minus is straight on its right side, plus on its left.
TEST(MaskPictures, MinusAndPlusCurveOnTheirOuterSides) {
    ExpectColumn(Mask::MinusBkwh, 38, true, 18);
    for (const QPoint corner : {QPoint(0, 0), QPoint(0, 17)})
        EXPECT_FALSE(IsInMask(Mask::MinusBkwh, corner.x(), corner.y()));
    ExpectColumn(Mask::PlusBkwh, 0, true, 18);
    // The plus mask is one column wider than the minus mask, and that last column is white. Its
    // curved corners are therefore tested at column 38.
    ExpectColumn(Mask::PlusBkwh, 39, false, 18);
    for (const QPoint corner : {QPoint(38, 0), QPoint(38, 17)})
        EXPECT_FALSE(IsInMask(Mask::PlusBkwh, corner.x(), corner.y()));
}

TEST(MaskPictures, PillsHaveTheirWhiteBorders) {
    // The run from 1 to 0 is empty, so these rows must be white throughout. At row 8 the pill
    // itself spans columns 1 to 33.
    for (int y : {0, 1, 17})
        ExpectRowBlack(Mask::SmallBtnBkWh, y, 1, 0, 35);
    ExpectColumn(Mask::SmallBtnBkWh, 0, false, 18);
    ExpectColumn(Mask::SmallBtnBkWh, 34, false, 18);
    EXPECT_TRUE(IsInMask(Mask::SmallBtnBkWh, 1, 8));
    EXPECT_TRUE(IsInMask(Mask::SmallBtnBkWh, 33, 8));
    // The power mask has white rows at top and bottom but no white column at the left: at row 8 it
    // reaches column 0, while at row 1 the rounded end has already drawn back.
    for (int y : {0, 15})
        ExpectRowBlack(Mask::PowerBkWh, y, 1, 0, 33);
    EXPECT_TRUE(IsInMask(Mask::PowerBkWh, 0, 8));
    EXPECT_FALSE(IsInMask(Mask::PowerBkWh, 0, 1));
}

struct OutlineCase {
    ButtonPic pic;
    int button;
};

class ButtonOutlineTest : public ::testing::TestWithParam<OutlineCase> {};

// The face covers exactly the hot area's region; a dark ring lies just outside it.
TEST_P(ButtonOutlineTest, FaceIsTheHotAreaRegion) {
    const panelshapes::ButtonPlace& place = panelshapes::Place(GetParam().button);
    // The picture is larger than the hot area because it includes the ring. The difference of the
    // two top left corners turns hot area coordinates into picture coordinates.
    const QRegion region = Oracle(panelshapes::PolygonOf(place.shape),
                                  place.hotArea.topLeft() - place.image.topLeft());
    const QImage img = ButtonPicture(GetParam().pic).toImage();
    ASSERT_EQ(img.size(), place.image.size());
    int ring = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Sorts the pixels into three groups. Those in the region are face, those outside with
            // at least one neighbour in it are ring, and the rest must be fully transparent. The
            // pixel itself is left out of the count, so 8 means it is completely surrounded by the
            // region.
            int near = 0; // of the eight neighbours, how many are in the region
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near += (dx || dy) && region.contains(QPoint(x + dx, y + dy));
            if (region.contains(QPoint(x, y))) {
                EXPECT_EQ(c.alpha(), 255) << x << "," << y;
                // The edge of the face must be lighter than 35 and the ring darker than 30, on a
                // scale up to 255, so the border stays visible. Inner pixels are checked for
                // opacity alone.
                if (near < 8) { // the face's own edge stands out from the ring around it
                    EXPECT_GT(c.lightness(), 35) << x << "," << y;
                }
            } else if (near > 0) {
                ++ring;
                EXPECT_EQ(c.alpha(), 255) << x << "," << y;
                EXPECT_LT(c.lightness(), 30) << x << "," << y;
            } else {
                EXPECT_EQ(c.alpha(), 0) << x << "," << y;
            }
        }
    }
    // Without this, an empty region and a fully transparent picture would pass, since no pixel
    // would count as face or ring.
    EXPECT_GT(ring, 20);
}

// The three small button pictures are spread over places 3, 4 and 5, so each of these places is
// checked once as well.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonOutlineTest,
    ::testing::Values(OutlineCase{ButtonPic::Start, 0}, OutlineCase{ButtonPic::StartDown, 0},
                      OutlineCase{ButtonPic::Stop, 0}, OutlineCase{ButtonPic::StopDown, 0},
                      OutlineCase{ButtonPic::ScanDisable, 0}, OutlineCase{ButtonPic::Minus, 1},
                      OutlineCase{ButtonPic::MinusDown, 1}, OutlineCase{ButtonPic::MinusDisable, 1},
                      OutlineCase{ButtonPic::Plus, 2}, OutlineCase{ButtonPic::PlusDown, 2},
                      OutlineCase{ButtonPic::PlusDisable, 2}, OutlineCase{ButtonPic::SmallButton, 3},
                      OutlineCase{ButtonPic::SmallButtonDown, 4},
                      OutlineCase{ButtonPic::DisabledSmallButton, 5}, OutlineCase{ButtonPic::Power, 6},
                      OutlineCase{ButtonPic::PowerDown, 6},
                      OutlineCase{ButtonPic::DisabledPowerButton, 6}));

// Each background carries the released buttons where their images lie.
TEST(Backgrounds, CarryTheReleasedButtonsInPlace) {
    // Indexed by button number, so the order must match the places. Buttons 3 to 5 share one
    // picture.
    const ButtonPic released[] = {ButtonPic::Start, ButtonPic::Minus, ButtonPic::Plus,
                                  ButtonPic::SmallButton, ButtonPic::SmallButton,
                                  ButtonPic::SmallButton, ButtonPic::Power};
    for (int b = BackPattern1; b <= BackPowerOff; ++b) {
        const QImage back = MainPicture(b).toImage();
        for (int button = 0; button < panelshapes::ButtonCount; ++button) {
            SCOPED_TRACE(testing::Message() << "background " << b << " button " << button);
            // The picture is laid at the image rectangle, not at the hot area, because its ring
            // extends beyond the hot area.
            const QRect at = panelshapes::Place(button).image;
            const QImage pic = ButtonPicture(released[button]).toImage();
            // Transparent pixels are skipped, as the background shows through there. The count
            // makes sure that a picture with hardly any opaque pixels cannot pass for want of
            // comparisons.
            int compared = 0;
            for (int y = 0; y < pic.height(); ++y)
                for (int x = 0; x < pic.width(); ++x)
                    if (pic.pixelColor(x, y).alpha() == 255) {
                        ++compared;
                        ASSERT_EQ(back.pixelColor(at.x() + x, at.y() + y).rgb(), pic.pixelColor(x, y).rgb())
                            << x << "," << y;
                    }
            EXPECT_GT(compared, 100);
        }
    }
}
