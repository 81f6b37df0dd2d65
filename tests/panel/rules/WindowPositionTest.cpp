// The stored window position against screen layouts without a display: kept while any pixel of
// the window shows on some screen, refused when not a number; and the twips conversions at the
// ends of their ranges.
#include "panel/rules/WindowPosition.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Tests a stored window position against lists of screen rectangles, then the conversions between
// stored twips and pixels. Positions and the window size are in twips, 15 to a pixel, while the
// screens are in pixels, which is why the cases multiply by 15. The screens are passed in as plain
// data, so layouts can be tried that the machine does not have.
const QSizeF Window(9080, 6850); // 605 by 457 pixels

TEST(WindowPositionTest, KeptWhileAnyPixelShowsOnSomeScreen) {
    const QRect primary(0, 0, 1920, 1080);
    const QRect leftOfPrimary(-1280, 0, 1280, 1024);
    const QRect below(0, 1080, 1920, 1080);
    const QRect rightOfPrimary(1920, 0, 1280, 1024);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* Name;
        float Left, Top;
        QList<QRect> Screens;
        bool Usable;
    };
    // At left -1885 the 605 pixels end at -1281, just short of the left screen's first column
    // -1280; at -1884 one column shows. Overlap alone is not enough: the left and top also have to
    // lie below the primary's width and height. Top 1200 is therefore refused although the lower
    // screen covers it, and 1080 is refused where 1079 passes.
    const Case cases[] = {
        {"centred", 9000, 5000, {primary}, true},
        {"on the screen left of the primary", -1280 * 15, 300 * 15, {primary, leftOfPrimary}, true},
        {"left of every screen", (-1280 - 605) * 15, 300 * 15, {primary, leftOfPrimary}, false},
        {"one pixel on the left screen", (-1280 - 604) * 15, 300 * 15, {primary, leftOfPrimary}, true},
        {"below the left screen, beside the primary's bottom", -605 * 15, 1024 * 15, {primary, leftOfPrimary}, false},
        {"on a screen below the primary is past the primary's height", 0, 1200 * 15, {primary, below}, false},
        {"bottom edge just inside the primary", 0, 1079 * 15, {primary}, true},
        {"left edge at the primary's width, on the screen right of it", 1920 * 15, 300 * 15,
         {primary, rightOfPrimary}, false},
        {"left edge one pixel inside the primary", 1919 * 15, 300 * 15, {primary, rightOfPrimary}, true},
        {"top edge at the primary's height, on the screen below it", 0, 1080 * 15, {primary, below}, false},
        {"far off", -1e9f, 0, {primary}, false},
        {"no screens", 0, 0, {}, false},
        {"not a number", nan, 0, {primary, leftOfPrimary}, false},
        {"infinite", 0, -std::numeric_limits<float>::infinity(), {primary}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IsStoredWindowPositionUsable(c.Left, c.Top, Window, c.Screens), c.Usable);
    }
}

// Converting a float that is not a number or is out of range to int is undefined in C++, so these
// inputs need results of their own: 0 for not a number and the nearest int limit for the rest.
TEST(WindowPositionTest, ConversionsAreDefinedForEveryValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // 1455 / 15 is exactly 97; -500 / 15 is -33.3 and gives -33.
    EXPECT_EQ(StoredTwipsToPixels(1455), 97);
    EXPECT_EQ(StoredTwipsToPixels(-500), -33);
    EXPECT_EQ(StoredTwipsToPixels(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(StoredTwipsToPixels(inf), INT_MAX);
    EXPECT_EQ(StoredTwipsToPixels(-inf), INT_MIN);
    EXPECT_EQ(StoredTwipsToPixels(-1e30f), INT_MIN);

    EXPECT_EQ(PixelsToStoredTwips(300), 4500.0f);
    EXPECT_EQ(PixelsToStoredTwips(-7), -105.0f);
    // The product has to be formed in float, since the int limits times 15 do not fit in an int.
    EXPECT_EQ(PixelsToStoredTwips(INT_MIN), static_cast<float>(INT_MIN) * 15.0f);
    EXPECT_EQ(PixelsToStoredTwips(INT_MAX), static_cast<float>(INT_MAX) * 15.0f);
}

} // namespace
