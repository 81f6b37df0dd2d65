// The 28 display colours of each of the four display patterns (colour references 0x00BBGGRR).
#pragma once

#include <QColor>
#include <array>
#include <cstdint>

// Slot numbers of the named colours; the unnamed receive-label slots are 1 to 14 (odd bright,
// even dim) and the band-limit slots 18 to 21. In a namespace of their own, since other panel
// code uses some of the same words for other things.
namespace ColorSlot {
enum : int {
    SlotRcvFreq = 1,
    SlotRcvFreqDim = 2,
    PriorityTitle = 15,
    PriorityReceiving = 16,
    PriorityWatching = 17,
    SlotLowerFreq = 18,
    SlotIndiMHz0 = 19,
    SlotUpperFreq = 20,
    SlotIndiMHz1 = 21,
    NoSelected = 22,
    NoCurrent = 23,
    NoUnselected = 24,
    TitleSelected = 25,
    TitleCurrent = 26,
    TitleCurrentBack = 27,
    TitleUnselected = 28,
};
} // namespace ColorSlot
constexpr int ColorSlotCount = 28;

using ColorPattern = std::array<std::uint32_t, ColorSlotCount + 1>; // slots 1 to 28, [0] unused

using ColorPatternTable = std::array<ColorPattern, 5>; // patterns 1 to 4, [0] unused

// Built once by InitColorPatterns when the program loads; never changed.
extern const ColorPatternTable ColorPatterns;

ColorPatternTable InitColorPatterns();

// A colour reference (0x00BBGGRR) as a QColor.
QColor ColorFromRef(std::uint32_t ref);
// The colour of a slot in a pattern; pattern or slot out of range gives white.
QColor PatternColor(int pattern, int slot);
