// The mode enable table, its overrides, the button pictures with the 0.1 s rule, the hot areas'
// hints per mode, and switching the hot areas off and on around a dialog.
#include "tests/panel/PanelFixture.h"

#include "link/PanelHooks.h"
#include "panel/rules/HintTexts.h"
#include "panel/window/PanelModes.h"
#include "panel/window/frmPicture.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace {

using panelpictures::ButtonPic;

// "1, 2, 5-13" as a set of modes.
std::array<bool, 14> ParseModes(const char* text) {
    // Modes index the array directly: slot 0 stays false for the lists below, and a number above
    // 13 would fall outside it.
    std::array<bool, 14> on{};
    // "1, 2, 5-13" splits into "1", " 2" and " 5-13"; the blanks are trimmed before the numbers
    // are read.
    for (const QString& part :
         QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        const int from = ends[0].toInt();
        // A single number is a range of one, so "2" runs from 2 to 2 and "5-13" from 5 to 13, both
        // ends included.
        const int to = ends.size() > 1 ? ends[1].toInt() : from;
        for (int m = from; m <= to; ++m)
            on[m] = true;
    }
    return on;
}

// The row is the first index into ModeEnableTable; the modes are text for ParseModes, so the list
// can be compared with the written table by eye.
struct RowCase {
    int row;
    const char* modes;
};

// The table as it is written down for the panel: row and the modes that enable it.
const RowCase EnableRows[] = {
    {1, "3-13"},
    {2, "3-13"},
    {3, "3-13"},
    {4, "11-13"},
    {5, "1, 2, 5-13"},
    {6, "1-4, 7-13"},
    {7, "1-13"},
    {8, "2-13"},
    {9, "2-13"},
    {10, "2-13"},
    {11, "2-13"},
    {12, "2-13"},
    {13, "2, 11-13"},
    {14, "2-13"},
    {15, "2-13"},
    {16, "2-13"},
    {17, "1, 2, 5-13"},
    {18, "1-4, 7-13"},
    {19, "1-13"},
    {20, "3-13"},
    {21, "2-13"},
    {22, "4-10, 12"},
    {23, "4, 6, 8, 10, 11, 12, 13"},
    {24, "3-13"},
    {25, "3-13"},
    {26, "3-13"},
    {27, "3-13"},
    {28, "3-13"},
    {29, "3-13"},
    {30, "3-13"},
    {31, "3-13"},
};

// Compares 31 rows by 13 modes, 403 cells, both ways: a mode missing from the text must be off in
// the table. Index 0 is not looked at in either direction.
TEST(EnableTable, EveryRowAndMode) {
    for (const RowCase& c : EnableRows) {
        const auto expected = ParseModes(c.modes);
        for (int mode = 1; mode <= 13; ++mode) {
            SCOPED_TRACE(testing::Message() << "row " << c.row << " mode " << mode);
            EXPECT_EQ(ModeEnableTable[c.row][mode], expected[mode]);
        }
    }
}

TEST(EnableTable, SetModeEnabledRowStoresOneColumn) {
    EnableTableData table = InitEnableTable();
    // Every flag starts false, so storing the column must also clear rows that were on, as the
    // check on RowScan shows.
    EnableFlags flags{};
    flags[RowSkip] = true;
    SetModeEnabledRow(table, flags, ModeMemScanRun);
    EXPECT_TRUE(table[RowSkip][ModeMemScanRun]);
    EXPECT_FALSE(table[RowScan][ModeMemScanRun]);
    EXPECT_TRUE(table[RowScan][ModeMemScanPause]); // other columns untouched
    // The copy is taken after the first store, so the comparison covers every cell. Mode 14 is the
    // first one past the last valid mode, 13.
    const EnableTableData before = table;
    SetModeEnabledRow(table, flags, 14); // outside the table: ignored
    EXPECT_EQ(table, before);
}

// The first three fields are the input, the last four the expected flags; scanKinds stands for
// four rows that are expected to agree.
struct OverrideCase {
    int mode;
    bool priority, noData;
    bool delay, skip, scan, scanKinds;
};

TEST(EnableTable, PriorityAndNoDataOverrides) {
    const OverrideCase cases[] = {
        // The priority display: Delay and Skip on, Scan and the scan kinds off, in every mode.
        {ModeDirectTune, true, false, true, true, false, false},
        {ModeMemScanRun, true, false, true, true, false, false},
        {ModeMemoryTune, true, true, true, true, false, false},
        // No data in memory tune: Delay and Skip off; in intelligent tune Skip off, Delay by the
        // table.
        {ModeMemoryTune, false, true, false, false, true, true},
        {ModeIntelMemTune, false, true, false, false, true, true},
        // No data elsewhere leaves the table.
        {ModeMemScanPause, false, true, true, true, true, true},
        {ModeDirectTune, false, true, false, true, true, true},
        {ModeMemoryTune, false, false, true, true, true, true},
    };
    // The third case sets both conditions in memory tune and shows the precedence: the priority
    // display keeps Delay and Skip on although there is no data.
    for (const OverrideCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " priority " << c.priority << " nodata " << c.noData);
        const EnableFlags e = EffectiveEnables(c.mode, c.priority, c.noData);
        EXPECT_EQ(e[RowDelay], c.delay);
        EXPECT_EQ(e[RowSkip], c.skip);
        EXPECT_EQ(e[RowScan], c.scan);
        for (int row : {RowMemScan, RowPrgScan, RowServScan, RowIntelScan})
            EXPECT_EQ(e[row], c.scanKinds);
        // Neither override may touch Priority and Power, which stay on in each of these cases.
        EXPECT_TRUE(e[RowPriority]);
        EXPECT_EQ(e[RowPower], true);
    }
}

// --- On the window -------------------------------------------------------------------------

class PanelModes : public PanelFixture {
protected:
    // A QPixmap's cache key is shared by its copies, so Key and Shown can be compared to tell
    // which picture a button carries without looking at pixels.
    qint64 Key(ButtonPic pic) { return f->Picture().Button(pic).cacheKey(); }
    qint64 Shown(int button) { return f->ButtonImage(button)->PictureKey(); }
    // The hints come back in button order, so the result can be indexed with ButtonScan to
    // ButtonPower.
    std::array<QString, 7> Hints() {
        std::array<QString, 7> h;
        for (int b = 0; b < 7; ++b)
            h[b] = f->HotArea(b).HintText();
        return h;
    }
};

// The expected values come from ModeEnableTable itself, whose contents the EnableTable tests
// check; this test covers the way from the table to the menus, buttons and pictures.
TEST_F(PanelModes, ControlsFollowTheTableInEveryMode) {
    for (int mode = 1; mode <= 13; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        SetPanelMode(static_cast<PanelMode>(mode));
        InitControlsByMode(*f);
        // A submenu is greyed in its parent menu through its menuAction, so the QMenu entries are
        // asked through that action and the plain entries directly.
        const std::pair<int, bool> checks[] = {
            {RowOperationsTune, f->CmnuOperationsTune->menuAction()->isEnabled()},
            {RowOperationsTuneIntel, f->CmnuOperationsTuneIntel->isEnabled()},
            {RowPrefMemScan, f->CmnuPrefMemScan->isEnabled()},
            {RowPrefPrgScan, f->CmnuPrefPrgScan->isEnabled()},
            {RowPrefPause, f->CmnuPrefPause->menuAction()->isEnabled()},
            {RowOptIntelMem, f->CmnuOptIntelMem->isEnabled()},
            {RowOptAllClear, f->CmnuOptAllClear->menuAction()->isEnabled()},
            {RowMemPref, f->CsscMemPref->isEnabled()},
            {RowPrgPref, f->CsscPrgPref->isEnabled()},
            {RowSkipPref, f->CsscSkipPref->isEnabled()},
            {RowTune, f->CsscTune->isEnabled()},
            {RowPower, f->CmnuOperationsPower->isEnabled()},
            {RowDelay, f->CmnuOperationsDelay->isEnabled()},
            {RowSkip, f->CmnuOperationsSkip->isEnabled()},
            {RowScan, f->CmnuOperationsScan->isEnabled()},
            {RowMemScan, f->CsscMemScan->isEnabled()},
            {RowIntelScan, f->CsscIntelScan->isEnabled()},
        };
        for (const auto& [row, enabled] : checks)
            EXPECT_EQ(enabled, ModeEnableTable[row][mode]) << "row " << row;
        // Translates a button number into its table row; the order must match the button numbers,
        // with Scan at 0 and Power at 6.
        const int buttonRows[7] = {RowScan, RowMinus, RowPlus, RowPriority,
                                   RowSkip, RowDelay, RowPower};
        for (int b = 0; b < 7; ++b) {
            const bool on = ModeEnableTable[buttonRows[b]][mode];
            EXPECT_EQ(f->ButtonEnabled[b], on) << "button " << b;
            // The picture depends on the mode as well as on the look, since Scan shows Start in
            // one mode and Stop in another.
            EXPECT_EQ(Shown(b),
                      Key(ButtonPictureFor(b, on ? ButtonLook::Up : ButtonLook::Disabled, mode)))
                << "button " << b;
            // Setting up the controls for a mode must not leave a button recorded as pressed.
            EXPECT_FALSE(f->ButtonShownDown[b]);
        }
    }
}

// Covers the two modes without a running scanner: with none attached even Power is disabled, while
// with the power off it is the one button left.
TEST_F(PanelModes, NoScannerAndPowerOff) {
    Enter(ModeNoScanner);
    for (int b = 0; b < 7; ++b)
        EXPECT_FALSE(f->ButtonEnabled[b]) << b;
    EXPECT_EQ(Shown(ButtonScan), Key(ButtonPic::ScanDisable));
    EXPECT_EQ(Shown(ButtonPower), Key(ButtonPic::DisabledPowerButton));
    EXPECT_EQ(Shown(ButtonDelay), Key(ButtonPic::DisabledSmallButton));
    EXPECT_EQ(f->QuarnAreaPower.HintText(), QStringLiteral("Power On/Off"));
    // These preferences can be edited without a scanner, but the pause submenu cannot be opened.
    EXPECT_TRUE(f->CmnuPrefMemScan->isEnabled() && f->CmnuPrefPrgScan->isEnabled() &&
                f->CmnuPrefSkipFreq->isEnabled());
    EXPECT_FALSE(f->CmnuPrefPause->menuAction()->isEnabled());

    Enter(ModePowerOff);
    EXPECT_TRUE(f->ButtonEnabled[ButtonPower]);
    EXPECT_EQ(Shown(ButtonPower), Key(ButtonPic::Power));
    EXPECT_EQ(f->QuarnAreaPower.HintText(), QStringLiteral("Power On"));
    // Scan is the first button and Delay the last before Power, so the loop covers the other six.
    for (int b = ButtonScan; b <= ButtonDelay; ++b)
        EXPECT_FALSE(f->ButtonEnabled[b]) << b;
}

TEST_F(PanelModes, ScanPictureTurnsFromStartToStop) {
    Enter(ModeDirectTune);
    EXPECT_EQ(Shown(ButtonScan), Key(ButtonPic::Start));
    Enter(ModeMemScanRun);
    EXPECT_EQ(Shown(ButtonScan), Key(ButtonPic::Stop));
    // The pressed picture must follow the one on show: Stop turns to StopDown here, whereas in
    // direct tune Start turns to StartDown.
    ChangeToDownPicture(*f, ButtonScan);
    EXPECT_EQ(Shown(ButtonScan), Key(ButtonPic::StopDown));
    EXPECT_TRUE(f->ButtonShownDown[ButtonScan]);
}

TEST_F(PanelModes, ReleasedPictureNoSoonerThanATenthAfterThePress) {
    Enter(ModeDirectTune);
    // With the clock under manual control, time moves only through calls on it, so the waits can
    // be measured to the millisecond.
    platform::clock::SetManual(true);
    // The end of the 100 ms falls after the wrap, so comparing absolute ticks would go wrong and
    // only the unsigned difference holds. A press at 4294967255 and a release at 60 are 101 ms
    // apart.
    platform::clock::SetTickOffset(0xFFFFFFFFu -
                                   40); // the press lands just before the counter wraps
    ChangeToDownPicture(*f, ButtonPlus);
    const std::uint32_t pressed = platform::clock::TickCount();
    EXPECT_EQ(Shown(ButtonPlus), Key(ButtonPic::PlusDown));

    platform::clock::AdvanceMicroseconds(30'000);
    // Just 30 ms have passed, so this call has to wait for the rest itself, moving the clock on
    // before it shows the released picture.
    ChangeToUpPicture(*f, ButtonPlus, false);
    const std::uint32_t elapsed = platform::clock::TickCount() - pressed;
    // The wait must exceed 100 ms but end at once after that, which leaves 101 or 102.
    EXPECT_GT(elapsed, 100u);
    EXPECT_LE(elapsed, 102u);
    EXPECT_EQ(Shown(ButtonPlus), Key(ButtonPic::Plus));
    EXPECT_FALSE(f->ButtonShownDown[ButtonPlus]);

    // Later than 0.1 s after the press, or without waiting, the release shows at once.
    ChangeToDownPicture(*f, ButtonMinus);
    // 150 ms is past the limit, so the release below must leave the clock where it is.
    platform::clock::AdvanceMicroseconds(150'000);
    std::uint32_t before = platform::clock::TickCount();
    ChangeToUpPicture(*f, ButtonMinus, false);
    EXPECT_EQ(platform::clock::TickCount(), before);
    ChangeToDownPicture(*f, ButtonMinus);
    before = platform::clock::TickCount();
    // The last argument asks for no wait: the picture changes although no time has passed since
    // the press.
    ChangeToUpPicture(*f, ButtonMinus, true);
    EXPECT_EQ(platform::clock::TickCount(), before);
    EXPECT_EQ(Shown(ButtonMinus), Key(ButtonPic::Minus));
}

TEST_F(PanelModes, DisableQuarnAreaReleasesEnabledButtonsOnly) {
    Enter(ModeDirectTune); // Delay disabled by the table
    // Under the manual clock a wait inside the hook would show as a changed tick count.
    platform::clock::SetManual(true);
    ChangeToDownPicture(*f, ButtonPlus);
    const std::uint32_t before = platform::clock::TickCount();
    // Goes through the hook table, the way a caller without access to the window would, and so
    // also covers that the hook is connected.
    CallHook(Hooks().DisableQuarnArea);
    EXPECT_EQ(platform::clock::TickCount(), before); // no 0.1 s wait
    EXPECT_EQ(Shown(ButtonPlus), Key(ButtonPic::Plus));
    EXPECT_FALSE(f->ButtonShownDown[ButtonPlus]);
    // A disabled button keeps its disabled picture; releasing it too would make it look usable.
    EXPECT_EQ(Shown(ButtonDelay), Key(ButtonPic::DisabledSmallButton));
    for (int b = 0; b < 7; ++b)
        EXPECT_FALSE(f->HotArea(b).Enabled()) << b;

    // Scan is put into its pressed picture while the areas are off, to show that switching them on
    // again changes no picture.
    ChangeToDownPicture(*f, ButtonScan);
    CallHook(Hooks().EnableQuarnArea);
    for (int b = 0; b < 7; ++b)
        EXPECT_TRUE(f->HotArea(b).Enabled()) << b;
    EXPECT_EQ(Shown(ButtonScan), Key(ButtonPic::StartDown)); // pictures untouched
}

TEST_F(PanelModes, HotAreaRefHandsValuesToAnAttachedControl) {
    Enter(ModeDirectTune);
    // Starts as true so that a later false can only have come through the callback.
    bool enabled = true;
    QString hint;
    // Attaching passes on the current values at once. Both callbacks write to locals of this test
    // by reference, so they must not be called after it ends.
    f->QuarnAreaScan.Attach([&](bool on) { enabled = on; }, [&](const QString& h) { hint = h; });
    EXPECT_EQ(hint, QStringLiteral("Start Scan")); // the value set before attaching
    f->DisableQuarnArea();
    EXPECT_FALSE(enabled);
    // From here on the area keeps its own state without telling the control: it becomes enabled
    // again while the local stays false.
    f->QuarnAreaScan.Detach();
    f->EnableQuarnArea();
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(f->QuarnAreaScan.Enabled());
}

// One row of hint texts per mode, with the fields in button order.
struct HintCase {
    int mode;
    const char* scan;
    const char* minus;
    const char* plus;
    const char* priority;
    const char* skip;
    const char* delay;
    const char* power;
};

// Guide on, priority watch off, the shown frequency not skipped, every delay flag off.
const HintCase ModeHints[] = {
    {1, "Start/Stop Scan", "Down", "Up", "Priority On/Off", "Skip On/Off", "Delay On/Off",
     "Power On/Off"},
    {2, "Start/Stop Scan", "Down", "Up", "Priority On/Off", "Skip On/Off", "Delay On/Off",
     "Power On"},
    {3, "Stop Scan", "Change The Direction of Scanning For Lower Frequencies",
     "Change The Direction of Scanning For Higher Frequencies", "Priority On", "Skip On/Off",
     "Delay On/Off", "Power Off"},
    {4, "Stop Scan", "Start Scanning For Lower Frequencies",
     "Start Scanning For Higher Frequencies", "Priority On", "Skip On", "Delay On", "Power Off"},
    {5, "Stop Scan", "Change The Direction of Scanning For Lower Frequencies",
     "Change The Direction of Scanning For Higher Frequencies", "Priority On", "Skip On/Off",
     "Delay On", "Power Off"},
    {6, "Stop Scan", "Start Scanning For Lower Frequencies",
     "Start Scanning For Higher Frequencies", "Priority On", "Skip On", "Delay On", "Power Off"},
    {7, "Stop Scan", "Change The Direction of Scanning For Lower Frequencies",
     "Change The Direction of Scanning For Higher Frequencies", "Priority On", "Skip On/Off",
     "Delay On", "Power Off"},
    {8, "Stop Scan", "Start Scanning For Lower Frequencies",
     "Start Scanning For Higher Frequencies", "Priority On", "Skip On", "Delay On", "Power Off"},
    {9, "Stop Scan", "Change The Direction of Scanning For Lower Frequencies",
     "Change The Direction of Scanning For Higher Frequencies", "Priority On", "Skip On/Off",
     "Delay On", "Power Off"},
    {10, "Stop Scan", "Start Scanning For Lower Frequencies",
     "Start Scanning For Higher Frequencies", "Priority On", "Skip On", "Delay On", "Power Off"},
    {11, "Start Scan", "Move Frequency Lower by Step", "Move Frequency Higher by Step",
     "Priority On", "Skip On", "Delay On/Off", "Power Off"},
    {12, "Start Scan", "Move Memory Lower", "Move Memory Higher", "Priority On", "Skip On",
     "Delay On", "Power Off"},
    {13, "Start Scan", "Move Memory Lower", "Move Memory Higher", "Priority On", "Skip On",
     "Delay On/Off", "Power Off"},
};

TEST_F(PanelModes, HintsInEveryMode) {
    // The flags outside the channel records are cleared here, so a definite Delay hint reads
    // "Delay On", the action a click would take.
    LastStat.PrgScanDelay = LastStat.ServScanDelay = LastStat.IntelScanDelay = 0;
    // Definite Delay hints appear in modes 4-10 and 12, the same modes as row 22 of the enable
    // list, and definite Skip hints in those of row 23; elsewhere the neutral "On/Off" text
    // stands.
    for (const HintCase& c : ModeHints) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        Enter(static_cast<PanelMode>(c.mode));
        const auto h = Hints();
        EXPECT_EQ(h[ButtonScan], QString::fromLatin1(c.scan));
        EXPECT_EQ(h[ButtonMinus], QString::fromLatin1(c.minus));
        EXPECT_EQ(h[ButtonPlus], QString::fromLatin1(c.plus));
        EXPECT_EQ(h[ButtonPriority], QString::fromLatin1(c.priority));
        EXPECT_EQ(h[ButtonSkip], QString::fromLatin1(c.skip));
        EXPECT_EQ(h[ButtonDelay], QString::fromLatin1(c.delay));
        EXPECT_EQ(h[ButtonPower], QString::fromLatin1(c.power));
    }
}

TEST_F(PanelModes, HintsFollowTheirFlags) {
    SetChannel(2, 7, 146.52, ModeNFM, 1, QStringLiteral("Simplex"));
    // The skip list holds the frequency in Hz, while SetChannel takes MHz: 146.52 and 146.52e6 are
    // the same channel. Skip reads "Skip Off" only while RcvFreq matches this entry.
    LastStat.SkipList[1] = SkipFrequency{146.52e6, ModeNFM};
    LastStat.PriorityOn = 1;
    // The arrange step is a plain function pointer, so its lambdas capture nothing and can set
    // only state that lives outside the test.
    struct Case {
        PanelMode mode;
        void (*arrange)();
        const char* skip;
        const char* delay;
    };
    // The cases build on each other, as nothing is reset between them. The third moves RcvFreq to
    // 150 MHz, away from the skip list, and the fourth relies on that for its "Skip On".
    const Case cases[] = {
        // The paused channel's delay and the shown frequency in the skip list.
        {ModeMemScanPause,
         [] {
             LastStat.ScanPos.MemScanPage = 2;
             PausedChannel = 7;
             RcvFreq = 146.52e6;
         },
         "Skip Off", "Delay Off"},
        // The tuned channel's delay.
        {ModeMemoryTune,
         [] {
             LastStat.TunePage = 2;
             LastStat.TuneChannel = 7;
             RcvFreq = 146.52e6;
         },
         "Skip Off", "Delay Off"},
        {ModePrgScanPause,
         [] {
             LastStat.PrgScanDelay = 1;
             RcvFreq = 150e6;
         },
         "Skip On", "Delay Off"},
        {ModeServScanPause, [] { LastStat.ServScanDelay = 0; }, "Skip On", "Delay On"},
        {ModeIntelScanRun, [] { LastStat.IntelScanDelay = 1; }, "Skip On/Off", "Delay Off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        // The flags have to be in place before the mode is entered, because the hints are read
        // straight afterwards with no further refresh.
        c.arrange();
        Enter(c.mode);
        EXPECT_EQ(f->QuarnAreaSkip.HintText(), QString::fromLatin1(c.skip));
        EXPECT_EQ(f->QuarnAreaDelay.HintText(), QString::fromLatin1(c.delay));
        // A hint names what a click would do, so with the priority watch on it offers to switch it
        // off in each of these modes.
        EXPECT_EQ(f->QuarnAreaPriority.HintText(), QStringLiteral("Priority Off"));
    }
}

TEST_F(PanelModes, PriorityDisplayInDirectTune) {
    LastStat.PriorityOn = 1;
    PriorityDisplay = true;
    // Both delay values are tried on channel 30 of page 10, the channel whose flag decides the
    // hint here: 1 gives "Delay Off" and 0 gives "Delay On".
    for (I2 delay : {I2(1), I2(0)}) {
        SetChannel(10, 30, 162.55, ModeNFM, delay, QString());
        Enter(ModeDirectTune);
        // Direct tune normally has Delay disabled, so its being on here comes from the priority
        // display.
        EXPECT_TRUE(f->ButtonEnabled[ButtonDelay]);
        EXPECT_TRUE(f->ButtonEnabled[ButtonSkip]);
        EXPECT_FALSE(f->ButtonEnabled[ButtonScan]);
        EXPECT_FALSE(f->CsscMemScan->isEnabled() || f->CsscPrgScan->isEnabled() ||
                     f->CsscServScan->isEnabled() || f->CsscIntelScan->isEnabled());
        EXPECT_EQ(f->QuarnAreaDelay.HintText(),
                  delay ? QStringLiteral("Delay Off") : QStringLiteral("Delay On"));
        EXPECT_EQ(f->QuarnAreaSkip.HintText(), QStringLiteral("Skip On"));
        // The disabled Scan button falls back to the neutral text instead of the "Start Scan"
        // usual in direct tune.
        EXPECT_EQ(f->QuarnAreaScan.HintText(), QStringLiteral("Start/Stop Scan"));
    }
}

TEST_F(PanelModes, NoDataInTheMemoryTunes) {
    // Set before the mode is entered, so that the enables and the hints both take it into account.
    NoData = true;
    Enter(ModeMemoryTune);
    EXPECT_FALSE(f->ButtonEnabled[ButtonDelay]);
    EXPECT_FALSE(f->ButtonEnabled[ButtonSkip]);
    EXPECT_FALSE(f->CmnuOperationsDelay->isEnabled());
    // Without a channel there is no flag to reverse, so the hints of the disabled buttons name
    // both directions.
    EXPECT_EQ(f->QuarnAreaDelay.HintText(), QStringLiteral("Delay On/Off"));
    EXPECT_EQ(f->QuarnAreaSkip.HintText(), QStringLiteral("Skip On/Off"));
    Enter(ModeIntelMemTune);
    EXPECT_FALSE(f->ButtonEnabled[ButtonSkip]);
    EXPECT_FALSE(f->ButtonEnabled[ButtonDelay]);
    EXPECT_EQ(f->QuarnAreaSkip.HintText(), QStringLiteral("Skip On/Off"));
}

// Checks that an empty hint is the rule for every mode while the guide is off, whatever the
// buttons' state.
TEST_F(PanelModes, GuideOffEmptiesEveryHintAndOnRestoresThem) {
    LastStat.Guide = 0;
    for (int mode = 1; mode <= 13; ++mode) {
        Enter(static_cast<PanelMode>(mode));
        for (const QString& h : Hints())
            EXPECT_TRUE(h.isEmpty()) << "mode " << mode;
    }
    LastStat.Guide = 1;
    // Refills the hints without entering a mode again. The loop ended in mode 13, so the texts
    // expected below are that mode's.
    SetBalloonHelp(*f);
    EXPECT_EQ(f->QuarnAreaScan.HintText(), QStringLiteral("Start Scan"));
    EXPECT_EQ(f->QuarnAreaMinus.HintText(), QStringLiteral("Move Memory Lower"));
}

} // namespace
