// The band edge table and the direct-tune step across it.
#include "panel/rules/BandEdges.h"

#include "link/FreqRules.h"
#include "link/Globals.h"

namespace {

// StepIndex is a place in StepTable, not a size in hertz.
struct EdgeRow {
    double Low;
    double High;
    I2 StepIndex;
    I2 Mode;
};

// Each High lies one of its own band's steps below the next Low: 72,000,000 less 50,000 gives
// 71,950,000. The last row has no successor and ends on the top frequency itself.
constexpr std::array<EdgeRow, BandEdgeCount> EdgeRows{{
    {25'000'000, 28'995'000, 0, ModeAM},
    {29'000'000, 53'995'000, 0, ModeNFM},
    {54'000'000, 71'950'000, 4, ModeWFM},
    {72'000'000, 75'995'000, 0, ModeNFM},
    {76'000'000, 87'950'000, 4, ModeWFM},
    {88'000'000, 107'900'000, 5, ModeWFM},
    {108'000'000, 136'987'500, 2, ModeAM},
    {137'000'000, 147'995'000, 0, ModeNFM},
    {148'000'000, 173'995'000, 0, ModeNFM},
    {174'000'000, 215'950'000, 4, ModeWFM},
    {216'000'000, 224'995'000, 0, ModeNFM},
    {225'000'000, 399'987'500, 2, ModeAM},
    {400'000'000, 469'987'500, 2, ModeNFM},
    {470'000'000, 511'987'500, 2, ModeNFM},
    {512'000'000, 805'950'000, 4, ModeWFM},
    {806'000'000, 999'987'500, 2, ModeNFM},
    {1'000'000'000, 1'300'000'000, 2, ModeNFM},
}};

} // namespace

void SetBandEdge(BandEdgeTable& table, int n, double low, double high, I2 stepIndex, I2 mode) {
    // A number outside the plan is ignored, which also keeps the unused row 0 at zero.
    if (n < 1 || n > BandEdgeCount)
        return;
    table[n] = {low, high, stepIndex, mode};
}

BandEdgeTable InitBandEdgeTable() {
    BandEdgeTable table{};
    for (int n = 1; n <= BandEdgeCount; ++n) {
        const EdgeRow& r = EdgeRows[n - 1];
        SetBandEdge(table, n, r.Low, r.High, r.StepIndex, r.Mode);
    }
    return table;
}

const BandEdgeTable BandEdges = InitBandEdgeTable();

int GetBandNo(double freq) {
    // The rows' ranges exclude their upper end, so the top frequency would fall in none of them.
    if (freq == HighestFreq)
        return BandEdgeCount;
    // The rows follow each other without a gap: a row ends where the next begins.
    for (int n = 1; n <= BandEdgeCount; ++n) {
        // The next Low is the limit, not this row's High: 28,997,000 lies past the first band's
        // last channel and still belongs to band 1.
        const double upper = n < BandEdgeCount ? BandEdges[n + 1].Low : HighestFreq;
        if (BandEdges[n].Low <= freq && freq < upper)
            return n;
    }
    return 0;
}

void StepDirectTuneFreq(DirectTuneData& pos, bool down, bool testMode) {
    const int oldBand = GetBandNo(pos.Freq);
    const double step = StepTable[static_cast<std::size_t>(pos.Step)];
    // Steps at least once and goes on until the frequency is not blocked. Passing an end sets the
    // opposite end exactly, without carrying the overshoot over.
    do {
        pos.Freq += down ? -step : step;
        if (down && pos.Freq < LowestFreq)
            pos.Freq = HighestFreq;
        else if (!down && pos.Freq > HighestFreq)
            pos.Freq = LowestFreq;
    } while (!testMode && IsBlockedFreq(pos.Freq));
    const int newBand = GetBandNo(pos.Freq);
    // Inside the same band, or outside the plan, the stepped frequency stands and mode and step
    // are kept.
    if (newBand == oldBand || newBand == 0)
        return;
    const BandEdge& edge = BandEdges[newBand];
    // The edge replaces the stepped value: down from 54,000,000 by 50,000 gives 53,950,000 in band
    // 2, which becomes 53,995,000.
    pos.Freq = down ? edge.High : edge.Low;
    pos.Mode = edge.Mode;
    pos.Step = edge.StepIndex;
}
