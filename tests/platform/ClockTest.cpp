// The test controls of the clock layer: offsets cross the 32-bit and midnight wraps.
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

namespace clk = platform::clock;

// Freezes the clock with SetManual and moves it only by stated amounts, so that readings taken
// before and after can be compared exactly. The clock's settings outlive a test, which is why
// TearDown resets them.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { clk::Reset(); }
};

TEST_F(ClockTest, ManualClockAdvancesOnlyBySleepsAndAdvance) {
    clk::SetManual(true);
    const auto t0 = clk::TickCount();
    const double d0 = clk::SecondsSinceMidnight();
    clk::SleepMicroseconds(1500);
    clk::AdvanceMicroseconds(500);
    // 1500 + 500 microseconds make two whole millisecond ticks.
    EXPECT_EQ(clk::TickCount() - t0, 2u);
    EXPECT_NEAR(clk::SecondsSinceMidnight() - d0, 0.002, 1e-9);
}

TEST_F(ClockTest, TickOffsetWrapsAt32Bits) {
    clk::SetManual(true);
    const auto t0 = clk::TickCount();
    clk::SetTickOffset(0xFFFFFFFFu - t0); // now reads 0xFFFFFFFF
    EXPECT_EQ(clk::TickCount(), 0xFFFFFFFFu);
    clk::AdvanceMicroseconds(2000);
    // Two ticks past 0xFFFFFFFF: the first wraps to 0, the second gives 1.
    EXPECT_EQ(clk::TickCount(), 1u);
}

TEST_F(ClockTest, DayOffsetWrapsAtMidnight) {
    clk::SetManual(true);
    const double now = clk::SecondsSinceMidnight();
    clk::SetDayOffsetSeconds(86399.5 - now);
    EXPECT_NEAR(clk::SecondsSinceMidnight(), 86399.5, 1e-6);
    clk::AdvanceMicroseconds(1'000'000);
    // 86399.5 + 1 passes the 86400 seconds of a day by half a second.
    EXPECT_NEAR(clk::SecondsSinceMidnight(), 0.5, 1e-6);
}
