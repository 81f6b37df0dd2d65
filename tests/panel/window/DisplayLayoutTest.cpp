// The display layout per mode: the visibility table on the window, the received frequency, the
// band indicator, the pause icon and the background picture.
#include "link/TextHelpers.h"
#include "tests/panel/PanelFixture.h"

#include "link/FreqRules.h"
#include "panel/rules/DisplayTable.h"
#include "panel/rules/ListRows.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/PanelModes.h"
#include "panel/window/frmMainPicture.h"
#include "panel/window/frmPicture.h"

#include <QAction>
#include <vector>

namespace {

// Expected visibility, one character per mode 1 to 13 ('1' shown, '0' hidden, '-' left as it
// was), in three situations: (a) with data, nothing known, skipped or delayed; (b) no data, and
// the shown frequency known, skipped and delayed; (c) with data, known, skipped and delayed.
struct VisCase {
    // Its numeric value is also the index of the item in the result of DisplayVisibility.
    DispItem item;
    const char* a;
    const char* b;
    const char* c;
};
// The table serves two tests: all three columns are checked against the rule function, and column
// a again against the controls of a real window. A new item needs three strings of 13 characters
// here and a case in ItemControl.
const VisCase VisTable[] = {
    {DispItem::ModeTitle, "0011111111111", "0011111111111", "0011111111111"},
    {DispItem::Scanning, "0010101010000", "0000001000000", "0010101010000"},
    {DispItem::RcvFreq, "0001010101111", "0011110111111", "0001010101111"},
    {DispItem::RcvMHz, "0001010101111", "0001010101100", "0001010101111"},
    {DispItem::RcvMode, "0001111101111", "0001011101100", "0001111101111"},
    {DispItem::StepFreq, "000011000-100", "000001000-100", "000011000-100"},
    {DispItem::Preset, "0001000000010", "0001000001000", "0001000001011"},
    {DispItem::FreqTitle, "0001000000010", "0001000000000", "0001000000010"},
    {DispItem::BandLimits, "0000111100000", "0000011100000", "0000111100000"},
    {DispItem::SkipMark, "0000000000000", "0000000000100", "0000000000111"},
    {DispItem::DelayMark, "0000000000000", "0001111111000", "0001111111010"},
    {DispItem::NumberTitle, "0011111100010", "0011111100010", "0011111100010"},
    {DispItem::PauseIcon, "0011111111000", "0011111111000", "0011111111000"},
};

TEST(DisplayTable, VisibilityOfEveryItemInEveryMode) {
    // One set of facts per column a, b and c, in that order. The first field is the missing data,
    // which alone separates b from c.
    const DispFacts facts[3] = {
        {false, false, false, false}, {true, true, true, true}, {false, true, true, true}};
    for (const VisCase& c : VisTable) {
        const char* expected[3] = {c.a, c.b, c.c};
        for (int s = 0; s < 3; ++s)
            for (int mode = 1; mode <= 13; ++mode) {
                SCOPED_TRACE(testing::Message() << "item " << static_cast<int>(c.item)
                                                << " situation " << s << " mode " << mode);
                // Modes count from 1 and the strings from 0, hence the mode - 1 below.
                const Vis v = DisplayVisibility(mode, facts[s])[static_cast<int>(c.item)];
                const char want = expected[s][mode - 1];
                // A '-' expects Keep, which leaves the control as the mode before had it: the step
                // frequency in mode 10 is neither shown nor hidden.
                EXPECT_EQ(v, want == '1' ? Vis::On : want == '0' ? Vis::Off : Vis::Keep);
            }
    }
}

// Runs the layout code on the fixture's window. The tests set the shared state first, such as
// LastStat, RcvFreq and NoData, and then enter a mode, because the layout is worked out from that
// state on entry; a later change needs another entry or a direct call.
class DisplayLayout : public PanelFixture {
protected:
    // Returns the visible list rows in ascending order. Number and title of a row must be shown or
    // hidden together, and as the check sits in the helper, each test that asks for the rows makes
    // it too.
    std::vector<int> ShownRows() {
        std::vector<int> rows;
        for (int i = 1; i <= 20; ++i) {
            EXPECT_EQ(Shown(f->CsscNo[i]), Shown(f->ClblTitle[i])) << "row " << i;
            if (Shown(f->CsscNo[i])) rows.push_back(i);
        }
        return rows;
    }
    // Finds the control that stands for an item in the table. The band limits are judged by the
    // indicator mark.
    QWidget* ItemControl(DispItem item) {
        switch (item) {
        case DispItem::ModeTitle:
            return f->CimgModeTitle;
        case DispItem::Scanning:
            return f->CpicScanning;
        case DispItem::RcvFreq:
            return f->ClblRcvFreq;
        case DispItem::RcvMHz:
            return f->ClblRcvMHz;
        case DispItem::RcvMode:
            return f->ClblRcvMode;
        case DispItem::StepFreq:
            return f->ClblStepFreq;
        case DispItem::Preset:
            return f->ClblPreset;
        case DispItem::FreqTitle:
            return f->ClblFreqTitle;
        case DispItem::BandLimits:
            return f->CimgIndicater;
        case DispItem::SkipMark:
            return f->CimgSkip;
        case DispItem::DelayMark:
            return f->CimgDelay;
        case DispItem::NumberTitle:
            return f->CimgNumberTitle;
        case DispItem::PauseIcon:
            return f->CimgPauseIcon;
        }
        // Reached only by an item without a case above, so an item added to VisTable has to get
        // its case first.
        return nullptr;
    }
};

TEST_F(DisplayLayout, WindowFollowsTheTableAndListsByMode) {
    // Pages 1 and 3 get one channel each, so the memory scan modes have to list exactly these two.
    // Page 3 is also the tuned page, the only row expected in memory tune.
    SetChannel(1, 1, 154.415, ModeNFM, 0, QStringLiteral("Dispatch"));
    SetChannel(3, 1, 118.1, ModeAM, 0, QStringLiteral("Tower"));
    LastStat.TunePage = 3;
    LastStat.TuneChannel = 1;
    // Column a requires that nothing is delayed, so the delays of the three scans are off, like
    // those of the two channels.
    LastStat.PrgScanDelay = LastStat.ServScanDelay = LastStat.IntelScanDelay = 0;
    RcvFreq = 151e6; // not an intelligent-memory entry, not skipped
    const std::vector<int> pages = {1, 3};
    std::vector<int> bands, services;
    for (int i = 1; i <= 20; ++i)
        bands.push_back(i);
    for (int i = 1; i <= 9; ++i)
        services.push_back(i);
    const std::vector<int> none, tuned = {3};
    // Indexed by mode, with slot 0 unused. Memory scans list pages, program scans the 20 bands and
    // service scans the 9 services, each for run and pause; mode 12 lists the tuned page and the
    // others nothing.
    const std::vector<int>* lists[14] = {nullptr, &none,  &none,     &pages,    &pages,
                                         &bands,  &bands, &services, &services, &none,
                                         &none,   &none,  &tuned,    &none};
    for (int mode = 1; mode <= 13; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        // All the modes are entered in the same window one after another, so something left
        // visible by the mode before shows up as a failure.
        Enter(static_cast<PanelMode>(mode));
        for (const VisCase& c : VisTable) {
            // A kept item has no fixed state here, since it depends on the mode entered before.
            if (c.a[mode - 1] != '-') {
                EXPECT_EQ(Shown(ItemControl(c.item)), c.a[mode - 1] == '1')
                    << static_cast<int>(c.item);
            }
        }
        EXPECT_EQ(ShownRows(), *lists[mode]);
        EXPECT_FALSE(Shown(f->ClblPriority)); // watch off
        // Row 1 stands for the tab stops: they are switched off only in the no-scanner mode.
        const bool tabStops = mode != ModeNoScanner;
        EXPECT_EQ(f->CsscNo[1]->focusPolicy() != Qt::NoFocus, tabStops);
    }
}

TEST_F(DisplayLayout, ModeTitlePictureAndPresetPlace) {
    for (int mode = 3; mode <= 13; ++mode) {
        Enter(static_cast<PanelMode>(mode));
        // The title pictures are numbered from 1 and mode 3 is the first with a title, so mode 13
        // uses picture 11. Comparing cache keys shows that the control holds that very pixmap,
        // without comparing pixels.
        EXPECT_EQ(f->CimgModeTitle->PictureKey(), f->Picture().CimlModeTitles(mode - 2).cacheKey())
            << mode;
    }
    Enter(ModeMemoryTune);
    EXPECT_EQ(f->ClblPreset->Caption(), QStringLiteral("PRESET"));
    EXPECT_EQ(f->ClblPresetNo->x(), 214);
    // The two preset labels are placed relative to the step frequency, one pixel below it and one
    // above, so moving that label moves them too.
    EXPECT_EQ(f->ClblPreset->y(), f->ClblStepFreq->y() + 1);
    EXPECT_EQ(f->ClblPresetNo->y(), f->ClblStepFreq->y() - 1);
}

TEST_F(DisplayLayout, DispRcvFreqPutsMHzSevenPixelsBehind) {
    // The frequencies differ in their number of digits, so the unit has to be placed again after
    // each caption.
    for (double hz : {25e6, 146.52e6, 1300e6}) {
        DispRcvFreq(*f, hz, ModeWFM);
        EXPECT_EQ(f->ClblRcvFreq->Caption(), FormatMHz(hz));
        // The position comes from the width of the label after the new text is set; a width read
        // before that would leave the unit at the place for the old text.
        EXPECT_EQ(f->ClblRcvMHz->x(), f->ClblRcvFreq->x() + f->ClblRcvFreq->width() + 7);
        EXPECT_EQ(f->ClblRcvMHz->y(), 105);
        EXPECT_EQ(f->ClblRcvMode->Caption(), QStringLiteral("WFM"));
    }
    EXPECT_LT(f->ClblRcvFreq->sizeHint().width(),
              f->ClblRcvMHz->x()); // a real width, not a fixed box
}

// Follows column b: the frequency field stays visible without data, while the unit, mode and
// scanning picture go. In this state the field holds a message and not a frequency, so a unit
// beside it would be wrong.
TEST_F(DisplayLayout, MemoryScanWithoutData) {
    NoData = true;
    Enter(ModeMemScanRun);
    f->ClblRcvFreq->SetCaption(QStringLiteral("NO DATA"));
    EXPECT_FALSE(Shown(f->CpicScanning));
    EXPECT_TRUE(Shown(f->ClblRcvFreq));
    EXPECT_FALSE(Shown(f->ClblRcvMHz));
    EXPECT_FALSE(Shown(f->ClblRcvMode));
    EXPECT_TRUE(Shown(f->CimgNumberTitle));
}

TEST_F(DisplayLayout, MemoryTuneShowsOnlyTheTunedPage) {
    for (int p : {1, 2, 5})
        SetChannel(p, 1, 150.0 + p, ModeNFM, 0, QStringLiteral("Ch"));
    // The scan stands on page 1 and the tuned page 5 is not selected, so the single row can come
    // only from TunePage, not from the scan position or the selections.
    LastStat.ScanPos.MemScanPage = 1;
    LastStat.TunePage = 5;
    LastStat.TuneChannel = 1;
    LastStat.PageSelected[5] = 0;
    LastStat.Pattern = 3;
    Enter(ModeMemoryTune);
    EXPECT_EQ(ShownRows(), std::vector<int>{5});
    // The row only shows where the tuned channel is, so its number button is disabled. Entering
    // the memory scan has to enable it again, which is why all ten buttons are checked below.
    EXPECT_FALSE(f->CsscNo[5]->isEnabled());
    EXPECT_FALSE(f->ClblTitle[5]->IsOpaque());
    EXPECT_EQ(f->CsscNo[5]->ForeColor(), QColor(0, 0, 0));    // NoSelected of pattern 3
    EXPECT_EQ(f->ClblTitle[5]->ForeColor(), QColor(0, 0, 0)); // TitleSelected
    EXPECT_EQ(f->ClblTitle[5]->Caption(), PanelTitleText(QStringLiteral("  Page5               ")));

    Enter(ModeMemScanRun);
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(f->CsscNo[i]->isEnabled()) << i;
    EXPECT_EQ(ShownRows(), (std::vector<int>{1, 2, 5}));

    // Without data there is no tuned page to show, even though TunePage still holds 5.
    NoData = true;
    Enter(ModeMemoryTune);
    EXPECT_TRUE(ShownRows().empty());
}

TEST_F(DisplayLayout, SkipAndDelayMarksInTheTuneModes) {
    // The same 146.52 MHz is put on the skip list, in the tuned channel with its delay on, and in
    // the intelligent memory. Both marks are thus possible, and the mode decides which of them
    // appear.
    LastStat.SkipList[1] = SkipFrequency{146.52e6, ModeNFM};
    SetChannel(1, 2, 146.52, ModeNFM, 1, QStringLiteral("Simplex"));
    LastStat.TunePage = 1;
    LastStat.TuneChannel = 2;
    IntelMemCache.Freq[1] = 146.52e6;
    RcvFreq = 146.52e6;

    Enter(ModeDirectTune);
    EXPECT_TRUE(Shown(f->CimgSkip));
    // Direct tune shows the skip mark but not the delay, although a memory channel on this
    // frequency has one.
    EXPECT_FALSE(Shown(f->CimgDelay));
    Enter(ModeMemoryTune);
    EXPECT_TRUE(Shown(f->CimgSkip));
    EXPECT_TRUE(Shown(f->CimgDelay));

    // All the facts stay as they are; the missing data alone must hide both marks and the preset
    // label.
    NoData = true;
    for (PanelMode m : {ModeMemoryTune, ModeIntelMemTune}) {
        Enter(m);
        EXPECT_FALSE(Shown(f->CimgSkip)) << m;
        EXPECT_FALSE(Shown(f->CimgDelay)) << m;
        EXPECT_FALSE(Shown(f->ClblPreset)) << m;
    }
}

TEST_F(DisplayLayout, PatternWaitsInNoScannerUntilAModeIsEntered) {
    Enter(ModeNoScanner);
    // Pictures 1 to 4 belong to the patterns, 5 to the no-scanner mode and 6 to power off.
    EXPECT_EQ(f->Surface->Picture().cacheKey(), f->MainPicture().CimlMainPicture(5).cacheKey());
    LastStat.Pattern = 3;
    // Changing the pattern and drawing again has no visible effect while the no-scanner picture is
    // up.
    DispMainPicture(*f);
    EXPECT_EQ(f->Surface->Picture().cacheKey(), f->MainPicture().CimlMainPicture(5).cacheKey());
    // 0 means that no pattern picture is on the window. Power off does not use the pattern either,
    // so the new one first appears on entering direct tune, and LastPattern becomes 3 only then.
    EXPECT_EQ(f->LastPattern, 0);
    Enter(ModePowerOff);
    EXPECT_EQ(f->Surface->Picture().cacheKey(), f->MainPicture().CimlMainPicture(6).cacheKey());
    Enter(ModeDirectTune);
    EXPECT_EQ(f->Surface->Picture().cacheKey(), f->MainPicture().CimlMainPicture(3).cacheKey());
    EXPECT_EQ(f->LastPattern, 3);
    EXPECT_TRUE(f->isVisible());
}

// Takes the entry into a mode in separate steps. Setting the mode and laying out the controls must
// not show the window; drawing the main picture does, so the user does not see a window without
// its background.
TEST_F(DisplayLayout, WindowStaysHiddenUntilTheFirstMainPicture) {
    SetPanelMode(ModeDirectTune);
    InitControlsByMode(*f);
    EXPECT_FALSE(f->isVisible());
    DispMainPicture(*f);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(DisplayLayout, MoveIndicator) {
    Enter(ModePrgScanRun);
    const int y = f->CimgIndicater->y();
    // Ends on 0 so that the repeated call below asks for the position already shown.
    for (int pos : {3, 9, 0}) {
        MoveIndicator(*f, pos);
        // Each position is 12 pixels wide starting at 180, so position 3 is at 216 and position 9
        // at 288. Only x may change.
        EXPECT_EQ(f->CimgIndicater->x(), 180 + 12 * pos);
        EXPECT_EQ(f->CimgIndicater->y(), y);
    }
    // The position already shown moves nothing, even when the mark was moved by other means.
    f->CimgIndicater->move(200, y);
    MoveIndicator(*f, 0);
    EXPECT_EQ(f->CimgIndicater->x(), 200);
}

TEST_F(DisplayLayout, PauseIconFollowsPauseTimeAndPattern) {
    // Each pattern has two pause pictures, one for either pause setting, which makes eight
    // combinations. The mode is entered again for each, as the picture is chosen on entry.
    for (I2 pattern = 1; pattern <= 4; ++pattern)
        for (I2 pause : {I2(0), I2(1)}) {
            LastStat.Pattern = pattern;
            LastStat.PauseTime = pause;
            Enter(ModeServScanRun);
            const QPixmap& want = pause ? f->Picture().CimgPauseIcon5Sec(pattern)
                                        : f->Picture().CimgPauseIconUss(pattern);
            EXPECT_EQ(f->CimgPauseIcon->PictureKey(), want.cacheKey());
            EXPECT_TRUE(Shown(f->CimgPauseIcon));
        }
    Enter(ModeDirectTune);
    EXPECT_FALSE(Shown(f->CimgPauseIcon));
}

TEST_F(DisplayLayout, PriorityWatchLineAndColours) {
    // The priority channel is channel 30 of page 10. Its delay is switched on for the delay mark
    // checked further down.
    SetChannel(10, 30, 162.55, ModeNFM, 1, QString());
    LastStat.PriorityOn = 1;
    LastStat.Pattern = 1;
    Enter(ModeDirectTune);
    EXPECT_TRUE(Shown(f->ClblPriority) && Shown(f->ClblPriorityFreq) && Shown(f->ClblPriorityMHz) &&
                Shown(f->ClblPriorityMode));
    EXPECT_EQ(f->ClblPriorityFreq->Caption(), QStringLiteral("162.5500"));
    EXPECT_EQ(f->ClblPriorityMHz->x(), f->ClblPriorityFreq->x() + f->ClblPriorityFreq->width() + 7);
    // The two colours change places: the priority line is dim and the received one bright until
    // the priority channel is on display, and then the reverse.
    const QColor dim = ColorFromRef(0xA5170C), bright(255, 255, 255);
    EXPECT_EQ(f->ClblPriorityFreq->ForeColor(), dim);
    EXPECT_EQ(f->ClblRcvFreq->ForeColor(), bright);

    // The mode stays the same and is entered again only to have the colours worked out from the
    // new flag.
    PriorityDisplay = true;
    Enter(ModeDirectTune);
    EXPECT_EQ(f->ClblPriorityFreq->ForeColor(), bright);
    EXPECT_EQ(f->ClblRcvFreq->ForeColor(), dim);
    EXPECT_EQ(f->ClblFreqTitle->ForeColor(), dim);
    // Direct tune shows no delay mark of its own, so this one can come only from the priority
    // channel.
    EXPECT_TRUE(Shown(f->CimgDelay)); // the priority channel's delay

    Enter(ModeNoScanner);
    // The watch is still on in the record; the mode alone hides the line.
    EXPECT_FALSE(Shown(f->ClblPriority));
}

} // namespace
