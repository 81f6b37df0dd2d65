// Taking apart the data inside replies and status lines: wire frequencies, frequency and range
// items, the intelligent memory, skip blocks, memory pages, service coverage and the stop position.
// Characters are counted from 1. Every parser is total over any text and returns false on the first
// thing that does not fit; a non-digit where a digit is due is a failed parse.
#pragma once

#include "link/Types.h"

#include <QString>
#include <array>

// Eight digits in units of 100 Hz; "00000000" is 0, any other value must be 25 to 1300 MHz.
// freq is written only on success.
bool ParseFreqDigits(const QString& text, double& freq);

// "F" f8 ["M" m] ["D" d]: mode and delay are read only when asked for (non-null). Characters
// after the last one examined are ignored. Outputs are written as each step passes, so a failure
// may leave freq (and mode) already written.
bool ParseFreqItem(const QString& item, double& freq, I2* mode = nullptr, I2* delay = nullptr);

// Any letter, f8 lower, "U", f8 upper, "M", mode digit below 3. Outputs are written only on success.
bool ParseRangeItem(const QString& item, double& lower, double& upper, I2& mode);

// "BW40" and 10 items "F" f8 "M" m from character 5 into Freq(1..10) and Mode(1..10). The entries
// before a bad item are already written.
bool ParseIntelMemReply(const QString& reply, IntelMemData& data);

// "BW1" g and 10 items "F" f8 "M" m into entries 1 to 10; entries before a bad item are written.
using SkipBlock = std::array<SkipFrequency, 11>;
bool ParseSkipPageReply(const QString& reply, SkipBlock& entries);

// "BW0" p and 30 items "F" f8 "M" m "D" d into Freq, Mode and Delay of channels 1 to 30 (titles
// untouched); channels before a bad item are written.
bool ParseMemPageReply(const QString& reply, MemoryPage& page);

// "BW3" n and "L" f8 "M" m "S" k (one frequency) or "L" f8 "U" f8 "M" m "S" k (a range), k one of
// "0123456789AB". entry is written only when everything passed.
bool ParseServiceReply(const QString& reply, ServiceScanEntry& entry);

// The reply to "AP0": "BCP" nn (channel 1 to 30) in the memory scan modes of mode, else "BCF" f8
// "M" m (a frequency in Hz). Returns 0, or ErrNumberRange or ErrFreqItem with position untouched.
int ReadStopPosition(const QString& reply, int mode, double& position);

// ReadStopPosition for CurPanelMode; a failure's error number is left in LinkErrorNo.
bool ParseStopPosition(const QString& reply, double& position);
