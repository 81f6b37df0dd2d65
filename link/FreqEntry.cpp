// Frequency, mode and step entry rules.
#include "link/FreqEntry.h"

#include "link/FreqRules.h"
#include "link/Globals.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int BandPlanRows = 17;

// The product is rounded because a decimal such as 162.55 has no exact binary form, and later
// tests compare whole Hz. ok may be null.
double ScaleToHz(const QString& text, double factor, bool* ok) {
    bool good = false;
    const double value = text.trimmed().toDouble(&good);
    if (ok)
        *ok = good;
    return good ? std::round(value * factor) : 0.0;
}

// The two stepping directions share the blocked-range skip: f keeps moving by step until its
// raster point is receivable.
double StepWhileBlocked(double freq, double step, int direction) {
    // Each pass moves the unsnapped frequency and tests its snapped value. Going up by 5 kHz from
    // 823.975 MHz, 823.980 is blocked, and so is every point up to 849.020, so the result is
    // 849.025. The step must be above 0 or the loop might not end; both callers test that.
    double g = 0;
    do {
        freq += direction * step;
        g = SnapFreqDown(freq, step);
    } while (!TestMode && IsBlockedFreq(g));
    return g;
}

const char* const OnOffTexts[] = {"Off", "On"};

} // namespace

double MHzToHz(double mhz) { return std::round(mhz * 1'000'000.0); }
double MHzToHz(const QString& mhzText, bool* ok) { return ScaleToHz(mhzText, 1'000'000.0, ok); }
double KHzToHz(double khz) { return std::round(khz * 1000.0); }
double KHzToHz(const QString& khzText, bool* ok) { return ScaleToHz(khzText, 1000.0, ok); }

bool IsFreqChars(const QString& text) {
    // QChar's isDigit also accepts digits of other scripts, so the limit of 128 keeps this to
    // ASCII.
    for (const QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.'))
            return false;
    return true;
}

bool IsFreqNumberText(const QString& text) {
    if (text.isEmpty() || !IsFreqChars(text))
        return false;
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

bool IsOnFreqRaster(double freq, I2 mode) {
    const std::int64_t f = std::llround(freq);
    // Tested before the cast, since a value outside 32 bits would be changed by it and could seem
    // to lie on the raster.
    if (f < INT32_MIN || f > INT32_MAX)
        return false;
    const std::int32_t hz = static_cast<std::int32_t>(f);
    if (mode == ModeWFM)
        return hz % 50'000 == 0;
    // 25,012,500 Hz passes by the second test only: it leaves 2,500 over 5,000 but is 2,001 times
    // 12,500.
    return hz % 5'000 == 0 || hz % 12'500 == 0;
}

bool IsInFreqUnits(double freq) { return std::isfinite(freq) && std::fmod(freq, FreqUnit) == 0; }

I2 GetModeIndex(const QString& text) {
    for (int i = 0; i < 3; ++i)
        if (text == QLatin1String(ModeItemTexts[i]))
            return static_cast<I2>(i);
    return -1;
}

I2 GetOnOffIndex(const QString& text) {
    for (int i = 0; i < 2; ++i)
        if (text == QLatin1String(OnOffTexts[i]))
            return static_cast<I2>(i);
    return -1;
}

I2 GetStepIndex(double step) {
    // An exact comparison, so step has to be the table's own value in Hz, not a computed
    // approximation.
    for (int i = 0; i <= 5; ++i)
        if (StepTable[i] == step)
            return static_cast<I2>(i);
    return -1;
}

double GetStepDownBandFreq(double freq) {
    // Stepping down from a band's lower edge enters the band below, so that band's edge is
    // returned. Other frequencies come back unchanged.
    for (int n = 2; n <= BandPlanRows; ++n)
        if (freq == DefaultBands[n].Lower)
            return DefaultBands[n - 1].Lower;
    if (freq == DefaultBands[1].Lower)
        return DefaultBands[BandPlanRows].Lower;
    return freq;
}

double SnapFreqDown(double freq, double step) {
    // Written as a negation so that a NaN step is caught along with zero and negative ones.
    if (!(step > 0))
        return freq;
    return step * std::floor(freq / step);
}

QString StepFreqTextUp(const QString& text, double step) {
    bool ok = false;
    const double f = MHzToHz(text, &ok);
    if (text.trimmed().isEmpty() || !ok || !(step > 0))
        return text;
    QString result = FormatMHz(StepWhileBlocked(f, step, 1));
    if (MHzToHz(result) > HighestFreq)
        result = FormatMHz(LowestFreq);
    return result;
}

QString StepFreqTextDown(const QString& text, double step) {
    bool ok = false;
    const double f = MHzToHz(text, &ok);
    if (text.trimmed().isEmpty() || !ok || !(step > 0))
        return text;
    QString result = FormatMHz(StepWhileBlocked(f, step, -1));
    if (MHzToHz(result) < LowestFreq)
        result = FormatMHz(HighestFreq);
    return result;
}

QString FreqCheckMessage(FreqCheck check) {
    switch (check) {
    case FreqCheck::OutOfRange:
        return FreqRangeMessage;
    case FreqCheck::Blocked:
        return FreqBlockedMessage;
    case FreqCheck::Valid:
        break;
    }
    return {};
}

FreqCheck CheckFreqTextRange(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return FreqCheck::Valid;
    // The character test is needed as well as the range test: "1e2" reads as 100 MHz, in range,
    // but is refused for its letter.
    if (!IsFreqNumberText(t) || !IsFreqTextInRange(t))
        return FreqCheck::OutOfRange;
    return FreqCheck::Valid;
}

FreqCheck SnapFreqText(const QString& text, double step, QString* snapped) {
    // Text that is not a number would become "0.0000" here, hence the range check beforehand.
    const QString result = FormatMHz(SnapFreqDown(MHzToHz(text), step));
    if (snapped)
        *snapped = result;
    // Snapping can move a receivable entry into a blocked range: 849.022 MHz with a 5 kHz step
    // becomes 849.020. The snapped text has been handed out by then, even when the answer is
    // Blocked.
    if (TestMode || !IsBlockedFreq(MHzToHz(result)))
        return FreqCheck::Valid;
    return FreqCheck::Blocked;
}
