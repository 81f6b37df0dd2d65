// Selection searches and the circular channel search.
#include "panel/rules/ScanSelection.h"

#include "link/Debug.h"
#include "link/FreqRules.h"

// Searches the selection flags and the memory bank as rings, so a search that runs off one end
// goes on from the other. The functions keep no state: the caller passes the current place and
// reads 0 as nothing found. In the flag arrays index 0 is never looked at, and only the value 1
// counts as selected.
I2 NextSelectionIn(const I2* flags, int current, int max) {
    DebugPrint(QStringLiteral("GetNextSelection()"));
    for (int i = current + 1; i <= max; ++i)
        if (flags[i] == 1)
            return static_cast<I2>(i);
    for (int i = 1; i <= current && i <= max; ++i)
        if (flags[i] == 1)
            return static_cast<I2>(i);
    return 0;
}

I2 PreviousSelectionIn(const I2* flags, int current, int max) {
    DebugPrint(QStringLiteral("GetPreviousSelection()"));
    // A current above max is pulled down to max, which keeps the search inside the array. With
    // current 0 this loop does nothing and the next one starts from max.
    for (int i = (current - 1 < max ? current - 1 : max); i >= 1; --i)
        if (flags[i] == 1)
            return static_cast<I2>(i);
    for (int i = max; i >= current && i >= 1; --i)
        if (flags[i] == 1)
            return static_cast<I2>(i);
    return 0;
}

void ClearMemScanSelection(LastStatData& record) {
    for (I2& selected : record.PageSelected)
        selected = 0;
    record.TunePage = 0;
    record.TuneChannel = 0;
}

void GetAvailableMemory(int page, int channel, bool down, I2& foundPage, I2& foundChannel,
                        const LastStatData& record, bool testMode) {
    DebugPrint(QStringLiteral("GetAvailableMemory()"));
    constexpr int total = MemoryPageCount * ChannelsPerPage;
    // The bank as one ring of channels; channel 31 and channel 0 fall on the neighbouring pages.
    const int start = ((page - 1) * ChannelsPerPage + (channel - 1) + total) % total;
    for (int k = 0; k < total; ++k) {
        // In C++ the remainder of a negative number stays negative, hence the second one: downward
        // from index 0, k = 1 gives -1, then 299, which is page 10, channel 30.
        const int at = ((down ? start - k : start + k) % total + total) % total;
        const int p = at / ChannelsPerPage + 1;
        const int c = at % ChannelsPerPage + 1;
        if (IsReceivableFreq(record.Pages[p].Channels[c].Freq, testMode)) {
            foundPage = static_cast<I2>(p);
            foundChannel = static_cast<I2>(c);
            return;
        }
    }
    foundPage = 0;
}
