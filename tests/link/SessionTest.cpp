// Command sessions and status collections against the emulated receiver: handshakes, pieces,
// line assembly, time-outs, midnight, port failures, traces, the power wrap and the animation.
#include "tests/link/RecordingPort.h"
#include "tests/link/RecordingTrace.h"

#include "link/Clocks.h"
#include "link/Debug.h"
#include "link/Globals.h"
#include "link/LinkErrors.h"
#include "link/PanelHooks.h"
#include "link/Session.h"
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

namespace clk = platform::clock;
using emulator::ReplyFault;

// The link keeps its state in globals, so the fixture resets that state before and after the test
// body. Tests set faults through rx(), the emulated receiver, and through port(), the record of
// line switches and writes.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(bench.opened);
        rx().power = true;
        ResetSharedState();
        SetPanelMode(ModeDirectTune);
        // The hook captures this fixture, so TearDown has to replace the hooks before the object
        // goes away.
        Hooks().CommError = [this] { ++commErrors; };
    }
    void TearDown() override {
        Hooks() = PanelHooks{};
        ResetSharedState();
    }
    emulator::Receiver& rx() { return *bench.receiver; }
    testport::Record& port() { return *bench.record; }
    // Seconds on the manual clock since a mark.
    double Since(std::uint32_t tick) const { return (clk::TickCount() - tick) / 1000.0; }

    // As a member, the bench is built before SetUp and destroyed after TearDown, so the port
    // closes and the clock is reset once the hooks are gone.
    testport::Bench bench;
    int commErrors = 0;
};

// --- command pieces -------------------------------------------------------------------------

TEST_F(SessionTest, CommandGoesOutInPiecesOf42WithEmptyLastWriteOnAMultiple) {
    // cmdLength leaves out the CR that the link appends, so the write sizes of a row add up to
    // cmdLength + 1.
    struct Row {
        int cmdLength;
        std::vector<std::size_t> writes;
    };
    // With its CR, a command of 41 characters fills one piece of 42 exactly and is followed by a
    // write of 0 bytes. In the same way 83 + 1 = 2 * 42 gives two full pieces and an empty one,
    // while 454 + 1 = 10 * 42 + 35 ends with a short piece.
    const std::vector<Row> rows = {
        {3, {4}},
        {40, {41}},
        {41, {42, 0}},
        {42, {42, 1}},
        {83, {42, 42, 0}},
        {454, {42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 35}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cmdLength);
        port().Clear();
        rx().ClearLog();
        // Zeros pad the command to the wanted length. The canned "OK" below lets the session pass
        // whatever the receiver would make of such a command.
        const QString cmd = QStringLiteral("AW0") + QString(r.cmdLength - 3, QLatin1Char('0'));
        rx().SetNextRawReply("OK\r");
        EXPECT_TRUE(DoSession(cmd));
        EXPECT_EQ(port().writes, r.writes);
        // RTS frames the writes.
        ASSERT_GE(port().events.size(), 3u);
        EXPECT_EQ(port().events.front(), "RTS1");
        EXPECT_EQ(port().events.back(), "RTS0");
        ASSERT_FALSE(rx().Commands().empty());
        // The receiver joined the pieces back into one command, without the CR, so nothing was
        // lost or doubled at the borders.
        EXPECT_EQ(rx().Commands().back(), cmd.toStdString());
    }
}

TEST_F(SessionTest, FailedWriteStopsAtOnceWith1004AndDropsRts) {
    // With failWrite set, the port returns -1 before it records a "W" event.
    port().failWrite = true;
    EXPECT_FALSE(DoSession(u"AF0"_s));
    EXPECT_EQ(LinkErrorNo, ErrWrite);
    // RTS has to fall on the error path too, or the line would stay raised after the session.
    EXPECT_EQ(port().events.back(), "RTS0");
}

// --- reply lines ----------------------------------------------------------------------------

TEST_F(SessionTest, SecondLineOfOneReadWaitsForTheNextExchange) {
    // Both lines arrive together. The session takes the text up to the first CR and leaves the
    // rest, CR included, in ReceiveBuffer.
    rx().SetNextRawReply("OK\rBR\r");
    QString reply;
    EXPECT_TRUE(DoSession(u"AF0"_s, reply));
    EXPECT_EQ(reply, u"OK"_s);
    EXPECT_EQ(ReceiveBuffer, u"BR\r"_s);
    // The next session gets the held line as its reply, and fails the plain comparison with 0.
    QString second = QStringLiteral("untouched");
    EXPECT_FALSE(DoSession(u"AF1"_s, second));
    // Error 0 with a false result means that the exchange itself worked and the reply was not the
    // expected one.
    EXPECT_EQ(LinkErrorNo, 0);
    EXPECT_EQ(second, u"untouched"_s);
}

TEST_F(SessionTest, LineLengthLimitComesAfterTheSearchForCr) {
    struct Row {
        std::string raw;
        int error; // after "AF0", whose plain comparison fails with 0 for any accepted line
        bool quick; // ends well before the 60 s reply limit
    };
    // The first row is far over the limit but holds a CR, so it counts as a line and fails merely
    // because it is not the expected reply. The other two mark the border: 1025 characters are too
    // many, 1024 are not.
    const std::vector<Row> rows = {
        {std::string(1030, 'X') + "\r", 0, true},       // the CR comes in the read that passes 1024
        {std::string(1025, 'X'), ErrNoLineEnd, true},  // past 1024 without CR
        {std::string(1024, 'X'), ErrTimeOut, false},   // exactly 1024: the wait goes on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.raw.size());
        rx().SetNextRawReply(r.raw);
        const std::uint32_t start = clk::TickCount();
        EXPECT_FALSE(DoSession(u"AF0"_s));
        EXPECT_EQ(LinkErrorNo, r.error);
        // Both sides are bools: a quick row must end in under a second, and the 1024 row must not,
        // as it waits for the time limit.
        EXPECT_EQ(Since(start) < 1.0, r.quick) << Since(start);
        EXPECT_TRUE(ReceiveBuffer.isEmpty());
    }
}

TEST_F(SessionTest, NoReplyTimesOutAfter60Seconds) {
    rx().InjectReplyFault(ReplyFault::NoReply);
    const std::uint32_t start = clk::TickCount();
    EXPECT_FALSE(DoSession(u"AF0"_s));
    EXPECT_EQ(LinkErrorNo, ErrTimeOut);
    // The minute passes on the manual clock, so the test does not take that long to run.
    EXPECT_NEAR(Since(start), 60.0, 0.05);
}

TEST_F(SessionTest, FailedReadEmptiesTheBufferWith1005) {
    // Text left from before the session shows that a failed read discards what was already held,
    // not just the new characters.
    ReceiveBuffer = QStringLiteral("partial");
    rx().SetNextRawReply("OK\r");
    // The port now answers -1 without asking the emulator, so the "OK" prepared above is not
    // delivered.
    port().failRead = true;
    EXPECT_FALSE(DoSession(u"AF0"_s));
    EXPECT_EQ(LinkErrorNo, ErrRead);
    EXPECT_TRUE(ReceiveBuffer.isEmpty());
}

// --- handshake and time-outs ----------------------------------------------------------------

TEST_F(SessionTest, GreetingGetsOnlyAFifthOfASecondForCts) {
    struct Row {
        const char* cmd;
        std::uint32_t ctsDelayMs;
        bool ok;
    };
    // The greeting "AC" may wait 0.2 s for CTS, so 100 ms passes and 300 ms does not. "AF0" gets
    // through with the same 300 ms and even with 30 s, which is half of its 60 s limit.
    const Row rows[] = {
        {"AC", 100, true},
        {"AC", 300, false},
        {"AF0", 300, true},
        {"AF0", 30000, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.cmd) + " " + std::to_string(r.ctsDelayMs));
        rx().SetCtsDelayMs(r.ctsDelayMs);
        // The std::string makes this a comparison of the text; two const char pointers would be
        // compared by address. "AC" needs "BT0" as its answer where "AF0" needs "OK".
        rx().SetNextRawReply(r.cmd == std::string("AC") ? "BT0\r" : "OK\r");
        EXPECT_EQ(DoSession(QString::fromUtf8(r.cmd)), r.ok);
        EXPECT_EQ(LinkErrorNo, r.ok ? 0 : ErrTimeOut);
        // Anything still held would be taken as the reply of the next row.
        ReceiveBuffer.clear();
    }
}

TEST_F(SessionTest, CtsLimitIs02SecondsForGreetingAnd60ForOthers) {
    rx().SetNoCts(true);
    auto trace = std::make_unique<RecordingTrace>();
    std::uint32_t start = clk::TickCount();
    EXPECT_FALSE(DoSession(u"AC"_s));
    EXPECT_EQ(LinkErrorNo, ErrTimeOut);
    EXPECT_NEAR(Since(start), 0.2, 0.02);
    // BoxText gives the newest line first, so startsWith looks at the line traced last.
    EXPECT_TRUE(trace->BoxText(1).startsWith(u"CTS not Up\r\n"_s));
    start = clk::TickCount();
    EXPECT_FALSE(DoSession(u"AF0"_s));
    EXPECT_EQ(LinkErrorNo, ErrTimeOut);
    EXPECT_NEAR(Since(start), 60.0, 0.05);
    EXPECT_EQ(port().events.back(), "RTS0");
}

TEST_F(SessionTest, TimeOutsCountAcrossMidnight) {
    // This puts the clock 0.1 s before midnight, so the 0.2 s limit runs out about 0.1 s into the
    // new day.
    clk::SetDayOffsetSeconds(86399.9 - clk::SecondsSinceMidnight());
    rx().SetNoCts(true);
    const std::uint32_t start = clk::TickCount();
    EXPECT_FALSE(DoSession(u"AC"_s));
    EXPECT_EQ(LinkErrorNo, ErrTimeOut);
    EXPECT_LT(clk::SecondsSinceMidnight(), 1.0); // the wait did cross midnight
    EXPECT_NEAR(Since(start), 0.2, 0.02);

    // A reply that arrives after midnight is in time.
    clk::SetDayOffsetSeconds(0);
    // The offset went back to 0 first so that this reads the unshifted time; the old offset would
    // otherwise be part of the value it is worked out from.
    clk::SetDayOffsetSeconds(86399.9 - clk::SecondsSinceMidnight());
    rx().SetNoCts(false);
    // CTS comes after 600 ms with 100 ms left of the day, so it rises about 0.5 s past midnight.
    rx().SetCtsDelayMs(600);
    EXPECT_TRUE(DoSession(u"AF0"_s));
    // A plain difference of the day's seconds would be about 0.5 - 86399.9 = -86399.4. The
    // expected 0.6 is that value plus the 86400 seconds of a day.
    EXPECT_NEAR(TimerElapsed(SessionStart), 0.6, 0.02);
}

TEST_F(SessionTest, EntryChecksFailBeforeAnyLineMoves) {
    struct Row {
        const char* name;
        int error;
    };
    // The order of the rows matters to the trace checks after the loop, which expect the CTS line
    // as the newest in box 1 and the line error as the newest in box 0.
    const Row rows[] = {{"dsr off", ErrDsrOff}, {"cts stuck", ErrCtsAlreadyOn}, {"line errors", ErrLineErrors}};
    auto trace = std::make_unique<RecordingTrace>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both conditions are set again for each row, which also lifts the fault of the row
        // before.
        rx().SetDsr(r.error != ErrDsrOff);
        rx().SetCtsStuck(r.error == ErrCtsAlreadyOn);
        for (int exchange = 0; exchange < 2; ++exchange) {
            // The errors are injected anew for each exchange, so that the command session and the
            // status collection both meet them.
            if (r.error == ErrLineErrors)
                rx().InjectLineErrors(platform::serial::ErrParity | platform::serial::ErrFrame);
            port().Clear();
            QString text = QStringLiteral("kept");
            EXPECT_FALSE(exchange == 0 ? DoSession(u"AF0"_s) : GetScannerStatus(text));
            EXPECT_EQ(LinkErrorNo, r.error);
            // A command session starts by raising RTS and a status collection by dropping DTR, so
            // the absence of both events shows that the check came first.
            EXPECT_FALSE(port().Saw("RTS1"));
            EXPECT_FALSE(port().Saw("DTR0"));
            EXPECT_TRUE(port().writes.empty());
            EXPECT_EQ(text, u"kept"_s);
        }
    }
    EXPECT_EQ(LinkErrorMask, platform::serial::ErrParity | platform::serial::ErrFrame);
    EXPECT_TRUE(trace->BoxText(1).contains(u"Error: DSR OFF\r\n"_s));
    EXPECT_TRUE(trace->BoxText(1).startsWith(u"Error: CTS Still ON\r\n"_s));
    // The mask is traced in decimal: 12 is the parity and frame bits together.
    EXPECT_TRUE(trace->BoxText(0).startsWith(u"GetScannerStatus() error: errno = 4000 errmask = 12\r\n"_s));

    // The mask is never cleared by a later good session.
    rx().SetDsr(true);
    rx().SetCtsStuck(false);
    rx().SetNextRawReply("OK\r");
    EXPECT_TRUE(DoSession(u"AF0"_s));
    // The error number goes back to 0 while the mask below stays, so a mask other than 0 does not
    // mean that the last exchange failed.
    EXPECT_EQ(LinkErrorNo, 0);
    EXPECT_EQ(LinkErrorMask, platform::serial::ErrParity | platform::serial::ErrFrame);
}

TEST_F(SessionTest, FailingPortOperationsLeaveTheirNumbers) {
    struct Row {
        const char* name;
        // A pointer to member lets each row name the switch of the Record that it turns on.
        bool testport::Record::*fail;
        int error;
    };
    const Row rows[] = {
        {"modem lines", &testport::Record::failModem, ErrModemStatus},
        {"switching lines", &testport::Record::failLines, ErrSwitchLine},
        {"error state", &testport::Record::failErrors, ErrCommErrors},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Member access binds tighter than .*, so this reads as port().*(r.fail).
        port().*r.fail = true;
        QString text;
        EXPECT_FALSE(DoSession(u"AF0"_s));
        EXPECT_EQ(LinkErrorNo, r.error);
        EXPECT_FALSE(GetScannerStatus(text));
        EXPECT_EQ(LinkErrorNo, r.error);
        // The switch goes off again so that the next row fails for its own reason alone.
        port().*r.fail = false;
    }
    // The queue count is tried with GetScannerStatus alone and shares its number with a failed
    // look at the error state.
    port().failQueue = true;
    QString text;
    EXPECT_FALSE(GetScannerStatus(text));
    EXPECT_EQ(LinkErrorNo, ErrCommErrors);
}

// --- checks, replies and traces -------------------------------------------------------------

TEST_F(SessionTest, ReplyIsHandedOutOnlyAfterItsCheck) {
    QString reply = QStringLiteral("kept");
    // The space before the CR is not trimmed, so the reply differs from "OK".
    rx().SetNextRawReply("OK \r");
    EXPECT_FALSE(DoSession(u"AF0"_s, reply));
    EXPECT_EQ(LinkErrorNo, 0);
    EXPECT_EQ(reply, u"kept"_s);
    // "BCP5" has one digit where the accepted "BCP07" has two, so it fails on its length. Unlike
    // the mismatch above, this leaves an error number.
    rx().SetNextRawReply("BCP5\r");
    SetPanelMode(ModeMemScanRun);
    EXPECT_FALSE(DoSession(u"AJ00"_s, reply));
    EXPECT_EQ(LinkErrorNo, ErrReplyLength);
    EXPECT_EQ(reply, u"kept"_s);
    rx().SetNextRawReply("BCP07\r");
    EXPECT_TRUE(DoSession(u"AJ00"_s, reply));
    EXPECT_EQ(reply, u"BCP07"_s);
}

TEST_F(SessionTest, TraceLinesAndCountersOfSessions) {
    auto trace = std::make_unique<RecordingTrace>();
    rx().SetNextRawReply("OK\r");
    EXPECT_TRUE(DoSession(u"AF0"_s));
    // The line is the running count, the command, and "@" in place of the CR.
    EXPECT_TRUE(trace->BoxText(4).startsWith(u"1:AF0@\r\n"_s));
    EXPECT_TRUE(trace->BoxText(3).startsWith(u"1:OK@\r\n"_s));
    // Box 5 shows the characters as read, so the reply's own CR stands in front of the "\r\n" that
    // BoxText adds.
    EXPECT_TRUE(trace->BoxText(5).startsWith(QString::number(SessionCounters.Reads) + u":OK\r\r\n"_s));
    rx().SetNextRawReply("NO\r");
    EXPECT_FALSE(DoSession(u"AF1"_s));
    // A wrong reply is traced as an error although its number is 0.
    EXPECT_TRUE(trace->BoxText(0).startsWith(u"DoSession() error: errno = 0 errmask = 0\r\n"_s));
    EXPECT_TRUE(trace->BoxText(2).startsWith(u"Abnormal Receive Command: Send Command=AF1, Receive Command=NO\r\n"_s));
    // A failed session starts the command and reply counts again.
    rx().SetNextRawReply("OK\r");
    EXPECT_TRUE(DoSession(u"AF1"_s));
    EXPECT_TRUE(trace->BoxText(4).startsWith(u"1:AF1@\r\n"_s));
}

TEST_F(SessionTest, ErrorOnNextSessionFailsAPassedExchangeWithZero) {
    auto trace = std::make_unique<RecordingTrace>();
    trace->errorOnNextSession = true;
    QString reply;
    rx().SetNextRawReply("OK\r");
    EXPECT_FALSE(DoSession(u"AF0"_s, reply));
    EXPECT_EQ(LinkErrorNo, 0);
    // The forced failure comes after the reply has passed its check and been handed out, so the
    // caller gets both the text and a false result. A reply that fails its check is not handed
    // out.
    EXPECT_EQ(reply, u"OK"_s);
    trace->errorOnNextSession = false;
    rx().SetNextRawReply("OK\r");
    EXPECT_TRUE(DoSession(u"AF0"_s));
}

// --- status collection ----------------------------------------------------------------------

TEST_F(SessionTest, StatusWithNothingWaitingIsEmptyAndUnchecked) {
    // In this mode a waiting line would be checked, as the next test shows; an empty collection
    // succeeds without that.
    SetPanelMode(ModeMemScanRun);
    QString text = QStringLiteral("old");
    EXPECT_TRUE(GetScannerStatus(text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(LinkErrorNo, 0);
    // The handshake is a drop and a rise of DTR; RTS takes no part in it.
    EXPECT_EQ(port().events, (std::vector<std::string>{"DTR0", "DTR1"}));
    EXPECT_TRUE(port().writes.empty()); // "AH" is never sent
}

TEST_F(SessionTest, StatusLineIsCollectedAndCheckedForTheMode) {
    struct Row {
        PanelMode mode;
        std::string line;
        bool ok;
        int error;
    };
    // The mode decides which lines pass. The last two rows fail for different reasons: "BE" has a
    // code that is not accepted in its mode, and "BPP5" is one digit shorter than the accepted
    // "BPP05".
    const Row rows[] = {
        {ModeMemScanRun, "BPP05", true, 0},
        {ModeMemScanRun, "BR", true, 0},
        {ModePrgScanRun, "BI4BPF01625500M0", true, 0},
        {ModeIntelScanRun, "BE", false, ErrReplyCode},
        {ModeMemScanRun, "BPP5", false, ErrReplyLength},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        SetPanelMode(r.mode);
        rx().QueueStatusLine(r.line);
        port().Clear();
        QString text;
        EXPECT_EQ(GetScannerStatus(text), r.ok);
        EXPECT_EQ(text.toStdString(), r.line); // a rejected line is handed back too
        EXPECT_EQ(LinkErrorNo, r.error);
        // DTR is back at its rest level after a rejected line as well as after a good one.
        EXPECT_EQ(port().events.back(), "DTR1");
    }
}

TEST_F(SessionTest, StatusTimesOutWhenCtsNeverRisesOrNeverFalls) {
    auto trace = std::make_unique<RecordingTrace>();
    rx().SetNoCts(true);
    QString text;
    EXPECT_FALSE(GetScannerStatus(text));
    EXPECT_EQ(LinkErrorNo, ErrTimeOut);
    EXPECT_TRUE(trace->BoxText(1).startsWith(u"CTS not Up\r\n"_s));
    // DTR must come back up after the time-out, or the port would not be at rest for the next
    // exchange.
    EXPECT_EQ(port().events.back(), "DTR1");
    EXPECT_TRUE(trace->BoxText(0).startsWith(u"GetScannerStatus() error: errno = 2002 errmask = 0\r\n"_s));

    rx().SetNoCts(false);
    // This forgets the earlier rises of DTR, so CTS behaves normally until the collection raises
    // DTR itself. With an old rise still noted, CTS would read on from the start, and the entry
    // check would fail before the wait under test.
    port().HoldCtsAfterNextDtrRise();
    const std::uint32_t start = clk::TickCount();
    EXPECT_FALSE(GetScannerStatus(text));
    EXPECT_EQ(LinkErrorNo, ErrTimeOut);
    EXPECT_NEAR(Since(start), 60.0, 0.05);
    EXPECT_TRUE(trace->BoxText(1).startsWith(u"CTS still on\r\n"_s));
    EXPECT_EQ(port().events.back(), "DTR1");
}

// --- power wrap and intelligent memory ------------------------------------------------------

TEST_F(SessionTest, PowerWrapSendsNothingOutsidePowerOffMode) {
    // Both calls report success without doing anything, so callers can wrap their work in them
    // whatever the mode.
    for (PanelMode mode : {ModeMemScanRun, ModeDirectTune, ModeIntelScanPause}) {
        SetPanelMode(mode);
        EXPECT_TRUE(TempPowerOn());
        EXPECT_TRUE(TempPowerOff());
    }
    EXPECT_TRUE(rx().Commands().empty());
}

TEST_F(SessionTest, PowerWrapInPowerOffModeWaitsThenSwitchesOnAndOff) {
    SetPanelMode(ModePowerOff);
    // SetUp switched the receiver on, so it has to be off here for the effect of "AP1" to show.
    rx().power = false;
    rx().ClearLog();
    const std::uint32_t start = clk::TickCount();
    EXPECT_TRUE(TempPowerOn());
    // This has to be fatal, since the next check takes the first entry of the log.
    ASSERT_EQ(rx().Commands(), std::vector<std::string>{"AP1"});
    // The command must reach the receiver no sooner than 500 ms after the call, measured on the
    // manual clock.
    EXPECT_GE(rx().Log().front().tick - start, 500u);
    EXPECT_TRUE(rx().power);
    EXPECT_TRUE(TempPowerOff());
    EXPECT_EQ(rx().Commands().back(), "AP0");
    EXPECT_FALSE(rx().power);
    EXPECT_EQ(commErrors, 0);
}

TEST_F(SessionTest, PowerWrapFailuresAreReported) {
    SetPanelMode(ModePowerOff);
    rx().SetNextRawReply("NO\r");
    EXPECT_FALSE(TempPowerOn());
    // The hook set in SetUp counts the reports, and the count runs on: 1 after this failure, 2
    // after the next.
    EXPECT_EQ(commErrors, 1);
    rx().SetNextRawReply("BCF01625500M9\r"); // passes the check, not the parse
    EXPECT_FALSE(TempPowerOff());
    EXPECT_EQ(LinkErrorNo, ErrFreqItem);
    EXPECT_EQ(commErrors, 2);
}

TEST_F(SessionTest, ReadIntelMemoryReadsTheReceiversEntries) {
    // The receiver counts its entries from 0 and IntelMemData from 1, so entry 0 comes back as
    // Freq[1] and entry 9 as Freq[10].
    rx().intelMemory[0] = {162.55e6, 1, 0, 0};
    rx().intelMemory[9] = {446.1e6, 2, 0, 0};
    IntelMemData data;
    ASSERT_TRUE(ReadIntelMemory(data));
    // Exact comparison works because the frequencies are whole numbers that a double holds without
    // rounding.
    EXPECT_EQ(data.Freq[1], 162.55e6);
    EXPECT_EQ(data.Mode[1], 1);
    EXPECT_EQ(data.Freq[10], 446.1e6);
    EXPECT_EQ(data.Mode[10], 2);
    EXPECT_EQ(commErrors, 0);
}

TEST_F(SessionTest, ReadIntelMemoryBadItemIs3003WithEarlierEntriesKept) {
    // The reply is a head of 4 characters and items of 11, such as "F01625500M1". The third item
    // has an "X" among its digits.
    std::string reply = "BW40F01625500M1F01625500M1F0162550XM1";
    // Ten items make 4 + 10 * 11 = 114 characters. Filling up to that length gets the reply past
    // the length check, so that the bad item is what stops it.
    reply += std::string(114 - reply.size(), '0') + "\r";
    rx().SetNextRawReply(reply);
    IntelMemData data;
    EXPECT_FALSE(ReadIntelMemory(data));
    EXPECT_EQ(LinkErrorNo, ErrFreqItem);
    // The entries before the bad one stay in data although the call fails, so callers must go by
    // the result.
    EXPECT_EQ(data.Freq[2], 162.55e6);
    EXPECT_EQ(commErrors, 1);
}

// --- scan animation -------------------------------------------------------------------------

class ScanAnimationTest : public ::testing::Test {
protected:
    // There is no bench here, as the animation needs no port; the fixture therefore switches the
    // manual clock on and resets it itself.
    void SetUp() override {
        clk::SetManual(true);
        ResetSharedState();
        LastStat.Pattern = 3;
        SetPanelMode(ModeMemScanRun);
        Hooks().ShowScanningImage = [this](int pattern, int image, bool repaint) {
            shown.push_back({pattern, image, repaint});
        };
    }
    void TearDown() override {
        Hooks() = PanelHooks{};
        ResetSharedState();
        clk::Reset();
    }
    struct Shown {
        int pattern, image;
        bool repaint;
        // The defaulted comparison lets whole vectors of Shown be compared in one check.
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
};

TEST_F(ScanAnimationTest, AdvancesAtMostEvery50msAndWrapsFrom15To1) {
    StepScanAnimation();
    StepScanAnimation();
    // Two calls at the same clock time give one image: the first is due at once, the second is
    // not.
    ASSERT_EQ(shown, (std::vector<Shown>{{3, 1, true}}));
    clk::AdvanceMicroseconds(40000);
    StepScanAnimation();
    EXPECT_EQ(shown.size(), 1u);
    // Each step of 60 ms is past the 50 ms limit, so each shows one image. The first step gives
    // image 2, the 14th image 15, and the 15th starts again at image 1.
    for (int i = 0; i < 15; ++i) {
        clk::AdvanceMicroseconds(60000);
        StepScanAnimation();
    }
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown[14].image, 15);
    EXPECT_EQ(shown[15].image, 1);
}

TEST_F(ScanAnimationTest, StillImage8WhileSkipOrPriorityOnEveryCall) {
    for (bool* flag : {&SkipTuneOn, &PriorityDisplay}) {
        shown.clear();
        *flag = true;
        for (int i = 0; i < 3; ++i)
            StepScanAnimation();
        // The clock stands still during the three calls and yet all of them show the image, so the
        // 50 ms limit does not hold for the still.
        EXPECT_EQ(shown, (std::vector<Shown>(3, Shown{3, 8, false})));
        EXPECT_EQ(ScanAnimFrame, ScanAnimFrameCount);
        *flag = false;
    }
}

TEST_F(ScanAnimationTest, NothingOutsideScanModesOrWithoutData) {
    for (PanelMode mode : {ModeNoScanner, ModePowerOff, ModeDirectTune, ModeMemoryTune, ModeIntelMemTune}) {
        SetPanelMode(mode);
        StepScanAnimation();
    }
    SetPanelMode(ModeServScanPause);
    NoData = true;
    StepScanAnimation();
    EXPECT_TRUE(shown.empty());
}

TEST_F(SessionTest, WaitsStepTheAnimation) {
    int steps = 0;
    SetPanelMode(ModePrgScanRun);
    Hooks().ShowScanningImage = [&steps](int, int, bool) { ++steps; };
    // This makes the first image due at once, whatever time the clock shows.
    ScanAnimTime = -1;
    rx().SetCtsDelayMs(500);
    rx().SetNextRawReply("OK\r");
    EXPECT_TRUE(DoSession(u"AF0"_s));
    // 0.5 s holds ten steps of 0.05 s; the bound leaves room for one less.
    EXPECT_GE(steps, 9); // 0.5 s of CTS wait at one image per 0.05 s
}

// The waits block until what they wait for is due, the limit passes or the next image is due:
// they look at the port about once per event, not thousands of times a second.
TEST_F(SessionTest, WaitsLookAtThePortOncePerEventNotInAFastLoop) {
    struct Row {
        const char* name;
        PanelMode mode;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*arrange)(emulator::Receiver&);
        const char* cmd;
        bool ok;
        double seconds; // on the manual clock
        long maxReads, maxModemLooks;
    };
    // The modes here are outside scanning, so no image cuts a wait short. Without CTS the session
    // must not read at all, hence the limit of 0 reads. At 9600,e,8,2 a character takes 12 bits,
    // so 394 of them need 394 * 12 / 9600 = 0.4925 s, and 400 reads allow about one per character.
    const Row rows[] = {
        {"greeting without CTS", ModeDirectTune, [](emulator::Receiver& r) { r.SetNoCts(true); }, "AC", false, 0.2, 0, 8},
        {"late CTS", ModeDirectTune, [](emulator::Receiver& r) { r.SetCtsDelayMs(30000); }, "AF0", true, 30.0, 8, 12},
        {"no reply", ModeDirectTune, [](emulator::Receiver& r) { r.InjectReplyFault(ReplyFault::NoReply); }, "AF0",
         false, 60.0, 8, 8},
        {"394 characters at 9600 baud", ModeDirectTune,
         [](emulator::Receiver& r) { r.SetWireTiming(emulator::WireTiming::Baud9600); }, "AR03", true, 0.5, 400, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The settings of the row before are put back first, so that arrange changes just what its
        // row is about.
        rx().SetNoCts(false);
        rx().SetCtsDelayMs(0);
        rx().SetWireTiming(emulator::WireTiming::Instant);
        r.arrange(rx());
        SetPanelMode(r.mode);
        ReceiveBuffer.clear();
        port().Clear();
        const std::uint32_t start = clk::TickCount();
        EXPECT_EQ(DoSession(QString::fromUtf8(r.cmd)), r.ok);
        EXPECT_NEAR(Since(start), r.seconds, 0.01);
        EXPECT_LE(port().reads, r.maxReads);
        EXPECT_LE(port().modemLooks, r.maxModemLooks);
    }

    // In a scan mode a wait also ends for each image of the animation, and for nothing else.
    int images = 0;
    SetPanelMode(ModePrgScanRun);
    ScanAnimTime = -1;
    Hooks().ShowScanningImage = [&images](int, int, bool) { ++images; };
    rx().SetWireTiming(emulator::WireTiming::Instant);
    rx().InjectReplyFault(ReplyFault::NoReply);
    port().Clear();
    EXPECT_FALSE(DoSession(u"AF0"_s));
    EXPECT_EQ(LinkErrorNo, ErrTimeOut);
    EXPECT_GE(images, 1000); // 60 s at one image per 0.05 s and a bit
    // 60 / 0.05 = 1200 steps, plus the first image.
    EXPECT_LE(images, 1201); // the first at once, then never more than one per 0.05 s
    // One read per image is allowed, plus the 8 that the same wait may take without an animation.
    EXPECT_LE(port().reads, images + 8);
}

} // namespace
