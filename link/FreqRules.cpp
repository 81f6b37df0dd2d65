// The receiver's frequency rules, band plan lookup and frequency text forms.
#include "link/FreqRules.h"

#include <cmath>
#include <cstdint>

namespace {

struct FreqRange {
    double Lower;
    double Upper;
};

// Both bounds belong to the blocked range.
constexpr std::array<FreqRange, 2> BlockedRanges{{
    {823'980'000.0, 849'020'000.0},
    {868'980'000.0, 894'020'000.0},
}};

constexpr int BandPlanRows = 17;

// The step tests work on whole numbers, rounded to nearest as the receiver's software did.
std::int64_t RoundToInteger(double value) { return std::llrint(value); }

// A step that rounds to 0 answers false instead of dividing by zero.
bool IsMultipleOf(double freq, double step) {
    const std::int64_t divisor = RoundToInteger(step);
    return divisor != 0 && RoundToInteger(freq) % divisor == 0;
}

} // namespace

bool IsBlockedFreq(double freq) {
    for (const FreqRange& range : BlockedRanges)
        if (freq >= range.Lower && freq <= range.Upper)
            return true;
    return false;
}

bool IsBlockedFreq(double freq, double freq2) { return IsBlockedFreq(freq) || IsBlockedFreq(freq2); }

bool IsReceivableFreq(double freq, bool testMode) {
    if (freq == 0)
        return false;
    return testMode || !IsBlockedFreq(freq);
}

bool IsFreqInRange(double freq) { return freq >= LowestFreq && freq <= HighestFreq; }

bool IsFreqInRangeOrZero(double freq) { return freq == 0 || IsFreqInRange(freq); }

bool IsFreqTextInRange(const QString& mhzText) {
    const QString text = mhzText.trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    const double mhz = text.toDouble(&ok);
    if (!ok)
        return false;
    // Rounded to whole Hz before the comparison, so a stray fraction of a Hz at an edge does not
    // refuse the entry.
    return IsFreqInRange(std::round(mhz * 1'000'000.0));
}

bool IsPageReceivable(const MemoryPage& page, bool testMode) {
    for (int ch = 1; ch <= ChannelsPerPage; ++ch)
        if (IsReceivableFreq(page.Channels[ch].Freq, testMode))
            return true;
    return false;
}

bool AreAllPagesEmpty(const std::array<MemoryPage, MemoryPageCount + 1>& pages, bool testMode) {
    for (int p = 1; p <= MemoryPageCount; ++p)
        if (IsPageReceivable(pages[p], testMode))
            return false;
    return true;
}

bool IsIntelMemEmpty(const IntelMemData& mem, bool testMode) {
    for (int i = 1; i <= IntelMemSize; ++i)
        if (IsReceivableFreq(mem.Freq[i], testMode))
            return false;
    return true;
}

int FindSkipFreq(double freq, const SkipListData& skips) {
    if (freq == 0)
        return 0;
    for (int i = 1; i <= SkipListSize; ++i)
        if (skips[i].Freq == freq)
            return i;
    return 0;
}

bool IsSkipFreq(double freq, const SkipListData& skips) { return FindSkipFreq(freq, skips) > 0; }

int FindFreeSkipSlot(const SkipListData& skips) {
    for (int i = 1; i <= SkipListSize; ++i)
        if (skips[i].Freq == 0)
            return i;
    return 0;
}

ProgramBand GetBandInfo(double freq, const BandTable& bands) {
    if (freq == HighestFreq)
        return bands[BandPlanRows];
    for (int row = 1; row <= BandPlanRows; ++row)
        if (bands[row].Lower <= freq && freq < bands[row].Upper)
            return bands[row];
    return ProgramBand{};
}

I2 GetDefaultStepIndex(double freq, I2 mode, const BandTable& bands) {
    const ProgramBand band = GetBandInfo(freq, bands);
    if (mode == ModeWFM)
        return (band.StepIndex == 5 && IsMultipleOf(freq, 100'000)) ? 5 : 4;
    if (band.StepIndex == 2)
        return IsMultipleOf(freq, 12'500) ? 2 : 0;
    return IsMultipleOf(freq, 5'000) ? 0 : 2;
}

QString FormatMHz(double freq) { return QString::number(freq / 1'000'000.0, 'f', 4); }

QString FormatFreq8(double freq) {
    // Padding to ten digits before cutting two keeps the width fixed: 162,550,000 becomes
    // "0162550000", then "01625500". The last two digits are cut, not rounded.
    const QString digits = QStringLiteral("%1").arg(RoundToInteger(freq), 10, 10, QLatin1Char('0'));
    return digits.left(8);
}

// The blanks are fixed text of the three patterns, so a frequency below 10 MHz comes out shorter.
QString FormatMHzAligned(double freq) {
    // 25.0000 has seven characters, 162.5500 eight and 1300.0000 nine, so two, one or no blanks
    // line them up.
    if (freq < 100'000'000.0)
        return QStringLiteral("  ") + FormatMHz(freq);
    if (freq < 1'000'000'000.0)
        return QStringLiteral(" ") + FormatMHz(freq);
    return FormatMHz(freq);
}

QString FreqToKHzText(double freq) {
    // The six decimals guarantee a point, which stops the loop before it eats zeros of the whole
    // part: "25000.000000" becomes "25000." and then "25000".
    QString text = QString::number(freq / 1000.0, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Relies on the scan modes standing together in PanelMode between these two values; a mode
// inserted there would count as scanning.
bool IsScanMode(int mode) { return mode >= ModeMemScanRun && mode <= ModeIntelScanPause; }

bool IsScanRunMode(int mode) {
    return mode == ModeMemScanRun || mode == ModePrgScanRun || mode == ModeServScanRun ||
           mode == ModeIntelScanRun;
}

bool IsScanPauseMode(int mode) {
    return mode == ModeMemScanPause || mode == ModePrgScanPause || mode == ModeServScanPause ||
           mode == ModeIntelScanPause;
}

// Also a range test, so the tune modes must stay adjacent in PanelMode.
bool IsTuneMode(int mode) { return mode >= ModeDirectTune && mode <= ModeIntelMemTune; }

bool IsModeIndex(int value) { return value >= 0 && value <= 2; }
