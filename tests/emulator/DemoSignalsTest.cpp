// Signals that come and go on the emulator's clock, and the demo set that only the environment
// variable TARNVALE_EMULATOR_SIGNALS=demo switches on.
#include "HostSide.h"

#include "emulator/DemoSignals.h"
#include "emulator/Install.h"
#include "emulator/Receiver.h"
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace clk = platform::clock;
using hostside::Session;
using hostside::Status;
using hostside::Wait;

namespace {

constexpr double MHz = 1e6;

class DemoSignalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        clk::SetManual(true);
        emulator::ResetReceivers();
        unsetenv("TARNVALE_EMULATOR_SIGNALS");
    }
    void TearDown() override {
        unsetenv("TARNVALE_EMULATOR_SIGNALS");
        emulator::ResetReceivers();
        clk::Reset();
    }

    // Whether the signal is there at each of the given times, ms since the receiver was made.
    static std::vector<bool> Sample(emulator::Receiver& rx, double freq, const std::vector<unsigned>& at) {
        std::vector<bool> seen;
        unsigned now = 0;
        for (unsigned t : at) {
            Wait(t - now);
            now = t;
            seen.push_back(rx.HasSignal(freq));
        }
        return seen;
    }
};

TEST_F(DemoSignalsTest, RecurringSignalFollowsItsCycleAndClears) {
    emulator::Receiver rx;
    // 3 s on, 2 s off, starting 1 s into the cycle: on 0-2 s, off 2-4 s, on 4-7 s, off 7-9 s.
    rx.AddRecurringSignal(150 * MHz, 3000, 2000, 1000);
    EXPECT_EQ(Sample(rx, 150 * MHz, {0, 1999, 2000, 3999, 4000, 6999, 7000, 9000}),
              (std::vector<bool>{true, true, false, false, true, true, false, true}));
    EXPECT_FALSE(rx.HasSignal(150.01 * MHz));
    rx.ClearSignals();
    EXPECT_FALSE(rx.HasSignal(150 * MHz));
}

TEST_F(DemoSignalsTest, DemoSetOnlyWhenTheEnvironmentAsks) {
    const struct {
        const char* value; // nullptr: unset
        bool expected;
    } cases[] = {{nullptr, false}, {"", false}, {"off", false}, {"demo", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            setenv("TARNVALE_EMULATOR_SIGNALS", c.value, 1);
        else
            unsetenv("TARNVALE_EMULATOR_SIGNALS");
        emulator::ResetReceivers();
        emulator::Receiver& rx = emulator::ReceiverOn(1);
        EXPECT_EQ(rx.HasSignal(26.965 * MHz), c.expected);
        EXPECT_EQ(rx.intelMemory[0].freq != 0, c.expected);
    }
}

TEST_F(DemoSignalsTest, DemoIntelligentMemoryHoldsDemoSignals) {
    setenv("TARNVALE_EMULATOR_SIGNALS", "demo", 1);
    emulator::Receiver& rx = emulator::ReceiverOn(1);
    // Each filled entry is one of the demo signals: it comes on within one cycle.
    std::vector<double> entries;
    for (const emulator::Slot& e : rx.intelMemory)
        if (e.freq != 0)
            entries.push_back(e.freq);
    EXPECT_GE(entries.size(), 3u);
    std::vector<bool> seen(entries.size(), false);
    for (unsigned t = 0; t < 20000; t += 250, Wait(250))
        for (std::size_t i = 0; i < entries.size(); ++i)
            seen[i] = seen[i] || rx.HasSignal(entries[i]);
    EXPECT_EQ(seen, std::vector<bool>(entries.size(), true));
    rx.Attach();
    rx.SetDtr(true);
    ASSERT_EQ(Session(rx, "AP1"), "OK");
    const std::string reply = Session(rx, "AR40");
    EXPECT_EQ(reply.rfind("BW40F01624750M0F01215000M2", 0), 0u) << reply;
}

TEST_F(DemoSignalsTest, BandOneScanPausesOnADemoSignalAndResumesWhenItGoes) {
    setenv("TARNVALE_EMULATOR_SIGNALS", "demo", 1);
    emulator::Receiver& rx = emulator::ReceiverOn(1);
    rx.Attach();
    rx.SetDtr(true);
    ASSERT_EQ(Session(rx, "AP1"), "OK");
    // The default band 1: 25 to 29 MHz, AM, 5 kHz steps, delay on.
    ASSERT_EQ(Session(rx, "AJ11L00250000U00290000M2S0D1F00250000AS1"), "OK");
    std::vector<std::string> lines;
    for (unsigned t = 0; t < 14000; t += 100) {
        const std::string line = Status(rx);
        if (!line.empty())
            lines.push_back(line);
        Wait(100);
    }
    std::size_t pause = lines.size();
    for (std::size_t i = 0; i < lines.size() && pause == lines.size(); ++i)
        if (lines[i].find("BPF00269650M2") != std::string::npos)
            pause = i;
    ASSERT_LT(pause, lines.size()) << ::testing::PrintToString(lines);
    bool resumed = false;
    for (std::size_t i = pause + 1; i < lines.size(); ++i)
        resumed = resumed || lines[i].find("BR") != std::string::npos;
    EXPECT_TRUE(resumed) << ::testing::PrintToString(lines);
}

} // namespace
