// The emulated receiver through its port side: handshakes, the command table, transfers,
// the scan engine's status lines and the injected faults, all on the manual clock.
#include "HostSide.h"

#include "emulator/Receiver.h"
#include "platform/clock/Clock.h"
#include "platform/serial/SerialDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using emulator::Receiver;
using emulator::ReplyFault;
using hostside::Session;
using hostside::Status;
using hostside::Wait;
namespace clk = platform::clock;

namespace {

constexpr double MHz = 1e6;

// Turns hertz into the eight digits used on the wire, in units of 100 Hz: 162.55 MHz gives 1625500
// and so "01625500". Adding 0.5 before the cast rounds to the nearest unit; a bare cast would drop
// a whole unit whenever a product such as 144.05 * MHz lands just below its exact value. Zero
// gives "00000000", which stands for an empty entry.
std::string F8(double hz) {
    char b[16];
    std::snprintf(b, sizeof b, "%08lld", static_cast<long long>(hz / 100 + 0.5));
    return b;
}

// "AJ01" with the given channels (frequency, delay); the rest empty.
std::string MemoryScan(const std::vector<std::pair<double, int>>& channels, int start = 1,
                       bool up = true) {
    std::string c = "AJ01";
    // The command carries thirty channels whatever the list holds, so missing ones are padded with
    // zero frequencies and entries past the thirtieth are left out. The delay must be 0 or 1, as
    // it goes out as a single digit.
    for (int i = 0; i < 30; ++i) {
        const auto ch = i < static_cast<int>(channels.size()) ? channels[static_cast<std::size_t>(i)]
                                                              : std::pair<double, int>{0, 0};
        c += "F" + F8(ch.first) + "M0D" + std::to_string(ch.second);
    }
    char p[8];
    // The start channel takes two digits, so channel 2 becomes "P02". It counts from 1, like the
    // channel numbers in the replies.
    std::snprintf(p, sizeof p, "P%02d", start);
    return c + p + (up ? "AS1" : "AS0");
}

class ReceiverTest : public ::testing::Test {
protected:
    // The clock goes manual before the receiver is made, so the receiver lives entirely on test
    // time and the millisecond expectations don't depend on how fast the test runs.
    void SetUp() override {
        clk::SetManual(true);
        rx = std::make_unique<Receiver>();
        rx->Attach();
        rx->SetDtr(true); // DTR rests on between exchanges
    }
    // The manual clock is shared by the whole process, so it is put back after each test. The
    // receiver is still alive here; it goes with the fixture object afterwards.
    void TearDown() override { clk::Reset(); }

    // A failed ASSERT leaves this helper alone, not the test that called it: the test body carries
    // on with the receiver in whatever state it is.
    void PowerOn() { ASSERT_EQ(Session(*rx, "AP1"), "OK"); }

    // Collects status lines for ms milliseconds, one collection every 100 ms.
    std::vector<std::string> Collect(unsigned ms) {
        std::vector<std::string> lines;
        // Each round takes at most one line, so 2000 ms means twenty collections. Time that Status
        // itself spends polling comes on top of ms. Its error texts, such as "<no CTS>", aren't
        // empty and so end up among the lines, where they make a comparison fail.
        for (unsigned t = 0; t < ms; t += 100) {
            const std::string line = Status(*rx);
            if (!line.empty())
                lines.push_back(line);
            // The wait follows the collection, so a line that arises in the last 100 ms is left
            // for the next Collect. Tests that call Collect several times in a row rely on this to
            // cover time without gaps.
            Wait(100);
        }
        return lines;
    }

    // Held by pointer so that the table-driven tests can put a new receiver in its place for each
    // row.
    std::unique_ptr<Receiver> rx;
};

// --- handshakes ---------------------------------------------------------------------------

TEST_F(ReceiverTest, CommandHandshakeRaisesCtsOnRtsAndDropsItWithRts) {
    EXPECT_FALSE(rx->Cts());
    rx->SetRts(true);
    // Read without any wait in between: unless a delay is set, CTS follows RTS at once.
    EXPECT_TRUE(rx->Cts());
    rx->SetRts(false);
    EXPECT_FALSE(rx->Cts());
    EXPECT_EQ(Session(*rx, "AC"), "BT0");
}

TEST_F(ReceiverTest, LineWithoutHandshakeIsNotAnswered) {
    // RTS is never raised here, so the receiver hasn't granted the line. The 50 ms below give an
    // answer time to show up if one were made.
    const std::string data = "AC\r";
    rx->Receive(data.data(), data.size());
    Wait(50);
    EXPECT_EQ(rx->Available(), 0u);
    ASSERT_EQ(rx->Commands().size(), 1u); // recorded all the same
    EXPECT_EQ(rx->Commands()[0], "AC");
}

TEST_F(ReceiverTest, StatusCollectionWithNothingWaitingDropsCtsAndSendsNothing) {
    PowerOn();
    // An empty result proves the handshake as well: Status would give "<no CTS>" if CTS hadn't
    // risen, or "<CTS stuck>" if it hadn't dropped again.
    EXPECT_EQ(Status(*rx), "");
    EXPECT_FALSE(rx->Cts());
}

TEST_F(ReceiverTest, StatusLineGoesOutOnTheDtrPulseOnly) {
    PowerOn();
    rx->QueueStatusLine("BR");
    Wait(10);
    EXPECT_EQ(rx->Available(), 0u);
    EXPECT_EQ(Status(*rx), "BR");
    // Collecting a line uses it up, so the second pulse finds nothing.
    EXPECT_EQ(Status(*rx), "");
}

TEST_F(ReceiverTest, LateAndMissingCtsAndDsrOff) {
    // Session gives up on CTS after 200 ms, so a delay of 300 ms has to be driven by hand.
    // Checking at 299 ms and again at 300 ms pins the delay to the millisecond.
    rx->SetCtsDelayMs(300);
    rx->SetRts(true);
    Wait(299);
    EXPECT_FALSE(rx->Cts());
    Wait(1);
    EXPECT_TRUE(rx->Cts());
    rx->SetRts(false);

    rx->SetCtsDelayMs(0);
    rx->SetNoCts(true);
    // Session drops RTS again when it times out, so the next step starts with the line at rest.
    EXPECT_EQ(Session(*rx, "AC"), "<no CTS>");
    rx->SetNoCts(false);

    rx->SetDsr(false);
    EXPECT_FALSE(rx->Dsr());
    EXPECT_EQ(Session(*rx, "AC"), "<no CTS>");
    rx->SetDsr(true);

    // RTS is down at this point, so a raised CTS can come from the fault alone.
    rx->SetCtsStuck(true);
    EXPECT_TRUE(rx->Cts());
}

// --- the command table --------------------------------------------------------------------

struct CommandCase {
    const char* command;
    // A string rather than a literal, because some replies are put together with EmptyIntel.
    std::string reply;
};

class CommandTableTest : public ReceiverTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTableTest, AnswersAsTheReceiverDoes) {
    // Each case runs on its own fixture and thus on a new receiver, so no case depends on the one
    // before it. That is why "AJ10" and "AJ20" answer with a zero frequency: no scan has set a
    // position yet.
    PowerOn();
    EXPECT_EQ(Session(*rx, GetParam().command), GetParam().reply);
}

// Ten empty entries of 11 characters after the 4-character head make 114 characters. It must stay
// above the suite below, whose cases use it, because constants in one source file are initialised
// from top to bottom.
const std::string EmptyIntel = "BW40" + [] {
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += "F00000000M0";
    return s;
}();

// The BX rows cover input of the wrong form or range: a page number of 31 where 30 is still
// accepted, a frequency one digit short, one of 10 kHz (00000100), a letter in place of a digit, a
// missing body and unknown commands. BF is a different answer: the request is well formed but lies
// past the last range of the service.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTableTest,
    ::testing::Values(CommandCase{"AC", "BT0"}, CommandCase{"AF0", "OK"}, CommandCase{"AF1", "OK"},
                      CommandCase{"AO0", "OK"}, CommandCase{"AO1F01625500M0D1", "OK"},
                      CommandCase{"AR40", EmptyIntel}, CommandCase{"AP1", "OK"},
                      CommandCase{"AA0", "OK"}, CommandCase{"AA1", "OK"}, CommandCase{"AS0", "OK"},
                      CommandCase{"AS1", "OK"}, CommandCase{"AJ00", "BCP01"},
                      CommandCase{"AJ10", "BCF00000000M0"}, CommandCase{"AJ20", "BCF00000000M0"},
                      CommandCase{"AJ30", "BCF00000000M0" + EmptyIntel},
                      CommandCase{"AJ31D0AS1", EmptyIntel},
                      CommandCase{"AJ21N0D0AS1", "BSL01624000U01625500M0"},
                      CommandCase{"AJ11L01440000U01480000M0S0D0F01440000AS1", "OK"},
                      CommandCase{"ATF01625500M0I1", "OK"}, CommandCase{"ATF00000000M0I0", "OK"},
                      CommandCase{"AK1F01625500", "OK"}, CommandCase{"AK0F01625500", "OK"},
                      CommandCase{"AE1P07", "OK"}, CommandCase{"AE0P30", "OK"},
                      CommandCase{"AD1", "OK"}, CommandCase{"AD0", "OK"},
                      CommandCase{"AI1F01625500M0", "OK"}, CommandCase{"AI0", "OK"},
                      CommandCase{"AW20L01440000U01480000M0S2", "OK"},
                      CommandCase{"AR30000", "BW30L01624000U01625500M0S3"},
                      CommandCase{"AR30002", "BW30L01632750M0S3"}, CommandCase{"AR30003", "BF"},
                      CommandCase{"AR0 ", "BX"}, CommandCase{"AE1P31", "BX"},
                      CommandCase{"AK1F0162550", "BX"}, CommandCase{"AK1F00000100", "BX"},
                      CommandCase{"ATF0162550XM0I1", "BX"}, CommandCase{"AJ01", "BX"},
                      CommandCase{"ZZ", "BX"}, CommandCase{"A", "BX"}));

TEST_F(ReceiverTest, GreetingInTestMode) {
    // Power is still off here, so the greeting is answered without it; its last digit tells the
    // mode.
    rx->SetTestMode(true);
    EXPECT_EQ(Session(*rx, "AC"), "BT1");
}

TEST_F(ReceiverTest, StopPositionOfPowerOffFollowsTheScanKind) {
    PowerOn();
    // Channel 2 is both the start and the last filled channel, so the position is still 02 after
    // the 50 ms, even if the scan has ended by then.
    ASSERT_EQ(Session(*rx, MemoryScan({{150 * MHz, 0}, {151 * MHz, 0}}, 2)), "OK");
    Wait(50);
    EXPECT_EQ(Session(*rx, "AP0"), "BCP02");
    EXPECT_FALSE(rx->power);
    PowerOn();
    // A tuned frequency takes the place of the memory scan as the position, so the second
    // power-off reports frequency and mode instead of a channel.
    ASSERT_EQ(Session(*rx, "ATF01625500M2I1"), "OK");
    EXPECT_EQ(Session(*rx, "AP0"), "BCF01625500M2");
}

// --- transfers ----------------------------------------------------------------------------

TEST_F(ReceiverTest, MemoryPageWrittenIsReadBack) {
    std::string write = "AW03";
    std::string expected = "BW03";
    for (int ch = 1; ch <= 30; ++ch) {
        // Every third channel is left empty, and since the mode is also ch % 3, the empty ones
        // carry mode 0 while the filled ones alternate between 1 and 2. Entries that slip by one
        // place therefore show up in the comparison.
        const double f = (ch % 3 == 0) ? 0 : (400 + ch) * MHz;
        const int mode = ch % 3;
        const int delay = ch % 2;
        // A written entry has 15 characters with its step digit, a read one 13 without it. For
        // thirty channels and a 4-character head that gives 454 and 394, the two sizes checked
        // below.
        write += "F" + F8(f) + "M" + std::to_string(mode) + "S2D" + std::to_string(delay);
        expected += "F" + F8(f) + "M" + std::to_string(mode) + "D" + std::to_string(delay);
    }
    ASSERT_EQ(write.size(), 454u);
    ASSERT_EQ(Session(*rx, write), "OK");
    const std::string reply = Session(*rx, "AR03");
    EXPECT_EQ(reply.size(), 394u);
    EXPECT_EQ(reply, expected);
    // Pages and channels are indexed by their own numbers, so page 3, channel 1 is memory[3][1].
    EXPECT_EQ(rx->memory[3][1].freq, 401 * MHz);
    EXPECT_EQ(Session(*rx, "AR04").substr(0, 4), "BW04"); // other pages untouched
    ASSERT_EQ(Session(*rx, "AA0"), "OK");
    EXPECT_EQ(rx->memory[3][1].freq, 0);
}

TEST_F(ReceiverTest, SkipBlocksGoToTheWorkingOrTheStoredList) {
    std::string block;
    for (int i = 0; i < 10; ++i)
        block += "F" + F8((120 + i) * MHz) + "M1S0";
    // The digit after AW picks the list, 1 for the stored and 5 for the working one, and the next
    // digit picks the block of ten: block 2 starts at entry 20, block 7 at entry 70.
    ASSERT_EQ(Session(*rx, "AW12" + block), "OK");
    ASSERT_EQ(Session(*rx, "AW57" + block), "OK");
    EXPECT_EQ(rx->storedSkip[20].freq, 120 * MHz);
    EXPECT_EQ(rx->workingSkip[70].freq, 120 * MHz);
    // Entry 20 of the working list stays empty, which shows that the stored block didn't go into
    // both lists.
    EXPECT_EQ(rx->workingSkip[20].freq, 0);
    std::string expected = "BW12";
    for (int i = 0; i < 10; ++i)
        expected += "F" + F8((120 + i) * MHz) + "M1";
    EXPECT_EQ(Session(*rx, "AR12"), expected);
    // Without its leading F the block is one character short and is refused as a whole.
    EXPECT_EQ(Session(*rx, "AW12" + block.substr(1)), "BX");
}

TEST_F(ReceiverTest, ServiceCoverageEndsWithBfAndRangesTakeTwoNumbers) {
    // A range uses up two request numbers and a single frequency, marked by an upper edge of 0,
    // uses one. So 000 asks for the range, 002 for 121.5 MHz, and 003 is past the end. Step 11
    // goes out as the single character B.
    rx->services[4] = {{118 * MHz, 136.975 * MHz, 2, 3}, {121.5 * MHz, 0, 2, 11}};
    EXPECT_EQ(Session(*rx, "AR34000"), "BW34L01180000U01369750M2S3");
    EXPECT_EQ(Session(*rx, "AR34002"), "BW34L01215000M2SB");
    EXPECT_EQ(Session(*rx, "AR34003"), "BF");
    rx->services[4].clear();
    EXPECT_EQ(Session(*rx, "AR34000"), "BF");
}

// --- the scan engine ----------------------------------------------------------------------

TEST_F(ReceiverTest, MemoryScanPausesOnASignalResumesWhenItStopsAndReachesTheEnd) {
    PowerOn();
    // The duration runs from this call, not from the moment the scan pauses. Until 1 s the scan
    // sits on channel 3, having passed the empty channel 2; then it resumes, finds 153 MHz quiet
    // and reaches the end.
    rx->SetSignal(152 * MHz, true, 1000);
    ASSERT_EQ(Session(*rx, MemoryScan({{150 * MHz, 0}, {0, 0}, {152 * MHz, 0}, {153 * MHz, 0}})), "OK");
    const auto lines = Collect(2000);
    EXPECT_EQ(lines, (std::vector<std::string>{"BPP03", "BR", "BE"}));
    EXPECT_TRUE(rx->atEnd);
}

TEST_F(ReceiverTest, MemoryScanSkipsSkipFrequenciesAndHonoursTheChannelDelay) {
    PowerOn();
    // The signal on 150 MHz stays on throughout, so the missing BPP01 below can be explained by
    // this skip entry alone.
    ASSERT_EQ(Session(*rx, "AK1F01500000"), "OK");
    rx->SetSignal(150 * MHz, true);
    rx->SetSignal(152 * MHz, true, 500);
    ASSERT_EQ(Session(*rx, MemoryScan({{150 * MHz, 0}, {152 * MHz, 1}})), "OK");
    EXPECT_EQ(Collect(400), (std::vector<std::string>{"BPP02"}));
    // The signal stops at 0.5 s; with the delay on the scan waits two seconds more.
    EXPECT_EQ(Collect(2000), (std::vector<std::string>{}));
    // The three collections cover 0 to 0.4 s, 0.4 to 2.4 s and 2.4 to 3 s, so a resume at 2.5 s
    // falls into the last one. Without the channel delay BR would already turn up in the second.
    EXPECT_EQ(Collect(600), (std::vector<std::string>{"BR", "BE"}));
}

TEST_F(ReceiverTest, FiveSecondPauseResumesWhileTheSignalGoesOn) {
    PowerOn();
    ASSERT_EQ(Session(*rx, "AF1"), "OK");
    // No duration is given, so the signal stays on and the resume can't come from its ending. The
    // windows of 4.9 s and 0.5 s put the resume close to the five-second mark.
    rx->SetSignal(151 * MHz, true);
    ASSERT_EQ(Session(*rx, MemoryScan({{151 * MHz, 0}, {153 * MHz, 0}})), "OK");
    EXPECT_EQ(Collect(4900), (std::vector<std::string>{"BPP01"}));
    EXPECT_EQ(Collect(500), (std::vector<std::string>{"BR", "BE"}));
}

TEST_F(ReceiverTest, DirectionCommandResumesAPausedScanWithoutAStatusLine) {
    PowerOn();
    rx->SetSignal(152 * MHz, true);
    // The scan starts at channel 3 and runs downward, so it meets 152 MHz on channel 2. After AS0
    // it leaves that channel although the signal is still there, and ends at channel 1; the line
    // list has BE but no BR.
    ASSERT_EQ(Session(*rx, MemoryScan({{150 * MHz, 0}, {152 * MHz, 0}, {153 * MHz, 0}}, 3, false)), "OK");
    EXPECT_EQ(Collect(300), (std::vector<std::string>{"BPP02"}));
    ASSERT_EQ(Session(*rx, "AS0"), "OK");
    EXPECT_EQ(Collect(300), (std::vector<std::string>{"BE"}));
    EXPECT_EQ(rx->channel, 1);
}

TEST_F(ReceiverTest, SkippingThePausedFrequencyMovesOnWithoutAStatusLine) {
    PowerOn();
    rx->SetSignal(151 * MHz, true);
    ASSERT_EQ(Session(*rx, MemoryScan({{151 * MHz, 0}, {152 * MHz, 0}})), "OK");
    EXPECT_EQ(Collect(200), (std::vector<std::string>{"BPP01"}));
    // Skipping the frequency that the scan is paused on releases the pause, and the entry goes
    // into the first free place of the working list.
    ASSERT_EQ(Session(*rx, "AK1F01510000"), "OK");
    EXPECT_EQ(Collect(300), (std::vector<std::string>{"BE"}));
    EXPECT_EQ(rx->workingSkip[0].freq, 151 * MHz);
}

TEST_F(ReceiverTest, PausedScanVisitingThePriorityChannelReportsThePauseAgain) {
    PowerOn();
    ASSERT_EQ(Session(*rx, "AO1F04600000M0D0"), "OK");
    rx->SetSignal(151 * MHz, true);
    ASSERT_EQ(Session(*rx, MemoryScan({{151 * MHz, 0}})), "OK");
    EXPECT_EQ(Collect(200), (std::vector<std::string>{"BPP01"}));
    // The signal lasts longer than the 2 s between two looks at the priority channel, so at least
    // one look must find it. 151 MHz is still on when the visit ends, hence the second BPP01 in
    // place of BR.
    rx->SetSignal(460 * MHz, true, 2500);
    EXPECT_EQ(Collect(4000), (std::vector<std::string>{"BO", "BPP01"}));
    EXPECT_TRUE(rx->paused);
}

TEST_F(ReceiverTest, EmptyPageScansSilently) {
    PowerOn();
    // With every channel empty there is nothing to pause on, and no BE comes either, unlike on a
    // page with at least one channel.
    ASSERT_EQ(Session(*rx, MemoryScan({})), "OK");
    EXPECT_EQ(Collect(1000), (std::vector<std::string>{}));
}

TEST_F(ReceiverTest, ProgramScanPutsTheIndicatorInFrontAndEndsAtTheBandEdge) {
    PowerOn();
    // 144 to 144.1 MHz in 10 kHz steps: 11 positions, the signal at 144.05 (indicator 5).
    rx->SetSignal(144.05 * MHz, true, 300);
    ASSERT_EQ(Session(*rx, "AJ11L01440000U01441000M0S1D0F01440000AS1"), "OK");
    EXPECT_EQ(Collect(1000), (std::vector<std::string>{"BI5BPF01440500M0", "BI5BR", "BI9BE"}));
    // The earlier signal lasted 300 ms and is long gone, so this downward run sends nothing but
    // its end. The indicator is 0 at the lower edge, as it was 9 at the upper one, and the stop
    // position below is the lower edge itself.
    ASSERT_EQ(Session(*rx, "AJ11L01440000U01441000M0S1D0F01441000AS0"), "OK");
    EXPECT_EQ(Collect(1000), (std::vector<std::string>{"BI0BE"}));
    EXPECT_EQ(Session(*rx, "AJ10"), "BCF01440000M0");
}

// The blocked ranges include both their edges; in test mode the scan stops there too.
TEST_F(ReceiverTest, ProgramScanPassesTheBlockedRangesUnlessInTestMode) {
    struct Case {
        double signal;
        bool testMode;
        bool pauses;
    };
    // Each edge is tested as a pair 5 kHz apart: 823.975 MHz still pauses while 823.980 is passed
    // over, and 849.020 is passed over while 849.025 pauses again. The test-mode rows show that
    // the signal on an edge is there to be found.
    const Case cases[] = {
        {823.975 * MHz, false, true}, {823.980 * MHz, false, false}, {823.980 * MHz, true, true},
        {849.020 * MHz, false, false}, {849.020 * MHz, true, true}, {849.025 * MHz, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << F8(c.signal) << (c.testMode ? " in test mode" : ""));
        // A new receiver for each row, so that signals and test mode from the row before can't
        // leak in. It starts powered off and needs PowerOn again.
        rx = std::make_unique<Receiver>();
        rx->Attach();
        rx->SetDtr(true);
        rx->SetTestMode(c.testMode);
        PowerOn();
        rx->SetSignal(c.signal, true);
        // Four 5 kHz steps around the signal, upward from the band's lower edge.
        const double lower = c.signal - 10'000;
        const std::string band = "L" + F8(lower) + "U" + F8(c.signal + 10'000) + "M0S0D0F" + F8(lower);
        ASSERT_EQ(Session(*rx, "AJ11" + band + "AS1"), "OK");
        // Status lines after the band indicator: the pause on the signal, or the band's end.
        const std::vector<std::string> lines = Collect(1500);
        // The signal stays on, so a pause isn't followed by a resume and exactly one line is
        // expected either way.
        ASSERT_EQ(lines.size(), 1u);
        // The first three characters are BI and its digit, which would otherwise have to be worked
        // out for every row.
        EXPECT_EQ(lines[0].substr(3), c.pauses ? "BPF" + F8(c.signal) + "M0" : "BE");
    }
}

// A start frequency outside the band starts at the edge the scan moves away from.
TEST_F(ReceiverTest, ProgramScanFromOutsideTheBandStartsAtTheEdgeItLeaves) {
    struct Case {
        const char* start;
        const char* direction;
        double signal;
    };
    // Each signal lies one 10 kHz step inside the edge where the scan should begin. A scan that
    // began at the other edge would have nowhere to go in its direction and would end without
    // meeting the signal.
    const Case cases[] = {
        {"01300000", "AS0", 144.09 * MHz}, // below the band, downward: from the upper edge
        {"01500000", "AS0", 144.09 * MHz}, // above it
        {"01300000", "AS1", 144.01 * MHz}, // upward: from the lower edge
        {"01500000", "AS1", 144.01 * MHz},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.direction);
        rx = std::make_unique<Receiver>();
        rx->Attach();
        rx->SetDtr(true);
        PowerOn();
        rx->SetSignal(c.signal, true);
        ASSERT_EQ(Session(*rx, std::string("AJ11L01440000U01441000M0S1D0F") + c.start + c.direction), "OK");
        const std::vector<std::string> lines = Collect(1000);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().substr(3), "BPF" + F8(c.signal) + "M0"); // after the band indicator
    }
}

// Every step index moves the scan by its own size: two steps above the lower edge the scan
// pauses on the signal there and reports that very frequency.
TEST_F(ReceiverTest, BandAndServiceScansMoveByTheStepOfTheirIndex) {
    // The position in this list is the step index sent on the wire. Rows 10 and 11 can be reached
    // through a service range, whose step is a number rather than one decimal digit.
    const double stepHz[] = {5000, 10000, 12500, 25000, 50000, 100000, 6'000'000, 15000, 20000, 30000, 40000, 60000};
    const double lower = 144 * MHz;
    for (int step = 0; step < 12; ++step) {
        const double signal = lower + 2 * stepHz[step];
        const std::string pause = "BPF" + F8(signal) + "M0";
        // Compares the tail of each line, so the indicator in front doesn't matter, and accepts
        // the pause anywhere among the collected lines.
        const auto pausedThere = [&](const std::vector<std::string>& lines) {
            for (const std::string& l : lines)
                if (l.size() >= pause.size() && l.compare(l.size() - pause.size(), pause.size(), pause) == 0)
                    return true;
            return false;
        };
        SCOPED_TRACE(testing::Message() << "step " << step);
        rx = std::make_unique<Receiver>();
        rx->Attach();
        rx->SetDtr(true);
        PowerOn();
        rx->SetSignal(signal, true);
        // The range spans four steps, which puts the signal on the middle one of five positions.
        // Service 0 is overwritten because the AJ21N0 command below scans that service.
        rx->services[0] = {{lower, lower + 4 * stepHz[step], 0, step}};
        ASSERT_EQ(Session(*rx, "AJ21N0D0AS1").substr(0, 3), "BSL");
        EXPECT_TRUE(pausedThere(Collect(1500))) << "service scan";
        if (step > 9)
            continue; // a band's step is one decimal digit
        // Ends the service scan before the band scan starts on the same receiver.
        ASSERT_EQ(Session(*rx, "AJ20").substr(0, 2), "BC");
        rx->SetSignal(signal, true);
        const std::string band = "L" + F8(lower) + "U" + F8(lower + 4 * stepHz[step]) + "M0S" +
                                 std::to_string(step) + "D0F" + F8(lower);
        ASSERT_EQ(Session(*rx, "AJ11" + band + "AS1"), "OK");
        EXPECT_TRUE(pausedThere(Collect(1500))) << "band scan";
    }
}

TEST_F(ReceiverTest, ServiceScanGoesThroughEveryRangeOfTheService) {
    PowerOn();
    // The first range has no signal, so the scan must cross into the second entry to pause. The
    // command's reply describes the first range alone, while the pause line carries the mode of
    // the second, M1.
    rx->services[3] = {{156.050 * MHz, 156.100 * MHz, 0, 3}, {161.600 * MHz, 0, 1, 3}};
    rx->SetSignal(161.6 * MHz, true);
    EXPECT_EQ(Session(*rx, "AJ21N3D0AS1"), "BSL01560500U01561000M0");
    const auto lines = Collect(300);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "BI9BPF01616000M1");
    EXPECT_EQ(Session(*rx, "AJ20"), "BCF01616000M1");
}

TEST_F(ReceiverTest, IntelligentScanGoesRoundWithoutAnEnd) {
    PowerOn();
    // Entries 0 and 4 are filled with empty ones between and after them, so the scan has to pass
    // gaps. In the 2 s collected it sends the pause and the resume but no BE, and its lines carry
    // no indicator.
    rx->intelMemory[0] = {145 * MHz, 0, 0, 0};
    rx->intelMemory[4] = {435 * MHz, 2, 0, 0};
    rx->SetSignal(435 * MHz, true, 150);
    const std::string reply = Session(*rx, "AJ31D0AS1");
    EXPECT_EQ(reply.substr(0, 15), "BW40F01450000M0");
    EXPECT_EQ(Collect(2000), (std::vector<std::string>{"BPF04350000M2", "BR"}));
    EXPECT_FALSE(rx->atEnd);
    const std::string stop = Session(*rx, "AJ30");
    // The stop position takes 13 characters and the ten-entry listing 114, which makes 127 and
    // puts BW40 at offset 13.
    EXPECT_EQ(stop.size(), 127u);
    EXPECT_EQ(stop.substr(13, 4), "BW40");
}

TEST_F(ReceiverTest, PriorityChannelIsVisitedAndLeft) {
    PowerOn();
    ASSERT_EQ(Session(*rx, "AO1F04600000M0D0"), "OK");
    ASSERT_EQ(Session(*rx, "ATF01625500M0I1"), "OK");
    EXPECT_EQ(Status(*rx), "BCF01625500M0"); // the tuned frequency
    rx->SetSignal(460 * MHz, true, 1000);
    auto lines = Collect(3000);
    EXPECT_EQ(lines, (std::vector<std::string>{"BO", "BCF01625500M0"}));

    // During a program scan the lines carry the indicator. The watch looks every 2 s.
    rx->SetSignal(460 * MHz, true, 2500);
    // 144 to 148 MHz in 5 kHz steps is 800 steps, enough that no end line joins the two expected
    // lines within the 4 s.
    ASSERT_EQ(Session(*rx, "AJ11L01440000U01480000M0S0D0F01440000AS1"), "OK");
    lines = Collect(4000);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 2), "BI");
    EXPECT_EQ(lines[0].substr(3), "BO");
    // The scan was running, not paused, when the visit began, so leaving the priority channel is
    // reported as a resume and not as a repeated pause or a tuned frequency.
    EXPECT_EQ(lines[1].substr(3), "BR");
}

TEST_F(ReceiverTest, ListeningToASkipFrequencySendsOnlyItsFrequency) {
    PowerOn();
    rx->SetSignal(151 * MHz, true);
    ASSERT_EQ(Session(*rx, MemoryScan({{151 * MHz, 0}})), "OK");
    Wait(100);
    // No status is collected before this command, yet the second that follows brings the new
    // frequency alone, without a BPP01 for 151 MHz.
    ASSERT_EQ(Session(*rx, "AI1F01520000M1"), "OK");
    EXPECT_EQ(Collect(1000), (std::vector<std::string>{"BCF01520000M1"}));
    ASSERT_EQ(Session(*rx, "AI0"), "OK");
}

TEST_F(ReceiverTest, PoweredOffReceiverScansNothing) {
    // The command is accepted with power off, so OK doesn't mean that a scan runs: neither a pause
    // nor an end follows.
    ASSERT_EQ(Session(*rx, MemoryScan({{151 * MHz, 0}})), "OK");
    rx->SetSignal(151 * MHz, true);
    EXPECT_EQ(Collect(500), (std::vector<std::string>{}));
}

// --- faults -------------------------------------------------------------------------------

struct FaultCase {
    ReplyFault fault;
    std::string bytes; // what reaches the program for "AC"
};

class ReplyFaultTest : public ReceiverTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReplyFaultTest, NextReplyIsSpoiledOnceOnly) {
    rx->InjectReplyFault(GetParam().fault);
    // Driven by hand because Session waits for a CR, which two of the faults leave out. Taking the
    // raw bytes also shows a CR that ReadLine would strip.
    rx->SetRts(true);
    const std::string data = "AC\r";
    rx->Receive(data.data(), data.size());
    rx->SetRts(false);
    char buffer[64];
    const std::size_t n = rx->Take(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, n), GetParam().bytes);
    // The fault is spent on one reply, and this session gets the normal greeting.
    EXPECT_EQ(Session(*rx, "AC"), "BT0");
}

INSTANTIATE_TEST_SUITE_P(Faults, ReplyFaultTest,
                         ::testing::Values(FaultCase{ReplyFault::None, "BT0\r"},
                                           FaultCase{ReplyFault::NoReply, ""},
                                           FaultCase{ReplyFault::Wrong, "BX\r"},
                                           FaultCase{ReplyFault::Short, "BT\r"},
                                           FaultCase{ReplyFault::Long, "BT0X\r"},
                                           FaultCase{ReplyFault::NoCr, "BT0"}));

TEST_F(ReceiverTest, RawReplyAndLineErrorsAndStatusFaults) {
    // Two lines in one reply: Session takes the first up to its CR and leaves the second in the
    // receiver for ReadLine.
    rx->SetNextRawReply("OK\rBR\r");
    EXPECT_EQ(Session(*rx, "AF0"), "OK");
    std::string line;
    EXPECT_TRUE(hostside::ReadLine(*rx, line));
    EXPECT_EQ(line, "BR");

    rx->InjectLineErrors(platform::serial::ErrParity | platform::serial::ErrFrame);
    EXPECT_EQ(rx->TakeLineErrors(), platform::serial::ErrParity | platform::serial::ErrFrame);
    // Reading the line errors clears them, so a second read gives none.
    EXPECT_EQ(rx->TakeLineErrors(), 0u);

    // Power comes on before the fault is set, because the reply to AP1 would otherwise use it up.
    // Status lines are spoiled by the same faults as replies: Long turns BR into BRX.
    PowerOn();
    rx->QueueStatusLine("BR");
    rx->InjectReplyFault(ReplyFault::Long);
    EXPECT_EQ(Status(*rx), "BRX");
}

// --- record and wire timing ---------------------------------------------------------------

TEST_F(ReceiverTest, RecordsEveryExchangeInOrder) {
    PowerOn();
    // Drops the power-on exchange, so the indexes below start at the AC command.
    rx->ClearLog();
    Session(*rx, "AC");
    rx->QueueStatusLine("BR");
    Status(*rx);
    const auto& log = rx->Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, emulator::Exchange::Kind::Command);
    EXPECT_EQ(log[0].text, "AC");
    EXPECT_EQ(log[1].kind, emulator::Exchange::Kind::Reply);
    EXPECT_EQ(log[1].text, "BT0");
    EXPECT_EQ(log[2].kind, emulator::Exchange::Kind::Status);
    EXPECT_EQ(log[2].text, "BR");
}

// A receiver left scanning for days keeps a record of the same size: the newest lines, in order.
TEST_F(ReceiverTest, RecordKeepsOnlyTheNewestExchangesInOrder) {
    PowerOn();
    rx->ClearLog();
    const std::size_t limit = Receiver::LogLimit;
    // Lines sent without the handshake are recorded and not answered: one entry each.
    const auto feed = [this](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i) {
            const std::string line = "L" + std::to_string(i) + "\r";
            rx->Receive(line.data(), line.size());
        }
    };
    // These lines plus the AC command, its reply and the status line make limit + 103 entries, 103
    // more than the record holds. L0 to L102 drop out and log[0] is L103.
    feed(0, limit + 100);
    ASSERT_EQ(Session(*rx, "AC"), "BT0");
    rx->QueueStatusLine("BR");
    ASSERT_EQ(Status(*rx), "BR");

    const auto& log = rx->Log();
    ASSERT_EQ(log.size(), limit);
    // The 103 oldest lines are gone; the rest stand in the order they crossed.
    std::size_t outOfPlace = 0;
    // Mismatches are counted and checked once, so a shifted record gives one failure instead of
    // one for nearly every entry.
    for (std::size_t k = 0; k + 3 < limit; ++k)
        outOfPlace += log[k].text != "L" + std::to_string(k + 103);
    EXPECT_EQ(outOfPlace, 0u) << log.front().text;
    EXPECT_EQ(log[limit - 3].text, "AC");
    EXPECT_EQ(log[limit - 3].kind, emulator::Exchange::Kind::Command);
    EXPECT_EQ(log[limit - 2].text, "BT0");
    EXPECT_EQ(log[limit - 2].kind, emulator::Exchange::Kind::Reply);
    EXPECT_EQ(log[limit - 1].text, "BR");
    EXPECT_EQ(log[limit - 1].kind, emulator::Exchange::Kind::Status);
    // Commands leaves out the reply and the status line, hence two fewer than the limit.
    EXPECT_EQ(rx->Commands().size(), limit - 2);

    // The numbering goes on where the first feed stopped: limit + 100 plus 3 * limit lines ends at
    // L(4 * limit + 99).
    feed(limit + 100, 3 * limit);
    EXPECT_EQ(rx->Log().size(), limit);
    EXPECT_EQ(rx->Log().back().text, "L" + std::to_string(4 * limit + 99));
}

TEST_F(ReceiverTest, WireTimingSpendsOnePointTwoFiveMsPerCharacter) {
    rx->SetWireTiming(emulator::WireTiming::Baud9600);
    rx->SetRts(true);
    ASSERT_TRUE(rx->Cts());
    const std::string data = "AF0\r"; // arrives after 5 ms
    rx->Receive(data.data(), data.size());
    // RTS drops while the characters are still crossing. The command is answered all the same,
    // since CTS was up when it was written.
    rx->SetRts(false);
    Wait(4);
    EXPECT_EQ(rx->Commands().size(), 0u);
    Wait(1);
    EXPECT_EQ(rx->Commands().size(), 1u);
    // "OK" and CR: 1.25, 2.5 and 3.75 ms after the command's CR.
    EXPECT_EQ(rx->Available(), 0u);
    // The reply bytes cross at 6.25, 7.5 and 8.75 ms. The checks at 6, 8 and 9 ms therefore find
    // 0, 2 and 3 bytes, as a byte counts once it has crossed completely.
    Wait(1);
    EXPECT_EQ(rx->Available(), 0u);
    Wait(2);
    EXPECT_EQ(rx->Available(), 2u);
    Wait(1);
    EXPECT_EQ(rx->Available(), 3u);
}

} // namespace

namespace {

// The program's waits on the receiver sleep until what is due, on the program's clock.
TEST_F(ReceiverTest, WaitsSleepUntilWhatIsDueOrTheTimeGiven) {
    // Gives the milliseconds of program time that a wait used up. The waits take microseconds, so
    // 200'000 below is 200 ms.
    const auto waited = [](auto&& wait) {
        const std::uint32_t before = clk::TickCount();
        wait();
        return clk::TickCount() - before;
    };
    rx->SetWireTiming(emulator::WireTiming::Baud9600);
    rx->SetCtsDelayMs(30);
    PowerOn();

    // Nothing asked for: the whole time given passes.
    EXPECT_EQ(waited([&] { rx->WaitForLineChange(200'000); }), 200u);
    EXPECT_EQ(waited([&] { rx->WaitForInput(300'000); }), 300u);

    // CTS answers RTS 30 ms later: a wait ends then, or earlier when it is given less.
    rx->SetRts(true);
    EXPECT_EQ(waited([&] { rx->WaitForLineChange(10'000); }), 10u);
    EXPECT_FALSE(rx->Cts());
    // The first wait used 10 of the 30 ms, so this one ends after the remaining 20, far short of
    // the minute it was given.
    EXPECT_EQ(waited([&] { rx->WaitForLineChange(60'000'000); }), 20u);
    EXPECT_TRUE(rx->Cts());

    // "AR03" (5 characters with CR) crosses in 6.25 ms, the first byte of the reply 1.25 ms after;
    // its 394 characters wake the reader 14 at a time.
    rx->Receive("AR03\r", 5);
    rx->SetRts(false);
    // 6.25 ms for the command and 14 characters at 1.25 ms make 23.75 ms, which the millisecond
    // clock shows as 24.
    EXPECT_EQ(waited([&] { rx->WaitForInput(60'000'000); }), 24u);
    EXPECT_EQ(rx->Available(), 14u);
    EXPECT_EQ(waited([&] { rx->WaitForInput(60'000'000); }), 0u); // bytes are waiting
    char c[400];
    ASSERT_EQ(rx->Take(c, sizeof c), 14u);
    EXPECT_EQ(c[0], 'B');
    // Character 28 crosses at 6.25 + 35 = 41.25 ms, seen at 42, which is 18 ms after the first
    // wake at 24.
    EXPECT_EQ(waited([&] { rx->WaitForInput(60'000'000); }), 18u);
    EXPECT_EQ(rx->Available(), 14u);

    // A command that gets no answer: the wait sleeps through to its end.
    Wait(1000);
    // All 394 characters cross in 492.5 ms, so after the second of waiting the other 366 taken
    // here empty the receiver. Any left over would end the next wait at once.
    rx->Take(c, sizeof c);
    rx->InjectReplyFault(ReplyFault::NoReply);
    rx->SetRts(true);
    Wait(30);
    ASSERT_TRUE(rx->Cts());
    rx->Receive("AF0\r", 4);
    rx->SetRts(false);
    EXPECT_EQ(waited([&] { rx->WaitForInput(60'000'000); }), 60'000u);
    EXPECT_EQ(waited([&] { rx->WaitForInput(2'000'000); }), 2000u);
    EXPECT_EQ(rx->Available(), 0u);
}

// A reader waiting for a reply is woken as a serial port's receive FIFO wakes it: at the line's
// CR, after 14 characters, or 4 character times after bytes that stop without a CR; not for
// each byte, nor for the first byte of a reply that the receiver makes only as the command's CR
// arrives, after the wait began.
TEST_F(ReceiverTest, AWaitingReaderIsWokenAtTheLineEndOrAFifoBatchNotPerByte) {
    struct Row {
        const char* name;
        std::string reply;
        std::vector<unsigned> wakes; // ms after the command was written
    };
    // "AF0" and CR arrive at 5 ms; reply byte k has crossed at 5 + 1.25 k ms.
    const Row rows[] = {
        {"a short line", "OK\r", {9}},
        {"13 characters and CR", "BCF01625500M1\r", {23}},
        {"40 characters and CR", std::string(40, 'A') + "\r", {23, 40, 57}},
        {"no CR", "OK", {13, 100}},
    };
    rx->SetWireTiming(emulator::WireTiming::Baud9600);
    PowerOn();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Stands in for the normal answer to AF0, so a single command can bring replies of any
        // length.
        rx->SetNextRawReply(r.reply);
        rx->SetRts(true);
        ASSERT_TRUE(rx->Cts());
        const std::uint32_t start = clk::TickCount();
        rx->Receive("AF0\r", 4);
        rx->SetRts(false);
        std::vector<unsigned> wakes;
        std::string got;
        for (unsigned elapsed = 0; got.find('\r') == std::string::npos && elapsed < 100;) {
            // Each wait gets what is left of the 100 ms, so a reply without a CR ends the loop at
            // exactly 100. Everything waiting is taken after each wake, which lets the next batch
            // count from zero.
            rx->WaitForInput(std::uint64_t{100 - elapsed} * 1000);
            elapsed = clk::TickCount() - start;
            wakes.push_back(elapsed);
            char b[64];
            got.append(b, rx->Take(b, sizeof b));
        }
        EXPECT_EQ(wakes, r.wakes);
        EXPECT_EQ(got, r.reply);
    }

    // A shorter time given ends the wait first; a read at any time gets every byte crossed by then.
    const std::string reply = std::string(40, 'A') + "\r";
    rx->SetNextRawReply(reply);
    rx->SetRts(true);
    const std::uint32_t start = clk::TickCount();
    rx->Receive("AF0\r", 4);
    rx->SetRts(false);
    rx->WaitForInput(3'000);
    EXPECT_EQ(clk::TickCount() - start, 3u);
    // The wait that was cut short at 3 ms doesn't shift the wake: it still comes with the
    // fourteenth byte, 23 ms after the command was written.
    rx->WaitForInput(60'000'000);
    EXPECT_EQ(clk::TickCount() - start, 23u);
    char b[64];
    std::size_t taken = rx->Take(b, 1);
    for (unsigned ms = 23; ms <= 60; ++ms, Wait(1)) {
        // The command takes 5 ms and each byte 1250 microseconds after that, rounded down and
        // capped at the reply's 41 bytes: 14 at 23 ms, 40 at 56 ms and 41 from 57 ms on.
        const std::size_t crossed = std::min<std::size_t>((ms * 1000 - 5000) / 1250, reply.size());
        // Reads everything at every third millisecond and asks for zero bytes at the others, so
        // bytes pile up between reads. What is waiting must equal what has crossed less what was
        // taken: at 23 ms that is 14 - 1 = 13, whatever the batches that wake a waiting reader.
        taken += rx->Take(b, ms % 3 == 0 ? sizeof b : 0);
        EXPECT_EQ(rx->Available(), crossed - taken) << ms << " ms";
    }
}

} // namespace
