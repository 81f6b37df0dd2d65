// Display patterns: the colour table, applying a pattern, the list fills and their colours, and
// the pictures of the scan-kind buttons.
#include "link/TextHelpers.h"
#include "tests/panel/PanelFixture.h"

#include "link/Session.h"
#include "panel/rules/ListRows.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/Patterns.h"
#include "panel/window/frmMainPicture.h"
#include "panel/window/frmPicture.h"

namespace {

namespace pp = panelpictures;

// The 28 slots of the four patterns as the colour table lists them.
const std::uint32_t Expected[28][4] = {
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, {0xA5170C, 0x000084, 0x2139A5, 0x666D00}, // 1, 2
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, {0xA5170C, 0x000084, 0x2139A5, 0x666D00}, // 3, 4
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, {0xA5170C, 0x000084, 0x2139A5, 0x666D00}, // 5, 6
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, {0xA5170C, 0x000084, 0x2139A5, 0x666D00}, // 7, 8
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, {0xA5170C, 0x000084, 0x2139A5, 0x666D00}, // 9, 10
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, {0xA5170C, 0x000084, 0x2139A5, 0x666D00}, // 11, 12
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, {0xA5170C, 0x000084, 0x2139A5, 0x666D00}, // 13, 14
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, // 15 PriorityTitle
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, // 16 PriorityReceiving
    {0xA5170C, 0x000084, 0x2139A5, 0x666D00}, // 17 PriorityWatching
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, // 18
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, // 19
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, // 20
    {0xFFFFFF, 0xFFFFFF, 0x0894FF, 0xF7FF8C}, // 21
    {0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000}, // 22 NoSelected
    {0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000}, // 23 NoCurrent
    {0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF}, // 24 NoUnselected
    {0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000}, // 25 TitleSelected
    {0x000000, 0x000000, 0x000000, 0x000000}, // 26 TitleCurrent
    {0xFFFFA5, 0xB5B5FF, 0x0894FF, 0xF7FF8C}, // 27 TitleCurrentBack
    {0xA5170C, 0x000084, 0xBDBDBD, 0xBDBDBD}, // 28 TitleUnselected
};

// Slots and patterns are counted from 1 in ColorPatterns, while Expected is counted from 0, hence
// the two subtractions: slot 27 of pattern 3 is read from Expected[26][2], 0x0894FF. The trace
// carries slot and pattern, because two unequal colours alone don't tell which entry is off.
TEST(ColorPatterns, TheTwentyEightColoursOfEachPattern) {
    for (int slot = 1; slot <= 28; ++slot)
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " pattern " << p);
            EXPECT_EQ(ColorPatterns[p][slot], Expected[slot - 1][p - 1]);
        }
    // Colour references are 0x00BBGGRR.
    EXPECT_EQ(ColorFromRef(0x0894FF), QColor(255, 148, 8));
    // The low byte is red, 0x00, then green, 0x6D = 109, then blue, 0x66 = 102. Read in the usual
    // RGB order the same number would give red 102 and blue 0.
    EXPECT_EQ(ColorFromRef(0x666D00), QColor(0, 109, 102));
}

// Works on a record where pages 1, 3 and 4 hold a channel and page 2 holds none, so the page list
// has a gap in the middle. Tests write LastStat first and then call Enter, which fills the window
// from it.
class Patterns : public PanelFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, so nothing it prepares can overwrite the channels stored
        // below.
        PanelFixture::SetUp();
        // Channel 5 of these pages gets 151, 153 and 154 MHz.
        for (int p : {1, 3, 4})
            SetChannel(p, 5, 150.0 + p, ModeNFM, 0, QStringLiteral("Ch"));
    }
    static QColor C(std::uint32_t ref) { return ColorFromRef(ref); }
};

TEST_F(Patterns, PageListInPatternThree) {
    LastStat.Pattern = 3;
    LastStat.PageSelected[1] = 1;
    LastStat.PageSelected[3] = 0;
    // Page 4 is both selected and current, so the checks on its row also show that the current
    // look wins over the selected one.
    LastStat.PageSelected[4] = 1;
    LastStat.ScanPos.MemScanPage = 4;
    LastStat.Pages[1].Title = QStringLiteral("A&B");
    Enter(ModeMemScanRun);

    // Row i is page i; page 2 has no receivable channel and no row.
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(Shown(f->CsscNo[i]), i == 1 || i == 3 || i == 4) << i;
    EXPECT_EQ(f->CsscNo[3]->text(), QStringLiteral("3"));

    // Selected: black number and title; not selected: white number, grey title; both transparent.
    EXPECT_EQ(f->CsscNo[1]->ForeColor(), C(0x000000));
    EXPECT_EQ(f->ClblTitle[1]->ForeColor(), C(0x000000));
    EXPECT_FALSE(f->ClblTitle[1]->IsOpaque());
    EXPECT_EQ(f->CsscNo[3]->ForeColor(), C(0xFFFFFF));
    EXPECT_EQ(f->ClblTitle[3]->ForeColor(), C(0xBDBDBD));
    EXPECT_FALSE(f->ClblTitle[3]->IsOpaque());
    // Current: black on orange, opaque.
    EXPECT_EQ(f->CsscNo[4]->ForeColor(), C(0x000000));
    EXPECT_EQ(f->ClblTitle[4]->ForeColor(), C(0x000000));
    EXPECT_TRUE(f->ClblTitle[4]->IsOpaque());
    EXPECT_EQ(f->ClblTitle[4]->BackColor(), QColor(255, 148, 8));

    // Two blanks before the full 20-character title as stored, "&" single, no blank trimmed.
    EXPECT_EQ(f->ClblTitle[1]->Caption(),
              QStringLiteral("  A&B                 ").replace(QLatin1Char(' '), QChar(0xA0)));
}

TEST_F(Patterns, ABlockedChannelDoesNotMakeAPageReceivable) {
    // This stores a channel on the page that has none, so row 2 stays hidden only because 830 MHz
    // does not count as receivable.
    SetChannel(2, 1, 830.0, ModeNFM, 0, QStringLiteral("Cellular"));
    Enter(ModeMemScanRun);
    EXPECT_FALSE(Shown(f->CsscNo[2]));
    // The flag changes no row by itself; the list has to be filled again before the same stored
    // channel brings up row 2.
    TestMode = true;
    DispPageTitles(*f);
    EXPECT_TRUE(Shown(f->CsscNo[2]));
}

TEST_F(Patterns, BandAndServiceLists) {
    LastStat.Pattern = 1;
    LastStat.ScanPos.PrgScanBand = 20;
    // Three looks stand side by side here: band 20 is current, band 7 selected and band 8 neither.
    // In pattern 1 that gives the 0xFFFFA5 background, a white number and a 0xA5170C title.
    LastStat.BandSelected[7] = 1;
    Enter(ModePrgScanPause);
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(Shown(f->CsscNo[i])) << i;
    EXPECT_EQ(f->ClblTitle[18]->Caption(), PanelTitleText(QStringLiteral("  Amateur_band1       ")));
    EXPECT_TRUE(f->ClblTitle[20]->IsOpaque());
    EXPECT_EQ(f->ClblTitle[20]->BackColor(), C(0xFFFFA5));
    EXPECT_EQ(f->CsscNo[7]->ForeColor(), C(0xFFFFFF));
    EXPECT_EQ(f->ClblTitle[8]->ForeColor(), C(0xA5170C));

    // The mode changes from a list of twenty bands to one of nine services without a new window,
    // so rows 10 to 20 have to be hidden again.
    LastStat.ScanPos.ServScanService = 2;
    Enter(ModeServScanRun);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(Shown(f->CsscNo[i]), i <= 9) << i;
    EXPECT_EQ(f->ClblTitle[3]->Caption(), PanelTitleText(QStringLiteral("  Fire and Emergency")));
    EXPECT_TRUE(f->ClblTitle[2]->IsOpaque());
    // Row 20 was the opaque current band a moment ago. An opaque label left over there does no
    // harm as long as it is hidden, so only the two together fail.
    EXPECT_FALSE(f->ClblTitle[20]->IsOpaque() && Shown(f->ClblTitle[20]));
}

TEST_F(Patterns, PatternChangeAppliesPicturesAndColours) {
    LastStat.Pattern = 1;
    Enter(ModePrgScanRun);
    // Only the record changes here and the mode is not entered again, so DispMainPicture has to
    // notice by itself that the pattern differs from the one applied.
    LastStat.Pattern = 4;
    DispMainPicture(*f);
    // Equal cache keys mean that both pixmaps share the same data, not merely that they look
    // alike. The window must therefore show the very pixmap the picture store hands out for
    // pattern 4.
    EXPECT_EQ(f->Surface->Picture().cacheKey(), f->MainPicture().CimlMainPicture(4).cacheKey());
    frmPicture& pics = f->Picture();
    EXPECT_EQ(f->CimgIndicaterFrame->PictureKey(), pics.CimgIndicaterFrame(4).cacheKey());
    EXPECT_EQ(f->CimgIndicater->PictureKey(), pics.CimgIndicater(4).cacheKey());
    EXPECT_EQ(f->CimgSkip->PictureKey(), pics.CimgSkip(4).cacheKey());
    EXPECT_EQ(f->CimgDelay->PictureKey(), pics.CimgDelay(4).cacheKey());
    EXPECT_EQ(f->CimgNumberTitle->PictureKey(), pics.CimgNumberTitle(4).cacheKey());
    EXPECT_EQ(f->CimgNumberTitle->height(), 9);
    EXPECT_EQ(f->CimgPauseIcon->PictureKey(), pics.CimgPauseIconUss(4).cacheKey());
    const QColor aqua = C(0xF7FF8C);
    for (PanelLabel* l : {f->ClblRcvFreq, f->ClblStepFreq, f->ClblFreqTitle, f->ClblLowerFreq,
                          f->ClblUpperFreq, f->ClblIndiMHz[0], f->ClblIndiMHz[1], f->ClblPriority})
        EXPECT_EQ(l->ForeColor(), aqua) << l->objectName().toStdString();
    // The priority mode text takes the watching colour, slot 17, while the title ClblPriority
    // beside it takes the bright one.
    EXPECT_EQ(f->ClblPriorityMode->ForeColor(), C(0x666D00));
    EXPECT_EQ(f->ClblTitle[1]->BackColor(), aqua); // the list recoloured: band 1 is current
}

TEST_F(Patterns, AnimationFrameKeptAcrossAPatternChange) {
    LastStat.Pattern = 1;
    Enter(ModeMemScanRun);
    // A frame in the middle of the run, so that starting the animation over with the new pattern
    // would show up both in the picture and in the counter.
    ScanAnimFrame = 7;
    LastStat.Pattern = 2;
    DispMainPicture(*f);
    EXPECT_EQ(f->CpicScanning->PictureKey(), f->Picture().CimlScanning(2, 7).cacheKey());
    EXPECT_EQ(ScanAnimFrame, 7);
}

TEST_F(Patterns, UnchangedPatternRedrawsNothing) {
    LastStat.Pattern = 2;
    Enter(ModeDirectTune);
    // This colour, 0x030201 as a reference, is in no pattern. If DispMainPicture applied pattern 2
    // a second time, the marker would be overwritten.
    f->ClblRcvFreq->SetForeColor(QColor(1, 2, 3));
    DispMainPicture(*f);
    EXPECT_EQ(f->ClblRcvFreq->ForeColor(), QColor(1, 2, 3));
}

TEST_F(Patterns, PriorityDisplayDimsTheReceiveLabelsAndDisablesTheScanKinds) {
    SetChannel(10, 30, 162.55, ModeNFM, 0, QString());
    LastStat.PriorityOn = 1;
    LastStat.Pattern = 3;
    LastStat.ScanKind = ModeServScanRun;
    Enter(ModeDirectTune);
    // Checked before the priority display starts: the last scan kind is highlighted, so the
    // Disabled pictures further down are a real change.
    EXPECT_EQ(f->CsscServScan->Picture().cacheKey(),
              f->Picture().ScanKind(pp::ScanKind::ServScan, pp::ScanLook::Select).cacheKey());
    PriorityDisplay = true;
    // Zero is no pattern number, so it differs from the 3 in the record. Without it the pattern
    // would count as unchanged and the colours would stay as they are.
    f->LastPattern = 0; // apply the pattern again under the priority display
    ModeRefresh(*f);
    for (pp::ScanKind k : {pp::ScanKind::MemScan, pp::ScanKind::ProgScan, pp::ScanKind::ServScan,
                           pp::ScanKind::IntelScan}) {
        // The enum value is used as the index, so the buttons must stand in the order of the
        // ScanKind values.
        ThreeDButton* b[] = {f->CsscMemScan, f->CsscPrgScan, f->CsscServScan, f->CsscIntelScan};
        EXPECT_EQ(b[static_cast<int>(k)]->Picture().cacheKey(),
                  f->Picture().ScanKind(k, pp::ScanLook::Disabled).cacheKey());
    }
    // The roles are turned round under the priority display: the ordinary receive labels take slot
    // 17 of pattern 3, and the priority frequency takes slot 16, the bright 0x0894FF.
    const QColor dim = C(0x2139A5);
    for (PanelLabel* l : {f->ClblRcvFreq, f->ClblRcvMHz, f->ClblRcvMode, f->ClblStepFreq,
                          f->ClblPreset, f->ClblPresetNo, f->ClblFreqTitle})
        EXPECT_EQ(l->ForeColor(), dim) << l->objectName().toStdString();
    EXPECT_EQ(f->ClblPriorityFreq->ForeColor(), C(0x0894FF));
}

TEST_F(Patterns, ScanButtonPicturesFollowTheScanKind) {
    ThreeDButton* b[] = {f->CsscMemScan, f->CsscPrgScan, f->CsscServScan, f->CsscIntelScan};
    auto key = [this](int k, pp::ScanLook look) {
        return f->Picture().ScanKind(static_cast<pp::ScanKind>(k), look).cacheKey();
    };
    // Each pair is the scan kind in the record and the index of the button it highlights; the
    // kinds go up in steps of two, so 7 belongs to button 2.
    const std::pair<I2, int> kinds[] = {{3, 0}, {5, 1}, {7, 2}, {9, 3}};
    for (const auto& [kind, selected] : kinds) {
        LastStat.ScanKind = kind;
        Enter(ModeDirectTune); // the last scan kind also shows in a tune mode
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(b[k]->Picture().cacheKey(),
                      key(k, k == selected ? pp::ScanLook::Select : pp::ScanLook::Normal))
                << "kind " << kind << " button " << k;
    }
    // Another value leaves the pictures; No Scanner and Power Off disable all four.
    LastStat.ScanKind = 11;
    SetScanButtonPictures(*f);
    // This rests on the loop above ending with kind 9, which left button 3 selected.
    EXPECT_EQ(b[3]->Picture().cacheKey(), key(3, pp::ScanLook::Select));
    // The record still holds 11, the value that changes no picture, so it is the mode alone that
    // disables the buttons here.
    for (PanelMode m : {ModeNoScanner, ModePowerOff}) {
        Enter(m);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(b[k]->Picture().cacheKey(), key(k, pp::ScanLook::Disabled)) << m;
    }
}

// In memory tune the list is cut down to the tuned page: page 3 has row 3, and row 1 is hidden
// although page 1 has a channel.
TEST_F(Patterns, MemoryTunePatternChangeRecoloursOnlyTheTunedRow) {
    LastStat.Pattern = 1;
    LastStat.TunePage = 3;
    LastStat.TuneChannel = 5;
    Enter(ModeMemoryTune);
    f->CsscNo[1]->SetForeColor(QColor(1, 2, 3)); // a hidden row must stay as it is
    LastStat.Pattern = 3;
    DispMainPicture(*f);
    EXPECT_EQ(f->CsscNo[3]->ForeColor(), C(0x000000)); // NoSelected of pattern 3
    // Slot 25 is white in pattern 1 and black in pattern 3, so black shows that the title was
    // recoloured and not left over.
    EXPECT_EQ(f->ClblTitle[3]->ForeColor(), C(0x000000));
    EXPECT_EQ(f->CsscNo[1]->ForeColor(), QColor(1, 2, 3));
    EXPECT_FALSE(Shown(f->CsscNo[1]));
}

// RowLook needs no window; it works out a row's colours from the pattern and two flags, so its
// rules can be checked as plain values.
TEST(ListRows, RowLookPerPattern) {
    struct Case {
        int pattern;
        bool current, selected;
        std::uint32_t number, title;
        bool opaque;
        std::uint32_t back;
    };
    // The first case is current but not selected, the fourth is both, and both come out opaque:
    // being current is enough. In pattern 1 the current row takes its number from slot 23, its
    // title from slot 26 and its background from slot 27.
    const Case cases[] = {
        {1, true, false, 0xFFFFFF, 0x000000, true, 0xFFFFA5},
        {2, false, true, 0xFFFFFF, 0xFFFFFF, false, 0},
        {2, false, false, 0x000000, 0x000084, false, 0},
        {4, true, true, 0x000000, 0x000000, true, 0xF7FF8C},
        {4, false, false, 0xFFFFFF, 0xBDBDBD, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " current " << c.current);
        const ListRow r = RowLook(c.pattern, c.current, c.selected);
        EXPECT_EQ(r.numberColor, c.number);
        EXPECT_EQ(r.titleColor, c.title);
        EXPECT_EQ(r.opaque, c.opaque);
        // A transparent row draws no background, so the 0 in those cases is a filler and is not
        // compared.
        if (c.opaque) {
            EXPECT_EQ(r.backColor, c.back);
        }
    }
}

} // namespace
