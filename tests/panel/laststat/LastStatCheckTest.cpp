// Validation of the last-status record: each single bad field is refused, the edge values that
// must pass do, the window is re-centred only when off the screen, and the scan-position defaults.
#include "panel/PanelState.h"
#include "panel/laststat/LastStatFile.h"
#include "panel/operations/PanelReset.h"
#include "panel/rules/ScanPosition.h"

#include "link/Globals.h"
#include "link/Tables.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Checks CheckLastStatData and the three routines that choose where a scan begins, working on
// records in memory without reading or writing a file. Each test starts from a default record that
// SetUp has already seen accepted, so a later refusal can come only from what the test changed.
// The table tests share one pattern: copy that record, let the case change the copy, ask for the
// verdict. The last test instead changes the one record step by step, and its later checks build
// on what the earlier calls left there.
class LastStatCheckTest : public ::testing::Test {
protected:
    QTemporaryDir Home;
    LastStatData Record;

    // InitLastStat comes last because the default record takes its file paths from AppPath and its
    // bands from the table that InitBandData fills. The closing ASSERT guards the whole suite: if
    // the default record were refused, every case of the refusal table would pass for the wrong
    // reason.
    void SetUp() override {
        AppPath = Home.path() + QLatin1Char('/');
        InitBandData();
        panel::ResetSharedState();
        InitLastStat(Record);
        ASSERT_TRUE(CheckLastStatData(Record));
    }
    // Window positions are kept in twips, 15 to a pixel here, so a screen of 800 by 600 pixels
    // gives 12000 by 9000.
    static QSize ScreenTwips() { return QGuiApplication::primaryScreen()->geometry().size() * 15; }
};

// One row of a table: Change alters a copy of the default record in place, and Name goes into the
// trace so that a failure tells which row it was.
struct FieldCase {
    const char* Name;
    std::function<void(LastStatData&)> Change;
};

// Valid frequencies run from 25'000'000 to 1'300'000'000 Hz with both ends included, so several
// rows sit a single hertz outside. Arrays are used from index 1: 10 pages of 30 channels, 20
// bands, 100 skip entries and 9 services.
TEST_F(LastStatCheckTest, EachSingleInvalidFieldIsRefused) {
    // Every ordered comparison with a NaN is false, so a test of the form "below the minimum or
    // above the maximum" would let it through. This row makes sure that the range check is not
    // fooled.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Where a range has a top, the row takes the next value up: StepIndex 6 is refused here while
    // 5 passes in the edge table. RestoreMode has a gap at the bottom, with 1 and 4 refused
    // although the default 5 passes. A frequency of 0 marks an empty channel or skip entry and is
    // accepted there, but a band edge or the direct tune frequency may not be 0.
    const FieldCase cases[] = {
        {"header in another case", [](LastStatData& r) { r.Header = QStringLiteral("TARN VALE Ver1.0 Last Status"); }},
        {"header empty", [](LastStatData& r) { r.Header.clear(); }},
        {"PauseTime 2", [](LastStatData& r) { r.PauseTime = 2; }},
        {"PriorityOn -1", [](LastStatData& r) { r.PriorityOn = -1; }},
        {"RestoreMode 4", [](LastStatData& r) { r.RestoreMode = 4; }},
        {"RestoreMode 1", [](LastStatData& r) { r.RestoreMode = 1; }},
        {"RestoreMode 14", [](LastStatData& r) { r.RestoreMode = 14; }},
        {"Pattern 0", [](LastStatData& r) { r.Pattern = 0; }},
        {"Pattern 5", [](LastStatData& r) { r.Pattern = 5; }},
        {"Guide 2", [](LastStatData& r) { r.Guide = 2; }},
        {"skip Freq below range", [](LastStatData& r) { r.SkipList[50].Freq = 24'999'999; }},
        {"skip Freq above range", [](LastStatData& r) { r.SkipList[100].Freq = 1'300'000'001; }},
        {"skip Freq not a number", [nan](LastStatData& r) { r.SkipList[1].Freq = nan; }},
        {"skip Mode -1", [](LastStatData& r) { r.SkipList[1].Mode = -1; }},
        {"skip Mode 3", [](LastStatData& r) { r.SkipList[1].Mode = 3; }},
        {"channel Freq", [](LastStatData& r) { r.Pages[4].Channels[7].Freq = 10'000'000; }},
        {"channel Mode", [](LastStatData& r) { r.Pages[10].Channels[30].Mode = 3; }},
        {"channel Delay 2", [](LastStatData& r) { r.Pages[1].Channels[1].Delay = 2; }},
        {"PageSelected 2", [](LastStatData& r) { r.PageSelected[10] = 2; }},
        {"band Lower 0", [](LastStatData& r) { r.Bands[3].Lower = 0; }},
        {"band Upper 0", [](LastStatData& r) { r.Bands[20].Upper = 0; }},
        {"band Upper above range", [](LastStatData& r) { r.Bands[17].Upper = 1'300'000'001; }},
        {"band Mode", [](LastStatData& r) { r.Bands[1].Mode = -1; }},
        {"band StepIndex 6", [](LastStatData& r) { r.Bands[1].StepIndex = 6; }},
        {"band StepIndex 300", [](LastStatData& r) { r.Bands[20].StepIndex = 300; }},
        {"band StepIndex -1", [](LastStatData& r) { r.Bands[9].StepIndex = -1; }},
        {"BandSelected 2", [](LastStatData& r) { r.BandSelected[20] = 2; }},
        {"PrgScanDelay 2", [](LastStatData& r) { r.PrgScanDelay = 2; }},
        {"ServiceSelected -1", [](LastStatData& r) { r.ServiceSelected[9] = -1; }},
        {"ServScanDelay 2", [](LastStatData& r) { r.ServScanDelay = 2; }},
        {"IntelScanDelay 2", [](LastStatData& r) { r.IntelScanDelay = 2; }},
        {"direct Freq 0", [](LastStatData& r) { r.DirectTunePos.Freq = 0; }},
        {"direct Freq above range", [](LastStatData& r) { r.DirectTunePos.Freq = 1'300'000'001; }},
        {"direct Mode 3", [](LastStatData& r) { r.DirectTunePos.Mode = 3; }},
        {"direct Step 6", [](LastStatData& r) { r.DirectTunePos.Step = 6; }},
        {"TunePage 11", [](LastStatData& r) { r.TunePage = 11; }},
        {"TuneChannel 31", [](LastStatData& r) { r.TuneChannel = 31; }},
        {"TuneChannel -1", [](LastStatData& r) { r.TuneChannel = -1; }},
        {"TuneTab 3", [](LastStatData& r) { r.TuneTab = 3; }},
        {"ScanKind 11", [](LastStatData& r) { r.ScanKind = 11; }},
        {"ScanKind 4", [](LastStatData& r) { r.ScanKind = 4; }},
        {"MemScanPage 11", [](LastStatData& r) { r.ScanPos.MemScanPage = 11; }},
        {"MemScanChannel 31", [](LastStatData& r) { r.ScanPos.MemScanChannel = 31; }},
        {"MemScanDown 2", [](LastStatData& r) { r.ScanPos.MemScanDown = 2; }},
        {"PrgScanBand 21", [](LastStatData& r) { r.ScanPos.PrgScanBand = 21; }},
        {"PrgScanFreq below range", [](LastStatData& r) { r.ScanPos.PrgScanFreq = 1; }},
        {"PrgScanDown 2", [](LastStatData& r) { r.ScanPos.PrgScanDown = 2; }},
        {"PrgScanIndicator 10", [](LastStatData& r) { r.ScanPos.PrgScanIndicator = 10; }},
        {"ServScanIndicator -1", [](LastStatData& r) { r.ScanPos.ServScanIndicator = -1; }},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh copy for each row keeps one bad field from hiding the effect of the next.
        LastStatData r = Record;
        c.Change(r);
        EXPECT_FALSE(CheckLastStatData(r));
    }
}

TEST_F(LastStatCheckTest, ValuesAtTheEdgesPass) {
    // These rows hold the check back from being too strict. A band may run downwards, since the
    // program scan takes its smaller edge itself. PrgScanFreq may be 0 although 1 is refused, and
    // ServScanDown may hold anything, unlike MemScanDown and PrgScanDown.
    const FieldCase cases[] = {
        {"header with its blank fill", [](LastStatData& r) { r.Header = LastStatHeader + QStringLiteral("    "); }},
        {"band with Lower above Upper", [](LastStatData& r) { std::swap(r.Bands[1].Lower, r.Bands[1].Upper); }},
        {"band StepIndex 5", [](LastStatData& r) { r.Bands[1].StepIndex = 5; }},
        {"titles and paths not checked", [](LastStatData& r) { r.Pages[1].Title = QStringLiteral("\t"); r.SkipFileName.clear(); }},
        {"skip entry at both range ends", [](LastStatData& r) { r.SkipList[1] = {25'000'000, 2}; r.SkipList[2] = {1'300'000'000, 0}; }},
        {"RestoreMode 13", [](LastStatData& r) { r.RestoreMode = 13; }},
        {"Pattern 4", [](LastStatData& r) { r.Pattern = 4; }},
        {"ServScanService 0", [](LastStatData& r) { r.ScanPos.ServScanService = 0; }},
        {"ServScanDown not checked", [](LastStatData& r) { r.ScanPos.ServScanDown = 7; }},
        {"PrgScanFreq 0", [](LastStatData& r) { r.ScanPos.PrgScanFreq = 0; }},
        {"tune page and channel at their top", [](LastStatData& r) { r.TunePage = 10; r.TuneChannel = 30; }},
        {"direct Step 5", [](LastStatData& r) { r.DirectTunePos.Step = 5; }},
        {"no service selected", [](LastStatData& r) { r.ServiceSelected[1] = 0; }},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LastStatData r = Record;
        c.Change(r);
        EXPECT_TRUE(CheckLastStatData(r));
    }
}

// A bad position never makes the record invalid: the check returns true and corrects the position
// in the record it was given.
TEST_F(LastStatCheckTest, WindowOffTheScreenIsRecentred) {
    const QSize screen = ScreenTwips();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The main window is 9080 by 6850 twips: 605 by 457 pixels.
    const float width = 605 * 15, height = 457 * 15;
    // Recentred covers both coordinates at once: when only Left is bad, a usable Top is replaced
    // too.
    struct Case {
        const char* Name;
        float Left, Top;
        bool Recentred;
    };
    // The limits follow from whole pixels. A width of 605 pixels is 9075 twips, so Left -9075 puts
    // the right edge at 0 with nothing showing, while -9060 leaves one pixel in view. On a screen
    // 12000 twips wide, 11999 is 799.93 pixels and counts as pixel 800, the first one outside.
    const Case cases[] = {
        {"left at the screen width", float(screen.width()), 100, true},
        {"top at the screen height", 100, float(screen.height()), true},
        {"one pixel inside", float(screen.width() - 15), float(screen.height() - 15), false},
        {"less than a pixel inside opens outside", float(screen.width() - 1), 100, true},
        {"negative", -500, -20, false},
        {"one pixel showing on the left and above", -width + 15, -height + 15, false},
        {"wholly left of the screen", -width, 100, true},
        {"wholly above the screen", 100, -height, true},
        {"far off to the left", -1e9f, 100, true},
        {"far above", 100, -1e9f, true},
        {"left not a number", nan, 100, true},
        {"top not a number", 100, nan, true},
        {"left infinite", inf, 100, true},
        {"top minus infinity", 100, -inf, true},
        {"lowest float", -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LastStatData r = Record;
        r.WindowLeft = c.Left;
        r.WindowTop = c.Top;
        EXPECT_TRUE(CheckLastStatData(r));
        // Exact comparison is right because a position that is kept must come back untouched. The
        // rows with a NaN expect the default, so no NaN is ever compared with itself, which would
        // fail.
        EXPECT_EQ(r.WindowLeft, c.Recentred ? DefaultWindowLeft() : c.Left);
        EXPECT_EQ(r.WindowTop, c.Recentred ? DefaultWindowTop() : c.Top);
    }
}

TEST_F(LastStatCheckTest, ScanPositionsFromTheSelections) {
    EXPECT_EQ(Record.ScanPos.MemScanPage, 0); // the empty bank
    EXPECT_EQ(Record.ScanPos.PrgScanBand, 1);
    EXPECT_EQ(Record.ScanPos.PrgScanFreq, 25'000'000);
    EXPECT_EQ(Record.ScanPos.ServScanService, 1);

    // No page selected, page 6 the first with a receivable channel: page 6 is selected and used.
    Record.Pages[3].Channels[2].Freq = 830'000'000; // blocked while TestMode is off
    Record.Pages[6].Channels[9].Freq = 162'550'000;
    Record.Pages[8].Channels[1].Freq = 162'550'000;
    Record.PageSelected[2] = 1; // a page without channels loses its selection
    InitMemScanPosition(Record, TestMode);
    EXPECT_EQ(Record.ScanPos.MemScanPage, 6);
    EXPECT_EQ(Record.PageSelected[6], 1);
    EXPECT_EQ(Record.PageSelected[2], 0);
    Record.PageSelected[8] = 1;
    Record.PageSelected[6] = 0;
    Record.ScanPos.MemScanChannel = 17;
    Record.ScanPos.MemScanDown = 1;
    InitMemScanPosition(Record, TestMode);
    EXPECT_EQ(Record.ScanPos.MemScanPage, 8);
    EXPECT_EQ(Record.ScanPos.MemScanChannel, 1);
    EXPECT_EQ(Record.ScanPos.MemScanDown, 0);

    // A band with an edge in a blocked range loses its selection; one only spanning it stays.
    Record.Bands[1].Upper = 830'000'000;
    Record.Bands[2] = {1'000'000'000, 806'000'000, 2, 0, QStringLiteral("reversed")};
    InitPrgScanPosition(Record, TestMode);
    EXPECT_EQ(Record.BandSelected[1], 0);
    EXPECT_EQ(Record.ScanPos.PrgScanBand, 2);
    EXPECT_EQ(Record.ScanPos.PrgScanFreq, 806'000'000); // the smaller edge
    TestMode = true;
    Record.BandSelected = {};
    Record.BandSelected[1] = 1;
    InitPrgScanPosition(Record, TestMode);
    EXPECT_EQ(Record.ScanPos.PrgScanBand, 1);

    Record.ServiceSelected = {};
    Record.ServiceSelected[4] = 1;
    Record.ScanPos.ServScanIndicator = 5;
    InitServScanPosition(Record);
    EXPECT_EQ(Record.ScanPos.ServScanService, 4);
    EXPECT_EQ(Record.ScanPos.ServScanIndicator, 0);
    TestMode = false;
}

} // namespace
