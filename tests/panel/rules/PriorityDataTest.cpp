// The priority channel as the watch and the display take it from a record: channel 30 of page 10,
// its frequency dropped in a blocked range unless the receiver is in test mode.
#include "panel/rules/PriorityData.h"

#include <gtest/gtest.h>

namespace {

TEST(PriorityData, ChannelThirtyOfPageTenWithBlockedFrequenciesDroppedOutsideTestMode) {
    struct Case {
        double freq;
        bool testMode;
        double expected;
    };
    const Case cases[] = {
        {162'550'000, false, 162'550'000},
        {823'980'000, false, 0},
        {823'980'000, true, 823'980'000},
        {894'020'000, false, 0},
        {0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freq << (c.testMode ? " in test mode" : ""));
        LastStatData record;
        MemoryChannel& ch = record.Pages[MemoryPageCount].Channels[ChannelsPerPage];
        ch.Freq = c.freq;
        ch.Mode = ModeAM;
        ch.Delay = 1;
        record.Pages[MemoryPageCount].Channels[ChannelsPerPage - 1].Freq = 146'520'000; // not the one
        const PriorityData pd = GetPriorityData(record, c.testMode);
        EXPECT_EQ(pd.Freq, c.expected);
        EXPECT_EQ(pd.Mode, ModeAM);
        EXPECT_EQ(pd.Delay, 1);
    }
}

} // namespace
