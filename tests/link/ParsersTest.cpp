// Reply parsers: good and malformed items, and what each leaves in its outputs on failure.
#include "link/Globals.h"
#include "link/LinkErrors.h"
#include "link/Parsers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The explicit size keeps NUL bytes inside the text, where a plain C string would end at the first
// one. Latin-1 turns each byte into one character, so lengths in the tables count bytes.
QString Bytes(const char* data, int size) { return QString::fromLatin1(data, size); }
// With eight digits in f8 the item is 11 characters long: "01625500" and 0 give "F01625500M0".
QString Item(const char* f8, int mode) { return QStringLiteral("F%1M%2").arg(QLatin1String(f8)).arg(mode); }

// An output still at this value was not written. The expected frequencies and positions are all 0
// or more, so none can be mistaken for it.
constexpr double Sentinel = -5;

// freq is what the output holds after the call, so a rejected text expects Sentinel: failure must
// leave the caller's value alone.
struct DigitsCase {
    QString text;
    bool ok;
    double freq;
};

TEST(ParseFreqDigits, Table) {
    // The digits times 100 give the frequency: 01625500 becomes 162.55e6. Zero passes although it
    // lies below the lower limit of 00250000; the upper limit 13000000 is itself accepted. Signs,
    // blanks and exponents are listed because a general number conversion could let them through
    // where exactly eight digits are wanted.
    const DigitsCase cases[] = {
        {u"00000000"_s, true, 0},
        {u"00250000"_s, true, 25e6},
        {u"00249999"_s, false, Sentinel},
        {u"13000000"_s, true, 1300e6},
        {u"13000001"_s, false, Sentinel},
        {u"01625500"_s, true, 162.55e6},
        {u"0162550"_s, false, Sentinel},
        {u"016255000"_s, false, Sentinel},
        {u""_s, false, Sentinel},
        {u"0162550A"_s, false, Sentinel},
        {u" 1625500"_s, false, Sentinel},
        {u"+1625500"_s, false, Sentinel},
        {u"1.625E+6"_s, false, Sentinel},
        {u"0000000 "_s, false, Sentinel},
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

// withMode and withDelay choose which outputs are asked for. A mode or delay of -1 means that the
// parser left it unwritten.
struct ItemCase {
    QString item;
    bool withMode;
    bool withDelay;
    bool ok;
    double freq;
    I2 mode;
    I2 delay;
};

TEST(ParseFreqItem, TableWithPartialOutputs) {
    // Outputs are written from left to right and are not taken back on failure. "F01625500M1D2"
    // fails at its delay, yet the frequency 162.55e6 and mode 1 stay written and only the delay
    // keeps its -1. A caller must therefore not read a failed item's outputs as untouched.
    const ItemCase cases[] = {
        {u"F01625500M0"_s, true, false, true, 162.55e6, 0, -1},
        {u"F01625500M0"_s, true, true, false, 162.55e6, 0, -1}, // no "D": freq and mode already written
        {u"F01625500M2D1"_s, true, true, true, 162.55e6, 2, 1},
        {u"F01625500M1D2"_s, true, true, false, 162.55e6, 1, -1},
        {u"F01625500M3"_s, true, false, false, 162.55e6, -1, -1},
        {u"F01625500X0"_s, true, false, false, 162.55e6, -1, -1},
        {u"F01625500"_s, false, false, true, 162.55e6, -1, -1},
        {u"F01625500M0junk"_s, true, false, true, 162.55e6, 0, -1}, // the rest is not examined
        {u"G01625500M0"_s, true, false, false, Sentinel, -1, -1},
        {u"F0162550M0"_s, true, false, false, Sentinel, -1, -1},
        {u"F00000000M0"_s, true, false, true, 0, 0, -1},
        {u""_s, true, true, false, Sentinel, -1, -1},
        {u"F"_s, true, true, false, Sentinel, -1, -1},
        {Bytes("F01625500M\0", 11), true, false, false, 162.55e6, -1, -1},
        {u"F01625500M0d1"_s, true, true, false, 162.55e6, 0, -1},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        double freq = Sentinel;
        I2 mode = -1;
        I2 delay = -1;
        // A null pointer drops that part from the check, which is why "F01625500" alone passes
        // when neither mode nor delay is asked for.
        EXPECT_EQ(ParseFreqItem(c.item, freq, c.withMode ? &mode : nullptr, c.withDelay ? &delay : nullptr), c.ok);
        EXPECT_EQ(freq, c.freq);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(delay, c.delay);
    }
}

// Unlike ParseFreqItem, a failure here leaves both limits and the mode as they were, even when the
// lower limit had parsed well.
TEST(ParseRangeItem, AnyFirstLetterAndWholeOrNothing) {
    struct Row {
        QString item;
        bool ok;
    };
    // In the row that starts with a NUL the literal is split after "\0"; joined, the digits that
    // follow would be read as part of the octal escape. The row with 00100000 fails on the
    // frequency limit alone, as its form is right.
    const Row rows[] = {
        {u"L01625500U01700000M1"_s, true},   {u"?01625500U01700000M1"_s, true},
        {Bytes("\0" "01625500U01700000M1", 20), true},
        {u"L01625500U01700000M3"_s, false},  {u"L01625500U01700000MA"_s, false},
        {u"L01625500X01700000M1"_s, false},  {u"L01625500U01700000N1"_s, false},
        {u"L01625500U0170000"_s, false},     {u"L00100000U01700000M1"_s, false},
        {u""_s, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item.toStdString());
        double lower = Sentinel;
        double upper = Sentinel;
        I2 mode = -1;
        EXPECT_EQ(ParseRangeItem(r.item, lower, upper, mode), r.ok);
        EXPECT_EQ(lower, r.ok ? 162.55e6 : Sentinel);
        EXPECT_EQ(upper, r.ok ? 170e6 : Sentinel);
        EXPECT_EQ(mode, r.ok ? 1 : -1);
    }
}

// Builds 4 + 10 * 11 = 114 characters. Each item has its own frequency, so an entry stored at the
// wrong index shows up: item 7 is "F01007000M1".
QString IntelReply() {
    QString reply = QStringLiteral("BW40");
    // The temporary byte array behind constData() lives until the end of the full expression, long
    // enough for Item to copy the digits.
    for (int i = 1; i <= 10; ++i)
        reply += Item(QString::number(1000000 + i * 1000).rightJustified(8, u'0').toLatin1().constData(), i % 3);
    return reply;
}

TEST(ParseIntelMemReply, TenItemsFromCharacterFive) {
    IntelMemData data;
    ASSERT_TRUE(ParseIntelMemReply(IntelReply(), data));
    // Entries count from 1, so item i of the reply lands in index i.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(data.Freq[i], (1000000 + i * 1000) * 100.0) << i;
        EXPECT_EQ(data.Mode[i], i % 3) << i;
    }
    // The part of the "AJ30" reply from character 14 parses the same.
    IntelMemData fromStop;
    // "BCF01625500M0" is 13 characters long, so mid(13) starts exactly at "BW40".
    ASSERT_TRUE(ParseIntelMemReply((QStringLiteral("BCF01625500M0") + IntelReply()).mid(13), fromStop));
    EXPECT_EQ(fromStop.Freq[10], data.Freq[10]);
}

TEST(ParseIntelMemReply, BadItemLeavesEarlierEntriesWritten) {
    QString reply = IntelReply();
    // Four characters of head and six items of 11 come first, which puts item 7 at index 70.
    reply[4 + 11 * 6] = u'X'; // item 7's "F"
    IntelMemData data;
    EXPECT_FALSE(ParseIntelMemReply(reply, data));
    EXPECT_EQ(data.Freq[6], 1006000 * 100.0);
    // The letter is checked before the frequency is stored, so entry 7 keeps its initial 0 while
    // entry 6 is already filled.
    EXPECT_EQ(data.Freq[7], 0);
    EXPECT_FALSE(ParseIntelMemReply(reply.left(113), data)); // last item cut short
    EXPECT_FALSE(ParseIntelMemReply(QString(), data));
}

TEST(ParseSkipPageReply, BlockDigitAndTenItems) {
    // Nine equal items and one with frequency zero, which is a valid entry and must not fail the
    // page.
    const QString good = QStringLiteral("BW17") + Item("01625500", 0).repeated(9) + Item("00000000", 0);
    SkipBlock entries{};
    ASSERT_TRUE(ParseSkipPageReply(good, entries));
    EXPECT_EQ(entries[1].Freq, 162.55e6);
    EXPECT_EQ(entries[10].Freq, 0);
    QString badDigit = good;
    badDigit[3] = u'x';
    // A fresh block is needed, since entries already holds the good page. Entry 1 staying 0 shows
    // that the block digit is checked before any item is stored.
    SkipBlock untouched{};
    EXPECT_FALSE(ParseSkipPageReply(badDigit, untouched));
    EXPECT_EQ(untouched[1].Freq, 0);
    EXPECT_FALSE(ParseSkipPageReply(good.left(good.size() - 1), entries));
}

// With a two-character lastDelay the reply has 4 + 30 * 13 = 394 characters. Channel 30 differs
// from the other 29, so the tests can tell that the last item was read from its own place.
QString MemReply(const QString& lastDelay) {
    QString reply = QStringLiteral("BW03");
    for (int i = 1; i <= 29; ++i)
        reply += Item("01625500", 1) + u"D1"_s;
    return reply + Item("04460000", 2) + lastDelay;
}

TEST(ParseMemPageReply, ThirtyChannelsTitlesUntouched) {
    MemoryPage page;
    // The reply carries no titles. These are set beforehand to show that parsing into a page in
    // use keeps them.
    page.Title = u"Mine"_s;
    page.Channels[5].Title = u"Five"_s;
    ASSERT_TRUE(ParseMemPageReply(MemReply(u"D0"_s), page));
    EXPECT_EQ(page.Title, u"Mine"_s);
    EXPECT_EQ(page.Channels[5].Title, u"Five"_s);
    EXPECT_EQ(page.Channels[1].Delay, 1);
    EXPECT_EQ(page.Channels[30].Freq, 446e6);
    EXPECT_EQ(page.Channels[30].Mode, 2);
    EXPECT_EQ(page.Channels[30].Delay, 0);
}

TEST(ParseMemPageReply, BadLastDelayAfterTwentyNineWritten) {
    MemoryPage page;
    // "D2" is no valid delay, and it is the very last thing read, so channels 1 to 29 are already
    // overwritten when the call fails.
    EXPECT_FALSE(ParseMemPageReply(MemReply(u"D2"_s), page));
    EXPECT_EQ(page.Channels[29].Freq, 162.55e6);
    EXPECT_EQ(page.Channels[30].Delay, 0);
    MemoryPage other;
    QString badPage = MemReply(u"D0"_s);
    // The page digit is checked first; channel 1 of the fresh page stays at 0.
    badPage[3] = u'-';
    EXPECT_FALSE(ParseMemPageReply(badPage, other));
    EXPECT_EQ(other.Channels[1].Freq, 0);
}

TEST(ParseServiceReply, Table) {
    struct Row {
        QString reply;
        bool ok;
        ServiceScanEntry entry;
    };
    // The expected entry of every failing row: a rejected reply changes none of the four fields.
    const ServiceScanEntry none{Sentinel, Sentinel, -1, -1};
    // Service digit 4 takes the form with two limits; the accepted rows with 0 and 8 take a single
    // frequency and set Upper to 0. The step is one character from 0 to 9, A or B, so "SB" gives
    // 11, while "Sa" and "SC" fail.
    const Row rows[] = {
        {u"BW30L01625500M0S3"_s, true, {162.55e6, 0, 0, 3}},
        {u"BW38L01625500M2SB"_s, true, {162.55e6, 0, 2, 11}},
        {u"BW38L01625500M2Sa"_s, false, none},
        {u"BW38L01625500M2SC"_s, false, none},
        {u"BW39L01625500M0S3"_s, false, none}, // service digit 0 to 8
        {u"BW3xL01625500M0S3"_s, false, none},
        {u"BW30X01625500M0S3"_s, false, none},
        {u"BW30L01625500M3S3"_s, false, none},
        {u"BW30L01625500M0T3"_s, false, none},
        {u"BW30L01625500M0S"_s, false, none},
        {u"BW34L01080000U01360000M2SA"_s, true, {108e6, 136e6, 2, 10}},
        {u"BW34Q01080000U01360000M2S0"_s, true, {108e6, 136e6, 2, 0}}, // range letter not examined
        {u"BW34L01080000U01360000M2X0"_s, false, none},
        {u"BW34L01080000U01360000M3S0"_s, false, none},
        {u"BW34L01080000U0136000"_s, false, none},
        {u"BW34L01080000X01360000M2S0"_s, false, none},
        {u"BF"_s, false, none},
        {u""_s, false, none},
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

TEST(ReadStopPosition, ByPanelMode) {
    struct Row {
        PanelMode mode;
        QString reply;
        int error;
        double position; // Sentinel: left as it was
    };
    // The two memory scan modes expect a channel from 01 to 30, the other modes listed a frequency
    // item, even with the power off. A bad mode digit, as in "M9", leaves position unwritten,
    // although ParseFreqItem on its own would already have stored the frequency.
    const Row rows[] = {
        {ModeMemScanRun, u"BCP05"_s, 0, 5},
        {ModeMemScanPause, u"BCP30"_s, 0, 30},
        {ModeMemScanPause, u"BCP00"_s, ErrNumberRange, Sentinel},
        {ModeMemScanPause, u"BCP31"_s, ErrNumberRange, Sentinel},
        {ModeMemScanRun, u"BCP"_s, ErrNumberRange, Sentinel},
        {ModeMemScanRun, u"BCP+5"_s, ErrNumberRange, Sentinel},
        {ModeMemScanRun, Bytes("BCP\0" "5", 5), ErrNumberRange, Sentinel},
        {ModeDirectTune, u"BCF00000000M0"_s, 0, 0},
        {ModeDirectTune, u"BCF01625500M1"_s, 0, 162.55e6},
        {ModePowerOff, u"BCF01625500M1"_s, 0, 162.55e6},
        {ModePrgScanRun, u"BCF01625500M9"_s, ErrFreqItem, Sentinel},
        {ModePrgScanRun, u"BCF0162550"_s, ErrFreqItem, Sentinel},
        {ModeMemoryTune, u"BCP05"_s, ErrFreqItem, Sentinel},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reply.toStdString() + " mode " + std::to_string(r.mode));
        // The shared mode says otherwise: the parser goes by the mode it is given.
        SetPanelMode(r.mode == ModeMemScanRun ? ModeDirectTune : ModeMemScanRun);
        double position = Sentinel;
        EXPECT_EQ(ReadStopPosition(r.reply, r.mode, position), r.error);
        EXPECT_EQ(position, r.position);
    }
    // The panel mode is shared by the whole process, so it is put back for the tests that run
    // after this one.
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
    // Success does not clear LinkErrorNo: the good rows still find 77 there. A caller has to go by
    // the return value, not by the number.
    const Row rows[] = {
        {ModeMemScanRun, u"BCP05"_s, true, 5, 77},
        {ModeMemScanRun, u"BCF01625500M1"_s, false, Sentinel, ErrNumberRange},
        {ModeDirectTune, u"BCF01625500M1"_s, true, 162.55e6, 77},
        {ModeDirectTune, u"BCP05"_s, false, Sentinel, ErrFreqItem},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reply.toStdString() + " mode " + std::to_string(r.mode));
        SetPanelMode(r.mode);
        // Set again for each row, or the number from an earlier failure would still be there.
        LinkErrorNo = 77;
        double position = Sentinel;
        EXPECT_EQ(ParseStopPosition(r.reply, position), r.ok);
        EXPECT_EQ(position, r.position);
        EXPECT_EQ(LinkErrorNo, r.error);
    }
    SetPanelMode(ModeNoScanner);
}

} // namespace
