// Frequency rules shared by every window: range and blocked ranges, list tests, the band plan
// with its default steps, the text forms of a frequency and the panel mode tests. All pure: the
// test mode, the skip list and the band plan come in as arguments, no shared state is read.
#pragma once

#include "link/Types.h"

#include <QString>
#include <array>

// The receiver's whole range, Hz.
inline constexpr double LowestFreq = 25'000'000.0;
inline constexpr double HighestFreq = 1'300'000'000.0;
// The receiver holds and sends every frequency in whole units of 100 Hz.
inline constexpr double FreqUnit = 100.0;

// Range and receivability.
bool IsBlockedFreq(double freq);
bool IsBlockedFreq(double freq, double freq2); // a band's two edges: blocked when either edge is
bool IsReceivableFreq(double freq, bool testMode);
bool IsFreqInRange(double freq);
bool IsFreqInRangeOrZero(double freq);
bool IsFreqTextInRange(const QString& mhzText);

// Tests over lists.
bool IsPageReceivable(const MemoryPage& page, bool testMode);
bool AreAllPagesEmpty(const std::array<MemoryPage, MemoryPageCount + 1>& pages, bool testMode);
bool IsIntelMemEmpty(const IntelMemData& mem, bool testMode);
int FindSkipFreq(double freq, const SkipListData& skips); // index 1 to 100, 0 none
bool IsSkipFreq(double freq, const SkipListData& skips);
int FindFreeSkipSlot(const SkipListData& skips); // first empty index 1 to 100, 0 when full

// Band plan: rows 1 to 17 of bands (the default bands).
ProgramBand GetBandInfo(double freq, const BandTable& bands);
I2 GetDefaultStepIndex(double freq, I2 mode, const BandTable& bands);

// Text forms.
QString FormatMHz(double freq);        // "###0.0000"
QString FormatFreq8(double freq);      // eight digits in units of 100 Hz
QString FormatMHzAligned(double freq); // nine characters from 10 MHz up, for lists and print-outs
QString FreqToKHzText(double freq);    // shortest plain decimal of freq / 1000

// Panel mode tests.
bool IsScanMode(int mode);
bool IsScanRunMode(int mode);
bool IsScanPauseMode(int mode);
bool IsTuneMode(int mode);
bool IsModeIndex(int value); // a ReceiveMode 0 to 2
