// The priority channel's data from the record.
#include "panel/rules/PriorityData.h"

#include "link/FreqRules.h"

PriorityData GetPriorityData(const LastStatData& record, bool testMode) {
    const MemoryChannel& ch = record.Pages[MemoryPageCount].Channels[ChannelsPerPage];
    PriorityData pd;
    pd.Freq = ch.Freq;
    pd.Mode = ch.Mode;
    pd.Delay = ch.Delay;
    if (IsBlockedFreq(pd.Freq) && !testMode) pd.Freq = 0;
    return pd;
}
