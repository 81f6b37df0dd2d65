// Tests of the pressable rows' geometry and hit tests: both tests describe the whole row at rest,
// also while the row is drawn moved by the press shift.
#include "editors/PressRows.h"

#include <gtest/gtest.h>

namespace {

PressRowGeometry MemoryRows() {
    PressRowGeometry g;
    g.RowLeft = 121;
    g.RowTop = 30;
    g.RowPitch = 22;
    g.NumberWidth = 32;
    g.NumberHeight = 18;
    g.TitleWidth = 231;
    return g;
}

TEST(PressRows, RestAndPressedPlaces) {
    const PressRowGeometry g = MemoryRows();
    EXPECT_EQ(g.NumberRest(1), QPoint(121, 30));
    EXPECT_EQ(g.TitleRest(1), QPoint(152, 30));
    EXPECT_EQ(g.NumberRest(10), QPoint(121, 30 + 9 * 22));
    EXPECT_EQ(g.NumberPressed(3), QPoint(123, 30 + 2 * 22 + 2));
    EXPECT_EQ(g.TitlePressed(3), QPoint(154, 30 + 2 * 22 + 2));
    EXPECT_EQ(g.ShadowSelected(3), g.NumberPressed(3));
    PressRowGeometry tabs = g;
    tabs.RowsPerSlotSet = 10; // rows 11 to 20 on a second tab at the places of 1 to 10
    EXPECT_EQ(tabs.RestTop(11), tabs.RestTop(1));
    EXPECT_EQ(tabs.RestTop(20), tabs.RestTop(10));
}

TEST(PressRows, HitTestsCoverTheWholeRowAtRest) {
    const PressRowGeometry g = MemoryRows();
    struct Case {
        bool onTitle;
        int x, y;
        bool pressed;
        bool inside;
    };
    // Title panel: -(32 - 1) <= x < 231; number panel: 0 <= x < 31 + 231; 0 <= y < 18.
    const Case cases[] = {
        {true, 0, 0, false, true},      {true, -31, 17, false, true},  {true, -32, 5, false, false},
        {true, 230, 5, false, true},    {true, 231, 5, false, false},  {true, 5, 18, false, false},
        {true, 5, -1, false, false},    {true, -33, -2, true, true},   {true, 228, 15, true, true}, 
        {true, 229, 5, true, false},    {false, 0, 0, false, true},    {false, -1, 0, false, false},
        {false, 261, 17, false, true},  {false, 262, 5, false, false}, {false, -2, -2, true, true},
        {false, 259, 5, true, true},    {false, 260, 5, true, false},  {false, 5, 16, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.onTitle ? "title " : "number ") << c.x << "," << c.y
                                        << (c.pressed ? " pressed" : ""));
        const bool inside = c.onTitle ? IsInTitleArea(g, c.x, c.y, c.pressed) : IsInPageNoArea(g, c.x, c.y, c.pressed);
        EXPECT_EQ(inside, c.inside);
    }
}

} // namespace
