// The band edge table against the band plan, the band lookup, and direct-tune steps across bands,
// the wrap at the ends of the range and the blocked ranges.
#include "link/Globals.h"
#include "link/Tables.h"
#include "panel/rules/BandEdges.h"

#include <gtest/gtest.h>

namespace {

// Checks the edge table row by row against DefaultBandTable, then the lookup from a frequency to
// its band, then the stepping of a tuning position whose frequency, mode and step change together
// at a band border. The first test ties the table to the plan, so changing a band start, step or
// mode in the one has to be matched in the other.
TEST(BandEdgesTest, EachRowEndsOneStepBeforeTheNextBand) {
    const BandTable plan = DefaultBandTable();
    for (int n = 1; n <= BandEdgeCount; ++n) {
        SCOPED_TRACE(n);
        const BandEdge& e = BandEdges[n];
        EXPECT_DOUBLE_EQ(e.Low, plan[n].Lower);
        EXPECT_EQ(e.StepIndex, plan[n].StepIndex);
        EXPECT_EQ(e.Mode, plan[n].Mode);
        // High is the last frequency on the band's own step grid, not the next band's start: band
        // 1 has a 5 kHz step and band 2 starts at 29 MHz, so band 1 ends at 28'995'000. The last
        // band has no successor to subtract from and ends on 1300 MHz itself.
        const double high = n == BandEdgeCount ? 1'300'000'000.0
                                               : plan[n + 1].Lower - StepTable[plan[n].StepIndex];
        EXPECT_DOUBLE_EQ(e.High, high);
    }
}

TEST(BandEdgesTest, BandNumbers) {
    // 28'999'999 lies above band 1's High but still gives 1, so the gap between High and the next
    // start belongs to the lower band. A result of 0 means outside the range, while both end
    // frequencies themselves count as inside.
    const std::pair<double, int> cases[] = {
        {25'000'000, 1}, {28'999'999, 1}, {29'000'000, 2}, {1'299'999'999, 17},
        {1'300'000'000, 17}, {24'999'999, 0}, {1'300'000'001, 0},
    };
    for (const auto& [freq, band] : cases) {
        SCOPED_TRACE(freq);
        EXPECT_EQ(GetBandNo(freq), band);
    }
}

TEST(BandEdgesTest, DirectTuneSteps) {
    struct Case {
        const char* name;
        DirectTuneData from;
        bool down;
        bool testMode;
        DirectTuneData to;
    };
    // A step that would cross a border is cut short there: 107.95 MHz plus 100 kHz would be 108.05
    // MHz, but the result is 108 MHz with band mode AM and step 2. Blocked frequencies are passed
    // by repeating the step, so 823.975 MHz goes up to 849.025 MHz.
    const Case cases[] = {
        {"up from the top wraps to band 1", {1'300'000'000, ModeNFM, 2}, false, false, {25'000'000, ModeAM, 0}},
        {"down from the bottom wraps to band 17's end", {25'000'000, ModeAM, 0}, true, false,
         {1'300'000'000, ModeNFM, 2}},
        {"up into band 2", {28'995'000, ModeAM, 0}, false, false, {29'000'000, ModeNFM, 0}},
        {"down into band 1", {29'000'000, ModeNFM, 0}, true, false, {28'995'000, ModeAM, 0}},
        {"a step past a band start lands on it", {107'950'000, ModeWFM, 5}, false, false,
         {108'000'000, ModeAM, 2}},
        {"inside a band the mode stays", {162'550'000, ModeAM, 3}, false, false, {162'575'000, ModeAM, 3}},
        {"over the blocked range in steps", {823'975'000, ModeNFM, 0}, false, false,
         {849'025'000, ModeNFM, 0}},
        {"down over the second range", {894'025'000, ModeNFM, 0}, true, false, {868'975'000, ModeNFM, 0}},
        {"test mode stops inside", {823'975'000, ModeNFM, 0}, false, true, {823'980'000, ModeNFM, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step function changes the position in place, so it works on a copy of the constant
        // case.
        DirectTuneData pos = c.from;
        StepDirectTuneFreq(pos, c.down, c.testMode);
        EXPECT_DOUBLE_EQ(pos.Freq, c.to.Freq);
        EXPECT_EQ(pos.Mode, c.to.Mode);
        EXPECT_EQ(pos.Step, c.to.Step);
    }
}

} // namespace
