// The reply parsers: fixed positions, digits only where digits are due.
#include "link/Parsers.h"

#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/LinkErrors.h"

namespace {

// Turns reply text into numbers purely by character position. Small helpers cut out pieces and
// test digits, the item parsers combine them, and the reply parsers apply those to lists or fixed
// offsets. The first piece that does not fit ends the parse, and the refusal is passed straight
// up. Only ParseStopPosition touches shared state: it reads CurPanelMode and may set LinkErrorNo.
constexpr double MinFreqUnits = LowestFreq / FreqUnit;
constexpr double MaxFreqUnits = HighestFreq / FreqUnit;
constexpr int FreqItemLength = 11;        // "F" f8 "M" m
constexpr int MemItemLength = 13;         // "F" f8 "M" m "D" d
constexpr int ChannelItems = 30;

const QString StepDigits = QStringLiteral("0123456789AB");

// Past the end, mid gives a shorter or empty string, so a cut-off reply simply fails the next
// comparison or digit test.
QString Mid(const QString& text, int from, int count = -1) { return text.mid(from - 1, count); }

// QChar::isDigit would also accept digits of other scripts, for which subtracting '0' in
// DigitsInRange gives a wrong value.
bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A non-empty run of ASCII digits whose value lies in [low, high]. Stricter than a general number
// conversion: signs, blanks, points and exponents are not digits the receiver sends.
bool DigitsInRange(const QString& text, double low, double high, double& value) {
    if (text.isEmpty())
        return false;
    double v = 0;
    for (QChar c : text) {
        if (!IsAsciiDigit(c))
            return false;
        v = v * 10 + (c.unicode() - '0');
        // Leaving as soon as high is passed keeps v small however long the run is. Leading zeros
        // do no harm: "007" is 7.
        if (v > high)
            return false;
    }
    if (v < low)
        return false;
    value = v;
    return true;
}

bool DigitInRange(const QString& text, int low, int high, I2& value) {
    double v = 0;
    if (text.size() != 1 || !DigitsInRange(text, low, high, v))
        return false;
    value = static_cast<I2>(v);
    return true;
}

// Position of k in "0123456789AB" (upper case only).
bool StepFromChar(const QString& k, I2& step) {
    if (k.size() != 1)
        return false;
    // The index is itself the step value, so "A" gives 10 and "B" gives 11. The size test above
    // must come first, as at(0) needs a character.
    const qsizetype at = StepDigits.indexOf(k.at(0));
    if (at < 0)
        return false;
    step = static_cast<I2>(at);
    return true;
}

// The i-th item (from 1) of a list that starts at character 5.
QString ListItem(const QString& reply, int i, int length) { return Mid(reply, length * i - (length - 5), length); }

} // namespace

bool ParseFreqDigits(const QString& text, double& freq) {
    if (text.size() != 8)
        return false;
    // Zero lies below MinFreqUnits, so it has to be accepted before the range test.
    if (text == QLatin1String("00000000")) {
        freq = 0;
        return true;
    }
    double units = 0;
    if (!DigitsInRange(text, MinFreqUnits, MaxFreqUnits, units))
        return false;
    // For example "01000000" is 1000000 units of 100 Hz, which gives 100000000 Hz.
    freq = units * FreqUnit;
    return true;
}

bool ParseFreqItem(const QString& item, double& freq, I2* mode, I2* delay) {
    if (Mid(item, 1, 1) != QLatin1String("F") || !ParseFreqDigits(Mid(item, 2, 8), freq))
        return false;
    if (mode) {
        if (Mid(item, 10, 1) != QLatin1String("M") || !DigitInRange(Mid(item, 11, 1), 0, 2, *mode))
            return false;
    }
    if (delay) {
        const QString d = Mid(item, 12, 2);
        if (d == QLatin1String("D0"))
            *delay = 0;
        else if (d == QLatin1String("D1"))
            *delay = 1;
        else
            return false;
    }
    return true;
}

bool ParseRangeItem(const QString& item, double& lower, double& upper, I2& mode) {
    double lo = 0;
    double up = 0;
    I2 m = 0;
    if (!ParseFreqDigits(Mid(item, 2, 8), lo) || Mid(item, 10, 1) != QLatin1String("U") ||
        !ParseFreqDigits(Mid(item, 11, 8), up) || Mid(item, 19, 1) != QLatin1String("M") ||
        !DigitInRange(Mid(item, 20, 1), 0, 2, m))
        return false;
    lower = lo;
    upper = up;
    mode = m;
    return true;
}

bool ParseIntelMemReply(const QString& reply, IntelMemData& data) {
    for (int i = 1; i <= IntelMemSize; ++i)
        if (!ParseFreqItem(ListItem(reply, i, FreqItemLength), data.Freq[i], &data.Mode[i]))
            return false;
    return true;
}

bool ParseSkipPageReply(const QString& reply, SkipBlock& entries) {
    I2 block = 0;
    if (!DigitInRange(Mid(reply, 4, 1), 0, 9, block))
        return false;
    // Entries count from 1, so slot 0 of the block is left alone. The block digit is checked but
    // not handed to the caller.
    for (int i = 1; i <= 10; ++i)
        if (!ParseFreqItem(ListItem(reply, i, FreqItemLength), entries[i].Freq, &entries[i].Mode))
            return false;
    return true;
}

bool ParseMemPageReply(const QString& reply, MemoryPage& page) {
    I2 pageDigit = 0;
    if (!DigitInRange(Mid(reply, 4, 1), 0, 9, pageDigit))
        return false;
    // Items start at characters 5, 18, 31 and so on. The thirtieth covers 382 to 394, so a shorter
    // reply fails at its first incomplete item.
    for (int i = 1; i <= ChannelItems; ++i) {
        MemoryChannel& ch = page.Channels[i];
        if (!ParseFreqItem(ListItem(reply, i, MemItemLength), ch.Freq, &ch.Mode, &ch.Delay))
            return false;
    }
    return true;
}

bool ParseServiceReply(const QString& reply, ServiceScanEntry& entry) {
    I2 service = 0;
    if (!DigitInRange(Mid(reply, 4, 1), 0, 8, service))
        return false;
    ServiceScanEntry parsed;
    const QString form = Mid(reply, 14, 1);
    if (form == QLatin1String("M")) {
        if (Mid(reply, 5, 1) != QLatin1String("L") || !ParseFreqDigits(Mid(reply, 6, 8), parsed.Lower) ||
            !DigitInRange(Mid(reply, 15, 1), 0, 2, parsed.Mode) || Mid(reply, 16, 1) != QLatin1String("S") ||
            !StepFromChar(Mid(reply, 17, 1), parsed.StepIndex))
            return false;
        // An upper limit of 0 goes with the one-frequency form.
        parsed.Upper = 0;
    } else if (form == QLatin1String("U")) {
        // The item starts at character 5, so its position p is reply position p + 4: "U" at 10 is
        // character 14, and the mode digit at 20 is character 24, just before "S".
        if (!ParseRangeItem(Mid(reply, 5), parsed.Lower, parsed.Upper, parsed.Mode) ||
            Mid(reply, 25, 1) != QLatin1String("S") || !StepFromChar(Mid(reply, 26, 1), parsed.StepIndex))
            return false;
    } else {
        return false;
    }
    entry = parsed;
    return true;
}

int ReadStopPosition(const QString& reply, int mode, double& position) {
    if (mode == ModeMemScanRun || mode == ModeMemScanPause) {
        double channel = 0;
        // The rest of the reply must be digits, so "05" gives channel 5 while any trailing
        // character is refused.
        if (!DigitsInRange(Mid(reply, 4), 1, ChannelItems, channel))
            return ErrNumberRange;
        position = channel;
        return 0;
    }
    // ParseFreqItem may write its frequency before the mode fails, so a local keeps position
    // untouched. Asking for the mode makes "M" and its digit get checked, though the value is
    // dropped.
    double freq = 0;
    I2 receiveMode = 0;
    if (!ParseFreqItem(Mid(reply, 3), freq, &receiveMode))
        return ErrFreqItem;
    position = freq;
    return 0;
}

bool ParseStopPosition(const QString& reply, double& position) {
    const int error = ReadStopPosition(reply, CurPanelMode, position);
    // Success leaves LinkErrorNo as it was, so only a false result makes it meaningful.
    if (error != 0)
        LinkErrorNo = error;
    return error == 0;
}
