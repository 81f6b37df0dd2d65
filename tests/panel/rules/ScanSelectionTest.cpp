// Selection searches, the single-selection test, the selection clean-up of the scan starts and
// the circular search for a receivable memory channel.
#include "panel/rules/ScanPosition.h"
#include "panel/rules/ScanSelection.h"

#include <gtest/gtest.h>

namespace {

// Fills a fresh record with a few channels, bands and selections and runs the searches on it. The
// selection searches walk a flag array as a ring, and the memory search does the same over the
// pages and their channels. The scan-start functions also rewrite the selections in the record, so
// the steps of the last test build on each other.
class ScanSelectionTest : public ::testing::Test {
protected:
    void Channel(int page, int ch, double hz) { record.Pages[page].Channels[ch].Freq = hz; }
    LastStatData record;
};

TEST_F(ScanSelectionTest, NextAndPreviousWrapWithTheCurrentEntryLast) {
    std::array<I2, 11> pages{};
    pages[2] = pages[5] = pages[9] = 1;
    struct Case {
        int current;
        I2 next;
        I2 previous;
    };
    // Entry 0 is not a page. From 9 the upward search passes 10 and wraps to 2; from 0 the
    // downward one wraps to the top and finds 9. The 10 passed to the calls is the highest index
    // searched.
    const Case cases[] = {{9, 2, 5}, {2, 5, 9}, {5, 9, 2}, {0, 2, 9}, {10, 2, 9}, {1, 2, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(GetNextSelection(pages, c.current, 10), c.next);
        EXPECT_EQ(GetPreviousSelection(pages, c.current, 10), c.previous);
    }
    // With a single entry selected the search goes full circle and returns the entry it started
    // from, so a result equal to the current one is valid.
    std::array<I2, 11> one{};
    one[5] = 1;
    EXPECT_EQ(GetNextSelection(one, 5, 10), 5);
    EXPECT_EQ(GetPreviousSelection(one, 5, 10), 5);
    EXPECT_TRUE(IsOnlyOneSelected(one));
    EXPECT_FALSE(IsOnlyOneSelected(pages));
    // An empty selection gives 0 from both searches, and IsOnlyOneSelected is false for none as
    // well as for several.
    std::array<I2, 11> none{};
    EXPECT_EQ(GetNextSelection(none, 3, 10), 0);
    EXPECT_EQ(GetPreviousSelection(none, 3, 10), 0);
    EXPECT_FALSE(IsOnlyOneSelected(none));
}

TEST_F(ScanSelectionTest, AvailableMemorySearchesTheBankAsARing) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> receivable;
        int page, channel;
        bool down;
        I2 foundPage, foundChannel;
    };
    // The start position itself is tried first. Channels 31 and 0 are allowed as starts one step
    // beyond a page, so a caller can add or subtract one without wrapping: 3/31 going up continues
    // at 4/1. From 6/13 the search has to wrap round the whole bank to reach 6/12.
    const Case cases[] = {
        {"start itself", {{3, 5}}, 3, 5, false, 3, 5},
        {"up to the next page", {{3, 4}, {4, 2}}, 3, 5, false, 4, 2},
        {"up wraps to page 1", {{1, 1}}, 10, 30, false, 1, 1},
        {"channel 31 starts on the next page", {{3, 30}, {4, 1}}, 3, 31, false, 4, 1},
        {"channel 31 of page 10 wraps", {{10, 30}, {1, 3}}, 10, 31, false, 1, 3},
        {"down to the page before", {{2, 30}, {3, 6}}, 3, 5, true, 2, 30},
        {"down wraps to page 10", {{10, 29}}, 1, 1, true, 10, 29},
        {"channel 0 starts on the page before", {{3, 1}, {2, 17}}, 3, 0, true, 2, 17},
        {"single channel found again from beyond it", {{6, 12}}, 6, 13, false, 6, 12},
        {"empty bank", {}, 4, 4, false, 0, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is cleared for each case, since channels left from the one before would be
        // found as well.
        record = LastStatData{};
        for (auto [p, ch] : c.receivable)
            Channel(p, ch, 150'000'000 + ch * 12'500.0);
        // Neither 77 is a possible result, so an output left alone can be told from one that was
        // written. For an empty bank the page becomes 0 and the channel stays 77, so only the page
        // says whether anything was found.
        I2 page = 77;
        I2 channel = 77;
        GetAvailableMemory(c.page, c.channel, c.down, page, channel, record, false);
        EXPECT_EQ(page, c.foundPage);
        EXPECT_EQ(channel, c.foundChannel);
    }
}

TEST_F(ScanSelectionTest, BlockedChannelsCountOnlyInTestMode) {
    Channel(2, 3, 830'000'000);
    Channel(5, 1, 162'550'000);
    I2 page = 0;
    I2 channel = 0;
    // The search going up meets 2/3 first, but 830 MHz is blocked, so 5/1 is taken; test mode
    // stops at 2/3.
    GetAvailableMemory(1, 1, false, page, channel, record, false);
    EXPECT_EQ(page, 5);
    GetAvailableMemory(1, 1, false, page, channel, record, true);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(channel, 3);
}

TEST_F(ScanSelectionTest, ScanStartsTidyTheSelections) {
    // Page 2 selected but empty, page 6 the first with data: page 6 is selected and returned.
    record.PageSelected[2] = 1;
    Channel(6, 4, 162'550'000);
    Channel(8, 1, 830'000'000); // blocked only
    record.PageSelected[8] = 1;
    // The call changes the record as well as returning a page. Selected pages with nothing
    // receivable lose their selection, which includes page 8 with its blocked channel only, and
    // when none is left the first page with data is selected.
    EXPECT_EQ(GetMemScanPageNo(record, false), 6);
    EXPECT_EQ(record.PageSelected[2], 0);
    EXPECT_EQ(record.PageSelected[8], 0);
    EXPECT_EQ(record.PageSelected[6], 1);

    // A band with an edge in a blocked range loses its selection; one spanning a range stays.
    record.Bands[1] = {800'000'000, 830'000'000, 2, 0, QString()};
    // Both edges, 806 and 1000 MHz, are receivable although 830 MHz between them is not. Band 1
    // fails because one of its edges is 830 MHz itself.
    record.Bands[2] = {806'000'000, 1'000'000'000, 2, 0, QString()};
    record.BandSelected[1] = 1;
    // Band 2 was not selected before. It becomes selected because the clean-up of band 1 leaves no
    // selection behind.
    EXPECT_EQ(GetLastProgramNo(record, false), 2);
    EXPECT_EQ(record.BandSelected[1], 0);
    EXPECT_EQ(record.BandSelected[2], 1);

    record.TunePage = 6;
    record.TuneChannel = 4;
    // Page 6 is still selected from the first call above. Clearing drops the page selections
    // together with the stored tuning position.
    ClearMemScanSelection(record);
    EXPECT_EQ(record.PageSelected[6], 0);
    EXPECT_EQ(record.TunePage, 0);
    EXPECT_EQ(record.TuneChannel, 0);
}

} // namespace
