// Frequency, mode and step entry: MHz and kHz texts to Hz, the "Default" item of the mode and step
// lists, the snapping check of a typed frequency and the spin steps of a frequency text. The lists
// and boxes themselves are filled by link/windows/FreqEntryLists.h; the wiring of a window's entry
// group (box, spin bar, step and mode lists) is in link/windows/FreqEntryGroup.h.
#pragma once

#include "link/Types.h"

#include <QString>

// --- Conversions and tests -------------------------------------------------------------------
// value x 1,000,000 (x 1000) to the nearest whole Hz, halves away from zero. A text that is not a
// number gives 0 and *ok false; callers test the text first.
double MHzToHz(double mhz);
double MHzToHz(const QString& mhzText, bool* ok = nullptr);
double KHzToHz(double khz);
double KHzToHz(const QString& khzText, bool* ok = nullptr);

bool IsFreqChars(const QString& text); // only "0123456789."; an empty text passes
// Only "0123456789." and a plain decimal number ("." alone, "1.2.3" fail).
bool IsFreqNumberText(const QString& text);
bool IsOnFreqRaster(double freq, I2 mode); // WFM: 50 kHz; others 5 kHz or 12.5 kHz
// A whole number of FreqUnit (100 Hz): a frequency the receiver can hold, whatever its raster.
bool IsInFreqUnits(double freq);
I2 GetModeIndex(const QString& text);      // "NFM" 0, "WFM" 1, "AM" 2, else -1 (case counts)
I2 GetOnOffIndex(const QString& text);     // "Off" 0, "On" 1, else -1
I2 GetStepIndex(double step);              // 0 to 5 in StepTable, else -1
// The frequency whose band gives the "Default" step when stepping down from freq: at the lower
// edge of band n (2 to 17) that of band n - 1; at 25 MHz that of band 17.
double GetStepDownBandFreq(double freq);

// The mode list's items in mode order (NFM, WFM, AM).
inline const char* const ModeItemTexts[] = {"NFM", "WFM", "AM"};
// The text of a list's "Default" item.
inline const QString DefaultItemText = QStringLiteral("Default");

// step x Int(freq / step): snapped down to the step raster (freq unchanged for a step of 0).
double SnapFreqDown(double freq, double step);
// One spin step of a box's text; an empty or non-numeric text comes back unchanged, as does any
// text for a step of 0. Blocked ranges are skipped unless TestMode; past the highest frequency it
// wraps to the lowest, below the lowest to the highest.
QString StepFreqTextUp(const QString& text, double step);
QString StepFreqTextDown(const QString& text, double step);

// Outcome of the check of a typed frequency.
enum class FreqCheck { Valid, OutOfRange, Blocked };
inline const QString FreqRangeMessage = QStringLiteral("Frequency must be between 25MHz and 1300MHz.");
inline const QString FreqBlockedMessage =
    QStringLiteral("823.980-849.020MHz & 868.980-894.020MHz can't be received.");
QString FreqCheckMessage(FreqCheck check); // empty for Valid

// The text checks before snapping: range (also not a number) or Valid. The text is trimmed first;
// an empty text is Valid.
FreqCheck CheckFreqTextRange(const QString& text);
// After the range check: snaps the text down to step, writes the result to *snapped, and answers
// Blocked when the snapped frequency cannot be received (TestMode off).
FreqCheck SnapFreqText(const QString& text, double step, QString* snapped);
