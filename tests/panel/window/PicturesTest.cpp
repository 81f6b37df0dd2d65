// Sizes of every panel picture, their colours per display pattern, and how they sit on the panel.
#include "resources/PanelPictures.h"

#include <QColor>
#include <functional>
#include <gtest/gtest.h>

using namespace panelpictures;

namespace {

// Checks the drawn panel pictures by size, by the address they are returned at, and by the colours
// of single pixels or pixel counts. AllPictures gathers deferred calls with their expected sizes,
// and the first test walks that table. The colour and seam tests loop over the display patterns
// instead and read pixels through At and CountColour. Nothing has to be set up between tests: each
// one asks for its pictures by number, and those numbers count from 1 for patterns, frames and
// titles but from 0 for the enum kinds.
struct SizeCase {
    const char* name;
    std::function<const QPixmap&()> picture;
    QSize size;
};

// Every lambda captures its index by value, because the loop variable is gone when the call runs.
// The spelled-out return type matters too: without it the lambda would return a copy, and the
// address comparison in the size test would have no lasting object to look at. With 17 buttons the
// table comes to 6 + 4 * 22 + 11 + 17 + 12 = 134 cases.
std::vector<SizeCase> AllPictures() {
    std::vector<SizeCase> cases;
    for (int b = 1; b <= 6; ++b)
        cases.push_back({"main picture", [b]() -> const QPixmap& { return MainPicture(b); }, {599, 411}});
    for (int p = 1; p <= 4; ++p) {
        for (int f = 1; f <= 15; ++f)
            cases.push_back({"scanning frame", [p, f]() -> const QPixmap& { return ScanningFrame(p, f); }, {230, 32}});
        cases.push_back({"indicator scale", [p]() -> const QPixmap& { return IndicaterFrame(p); }, {120, 12}});
        cases.push_back({"indicator mark", [p]() -> const QPixmap& { return Indicater(p); }, {6, 10}});
        cases.push_back({"skip mark", [p]() -> const QPixmap& { return SkipMark(p); }, {34, 12}});
        cases.push_back({"delay mark", [p]() -> const QPixmap& { return DelayMark(p); }, {48, 11}});
        // The heading's height depends on the pattern: 69 by 10 for patterns 1 and 2, 69 by 9 for
        // patterns 3 and 4.
        cases.push_back({"list heading", [p]() -> const QPixmap& { return NumberTitle(p); }, {69, p >= 3 ? 9 : 10}});
        cases.push_back({"pause until stop", [p]() -> const QPixmap& { return PauseIconUss(p); }, {134, 41}});
        cases.push_back({"pause five seconds", [p]() -> const QPixmap& { return PauseIcon5Sec(p); }, {134, 41}});
    }
    for (int i = 1; i <= 11; ++i)
        cases.push_back({"mode title", [i]() -> const QPixmap& { return ModeTitle(i); }, {474, 21}});
    // Indexed by the value of ButtonPic, so the order must follow the enumerators. An enumerator
    // added without a size here would get a default QSize of -1 by -1, which no picture has, and
    // the size test would fail.
    const QSize buttonSizes[ButtonPicCount] = {{51, 51}, {51, 51}, {51, 51}, {51, 51}, {51, 51},
                                               {44, 28}, {44, 28}, {44, 28}, {43, 28}, {43, 28},
                                               {43, 28}, {35, 18}, {35, 18}, {35, 18}, {33, 16},
                                               {33, 16}, {33, 16}};
    for (int i = 0; i < ButtonPicCount; ++i)
        cases.push_back({"button", [i]() -> const QPixmap& { return ButtonPicture(static_cast<ButtonPic>(i)); },
                         buttonSizes[i]});
    for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 3; ++l)
            cases.push_back({"scan kind", [k, l]() -> const QPixmap& {
                                 return ScanKindPicture(static_cast<ScanKind>(k), static_cast<ScanLook>(l));
                             }, {68, 19}});
    return cases;
}

// Converts the whole pixmap for each pixel, which suits a few probes but not a scan. A point
// outside the picture gives an invalid QColor whose rgb() is black, so a misplaced probe can look
// like a match on a black display.
QColor At(const QPixmap& pm, int x, int y) { return pm.toImage().pixelColor(x, y); }

// Converts once and then scans every pixel. Only exact matches count, so edge pixels blended with
// the background are left out, and rgb() ignores alpha.
int CountColour(const QPixmap& pm, const QColor& colour) {
    const QImage img = pm.toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y).rgb() == colour.rgb();
    return n;
}

// Bright and dim text colours of the display labels, and the face of the display per pattern.
struct PatternCase {
    int pattern;
    QColor bright;
    QColor dim;
    QColor currentBack;
    // Chooses the face check: exactly black when true, otherwise only the balance of red and blue.
    bool blackDisplay;
};

const PatternCase kPatterns[] = {
    {1, QColor(255, 255, 255), QColor(12, 23, 165), QColor(165, 255, 255), false},
    {2, QColor(255, 255, 255), QColor(132, 0, 0), QColor(255, 181, 181), false},
    {3, QColor(255, 148, 8), QColor(165, 57, 33), QColor(255, 148, 8), true},
    {4, QColor(140, 255, 247), QColor(0, 109, 102), QColor(140, 255, 247), true},
};

} // namespace

TEST(PanelPictures, EveryPictureHasItsSizeAndIsKept) {
    for (const SizeCase& c : AllPictures()) {
        SCOPED_TRACE(c.name);
        // Held by reference, since a copy would have an address of its own and the check for the
        // same picture would fail.
        const QPixmap& first = c.picture();
        EXPECT_EQ(first.size(), c.size);
        EXPECT_EQ(&first, &c.picture()); // drawn once, then the same picture
    }
    // Masks are only required to exist; their sizes are not pinned here.
    for (int m = 0; m < MaskCount; ++m)
        EXPECT_FALSE(MaskPicture(static_cast<Mask>(m)).isNull());
}

// Probes the values next to the valid ranges. Main pictures run from 1 to 6, for example, so 0 and
// 7 must both give a null pixmap rather than a neighbouring picture.
TEST(PanelPictures, IndicesOutsideTheirRangeGiveNoPicture) {
    EXPECT_TRUE(MainPicture(0).isNull());
    EXPECT_TRUE(MainPicture(7).isNull());
    EXPECT_TRUE(ScanningFrame(0, 1).isNull());
    EXPECT_TRUE(ScanningFrame(5, 1).isNull());
    EXPECT_TRUE(ScanningFrame(1, 0).isNull());
    EXPECT_TRUE(ScanningFrame(1, 16).isNull());
    EXPECT_TRUE(ModeTitle(0).isNull());
    EXPECT_TRUE(ModeTitle(12).isNull());
    EXPECT_TRUE(SkipMark(0).isNull());
    EXPECT_TRUE(PauseIcon5Sec(5).isNull());
    EXPECT_TRUE(ButtonPicture(static_cast<ButtonPic>(17)).isNull());
    EXPECT_TRUE(MaskPicture(static_cast<Mask>(5)).isNull());
}

TEST(PanelPictures, DisplayPicturesUseThePatternColours) {
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.pattern);
        const QPixmap& back = MainPicture(c.pattern);
        // One point stands for the whole display face in the comparisons below.
        const QColor face = At(back, 250, 180);
        if (c.blackDisplay) {
            EXPECT_EQ(face.rgb(), QColor(0, 0, 0).rgb());
            EXPECT_EQ(At(back, 480, 250).rgb(), QColor(255, 255, 255).rgb()); // the list area
        } else if (c.pattern == 1) {
            // Only the hue is fixed, not the shade: with red at 40, blue has to be at least 81.
            EXPECT_GT(face.blue(), 2 * face.red());
        } else {
            EXPECT_GT(face.red(), 2 * face.blue());
        }
        // Dim text must still differ from the face, and neither text colour be the face.
        EXPECT_NE(face.rgb(), c.dim.rgb());
        EXPECT_NE(face.rgb(), c.bright.rgb());
        for (int f = 1; f <= ScanFrameCount; ++f) {
            // The limits are floors for exact text colour, not measured counts. A frame has 230 *
            // 32 = 7360 pixels, so about two percent in the bright colour is enough.
            EXPECT_GT(CountColour(ScanningFrame(c.pattern, f), c.bright), 150) << "frame " << f;
            EXPECT_GT(CountColour(ScanningFrame(c.pattern, f), c.dim), 100) << "frame " << f;
        }
        EXPECT_GT(CountColour(IndicaterFrame(c.pattern), c.bright), 30);
        // The mark is only 6 by 10, so more than 50 of its 60 pixels must be bright: it is almost
        // solid.
        EXPECT_GT(CountColour(Indicater(c.pattern), c.bright), 50);
        EXPECT_GT(CountColour(SkipMark(c.pattern), c.bright), 100);
        EXPECT_GT(CountColour(DelayMark(c.pattern), c.bright), 150);
        EXPECT_GT(CountColour(PauseIconUss(c.pattern), c.bright), 150);
        EXPECT_GT(CountColour(PauseIcon5Sec(c.pattern), c.bright), 150);
    }
}

// The light moves: two frames in a row differ, and frame 15 is followed by frame 1 again.
TEST(PanelPictures, ScanningLightMovesFromFrameToFrame) {
    for (int p = 1; p <= PatternCount; ++p)
        for (int f = 1; f <= ScanFrameCount; ++f) {
            // Wraps the 1-based frame number: 14 % 15 + 1 is 15, and 15 % 15 + 1 is 1.
            const int next = f % ScanFrameCount + 1;
            EXPECT_NE(ScanningFrame(p, f).toImage(), ScanningFrame(p, next).toImage()) << p << "/" << f;
        }
}

// Pictures the panel lays on the display are opaque; their edge must be the display under them.
TEST(PanelPictures, DisplayPicturesSitSeamlesslyOnTheirBackground) {
    struct Place {
        const char* name;
        std::function<const QPixmap&(int)> picture;
        // Top left corner on the background picture. The values repeat the control positions in
        // frmMainTest.cpp, so a control that moves needs both tables changed.
        QPoint at;
        QPoint probe; // a background pixel of the picture
    };
    // Only scanning frame 1 is probed. The mode title takes no pattern, so the one title picture
    // has to match the background of all four patterns at its probe.
    const Place places[] = {
        {"scanning", [](int p) -> const QPixmap& { return ScanningFrame(p, 1); }, {120, 100}, {0, 31}},
        {"indicator", [](int p) -> const QPixmap& { return IndicaterFrame(p); }, {177, 224}, {2, 1}},
        {"skip", [](int p) -> const QPixmap& { return SkipMark(p); }, {122, 347}, {0, 0}},
        {"delay", [](int p) -> const QPixmap& { return DelayMark(p); }, {122, 371}, {0, 0}},
        {"pause", [](int p) -> const QPixmap& { return PauseIconUss(p); }, {215, 343}, {0, 0}},
        {"pause 5", [](int p) -> const QPixmap& { return PauseIcon5Sec(p); }, {215, 343}, {0, 0}},
        {"heading", [](int p) -> const QPixmap& { return NumberTitle(p); }, {377, 97}, {68, 0}},
        {"mode title", [](int) -> const QPixmap& { return ModeTitle(1); }, {110, 67}, {473, 0}},
    };
    for (int p = 1; p <= PatternCount; ++p)
        for (const Place& pl : places) {
            SCOPED_TRACE(testing::Message() << pl.name << " pattern " << p);
            // Reads the same spot twice, once in the picture and once in the background. The
            // heading's probe (68, 0) at (377, 97) is compared with background pixel (445, 97).
            EXPECT_EQ(At(pl.picture(p), pl.probe.x(), pl.probe.y()).rgb(),
                      At(MainPicture(p), pl.at.x() + pl.probe.x(), pl.at.y() + pl.probe.y()).rgb());
        }
}

TEST(PanelPictures, ScanKindLooks) {
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto kind = static_cast<ScanKind>(k);
        EXPECT_EQ(At(ScanKindPicture(kind, ScanLook::Normal), 1, 1).rgb(), QColor(192, 192, 192).rgb());
        const QColor selected = At(ScanKindPicture(kind, ScanLook::Select), 1, 1);
        // The selected look must be clearly bluer than the grey of the other two looks, whose red
        // and blue are equal.
        EXPECT_GT(selected.blue(), selected.red() + 40);
        EXPECT_EQ(At(ScanKindPicture(kind, ScanLook::Disabled), 1, 1).rgb(), QColor(192, 192, 192).rgb());
        EXPECT_GT(CountColour(ScanKindPicture(kind, ScanLook::Normal), QColor(0, 0, 0)), 10);
        EXPECT_GT(CountColour(ScanKindPicture(kind, ScanLook::Select), QColor(0, 0, 0)), 10);
        // Together with the next check this shows that disabled text is drawn in mid grey, with
        // not one black pixel left over from the normal look.
        EXPECT_EQ(CountColour(ScanKindPicture(kind, ScanLook::Disabled), QColor(0, 0, 0)), 0);
        EXPECT_GT(CountColour(ScanKindPicture(kind, ScanLook::Disabled), QColor(128, 128, 128)), 10);
    }
}

// The two idle backgrounds differ only in their plates; the four patterns only in the display.
TEST(PanelPictures, BackgroundsShareTheirBody) {
    const QImage noScanner = MainPicture(BackNoScanner).toImage();
    const QImage powerOff = MainPicture(BackPowerOff).toImage();
    EXPECT_NE(noScanner, powerOff);
    for (int b = BackPattern1; b <= BackPowerOff; ++b) {
        const QImage img = MainPicture(b).toImage();
        // Four probe points that must keep their colour in every background, whatever the display
        // or the plates show.
        for (const QPoint pt : {QPoint(30, 250), QPoint(50, 35), QPoint(350, 35), QPoint(5, 400)})
            EXPECT_EQ(img.pixelColor(pt).rgb(), noScanner.pixelColor(pt).rgb()) << b;
    }
    // The images as a whole differ, yet their leftmost 100 columns must be identical over the full
    // height, so every difference lies at x 100 or beyond.
    EXPECT_EQ(noScanner.copy(0, 0, 100, 411), powerOff.copy(0, 0, 100, 411));
}
