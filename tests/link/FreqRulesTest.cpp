// Frequency rules: blocked ranges, receivability, list searches, the band plan, default steps,
// text forms and mode tests.
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/Tables.h"

#include <gtest/gtest.h>

namespace {

// The rules read tables and state shared by the whole program, so these are set up before each
// test and the state is reset after it as well. Bands is a const copy for the lookups that take a
// plan as an argument; a test that wants another plan changes its own copy.
class FreqRulesTest : public ::testing::Test {
protected:
    // The member Bands is filled while the fixture is constructed, which is before this function
    // runs.
    void SetUp() override {
        InitBandData();
        ResetSharedState();
    }
    void TearDown() override { ResetSharedState(); }
    const BandTable Bands = DefaultBandTable();
};

TEST_F(FreqRulesTest, BlockedRangesIncludeTheirBounds) {
    struct Case {
        double Freq;
        bool Blocked;
    };
    // Each bound is tried with its neighbour one hertz outside. The blocked ranges run from 823.98
    // to 849.02 MHz and from 868.98 to 894.02 MHz, and 860 MHz lies in the gap between them.
    const Case cases[] = {
        {823'979'999, false}, {823'980'000, true}, {849'020'000, true},  {849'020'001, false},
        {868'979'999, false}, {868'980'000, true}, {894'020'000, true},  {894'020'001, false},
        {860'000'000, false}, {0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Freq);
        EXPECT_EQ(IsBlockedFreq(c.Freq), c.Blocked);
    }
}

TEST_F(FreqRulesTest, APairIsBlockedOnlyByAnEdge) {
    // 830 MHz lies in the first blocked range; it serves once as the upper and once as the lower
    // edge, so either edge is enough.
    EXPECT_TRUE(IsBlockedFreq(806'000'000, 830'000'000));
    EXPECT_TRUE(IsBlockedFreq(830'000'000, 900'000'000));
    // Enclosing a blocked range without an edge in it is not blocked.
    EXPECT_FALSE(IsBlockedFreq(806'000'000, 1'000'000'000));
}

TEST_F(FreqRulesTest, ReceivabilityFollowsTestModeButNotTheRange) {
    // The second argument is test mode. It lifts the blocked ranges, but 0 stands for an empty
    // entry and stays unreceivable in both modes.
    EXPECT_FALSE(IsReceivableFreq(0, false));
    EXPECT_FALSE(IsReceivableFreq(830'000'000, false));
    EXPECT_TRUE(IsReceivableFreq(20'000'000, false)); // the range is not its business
    EXPECT_TRUE(IsReceivableFreq(830'000'000, true));
    EXPECT_FALSE(IsReceivableFreq(0, true));
}

TEST_F(FreqRulesTest, RangeTests) {
    EXPECT_FALSE(IsFreqInRange(24'999'999));
    EXPECT_TRUE(IsFreqInRange(25'000'000));
    EXPECT_TRUE(IsFreqInRange(1'300'000'000));
    EXPECT_FALSE(IsFreqInRange(1'300'000'001));
    EXPECT_FALSE(IsFreqInRange(0));
    // Only 0 itself is let through in addition to the range; a negative value is still refused.
    EXPECT_TRUE(IsFreqInRangeOrZero(0));
    EXPECT_FALSE(IsFreqInRangeOrZero(-1));

    struct Case {
        const char* Text;
        bool InRange;
    };
    // The text is in MHz and is judged as whole hertz: 24.9999994 becomes 24,999,999 and is out,
    // 24.9999996 becomes 25,000,000 and is in. Surrounding blanks are ignored, and an empty text
    // is simply out of range.
    const Case texts[] = {{"", false},           {"25", true},         {"24.9999994", false},
                          {"24.9999996", true},  {"1300.0000", true},  {"1300.000001", false},
                          {" 162.55 ", true},    {"0", false}};
    for (const Case& c : texts) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(IsFreqTextInRange(QString::fromLatin1(c.Text)), c.InRange);
    }
}

TEST_F(FreqRulesTest, PageAndIntelMemTestsSkipBlockedAndEmptyEntries) {
    std::array<MemoryPage, MemoryPageCount + 1> pages;
    EXPECT_TRUE(AreAllPagesEmpty(pages, true));
    // 830 MHz is blocked, so a page holding nothing else counts as empty unless test mode is on.
    pages[7].Channels[30].Freq = 830'000'000;
    EXPECT_FALSE(IsPageReceivable(pages[7], false));
    EXPECT_TRUE(IsPageReceivable(pages[7], true));
    EXPECT_TRUE(AreAllPagesEmpty(pages, false));
    EXPECT_FALSE(AreAllPagesEmpty(pages, true));
    // One receivable channel is enough to make the page, and with it the bank, count as filled.
    pages[7].Channels[1].Freq = 162'550'000;
    EXPECT_TRUE(IsPageReceivable(pages[7], false));
    EXPECT_FALSE(AreAllPagesEmpty(pages, false));
    // Slot [0] is not part of the bank.
    std::array<MemoryPage, MemoryPageCount + 1> onlyZero;
    onlyZero[0].Channels[1].Freq = 162'550'000;
    EXPECT_TRUE(AreAllPagesEmpty(onlyZero, false));

    IntelMemData mem;
    EXPECT_TRUE(IsIntelMemEmpty(mem, true));
    // 849 MHz is still inside the first blocked range, which ends at 849.02 MHz, so it counts in
    // test mode only.
    mem.Freq[10] = 849'000'000;
    EXPECT_TRUE(IsIntelMemEmpty(mem, false));
    EXPECT_FALSE(IsIntelMemEmpty(mem, true));
}

TEST_F(FreqRulesTest, SkipListSearches) {
    SkipListData skips{};
    // Slots count from 1, which leaves 0 free to mean not found, both here and in the search for a
    // free slot.
    EXPECT_EQ(FindSkipFreq(0, skips), 0); // empty entries are not a match for 0
    EXPECT_EQ(FindFreeSkipSlot(skips), 1);
    skips[3].Freq = 162'550'000;
    skips[8].Freq = 162'550'000;
    // With the same frequency in slots 3 and 8, the lower slot is returned.
    EXPECT_EQ(FindSkipFreq(162'550'000, skips), 3);
    EXPECT_TRUE(IsSkipFreq(162'550'000, skips));
    EXPECT_FALSE(IsSkipFreq(162'550'001, skips));
    // Every slot gets a different non-zero frequency, so none is free and the search has to report
    // 0.
    for (int i = 1; i <= SkipListSize; ++i)
        skips[i].Freq = 100'000'000 + i;
    EXPECT_EQ(FindFreeSkipSlot(skips), 0);
    skips[0].Freq = 0; // [0] is never a slot
    EXPECT_EQ(FindFreeSkipSlot(skips), 0);
    // Now slot 100 is the only free one, so the search must pass over all the filled slots before
    // it.
    skips[100].Freq = 0;
    EXPECT_EQ(FindFreeSkipSlot(skips), 100);
}

TEST_F(FreqRulesTest, BandPlanSearch) {
    struct Case {
        double Freq;
        const char* Title;
    };
    // Neighbouring bands share a bound, and the shared value belongs to the upper one: 29 MHz is
    // Band2, one hertz less is Band1. The last band has no neighbour above, so it includes its own
    // upper bound of 1300 MHz.
    const Case cases[] = {
        {25'000'000, "Band1"},      {29'000'000, "Band2"},       {28'999'999, "Band1"},
        {108'000'000, "Band7"},     {999'999'999, "Band16"},     {1'000'000'000, "Band17"},
        {1'300'000'000, "Band17"},  {24'999'999, ""},            {1'300'000'001, ""},
        {0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Freq);
        const ProgramBand band = GetBandInfo(c.Freq, Bands);
        EXPECT_EQ(band.Title, QString::fromLatin1(c.Title));
        // A miss is reported as a row with an empty title and zeros throughout, so callers can use
        // its fields without a separate success flag.
        if (band.Title.isEmpty()) {
            EXPECT_EQ(band.Lower, 0);
            EXPECT_EQ(band.Upper, 0);
            EXPECT_EQ(band.StepIndex, 0);
            EXPECT_EQ(band.Mode, 0);
        }
    }
    // The amateur rows 18 to 20 are not part of the plan.
    EXPECT_EQ(GetBandInfo(145'000'000, Bands).Title, QStringLiteral("Band8"));
}

TEST_F(FreqRulesTest, DefaultStepIndex) {
    struct Case {
        double Freq;
        I2 Mode;
        I2 Step;
    };
    // In NFM and AM the remainder of the frequency by 5,000 Hz tells the cases apart: 162,512,500
    // and 30,002,500 leave 2,500 and get step 2, while 162,550,000 leaves nothing and 120,012,600
    // leaves 2,600, and both get 0. In WFM, 100,100,000 is a multiple of 100 kHz and keeps the 5
    // of its band, but 100,150,000 is not and gets 4.
    const Case cases[] = {
        {162'550'000, ModeNFM, 0}, {162'512'500, ModeNFM, 2}, {100'100'000, ModeWFM, 5},
        {100'150'000, ModeWFM, 4}, {60'000'000, ModeWFM, 4},  // WFM in a band of step 4
        {120'012'500, ModeAM, 2},  {120'005'000, ModeAM, 0},  {120'012'600, ModeAM, 0},
        {0, ModeNFM, 0},           {30'002'500, ModeNFM, 2},  {30'005'000, ModeAM, 0},
        {20'000'000, ModeNFM, 0},  // outside the plan: the empty row, step 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Freq << " mode " << c.Mode);
        EXPECT_EQ(GetDefaultStepIndex(c.Freq, c.Mode, Bands), c.Step);
    }
    // The plan is the table given: Band8 made a 12.5 kHz band gives its multiples step 2.
    BandTable plan = Bands;
    // 145,025,000 is 11,602 times 12,500 but also 29,005 times 5,000. The frequency alone
    // therefore gives step 0, and only the step of the band turns it into 2.
    plan[8].StepIndex = 2;
    EXPECT_EQ(GetDefaultStepIndex(145'025'000, ModeNFM, Bands), 0);
    EXPECT_EQ(GetDefaultStepIndex(145'025'000, ModeNFM, plan), 2);
}

TEST_F(FreqRulesTest, TextForms) {
    // Four decimals resolve 100 Hz, so the 50 Hz of 162,550,050 do not show.
    EXPECT_EQ(FormatMHz(25'000'000), QStringLiteral("25.0000"));
    EXPECT_EQ(FormatMHz(0), QStringLiteral("0.0000"));
    EXPECT_EQ(FormatMHz(162'550'050), QStringLiteral("162.5500"));
    EXPECT_EQ(FormatMHz(1'300'000'000), QStringLiteral("1300.0000"));

    // Eight digits in units of 100 Hz, padded with zeros on the left: 162,550,050 Hz is 1,625,500
    // units and a half, and the half is cut off. 1300 MHz already fills all eight digits.
    EXPECT_EQ(FormatFreq8(162'550'050), QStringLiteral("01625500"));
    EXPECT_EQ(FormatFreq8(1'300'000'000), QStringLiteral("13000000"));
    EXPECT_EQ(FormatFreq8(0), QStringLiteral("00000000"));
    EXPECT_EQ(FormatFreq8(25'000'000), QStringLiteral("00250000"));
    // The whole hertz is rounded before the last two digits are cut: a sum of steps a hair
    // under 145 MHz still goes out as 145 MHz.
    EXPECT_EQ(FormatFreq8(144'999'999.6), QStringLiteral("01450000"));
    // Here the rounding gives 144,999,999, and cutting two digits leaves 1,449,999. Rounding
    // straight to 100 Hz would give 145 MHz instead.
    EXPECT_EQ(FormatFreq8(144'999'999.4), QStringLiteral("01449999"));

    // The text is padded to nine characters so that the decimal points line up in a column: two
    // blanks below 100 MHz, one below 1000 MHz, none from there on.
    EXPECT_EQ(FormatMHzAligned(25'000'000), QStringLiteral("  25.0000"));
    EXPECT_EQ(FormatMHzAligned(99'999'900), QStringLiteral("  99.9999"));
    EXPECT_EQ(FormatMHzAligned(100'000'000), QStringLiteral(" 100.0000"));
    EXPECT_EQ(FormatMHzAligned(1'000'000'000), QStringLiteral("1000.0000"));

    // Decimals appear only when needed, as in 12.5. Zeros before the point must survive, so
    // 6,000,000 Hz reads 6000.
    EXPECT_EQ(FreqToKHzText(12'500), QStringLiteral("12.5"));
    EXPECT_EQ(FreqToKHzText(5'000), QStringLiteral("5"));
    EXPECT_EQ(FreqToKHzText(6'000'000), QStringLiteral("6000"));
    EXPECT_EQ(FreqToKHzText(0), QStringLiteral("0"));
}

TEST_F(FreqRulesTest, PanelModeTests) {
    // Within 3 to 10 the odd numbers are running scans and the even ones their paused forms. The
    // loop goes on to 14 to show that tuning ends at 13 and that nothing matches beyond it.
    for (int mode = 0; mode <= 14; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(IsScanMode(mode), mode >= 3 && mode <= 10);
        EXPECT_EQ(IsScanRunMode(mode), mode >= 3 && mode <= 10 && mode % 2 == 1);
        EXPECT_EQ(IsScanPauseMode(mode), mode >= 3 && mode <= 10 && mode % 2 == 0);
        EXPECT_EQ(IsTuneMode(mode), mode >= 11 && mode <= 13);
    }
    // Mode indexes are 0 to 2, so both neighbours are tried as well.
    EXPECT_FALSE(IsModeIndex(-1));
    EXPECT_TRUE(IsModeIndex(0));
    EXPECT_TRUE(IsModeIndex(2));
    EXPECT_FALSE(IsModeIndex(3));
}

TEST_F(FreqRulesTest, StartUpTables) {
    EXPECT_EQ(StepTable[2], 12'500);
    EXPECT_EQ(StepTable[6], 6'000'000);
    EXPECT_EQ(StepTable[11], 60'000);
    EXPECT_EQ(ModeNames[1], QStringLiteral("WFM"));
    EXPECT_EQ(DelayNames[1], QStringLiteral("On"));
    EXPECT_EQ(ServiceNames[3], QStringLiteral("Fire and Emergency"));
    EXPECT_EQ(ServiceNames[9], QStringLiteral("TV audio(UHF)"));
    // Rows 1 to 17 tile 25 to 1300 MHz without gaps.
    EXPECT_EQ(DefaultBands[1].Lower, 25'000'000);
    // Each row is compared with the one after it, so the loop stops at 16; row 18 no longer
    // belongs to the plan. A gap or overlap here would leave frequencies without a band or with
    // two.
    for (int row = 1; row < 17; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(DefaultBands[row].Upper, DefaultBands[row + 1].Lower);
        EXPECT_LT(DefaultBands[row].Lower, DefaultBands[row].Upper);
    }
    EXPECT_EQ(DefaultBands[17].Upper, 1'300'000'000);
    EXPECT_EQ(DefaultBands[20].Title, QStringLiteral("Amateur_band3"));
    // Row 20 starts at 420 MHz, inside the span that rows 1 to 17 already cover, so it cannot be
    // part of the chain checked above.
    EXPECT_EQ(DefaultBands[20].Lower, 420'000'000);
    EXPECT_EQ(DefaultBands[6].StepIndex, 5);
    EXPECT_EQ(DefaultBands[6].Mode, ModeWFM);

    // Titles are cut to 20 characters. The twentieth is the blank after "than", and it is kept,
    // not trimmed.
    SetDefaultBand(18, 1, 2, 3, ModeAM, QStringLiteral("A title longer than twenty"));
    EXPECT_EQ(DefaultBands[18].Title, QStringLiteral("A title longer than "));
}

} // namespace
