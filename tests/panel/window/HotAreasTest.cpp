// The seven hot areas on the started panel: their stored form, the mask tests, clicks inside and
// just outside each outline, drags out and back in, the Plus repeat in direct tune, a double click
// on Priority, a right-button release, and the end of a hold without acting.
#include "tests/panel/ButtonBench.h"

#include "hotarea/TypeLibrary.h"
#include "link/Clocks.h"
#include "link/PanelHooks.h"
#include "panel/rules/MainFormData.h"
#include "panel/window/PanelModes.h"
#include "platform/com/StoredForm.h"

#include <QVariant>

namespace {

using Commands = std::vector<std::string>;

// Direct tune at 162.55 MHz with a priority channel to watch.
void DirectTuneRecord(LastStatData& r) { r.Pages[10].Channels[30] = {155'000'000, ModeNFM, 0, QString()}; }

// Memory tune on page 1 channel 1.
void MemoryTuneRecord(LastStatData& r) {
    // Starts the panel already tuned to a stored channel; the page and channel numbers set at the
    // end must name an entry filled in here.
    r.RestoreMode = ModeMemoryTune;
    r.Pages[1].Channels[1] = {151'000'000, ModeNFM, 0, QStringLiteral("Gate")};
    r.Pages[1].Channels[2] = {152'000'000, ModeNFM, 1, QStringLiteral("Yard")};
    r.TunePage = 1;
    r.TuneChannel = 1;
}

// A memory scan caught in progress: two channels on the one selected page, with the scan position
// on the first of them. Scan, Plus and Minus each send a command of their own from this state.
void MemoryScanRecord(LastStatData& r) {
    r.RestoreMode = ModeMemScanRun;
    r.ScanKind = ModeMemScanRun;
    r.Pages[1].Channels[1] = {151'000'000, ModeNFM, 0, QString()};
    r.Pages[1].Channels[2] = {152'000'000, ModeNFM, 0, QString()};
    r.PageSelected[1] = 1;
    r.ScanPos.MemScanPage = 1;
    r.ScanPos.MemScanChannel = 1;
}

class HotAreasTest : public ButtonBench {};

// The loop variable serves both as button constant and as index, so the constants from ButtonScan
// to ButtonPower have to stay within 0 to 6 and keep the order of the rows in `extents`. A failed
// ASSERT leaves the whole test, so the buttons after it go unchecked.
TEST_F(HotAreasTest, EachStoredHotAreaLoadsItsShapeAndPropertiesAtItsPlace) {
    Open(DirectTuneRecord);
    // Width and height in HIMETRIC, hundredths of a millimetre. At 96 dpi 1032 gives 1032 * 96 /
    // 2540 = 39 pixels and 476 gives 18; 873 by 423 gives 33 by 16.
    const int extents[7][2] = {{1032, 1032}, {1058, 476}, {1032, 476}, {873, 423},
                               {873, 423},   {873, 423},  {873, 423}};
    for (int b = ButtonScan; b <= ButtonPower; ++b) {
        SCOPED_TRACE(b);
        const StoredHotArea& stored = StoredHotAreas()[static_cast<std::size_t>(b)];
        const auto form = platform::com::ReadStoredForm(HotAreaStoredForm(b));
        ASSERT_TRUE(form.has_value());
        EXPECT_EQ(form->clsid, quarn::CLSID_QuarnArea);
        // The stream's tail: BorderColor, MousePointer, AutoScale, AutoSize, ShowAreaAtRuntime.
        const QByteArray tail = form->stream.right(9);
        // The length has to be given because the bytes contain zeros: without it the array would
        // end after the first byte. These six bytes and the three single flags below make up the
        // nine of the tail.
        EXPECT_EQ(tail.left(6), QByteArray("\x06\x00\x00\x80\x00\x00", 6)) << "window frame colour, pointer 0";
        EXPECT_EQ(static_cast<quint8>(tail[6]), 0x00) << "AutoScale false";
        // The cast matters where char is signed: the stored byte would read as -1 there and never
        // equal 0xFF.
        EXPECT_EQ(static_cast<quint8>(tail[7]), 0xFF) << "AutoSize true as the designer stores it";
        EXPECT_EQ(static_cast<quint8>(tail[8]), 0x00) << "ShowAreaAtRuntime false";
        EXPECT_EQ(stored.extentHimetric, QSize(extents[b][0], extents[b][1]));

        QWidget* w = HotAreaWidget(f(), b);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName().toStdString(), stored.name);
        // The place is checked twice, once on the live widget and once as computed from the stored
        // record, so a widget that was moved or resized after loading shows up apart from a wrong
        // conversion.
        EXPECT_EQ(w->geometry(), panelshapes::Place(b).hotArea) << "sized to its shape at its stored place";
        EXPECT_EQ(HotAreaPixels(stored), panelshapes::Place(b).hotArea);
    }
}

// Calls the mask functions directly with picture coordinates, no window needed. Borders are pinned
// from both sides where possible, and points beyond the picture, negative ones included, must give
// false.
TEST_F(HotAreasTest, MaskTestsReadBlackAsInsideAndAnythingOffThePictureAsOutside) {
    struct Case {
        const char* what;
        bool (*test)(int, int);
        int x, y;
        bool inside;
    };
    // The Scan disc is 39 wide, and its first and last rows mirror each other: the top row begins
    // at column 13 and the bottom row ends at column 25, with 13 + 25 = 38, the last column. An
    // off-by-one in reading the mask breaks one point of such a pair.
    const Case cases[] = {
        {"Scan middle row, left edge", IsInScanButton, 0, 19, true},
        {"Scan rows 13 and 25 reach both edges", IsInScanButton, 38, 13, true},
        {"Scan", IsInScanButton, 0, 25, true},
        {"Scan corner", IsInScanButton, 0, 0, false},
        {"Scan top row starts at column 13", IsInScanButton, 13, 0, true},
        {"Scan top row before it", IsInScanButton, 12, 0, false},
        {"Scan bottom row ends at column 25", IsInScanButton, 25, 38, true},
        {"Scan bottom row after it", IsInScanButton, 26, 38, false},
        {"Scan right of the picture", IsInScanButton, 39, 19, false},
        {"Scan above the picture", IsInScanButton, 19, -1, false},
        {"Minus curved left corner", IsInMinusButton, 0, 0, false},
        {"Minus left edge", IsInMinusButton, 0, 9, true},
        {"Minus black to the right edge", IsInMinusButton, 38, 0, true},
        {"Minus is 39 wide", IsInMinusButton, 39, 9, false},
        {"Plus black from the left edge", IsInPlusButton, 0, 0, true},
        {"Plus curved right corner", IsInPlusButton, 39, 0, false},
        {"Plus right edge", IsInPlusButton, 38, 9, true},
        {"Plus below the picture", IsInPlusButton, 9, 18, false},
        {"Small row 0 white", IsInSmallButton, 17, 0, false},
        {"Small row 1 white", IsInSmallButton, 17, 1, false},
        {"Small row 2 black", IsInSmallButton, 17, 2, true},
        {"Small row 17 white", IsInSmallButton, 17, 17, false},
        {"Small column 0 white", IsInSmallButton, 0, 9, false},
        {"Small column 1 black", IsInSmallButton, 1, 9, true},
        {"Small column 34 white", IsInSmallButton, 34, 9, false},
        {"Power row 0 white", IsInPowerButton, 16, 0, false},
        {"Power row 1 black", IsInPowerButton, 16, 1, true},
        {"Power row 15 white", IsInPowerButton, 16, 15, false},
        {"Power right of the picture", IsInPowerButton, 33, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.test(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    // The same point is asked of two buttons. It is black in the small mask, so the false for
    // ButtonNone comes from the button and not from the place.
    EXPECT_TRUE(IsInButton(ButtonDelay, 1, 9)) << "Priority, Skip and Delay share the small mask";
    EXPECT_FALSE(IsInButton(ButtonNone, 1, 9));
}

// A click on each button's outline acts; one pixel off it, or in the hot area's corner outside
// the shape, the press reaches the picture below and nothing happens.
TEST_F(HotAreasTest, ClickInsideTheOutlineActsAndJustOutsideDoesNothing) {
    // Each case names the panel state in which its button has something to send, since the same
    // button acts differently, or not at all, in another mode.
    struct Case {
        const char* what;
        int button;
        void (*record)(LastStatData&);
        std::vector<QPoint> inside;
        std::vector<QPoint> outside;
        const char* command; // the first command of the operation
    };
    // These points follow the outline that takes the press, which is not the mask used during a
    // drag. Priority acts on a press at (16, 0), while the drag test below counts (17, 1) as
    // outside. Points for one test can't be copied to the other.
    const Case cases[] = {
        {"Scan stops the memory scan", ButtonScan, MemoryScanRecord, {{19, 0}, {0, 19}, {19, 19}},
         {{0, 0}, {19, -1}, {39, 19}, {38, 38}}, "AJ00"},
        {"Minus turns the scan down", ButtonMinus, MemoryScanRecord, {{0, 9}, {38, 0}, {38, 16}},
         {{0, 0}, {39, 9}, {0, 17}, {20, 18}}, "AS0"},
        {"Plus turns the scan up", ButtonPlus, MemoryScanRecord, {{0, 0}, {0, 16}, {37, 9}},
         {{38, 0}, {0, 17}, {-1, 9}, {20, -1}}, "AS1"},
        {"Priority watch on", ButtonPriority, DirectTuneRecord, {{16, 0}, {0, 8}, {31, 8}},
         {{0, 0}, {16, 15}, {32, 8}, {-1, 8}}, "AO1F"},
        {"Skip adds the frequency", ButtonSkip, DirectTuneRecord, {{16, 0}, {16, 14}, {0, 5}},
         {{0, 0}, {16, 15}, {32, 8}, {33, 8}}, "AK1F"},
        {"Delay of the tuned channel", ButtonDelay, MemoryTuneRecord, {{16, 0}, {31, 8}, {16, 14}},
         {{0, 0}, {0, 14}, {16, 15}, {33, 8}}, "AE1P01"},
        {"Power off", ButtonPower, DirectTuneRecord, {{16, 0}, {16, 14}, {1, 4}}, {{0, 0}, {16, 15}, {16, -1}}, "AP0"},
    };
    for (const Case& c : cases) {
        for (const QPoint& p : c.outside) {
            SCOPED_TRACE(std::string(c.what) + " outside at " + std::to_string(p.x()) + "," + std::to_string(p.y()));
            // The panel is opened anew for every point, so no command, mode or hold left by one
            // click can hide or cause the result of the next.
            Open(c.record);
            const int mode = CurPanelMode;
            Click(c.button, p);
            EXPECT_EQ(Sent(), Commands{});
            EXPECT_EQ(CurPanelMode, mode);
            EXPECT_FALSE(f().ButtonHeld);
        }
        for (const QPoint& p : c.inside) {
            SCOPED_TRACE(std::string(c.what) + " inside at " + std::to_string(p.x()) + "," + std::to_string(p.y()));
            Open(c.record);
            Click(c.button, p);
            // Has to be an ASSERT, as the next line reads the first element, which an empty list
            // does not have.
            ASSERT_FALSE(Sent().empty());
            // Only the beginning is compared, over the length of the expected text: "AO1F" checks
            // four characters and leaves the rest of the command open.
            EXPECT_EQ(Sent()[0].substr(0, std::string(c.command).size()), c.command);
            EXPECT_FALSE(f().ButtonHeld);
            EXPECT_FALSE(f().ButtonArmed);
            EXPECT_FALSE(f().ButtonShownDown[static_cast<std::size_t>(c.button)]);
        }
    }
}

// Measures on the panel's own tick clock. A release that comes at once must not return before 100
// ms have passed since the press, and a margin of 10 ms keeps it from waiting much longer.
TEST_F(HotAreasTest, AShortClickKeepsThePressedPictureForATenthOfASecond) {
    Open(MemoryScanRecord);
    Press(ButtonPlus, {19, 9});
    EXPECT_TRUE(f().ButtonShownDown[ButtonPlus]);
    // Copied before the release, so that the measurement does not depend on what the release does
    // with the field.
    const double pressed = f().PressTime;
    Release(ButtonPlus, {19, 9});
    EXPECT_GT(TickDiff(pressed, TickClock()), 100.0) << "released no sooner than 0.1 s after the press";
    EXPECT_LT(TickDiff(pressed, TickClock()), 110.0);
    EXPECT_FALSE(f().ButtonShownDown[ButtonPlus]);

    // An operation that changes the mode redraws the button released at once.
    Press(ButtonPower, {16, 8});
    const double powerPressed = f().PressTime;
    Release(ButtonPower, {16, 8});
    EXPECT_EQ(CurPanelMode, ModePowerOff);
    // The opposite bound to the one for Plus: the wait of a tenth of a second must not apply once
    // the operation has changed the mode.
    EXPECT_LT(TickDiff(powerPressed, TickClock()), 100.0);
}

// Leaving the shape only disarms the press; the hold itself goes on, which is why coming back arms
// it again. Whether the button acts is settled by the armed state at the release.
TEST_F(HotAreasTest, DragOutAndBackInActsOnceAndReleasingOutsideDoesNothing) {
    Open(MemoryScanRecord);
    Press(ButtonScan, {19, 19});
    EXPECT_TRUE(f().ButtonHeld);
    EXPECT_TRUE(f().ButtonShownDown[ButtonScan]);
    Move(ButtonScan, {1, 1}); // inside the square, outside the disc
    EXPECT_FALSE(f().ButtonArmed);
    EXPECT_FALSE(f().ButtonShownDown[ButtonScan]) << "released picture as soon as the pointer leaves";
    Move(ButtonScan, {19, 60});
    Move(ButtonScan, {20, 20});
    EXPECT_TRUE(f().ButtonArmed);
    EXPECT_TRUE(f().ButtonShownDown[ButtonScan]);
    Release(ButtonScan, {20, 20});
    // Exactly one command: neither leaving nor re-entering may send anything, and the release
    // sends it once.
    EXPECT_EQ(Sent(), Commands{"AJ00"});
    EXPECT_EQ(CurPanelMode, ModeMemoryTune);

    Open(MemoryScanRecord);
    Press(ButtonScan, {19, 19});
    Move(ButtonScan, {19, 60});
    Release(ButtonScan, {19, 60});
    EXPECT_EQ(Sent(), Commands{});
    EXPECT_FALSE(f().ButtonHeld);
    EXPECT_EQ(CurPanelMode, ModeMemScanRun);
}

// While a press is dragged, each button follows its own mask picture: the points are chosen
// where its mask and every other button's disagree.
TEST_F(HotAreasTest, ADraggedPressFollowsItsOwnButtonsMask) {
    struct Case {
        const char* what;
        int button;
        QPoint press, outside, inside;
    };
    // Minus and Plus mirror each other: (0, 0) is outside Minus and inside Plus, (38, 0) the other
    // way round. With their masks exchanged, both cases would fail.
    const Case cases[] = {
        {"Scan", ButtonScan, {19, 19}, {0, 0}, {0, 19}},
        {"Minus", ButtonMinus, {20, 9}, {0, 0}, {38, 0}},
        {"Plus", ButtonPlus, {19, 9}, {38, 0}, {0, 0}},
        {"Priority", ButtonPriority, {17, 9}, {17, 1}, {1, 9}},
        {"Skip", ButtonSkip, {17, 9}, {17, 1}, {1, 9}},
        {"Delay", ButtonDelay, {17, 9}, {17, 1}, {1, 9}},
        {"Power", ButtonPower, {16, 8}, {16, 15}, {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(MemoryTuneRecord);
        // A disabled button ignores the press, which would make the drag meaningless. Memory tune
        // is used because all seven must be enabled; in direct tune Delay is off.
        ASSERT_TRUE(f().ButtonEnabled[static_cast<std::size_t>(c.button)]);
        Press(c.button, c.press);
        ASSERT_TRUE(f().ButtonArmed);
        Move(c.button, c.outside);
        EXPECT_FALSE(f().ButtonArmed) << "outside its mask at " << c.outside.x() << "," << c.outside.y();
        EXPECT_FALSE(f().ButtonShownDown[static_cast<std::size_t>(c.button)]);
        Move(c.button, c.inside);
        EXPECT_TRUE(f().ButtonArmed) << "inside its mask at " << c.inside.x() << "," << c.inside.y();
        EXPECT_TRUE(f().ButtonShownDown[static_cast<std::size_t>(c.button)]);
        // Let go well away from it, so that nothing acts.
        Move(c.button, {19, 200});
        Release(c.button, {19, 200});
        EXPECT_FALSE(f().ButtonHeld);
    }
}

// Plus held for a second in direct tune: a step at the press and one every 200 ms after it, also
// when the tick counter wraps during the hold; the release adds none.
TEST_F(HotAreasTest, PlusHeldInDirectTuneStepsEvery200Milliseconds) {
    // The second offset lies 351 below 2^32, so a count starting there passes zero between the
    // steps at 200 and 400 ms. A plain subtraction of the two times would turn negative at that
    // point and upset the repeat.
    for (const std::uint32_t offset : {0u, 0xFFFFFFFFu - 350u}) {
        SCOPED_TRACE(offset);
        // Set before the panel opens, so that every time the panel notes from then on is on the
        // same shifted count.
        platform::clock::SetTickOffset(offset);
        Open(DirectTuneRecord);
        ASSERT_EQ(CurPanelMode, ModeDirectTune);
        Press(ButtonPlus, {19, 9});
        EXPECT_EQ(Sent().size(), 1u) << "the first step at the press";
        EXPECT_TRUE(PanelTimers().CtmrButtonDown->isActive());
        std::vector<int> stepsAt;
        for (int ms = 10; ms <= 1000; ms += 10) {
            const std::size_t before = Sent().size();
            // The clock is moved by hand and the tick handler called directly, 10 ms at a time, so
            // the moments of the steps are exact and do not hang on when the event loop would fire
            // the timer.
            platform::clock::AdvanceMicroseconds(10'000);
            ButtonRepeatTick(f());
            if (Sent().size() > before)
                stepsAt.push_back(ms);
        }
        EXPECT_EQ(stepsAt, (std::vector<int>{200, 400, 600, 800, 1000}));
        Release(ButtonPlus, {19, 9});
        // One step at the press and five from the repeat; a seventh would mean that the release
        // had acted as well.
        EXPECT_EQ(Sent().size(), 6u);
        EXPECT_FALSE(PanelTimers().CtmrButtonDown->isActive());
        EXPECT_EQ(f().RepeatButton, ButtonNone);
        for (const std::string& c : Sent())
            EXPECT_EQ(c.substr(0, 3), "ATF");
    }
}

TEST_F(HotAreasTest, MinusOutsideItsMaskIdlesTheRepeatAndStepsAtOnceOnReentry) {
    Open(DirectTuneRecord);
    Press(ButtonMinus, {20, 9});
    Move(ButtonMinus, {20, 30});
    // Fifty ticks of 10 ms make 500 ms, long enough for two repeats had the pointer stayed inside,
    // yet the count stays at the one step of the press.
    for (int i = 0; i < 50; ++i) {
        platform::clock::AdvanceMicroseconds(10'000);
        ButtonRepeatTick(f());
    }
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(PanelTimers().CtmrButtonDown->isActive()) << "the timer stays on while outside";
    Move(ButtonMinus, {20, 9});
    EXPECT_EQ(Sent().size(), 2u) << "a step at once on re-entry";
    // 190 ms after the re-entry is still too early, and the further 10 ms complete the 200. Had
    // the interval run on from the step at the press, the first of these two ticks would already
    // have stepped.
    platform::clock::AdvanceMicroseconds(190'000);
    ButtonRepeatTick(f());
    EXPECT_EQ(Sent().size(), 2u) << "the 200 ms count starts again at the re-entry";
    platform::clock::AdvanceMicroseconds(10'000);
    ButtonRepeatTick(f());
    EXPECT_EQ(Sent().size(), 3u);
    Release(ButtonMinus, {20, 9});
}

// The counterpart to direct tune: here the press neither sends a command nor starts the repeat
// timer, so holding the button does not step the scan.
TEST_F(HotAreasTest, PlusClickedInAMemoryScanStepsOnlyAtTheRelease) {
    Open(MemoryScanRecord);
    Press(ButtonPlus, {19, 9});
    EXPECT_EQ(Sent(), Commands{});
    EXPECT_FALSE(PanelTimers().CtmrButtonDown->isActive());
    Release(ButtonPlus, {19, 9});
    EXPECT_EQ(Sent(), Commands{"AS1"});
}

// The second press of a double click reaches the panel as an ordinary press. The two operations
// therefore cancel out: the first release turns the watch on, the second turns it off again.
TEST_F(HotAreasTest, DoubleClickOnPriorityActsAtBothReleases) {
    Open(DirectTuneRecord);
    QTest::mouseDClick(Handle(), Qt::LeftButton, {}, At(ButtonPriority, {16, 8}));
    const Commands sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].substr(0, 4), "AO1F");
    EXPECT_EQ(sent[1], "AO0");
    EXPECT_FALSE(f().ButtonHeld);
}

TEST_F(HotAreasTest, RightButtonNeitherPressesNorReleases) {
    Open(MemoryScanRecord);
    QTest::mouseClick(Handle(), Qt::RightButton, {}, At(ButtonScan, {19, 19}));
    EXPECT_FALSE(f().ButtonHeld);
    Press(ButtonScan, {19, 19});
    // Sent in the middle of a left-button hold. The left release that follows must still act,
    // which shows that the hold stayed armed and was not merely left marked as held.
    Release(ButtonScan, {19, 19}, Qt::RightButton);
    EXPECT_EQ(Sent(), Commands{});
    EXPECT_TRUE(f().ButtonHeld) << "a right-button release leaves the hold as it is";
    Release(ButtonScan, {19, 19});
    EXPECT_EQ(Sent(), Commands{"AJ00"});
}

TEST_F(HotAreasTest, AReleaseWhileAnotherWindowIsActiveChangesNothing) {
    Open(MemoryScanRecord);
    Press(ButtonScan, {19, 19});
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is asynchronous, so the test has to wait for it; otherwise the panel could still
    // be the active window when the handlers run.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The handlers are called directly, so the result does not depend on which window the system
    // would send the mouse events to. The move goes to (1, 1), outside the disc, where it would
    // normally disarm the button.
    ButtonRelease(f(), ButtonScan, 1);
    ButtonMove(f(), ButtonScan, 1, 1);
    EXPECT_EQ(Sent(), Commands{});
    EXPECT_TRUE(f().ButtonHeld);
    EXPECT_TRUE(f().ButtonArmed);
}

// What a message dialog does before it shows: the hold ends, and the release that follows does not act.
TEST_F(HotAreasTest, StopButtonRepeatModeEndsTheHoldWithoutActing) {
    Open(DirectTuneRecord);
    Press(ButtonPlus, {19, 9});
    ASSERT_EQ(Sent().size(), 1u);
    // Called through the hook table, as code outside the window would reach it, while the left
    // button is still down.
    Hooks().StopButtonRepeatMode();
    EXPECT_FALSE(f().ButtonHeld);
    EXPECT_FALSE(f().ButtonArmed);
    EXPECT_EQ(f().RepeatButton, ButtonNone);
    EXPECT_EQ(f().PlusRepeatTime, 0.0);
    EXPECT_FALSE(PanelTimers().CtmrButtonDown->isActive());
    EXPECT_TRUE(f().ButtonShownDown[ButtonPlus]) << "no picture changes";
    // Half a second covers two repeat intervals, so a repeat that was still alive would send a
    // step at the tick. The late release must not add one either.
    platform::clock::AdvanceMicroseconds(500'000);
    ButtonRepeatTick(f());
    Release(ButtonPlus, {19, 9});
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(HotAreasTest, DisabledButtonsIgnoreThePress) {
    Open(DirectTuneRecord); // Delay is off in direct tune
    // Secures the premise: were Delay enabled here, the click would be testing an ordinary press
    // instead of a refused one.
    ASSERT_FALSE(f().ButtonEnabled[ButtonDelay]);
    Click(ButtonDelay, {16, 8});
    EXPECT_EQ(Sent(), Commands{});
    EXPECT_FALSE(f().ButtonHeld);
}

} // namespace
