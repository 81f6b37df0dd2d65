// Scan-position initialisers. They also tidy the selections they read: a page or band that cannot be
// received loses its selection, and the first usable one is selected when none is.
#include "panel/rules/ScanPosition.h"

#include "link/Debug.h"
#include "link/FreqRules.h"

#include <algorithm>

namespace {

// Clears unusable selections; returns the first selected index, else selects and returns the
// first usable one, else 0.
template <std::size_t N, typename Usable>
I2 FirstUsableSelection(std::array<I2, N>& selected, int count, Usable usable) {
    int firstUsable = 0;
    for (int i = 1; i <= count; ++i) {
        if (!usable(i))
            selected[i] = 0;
        else if (firstUsable == 0)
            firstUsable = i;
    }
    for (int i = 1; i <= count; ++i)
        if (selected[i] == 1)
            return static_cast<I2>(i);
    if (firstUsable != 0)
        selected[firstUsable] = 1;
    return static_cast<I2>(firstUsable);
}

I2 MemScanPageOf(LastStatData& record, bool testMode) {
    return FirstUsableSelection(record.PageSelected, MemoryPageCount,
                                [&](int p) { return IsPageReceivable(record.Pages[p], testMode); });
}

I2 LastProgramOf(LastStatData& record, bool testMode) {
    DebugPrint(QStringLiteral("GetLastProgramNo()"), 0);
    return FirstUsableSelection(record.BandSelected, ProgramBandCount,
                                [&](int b) { return IsBandUsable(record.Bands[b], testMode); });
}

I2 FirstServiceOf(const LastStatData& record) {
    for (int s = 1; s <= ServiceCount; ++s)
        if (record.ServiceSelected[s] == 1)
            return static_cast<I2>(s);
    return 0;
}

} // namespace

bool IsBandUsable(const ProgramBand& band, bool testMode) {
    return testMode || !IsBlockedFreq(band.Lower, band.Upper);
}

I2 GetMemScanPageNo(LastStatData& record, bool testMode) { return MemScanPageOf(record, testMode); }

I2 GetLastProgramNo(LastStatData& record, bool testMode) { return LastProgramOf(record, testMode); }

void InitMemScanPosition(LastStatData& record, bool testMode) {
    record.ScanPos.MemScanPage = MemScanPageOf(record, testMode);
    record.ScanPos.MemScanChannel = 1;
    record.ScanPos.MemScanDown = 0;
}

void InitPrgScanPosition(LastStatData& record, bool testMode) {
    const I2 band = LastProgramOf(record, testMode);
    record.ScanPos.PrgScanBand = band;
    record.ScanPos.PrgScanFreq =
        band == 0 ? 0.0 : std::min(record.Bands[band].Lower, record.Bands[band].Upper);
    record.ScanPos.PrgScanDown = 0;
    record.ScanPos.PrgScanIndicator = 0;
}

void InitServScanPosition(LastStatData& record) {
    record.ScanPos.ServScanService = FirstServiceOf(record);
    record.ScanPos.ServScanDown = 0;
    record.ScanPos.ServScanIndicator = 0;
}
