// Rows, sorting and moving of a memory page's channels.
#include "editors/memory/MemPageRules.h"

#include "link/FreqRules.h"
#include "link/TextHelpers.h"

#include <utility>

namespace {

// Builds the text rows of the channel list and rearranges the channels of one page. A slot counts
// as empty when its Freq is 0, and rows, free-slot search and sorting all rest on that mark. Slots
// are numbered from 1, so record 0 of a page is left alone and 0 can stand for "none". Sorting
// goes through IsInSortOrder, which turns one ascending-style comparison into both directions.
const char* const ModeTexts[] = {"NFM", "WFM", "AM"};
const char* const DelayTexts[] = {"Off", "On"};

QString ModeText(I2 mode) {
    return mode >= 0 && mode <= 2 ? QString::fromLatin1(ModeTexts[mode]) : QString();
}

QString DelayText(I2 delay) {
    return delay >= 0 && delay <= 1 ? QString::fromLatin1(DelayTexts[delay]) : QString();
}

QString PaddedTitle(const QString& title) { return title.leftJustified(TitleLength, QLatin1Char(' '), true); }

// a <= b in the first direction of the column.
bool FirstDirectionOrder(const MemoryChannel& a, const MemoryChannel& b, I2 column) {
    switch (column) {
    case SortFrequency:
        return a.Freq <= b.Freq;
    case SortMode:
        // Modes compare by their texts, not their numbers, so AM (2) comes before NFM (0) and WFM
        // (1). A mode outside 0 to 2 has no text and sorts first.
        return QString::compare(ModeText(a.Mode), ModeText(b.Mode), Qt::CaseSensitive) <= 0;
    case SortTitle:
        return QString::compare(PaddedTitle(a.Title), PaddedTitle(b.Title), Qt::CaseSensitive) <= 0;
    case SortDelay:
        // The comparison is turned round, so the first click on this heading puts On (1) above Off
        // (0).
        return a.Delay >= b.Delay;
    default:
        return true;
    }
}

} // namespace

QString ChannelRowText(int slot, const MemoryChannel& channel) {
    const QString number = PadLeft(QString::number(slot), 3);
    if (channel.Freq == 0)
        return number;
    const QString blanks3(3, QLatin1Char(' '));
    // The widths 3+3+9+4+3+3+20+2+3 add up to 50, with the title starting at column 25, counted
    // from 0.
    return number + blanks3 + PadLeft(FormatMHz(channel.Freq), 9) + QString(4, QLatin1Char(' ')) +
           PadRight(ModeText(channel.Mode), 3) + blanks3 + PadRight(channel.Title, TitleLength) +
           QString(2, QLatin1Char(' ')) + PadRight(DelayText(channel.Delay), 3);
}

bool IsFullPage(const MemoryPage& page) { return FirstFreeSlot(page) == 0; }

int FirstFreeSlot(const MemoryPage& page) {
    for (int slot = 1; slot <= ChannelsPerPage; ++slot)
        if (page.Channels[slot].Freq == 0)
            return slot;
    return 0;
}

void ClearChannel(MemoryChannel& channel) { channel = MemoryChannel{}; }

QString TitleFromBox(const QString& text) {
    // Cutting comes before trimming, so a blank that becomes the last character through the cut is
    // dropped too.
    QString title = text.left(TitleLength);
    qsizetype end = title.size();
    while (end > 0 && title.at(end - 1) == QLatin1Char(' '))
        --end;
    return title.left(end);
}

void SetSortKey(SortState& state, I2 column) {
    if (column != state.Column) {
        state.Column = column;
        state.Descending = 0;
    } else {
        state.Descending = state.Descending ? 0 : 1;
    }
}

bool IsInSortOrder(const MemoryChannel& a, const MemoryChannel& b, I2 column, I2 descending) {
    return descending ? FirstDirectionOrder(b, a, column) : FirstDirectionOrder(a, b, column);
}

void SortChannels(MemoryPage& page, I2 column, I2 descending) {
    // Here n never passes slot, so closing the gaps in place overwrites no unread channel.
    // Channels in slots 1, 4 and 7 land in 1, 2 and 3, and slots 4 to 30 are then cleared of
    // leftover copies.
    int n = 0;
    for (int slot = 1; slot <= ChannelsPerPage; ++slot)
        if (page.Channels[slot].Freq != 0)
            page.Channels[++n] = page.Channels[slot];
    for (int slot = n + 1; slot <= ChannelsPerPage; ++slot)
        ClearChannel(page.Channels[slot]);
    // Only out-of-order neighbours change places, so equal keys keep their order.
    for (int pass = 1; pass <= n - 1; ++pass)
        for (int k = 1; k <= n - pass; ++k)
            if (!IsInSortOrder(page.Channels[k], page.Channels[k + 1], column, descending))
                std::swap(page.Channels[k], page.Channels[k + 1]);
}

void MoveChannel(MemoryPage& page, int source, int target) {
    if (source < 1 || source > ChannelsPerPage || target < 1 || target > ChannelsPerPage || source == target)
        return;
    // The copy is needed because the shift overwrites the source first. Moving 2 to 5 puts 3, 4
    // and 5 into 2, 3 and 4, then the copy into 5.
    const MemoryChannel moved = page.Channels[source];
    if (source < target)
        for (int i = source; i < target; ++i)
            page.Channels[i] = page.Channels[i + 1];
    else
        for (int i = source; i > target; --i)
            page.Channels[i] = page.Channels[i - 1];
    page.Channels[target] = moved;
}
