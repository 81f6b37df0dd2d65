// Memory page rules: list rows, the full-page test, typed titles, sorting by each heading and the
// drag-move of a slot.
#include "editors/memory/MemPageRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the page rules on plain MemoryPage values, with no window involved. Channels are built
// from a frequency in MHz, and most results are read back as a list of frequencies, so each test
// gives its channels frequencies that show where they went. Slots count from 1, and a frequency of
// 0 stands for an empty slot. The tests cover row text, free slots, typed titles, sorting and
// moving a slot.
MemoryChannel Ch(double mhz, I2 mode = ModeNFM, I2 delay = 0, const char* title = "") {
    return MemoryChannel{mhz * 1'000'000.0, mode, delay, QString::fromLatin1(title)};
}

std::vector<double> Freqs(const MemoryPage& page, int count) {
    std::vector<double> out;
    for (int slot = 1; slot <= count; ++slot)
        out.push_back(page.Channels[slot].Freq / 1'000'000.0);
    return out;
}

TEST(MemPageRules, RowsLineUpUnderTheHeadings) {
    // An empty channel shows its slot number alone, right-aligned in three places.
    EXPECT_EQ(ChannelRowText(5, MemoryChannel{}), QStringLiteral("  5"));
    const QString row = ChannelRowText(12, Ch(145.0125, ModeAM, 1, "Tower"));
    EXPECT_EQ(row, QStringLiteral(" 12    145.0125    AM    Tower                 On "));
    // The widths are fixed: the frequency ends at column 15, the mode starts at 20, the title
    // fills 26 to 45 and the delay takes 48 to 50. "On" is padded to the width of "Off".
    EXPECT_EQ(row.size(), 50);
    EXPECT_EQ(ChannelRowText(30, Ch(1295, ModeWFM, 0, "12345678901234567890")),
              QStringLiteral(" 30   1295.0000    WFM   12345678901234567890  Off"));
}

TEST(MemPageRules, FullPageAndTypedTitles) {
    MemoryPage page;
    EXPECT_FALSE(IsFullPage(page));
    EXPECT_EQ(FirstFreeSlot(page), 1);
    for (int slot = 1; slot <= ChannelsPerPage; ++slot)
        page.Channels[slot] = Ch(150 + slot);
    EXPECT_TRUE(IsFullPage(page));
    // Zero is no slot number, so it can report that nothing is free.
    EXPECT_EQ(FirstFreeSlot(page), 0);
    ClearChannel(page.Channels[17]);
    EXPECT_EQ(FirstFreeSlot(page), 17);

    // Blanks at the front belong to the title and those at the end do not; the length limit is 20
    // characters.
    EXPECT_EQ(TitleFromBox(QStringLiteral("  Leading")), QStringLiteral("  Leading"));
    EXPECT_EQ(TitleFromBox(QStringLiteral("Trailing   ")), QStringLiteral("Trailing"));
    EXPECT_EQ(TitleFromBox(QStringLiteral("123456789012345678901234")), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(TitleFromBox(QStringLiteral("     ")), QString());
}

TEST(MemPageRules, SortingCompactsFirst) {
    MemoryPage page;
    page.Channels[3] = Ch(160);
    page.Channels[17] = Ch(150);
    // The two channels move from slots 3 and 17 to 1 and 2, keeping their order. The loop below
    // checks that their old places were cleared.
    SortChannels(page, SortTitle, 0); // equal titles: the slot order stays
    EXPECT_EQ(Freqs(page, 2), (std::vector<double>{160, 150}));
    for (int slot = 3; slot <= ChannelsPerPage; ++slot)
        EXPECT_EQ(page.Channels[slot].Freq, 0) << slot;
}

TEST(MemPageRules, HeadingClicksChooseColumnAndDirection) {
    SortState state;
    SetSortKey(state, SortMode);
    EXPECT_EQ(state.Column, SortMode);
    EXPECT_EQ(state.Descending, 0);
    SetSortKey(state, SortMode);
    EXPECT_EQ(state.Descending, 1);
    SetSortKey(state, SortDelay); // another heading starts in the first direction
    EXPECT_EQ(state.Column, SortDelay);
    EXPECT_EQ(state.Descending, 0);
}

struct SortCase {
    const char* name;
    I2 column;
    I2 descending;
    std::vector<double> expected;
};

TEST(MemPageRules, EachColumnSortsStablyInBothDirections) {
    MemoryPage page;
    page.Channels[1] = Ch(150, ModeNFM, 0, "beta");
    page.Channels[2] = Ch(120, ModeAM, 1, "Zulu");
    page.Channels[4] = Ch(150, ModeWFM, 1, "alpha");
    page.Channels[6] = Ch(100, ModeNFM, 0, "Alpha");
    // In slot order the page holds 150, 120, 150 and 100 MHz. The descending flag reverses the
    // keys but not the order of ties: the two NFM channels stay 150 before 100 in both mode cases.
    // For the delay, the first direction puts On before Off.
    const SortCase cases[] = {
        {"frequency up, equal keys in slot order", SortFrequency, 0, {100, 120, 150, 150}},
        {"frequency down, equal keys in slot order", SortFrequency, 1, {150, 150, 120, 100}},
        {"mode AM NFM WFM", SortMode, 0, {120, 150, 100, 150}},
        {"mode WFM NFM AM", SortMode, 1, {150, 150, 100, 120}},
        {"title, capitals first", SortTitle, 0, {100, 120, 150, 150}},
        {"delay On first", SortDelay, 0, {120, 150, 150, 100}},
        {"delay Off first", SortDelay, 1, {150, 100, 120, 150}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPage sorted = page;
        SortChannels(sorted, c.column, c.descending);
        EXPECT_EQ(Freqs(sorted, 4), c.expected);
    }
    // Equal frequencies: the one first in slot order stays first both ways.
    MemoryPage sorted = page;
    SortChannels(sorted, SortFrequency, 1);
    EXPECT_EQ(sorted.Channels[1].Title, QStringLiteral("beta"));
    // Sorts the page just sorted, not the original. "beta" went in ahead of "alpha" and must stay
    // ahead, now behind 100 and 120 in slot 3.
    SortChannels(sorted, SortFrequency, 0);
    EXPECT_EQ(sorted.Channels[3].Title, QStringLiteral("beta"));
}

TEST(MemPageRules, DragMoveShiftsTheSlotsBetween) {
    MemoryPage page;
    for (int slot = 1; slot <= 6; ++slot)
        page.Channels[slot] = Ch(100 + slot);
    const MemoryPage before = page;
    // 102 is taken out, 103 to 105 each move up one slot, and 102 lands in slot 5. The opposite
    // move restores the page.
    MoveChannel(page, 2, 5);
    EXPECT_EQ(Freqs(page, 6), (std::vector<double>{101, 103, 104, 105, 102, 106}));
    MoveChannel(page, 5, 2);
    EXPECT_EQ(Freqs(page, 6), Freqs(before, 6));
    // An empty slot moves the gap.
    ClearChannel(page.Channels[3]);
    // The page reads 101, 102, empty, 104, 105, 106. Moving the empty slot to 6 closes the gap and
    // leaves it at the end.
    MoveChannel(page, 3, 6);
    EXPECT_EQ(Freqs(page, 6), (std::vector<double>{101, 102, 104, 105, 106, 0}));
    MoveChannel(page, 4, 4);
    // Slot 0 and slot 31 lie outside the page's 1 to 30, and such a move must change nothing, like
    // the move onto itself above.
    MoveChannel(page, 0, 4);
    MoveChannel(page, 4, 31);
    EXPECT_EQ(Freqs(page, 6), (std::vector<double>{101, 102, 104, 105, 106, 0}));
}

} // namespace
