// The priority channel's data from the record.
#include "panel/rules/PriorityData.h"

#include "link/FreqRules.h"
#include "link/Globals.h"

// Copies the channel's values and blanks a blocked frequency, leaving the record itself unchanged.
PriorityData GetPriorityData() {
    const MemoryChannel& ch = LastStat.Pages[MemoryPageCount].Channels[ChannelsPerPage];
    PriorityData pd;
    pd.Freq = ch.Freq;
    pd.Mode = ch.Mode;
    pd.Delay = ch.Delay;
    // Mode and Delay keep their values when Freq becomes 0.
    if (IsBlockedFreq(pd.Freq) && !TestMode) pd.Freq = 0;
    return pd;
}
