// The rules of the memory page and channel windows, apart from the windows: the list rows, the
// full-page test, clearing, sorting by a column, the drag-move of a slot, and the 20-character
// title fields as typed.
#pragma once

#include "link/Types.h"

#include <QString>

// One row of the channel list: the slot number alone for an empty slot, otherwise 50 characters
// of number, MHz, mode, title and delay under the column headings.
QString ChannelRowText(int slot, const MemoryChannel& channel);

// True when all 30 slots have a frequency.
bool IsFullPage(const MemoryPage& page);
// The first empty slot after slot 0, 0 when full.
int FirstFreeSlot(const MemoryPage& page);

// Freq 0, Mode 0, Delay 0 and a blank title.
void ClearChannel(MemoryChannel& channel);

// A typed title as held: cut to 20 characters, the blank fill dropped, leading blanks kept.
QString TitleFromBox(const QString& text);

// Sort columns of the heading buttons.
enum SortColumnKind : I2 { SortNone = -1, SortFrequency = 0, SortMode = 1, SortTitle = 2, SortDelay = 3 };

struct SortState {
    I2 Column = SortNone;
    I2 Descending = 0;
};
// A new column sorts in its first direction; the same column again reverses the direction.
void SetSortKey(SortState& state, I2 column);
// Whether a may stay before b for the column and direction.
bool IsInSortOrder(const MemoryChannel& a, const MemoryChannel& b, I2 column, I2 descending);
// Programmed slots first in slot order, the rest cleared, then a stable sort of the programmed ones.
void SortChannels(MemoryPage& page, I2 column, I2 descending);

// Moves slot source to slot target (1 to 30), the slots between shifting by one; whole records,
// empty ones included. Out-of-range slots or source = target leave the page alone.
void MoveChannel(MemoryPage& page, int source, int target);
