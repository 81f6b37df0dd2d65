// The selections of pages, bands and services that the scans cover: the next and previous selected
// entry with wrap-around, the single-selection test, clearing the page selection, and the circular
// search for a receivable memory channel.
#pragma once

#include "link/LastStatData.h"

#include <array>

// Over flags[1..max]: the first selected entry after current, wrapping, current itself last; 0 none.
I2 NextSelectionIn(const I2* flags, int current, int max);
// The first selected entry before current, wrapping, current itself last; 0 none.
I2 PreviousSelectionIn(const I2* flags, int current, int max);

template <std::size_t N> I2 GetNextSelection(const std::array<I2, N>& flags, int current, int max) {
    return NextSelectionIn(flags.data(), current, max < static_cast<int>(N) ? max : static_cast<int>(N) - 1);
}
template <std::size_t N> I2 GetPreviousSelection(const std::array<I2, N>& flags, int current, int max) {
    return PreviousSelectionIn(flags.data(), current, max < static_cast<int>(N) ? max : static_cast<int>(N) - 1);
}

// Exactly one of flags[1..N-1] is 1.
template <std::size_t N> bool IsOnlyOneSelected(const std::array<I2, N>& flags) {
    int count = 0;
    for (std::size_t i = 1; i < N; ++i)
        if (flags[i] == 1)
            ++count;
    return count == 1;
}

// No page selected for the memory scan, and no channel tuned in memory tune.
void ClearMemScanSelection(LastStatData& record);

// The first receivable channel of the bank from (page, channel) inclusive, upward or downward,
// circularly over all 300 channels. Channel 31 starts on the next page, 0 on the one before.
// foundPage 0 when there is none (foundChannel is then left alone). Blocked channels count only
// with testMode.
void GetAvailableMemory(int page, int channel, bool down, I2& foundPage, I2& foundChannel,
                        const LastStatData& record, bool testMode);
