// Reply parsers: good and malformed items, and what each leaves in its outputs on failure.
#include "link/Globals.h"
#include "link/LinkErrors.h"
#include "link/Parsers.h"

#include <gtest/gtest.h>

namespace {

// Runs the reply parsers over tables and built replies, comparing the result and the outputs each
// call leaves behind. Outputs are mostly preset to values that no good reply yields, so a failed
// parse shows which of them it had already written. The longer replies are assembled from
// fixed-width items, and the character offsets used to damage them rely on those widths. The stop
// position tests also set the shared panel mode and put it back to ModeNoScanner when they end.
QString Bytes(const char* data, int size) { return QString::fromLatin1(data, size); }
// Eight digits and a one-digit mode give 11 characters, the width that offsets such as 4 + 11 * 6
// below count on.
QString Item(const char* f8, int mode) { return QStringLiteral("F%1M%2").arg(QLatin1String(f8)).arg(mode); }

// Negative because digits alone cannot produce it. Zero would not do, since "00000000" is a good
// frequency of 0.
constexpr double Sentinel = -5;

struct DigitsCase {
    QString text;
    bool ok;
    // In Hz, where the digits count steps of 100 Hz: "01625500" is 1625500 * 100 = 162.55e6.
    double freq;
};

TEST(ParseFreqDigits, Table) {
    // The accepted range is 25 MHz to 1300 MHz with both ends included, and zero passes as an
    // exception. The rows with a sign, space, letter or exponent are still eight characters long,
    // so a length check alone would not refuse them.
    const DigitsCase cases[] = {
        {"00000000", true, 0},
        {"00250000", true, 25e6},
        {"00249999", false, Sentinel},
        {"13000000", true, 1300e6},
        {"13000001", false, Sentinel},
        {"01625500", true, 162.55e6},
        {"0162550", false, Sentinel},
        {"016255000", false, Sentinel},
        {"", false, Sentinel},
        {"0162550A", false, Sentinel},
        {" 1625500", false, Sentinel},
        {"+1625500", false, Sentinel},
        {"1.625E+6", false, Sentinel},
        {"0000000 ", false, Sentinel},
        {Bytes("0162550\0", 8), false, Sentinel},
        {Bytes("\xb2" "1625500", 8), false, Sentinel}, // superscript two is no digit
    };
    for (const DigitsCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        double freq = Sentinel;
        EXPECT_EQ(ParseFreqDigits(c.text, freq), c.ok);
        EXPECT_EQ(freq, c.freq);
    }
}

struct ItemCase {
    QString item;
    // False passes a null pointer, which tells the parser to stop before that part of the item.
    bool withMode;
    bool withDelay;
    bool ok;
    double freq;
    I2 mode;
    // Expected value after the call; -1 means the parser never reached or refused the delay.
    I2 delay;
};

TEST(ParseFreqItem, TableWithPartialOutputs) {
    // Outputs are written from left to right as each part is accepted. "F01625500M1D2" stores
    // 162.55e6 and mode 1, then refuses delay 2 and leaves -1.
    const ItemCase cases[] = {
        {"F01625500M0", true, false, true, 162.55e6, 0, -1},
        {"F01625500M0", true, true, false, 162.55e6, 0, -1}, // no "D": freq and mode already written
        {"F01625500M2D1", true, true, true, 162.55e6, 2, 1},
        {"F01625500M1D2", true, true, false, 162.55e6, 1, -1},
        {"F01625500M3", true, false, false, 162.55e6, -1, -1},
        {"F01625500X0", true, false, false, 162.55e6, -1, -1},
        {"F01625500", false, false, true, 162.55e6, -1, -1},
        {"F01625500M0junk", true, false, true, 162.55e6, 0, -1}, // the rest is not examined
        {"G01625500M0", true, false, false, Sentinel, -1, -1},
        {"F0162550M0", true, false, false, Sentinel, -1, -1},
        {"F00000000M0", true, false, true, 0, 0, -1},
        {"", true, true, false, Sentinel, -1, -1},
        {"F", true, true, false, Sentinel, -1, -1},
        {Bytes("F01625500M\0", 11), true, false, false, 162.55e6, -1, -1},
        {"F01625500M0d1", true, true, false, 162.55e6, 0, -1},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        double freq = Sentinel;
        I2 mode = -1;
        I2 delay = -1;
        EXPECT_EQ(ParseFreqItem(c.item, freq, c.withMode ? &mode : nullptr, c.withDelay ? &delay : nullptr), c.ok);
        EXPECT_EQ(freq, c.freq);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(delay, c.delay);
    }
}

// Unlike ParseFreqItem, this parser writes nothing until the whole item is good:
// "L01625500U01700000M3" holds two valid frequencies, yet its bad mode must leave both limits at
// Sentinel.
TEST(ParseRangeItem, AnyFirstLetterAndWholeOrNothing) {
    struct Row {
        QString item;
        bool ok;
    };
    // A whole item is 20 characters: a letter, eight digits, "U", eight digits, "M" and the mode.
    // "L00100000" fails on range, as it means 10 MHz.
    const Row rows[] = {
        {"L01625500U01700000M1", true},   {"?01625500U01700000M1", true},
        {Bytes("\0" "01625500U01700000M1", 20), true},
        {"L01625500U01700000M3", false},  {"L01625500U01700000MA", false},
        {"L01625500X01700000M1", false},  {"L01625500U01700000N1", false},
        {"L01625500U0170000", false},     {"L00100000U01700000M1", false},
        {"", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item.toStdString());
        double lower = Sentinel;
        double upper = Sentinel;
        I2 mode = -1;
        EXPECT_EQ(ParseRangeItem(r.item, lower, upper, mode), r.ok);
        // The expected numbers are shared by all accepted rows, so a new good row must use the
        // same limits and mode 1.
        EXPECT_EQ(lower, r.ok ? 162.55e6 : Sentinel);
        EXPECT_EQ(upper, r.ok ? 170e6 : Sentinel);
        EXPECT_EQ(mode, r.ok ? 1 : -1);
    }
}

// Builds 4 + 10 * 11 = 114 characters. Frequencies climb from 100.1 to 101 MHz and modes cycle 1,
// 2, 0, so an item read from the wrong place shows up.
QString IntelReply() {
    QString reply = QStringLiteral("BW40");
    // The temporary byte array behind constData lives until the end of the statement, by which
    // time Item has copied its text.
    for (int i = 1; i <= 10; ++i)
        reply += Item(QString::number(1000000 + i * 1000).rightJustified(8, '0').toLatin1().constData(), i % 3);
    return reply;
}

TEST(ParseIntelMemReply, TenItemsFromCharacterFive) {
    IntelMemData data;
    ASSERT_TRUE(ParseIntelMemReply(IntelReply(), data));
    // Entries count from 1, like the items in the reply.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(data.Freq[i], (1000000 + i * 1000) * 100.0) << i;
        EXPECT_EQ(data.Mode[i], i % 3) << i;
    }
    // The part of the "AJ30" reply from character 14 parses the same.
    IntelMemData fromStop;
    ASSERT_TRUE(ParseIntelMemReply((QStringLiteral("BCF01625500M0") + IntelReply()).mid(13), fromStop));
    EXPECT_EQ(fromStop.Freq[10], data.Freq[10]);
}

TEST(ParseIntelMemReply, BadItemLeavesEarlierEntriesWritten) {
    QString reply = IntelReply();
    // Index 70: four header characters, then six whole items.
    reply[4 + 11 * 6] = 'X'; // item 7's "F"
    IntelMemData data;
    EXPECT_FALSE(ParseIntelMemReply(reply, data));
    EXPECT_EQ(data.Freq[6], 1006000 * 100.0);
    // Still the zero that a new IntelMemData starts with, so parsing stopped at the bad item.
    EXPECT_EQ(data.Freq[7], 0);
    EXPECT_FALSE(ParseIntelMemReply(reply.left(113), data)); // last item cut short
    EXPECT_FALSE(ParseIntelMemReply(QString(), data));
}

TEST(ParseSkipPageReply, BlockDigitAndTenItems) {
    const QString good = QStringLiteral("BW17") + Item("01625500", 0).repeated(9) + Item("00000000", 0);
    SkipBlock entries{};
    ASSERT_TRUE(ParseSkipPageReply(good, entries));
    EXPECT_EQ(entries[1].Freq, 162.55e6);
    EXPECT_EQ(entries[10].Freq, 0);
    QString badDigit = good;
    badDigit[3] = 'x';
    // A fresh block is needed because entries already holds the good reply's values and could not
    // show a stray write.
    SkipBlock untouched{};
    EXPECT_FALSE(ParseSkipPageReply(badDigit, untouched));
    EXPECT_EQ(untouched[1].Freq, 0);
    // Dropping one character takes away the last item's mode digit.
    EXPECT_FALSE(ParseSkipPageReply(good.left(good.size() - 1), entries));
}

// With a two-character delay the reply is 4 + 30 * 13 = 394 characters. Channel 30 differs from
// the other 29, so its values can only come from the last item.
QString MemReply(const QString& lastDelay) {
    QString reply = QStringLiteral("BW03");
    for (int i = 1; i <= 29; ++i)
        reply += Item("01625500", 1) + "D1";
    return reply + Item("04460000", 2) + lastDelay;
}

TEST(ParseMemPageReply, ThirtyChannelsTitlesUntouched) {
    MemoryPage page;
    // The reply carries no titles, so the parser must fill the page in place and not replace it.
    page.Title = "Mine";
    page.Channels[5].Title = "Five";
    ASSERT_TRUE(ParseMemPageReply(MemReply("D0"), page));
    EXPECT_EQ(page.Title, "Mine");
    EXPECT_EQ(page.Channels[5].Title, "Five");
    EXPECT_EQ(page.Channels[1].Delay, 1);
    EXPECT_EQ(page.Channels[30].Freq, 446e6);
    EXPECT_EQ(page.Channels[30].Mode, 2);
    EXPECT_EQ(page.Channels[30].Delay, 0);
}

TEST(ParseMemPageReply, BadLastDelayAfterTwentyNineWritten) {
    MemoryPage page;
    EXPECT_FALSE(ParseMemPageReply(MemReply("D2"), page));
    EXPECT_EQ(page.Channels[29].Freq, 162.55e6);
    // The refused "D2" is not stored; the delay keeps its initial zero.
    EXPECT_EQ(page.Channels[30].Delay, 0);
    MemoryPage other;
    QString badPage = MemReply("D0");
    badPage[3] = '-';
    EXPECT_FALSE(ParseMemPageReply(badPage, other));
    // A bad page digit is refused before the first channel is written.
    EXPECT_EQ(other.Channels[1].Freq, 0);
}

TEST(ParseServiceReply, Table) {
    struct Row {
        QString reply;
        bool ok;
        ServiceScanEntry entry;
    };
    // Serves as both the starting value and the expected result of a refused reply, so a failure
    // must leave all four fields alone.
    const ServiceScanEntry none{Sentinel, Sentinel, -1, -1};
    // Two forms are accepted: 17 characters with one frequency, which sets Upper to 0, and 26
    // characters with a range. The step is one character, 0 to 9 or a capital A or B, so "SB"
    // gives 11 while "Sa" and "SC" fail.
    const Row rows[] = {
        {"BW30L01625500M0S3", true, {162.55e6, 0, 0, 3}},
        {"BW38L01625500M2SB", true, {162.55e6, 0, 2, 11}},
        {"BW38L01625500M2Sa", false, none},
        {"BW38L01625500M2SC", false, none},
        {"BW39L01625500M0S3", false, none}, // service digit 0 to 8
        {"BW3xL01625500M0S3", false, none},
        {"BW30X01625500M0S3", false, none},
        {"BW30L01625500M3S3", false, none},
        {"BW30L01625500M0T3", false, none},
        {"BW30L01625500M0S", false, none},
        {"BW34L01080000U01360000M2SA", true, {108e6, 136e6, 2, 10}},
        {"BW34Q01080000U01360000M2S0", true, {108e6, 136e6, 2, 0}}, // range letter not examined
        {"BW34L01080000U01360000M2X0", false, none},
        {"BW34L01080000U01360000M3S0", false, none},
        {"BW34L01080000U0136000", false, none},
        {"BW34L01080000X01360000M2S0", false, none},
        {"BF", false, none},
        {"", false, none},
        {Bytes("BW30L01625500M0S\0", 17), false, none},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reply.toStdString());
        ServiceScanEntry entry = none;
        EXPECT_EQ(ParseServiceReply(r.reply, entry), r.ok);
        EXPECT_EQ(entry.Lower, r.entry.Lower);
        EXPECT_EQ(entry.Upper, r.entry.Upper);
        EXPECT_EQ(entry.Mode, r.entry.Mode);
        EXPECT_EQ(entry.StepIndex, r.entry.StepIndex);
    }
}

// The two memory scan modes read a channel number from 1 to 30, and the other modes here read a
// frequency in Hz; both come back through the same double. The return value is 0 or an error
// number.
TEST(ReadStopPosition, ByPanelMode) {
    struct Row {
        PanelMode mode;
        QString reply;
        int error;
        double position; // Sentinel: left as it was
    };
    // A failure must leave position alone even when part of the item was good: "BCF01625500M9" has
    // a valid frequency, but its bad mode keeps that from reaching the caller.
    const Row rows[] = {
        {ModeMemScanRun, "BCP05", 0, 5},
        {ModeMemScanPause, "BCP30", 0, 30},
        {ModeMemScanPause, "BCP00", ErrNumberRange, Sentinel},
        {ModeMemScanPause, "BCP31", ErrNumberRange, Sentinel},
        {ModeMemScanRun, "BCP", ErrNumberRange, Sentinel},
        {ModeMemScanRun, "BCP+5", ErrNumberRange, Sentinel},
        {ModeMemScanRun, Bytes("BCP\0" "5", 5), ErrNumberRange, Sentinel},
        {ModeDirectTune, "BCF00000000M0", 0, 0},
        {ModeDirectTune, "BCF01625500M1", 0, 162.55e6},
        {ModePowerOff, "BCF01625500M1", 0, 162.55e6},
        {ModePrgScanRun, "BCF01625500M9", ErrFreqItem, Sentinel},
        {ModePrgScanRun, "BCF0162550", ErrFreqItem, Sentinel},
        {ModeMemoryTune, "BCP05", ErrFreqItem, Sentinel},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reply.toStdString() + " mode " + std::to_string(r.mode));
        // The shared mode says otherwise: the parser goes by the mode it is given.
        SetPanelMode(r.mode == ModeMemScanRun ? ModeDirectTune : ModeMemScanRun);
        double position = Sentinel;
        EXPECT_EQ(ReadStopPosition(r.reply, r.mode, position), r.error);
        EXPECT_EQ(position, r.position);
    }
    // The panel mode is shared by the whole process, so tests that run later would otherwise
    // inherit the last row's setting.
    SetPanelMode(ModeNoScanner);
}

// The session's form reads CurPanelMode and leaves a failure's number in LinkErrorNo.
TEST(ParseStopPosition, ByCurrentModeIntoLinkErrorNo) {
    struct Row {
        PanelMode mode;
        QString reply;
        bool ok;
        double position;
        int error; // LinkErrorNo afterwards; 77 stands for untouched
    };
    // Success does not clear LinkErrorNo, so the good rows expect 77 to survive.
    const Row rows[] = {
        {ModeMemScanRun, "BCP05", true, 5, 77},
        {ModeMemScanRun, "BCF01625500M1", false, Sentinel, ErrNumberRange},
        {ModeDirectTune, "BCF01625500M1", true, 162.55e6, 77},
        {ModeDirectTune, "BCP05", false, Sentinel, ErrFreqItem},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reply.toStdString() + " mode " + std::to_string(r.mode));
        SetPanelMode(r.mode);
        // Set again for each row, because a failing row leaves its own error number behind.
        LinkErrorNo = 77;
        double position = Sentinel;
        EXPECT_EQ(ParseStopPosition(r.reply, position), r.ok);
        EXPECT_EQ(position, r.position);
        EXPECT_EQ(LinkErrorNo, r.error);
    }
    SetPanelMode(ModeNoScanner);
}

} // namespace
