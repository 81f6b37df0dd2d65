// The status poll's timer: it fires when the poll next has something to do (the DSR check, the
// next collection, the animation's next image), and collections stay a tenth of a second apart.
#include "tests/panel/PanelBench.h"

#include "panel/operations/StatusPoll.h"
#include "panel/rules/StatusPollSchedule.h"

namespace {

namespace clk = platform::clock;

class StatusPollTimerTest : public PanelBench {
protected:
    void SetUp() override {
        PanelBench::SetUp();
        UsePorts({1});
        ASSERT_TRUE(Start());
        SetTimerEnabled(Poll(), true);
        rx(1).power = true;
    }
    static QTimer* Poll() { return PanelTimers().CtmrChkScannerStatus; }
    std::size_t Asks() { return rx(1).StatusAsks().size(); }
};

TEST(StatusPollDelayTest, TheFirstOfWhatIsDueRoundedUpToAWholeMillisecond) {
    struct Case {
        double untilCheck, untilAnimation;
        int ms;
    };
    const Case cases[] = {
        {0.1, -1, 100},    {0.0991, -1, 100}, {0.02, 0.03, 20}, {0, -1, 1},
        {-0.5, 0.2, 1},    {0.0004, -1, 1},   {2.0, -1, 500},  {0.5, 0.0, 1},
        // An image comes when due, or up to 4 ms later where that brings one of the images after
        // it onto a collection's tick; a collection due just before an image waits for that.
        {0.1, 0.06, 64},   {0.1, 0.08, 84},   {0.1, 0.0999, 100}, {0.1, 0.07, 74}, {0.1, 0.03, 34},
        {0.1, 0.047, 47},  {0.1, 0.051, 51},  {0.1, 0, 1},         {0.1, 0.003, 7},
        {0.1, 0.097, 100},
        {0.1, 0.1015, 102}, {0.1, 0.103, 100}, {0.6, 0.59, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.untilCheck) + " " + std::to_string(c.untilAnimation));
        EXPECT_EQ(StatusPollDelayMs(c.untilCheck, c.untilAnimation), c.ms);
    }
}

TEST_F(StatusPollTimerTest, EachTickSetsTheTimerToWhatIsDueNext) {
    struct Case {
        const char* name;
        PanelMode mode;
        bool noData;
        int minMs, maxMs;
    };
    // The time of day the limits are read on moves in steps of up to 8 ms.
    const Case cases[] = {
        {"tune mode: the next collection", ModeDirectTune, false, 100, 109},
        {"scan: the animation's next image", ModeMemScanRun, false, 42, 59},
        {"scan without data: no image", ModeMemScanRun, true, 100, 109},
        {"power off: the next DSR check", ModePowerOff, false, 492, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPanelMode(c.mode);
        NoData = c.noData;
        ResetStatusPollClocks();
        ScanAnimTime = -1;
        CheckScannerStatusTick();
        ASSERT_TRUE(Poll()->isActive());
        EXPECT_GE(Poll()->interval(), c.minMs);
        EXPECT_LE(Poll()->interval(), c.maxMs);
    }
    NoData = false;
    // Switched on again, it looks at once.
    SetTimerEnabled(Poll(), false);
    SetTimerEnabled(Poll(), true);
    EXPECT_EQ(Poll()->interval(), 1);
}

TEST_F(StatusPollTimerTest, CollectionsStayATenthApartWhereTheClockMovesIn8msSteps) {
    SetPanelMode(ModeDirectTune);
    // Late in one of the clock's 7.8 ms steps: on that clock alone the next collection would
    // come 94 ms later.
    clk::SetDayOffsetSeconds(70000.0039 - clk::SecondsSinceMidnight());
    ResetStatusPollClocks();
    CheckScannerStatusTick();
    ASSERT_GE(Asks(), 1u);
    double last = clk::SecondsSinceMidnight();
    std::size_t asks = Asks();
    // Ticks every millisecond, as a busy event loop might give them.
    while (Asks() == asks && clk::SecondsSinceMidnight() - last < 0.2) {
        clk::AdvanceMicroseconds(1000);
        CheckScannerStatusTick();
    }
    EXPECT_GE(clk::SecondsSinceMidnight() - last, 0.0995);

    // Ticks when the timer says: one look per collection, each 100 to 102 ms after the last.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        last = clk::SecondsSinceMidnight();
        asks = Asks();
        int ticks = 0;
        while (Asks() == asks && ticks < 200) {
            clk::AdvanceMicroseconds(static_cast<std::uint64_t>(Poll()->interval()) * 1000);
            CheckScannerStatusTick();
            ++ticks;
        }
        EXPECT_LE(ticks, 2);
        EXPECT_GE(clk::SecondsSinceMidnight() - last, 0.0995);
        EXPECT_LE(clk::SecondsSinceMidnight() - last, 0.1025);
    }
}

// In a scan the animation's images ride on the collections: once in step, every tick either
// collects or shows an image, two images a collection, one with it and one halfway, and neither
// the images' 0.05 s nor the collections' 0.1 s is cut short.
TEST_F(StatusPollTimerTest, ScanImagesAndCollectionsShareOneSchedule) {
    int images = 0;
    double lastImage = -1;
    std::vector<double> imageGaps;
    Hooks().ShowScanningImage = [&](int, int, bool moving) {
        if (!moving)
            return;
        ++images;
        const double now = clk::SecondsSinceMidnight();
        if (lastImage >= 0)
            imageGaps.push_back(now - lastImage);
        lastImage = now;
    };
    SetPanelMode(ModeMemScanRun);
    for (double start : {70000.0039, 70000.0, 30000.001}) { // where the clock's steps are 7.8 and 3.9 ms
        SCOPED_TRACE(start);
        clk::SetDayOffsetSeconds(start - clk::SecondsSinceMidnight());
        ResetStatusPollClocks();
        ScanAnimTime = -1;
        // Out of step at first: an image 30 ms before the first collection.
        StepScanAnimation();
        clk::AdvanceMicroseconds(30000);
        const auto tickAsTheTimerSays = [&] {
            CheckScannerStatusTick();
            clk::AdvanceMicroseconds(static_cast<std::uint64_t>(Poll()->interval()) * 1000);
        };
        for (int i = 0; i < 30; ++i) // to fall into step
            tickAsTheTimerSays();
        images = 0;
        imageGaps.clear();
        const std::size_t asks = Asks();
        constexpr int Ticks = 40;
        for (int i = 0; i < Ticks; ++i)
            tickAsTheTimerSays();
        const std::size_t collections = Asks() - asks;
        EXPECT_EQ(collections, std::size_t{Ticks / 2});
        EXPECT_EQ(images, Ticks);
        for (double gap : imageGaps) {
            EXPECT_GT(gap, 0.05);
            EXPECT_LE(gap, 0.0535);
        }
        const auto& all = rx(1).StatusAsks();
        for (std::size_t i = std::max<std::size_t>(asks, 1); i < all.size(); ++i) {
            EXPECT_GE(all[i] - all[i - 1], 100u);
            EXPECT_LE(all[i] - all[i - 1], 103u);
        }
    }
}

// Wherever the images stand between the collections, none waits for a collection: over 100
// collections every image comes more than 0.05 s and at most 55 ms after the one before, also the
// one due just after a collection that came 46 to 48 ms after the last image.
TEST_F(StatusPollTimerTest, EachImageComesOnTheFirstTicksAfterItsStepAlsoNextToACollection) {
    std::vector<double> imageGaps;
    double lastImage = -1;
    Hooks().ShowScanningImage = [&](int, int, bool moving) {
        if (!moving)
            return;
        const double now = clk::SecondsSinceMidnight();
        if (lastImage >= 0)
            imageGaps.push_back(now - lastImage);
        lastImage = now;
    };
    SetPanelMode(ModeMemScanRun);
    clk::SetDayOffsetSeconds(70000.0039 - clk::SecondsSinceMidnight());
    std::size_t collections = 0;
    // How long before the first collection the last image came, in ms.
    for (int before : {3, 12, 25, 38, 46, 47, 48, 49, 50, 51}) {
        SCOPED_TRACE(before);
        ResetStatusPollClocks();
        ScanAnimTime = -1;
        lastImage = -1;
        StepScanAnimation();
        clk::AdvanceMicroseconds(static_cast<std::uint64_t>(before) * 1000);
        const std::size_t asks = Asks();
        for (int ticks = 0; Asks() - asks < 10 && ticks < 200; ++ticks) {
            CheckScannerStatusTick();
            clk::AdvanceMicroseconds(static_cast<std::uint64_t>(Poll()->interval()) * 1000);
        }
        collections += Asks() - asks;
    }
    EXPECT_EQ(collections, 100u);
    ASSERT_GE(imageGaps.size(), 180u);
    for (std::size_t i = 0; i < imageGaps.size(); ++i) {
        EXPECT_GT(imageGaps[i], 0.05) << "image " << i;
        EXPECT_LE(imageGaps[i], 0.0550001) << "image " << i;
    }
}

} // namespace
