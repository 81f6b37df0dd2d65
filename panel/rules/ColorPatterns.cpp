// The colour table of the display patterns.
#include "panel/rules/ColorPatterns.h"

namespace {

// Per pattern: the bright colour, the dim colour and the list's eight colours, from which the
// 28 slots are laid out (bright and dim alternate in slots 1 to 14, the band limits are bright).
struct Scheme {
    // The rows of Schemes are filled by position, so reordering these fields would silently swap
    // colours.
    std::uint32_t bright, dim;
    std::uint32_t priorityTitle, priorityReceiving, priorityWatching;
    std::uint32_t noSelected, noCurrent, noUnselected;
    std::uint32_t titleSelected, titleCurrent, titleCurrentBack, titleUnselected;
};

constexpr Scheme Schemes[4] = {
    {0xFFFFFF, 0xA5170C, 0xFFFFFF, 0xFFFFFF, 0xA5170C, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xFFFFFF,
     0x000000, 0xFFFFA5, 0xA5170C},
    {0xFFFFFF, 0x000084, 0xFFFFFF, 0xFFFFFF, 0x000084, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xFFFFFF,
     0x000000, 0xB5B5FF, 0x000084},
    {0x0894FF, 0x2139A5, 0x0894FF, 0x0894FF, 0x2139A5, 0x000000, 0x000000, 0xFFFFFF, 0x000000,
     0x000000, 0x0894FF, 0xBDBDBD},
    {0xF7FF8C, 0x666D00, 0xF7FF8C, 0xF7FF8C, 0x666D00, 0x000000, 0x000000, 0xFFFFFF, 0x000000,
     0x000000, 0xF7FF8C, 0xBDBDBD},
};

} // namespace

ColorPatternTable InitColorPatterns() {
    ColorPatternTable patterns{};
    for (int p = 1; p <= 4; ++p) {
        const Scheme& s = Schemes[p - 1];
        ColorPattern& c = patterns[p];
        c[0] = 0;
        for (int slot = 1; slot <= 14; ++slot)
            c[slot] = slot % 2 ? s.bright : s.dim;
        c[ColorSlot::PriorityTitle] = s.priorityTitle;
        c[ColorSlot::PriorityReceiving] = s.priorityReceiving;
        c[ColorSlot::PriorityWatching] = s.priorityWatching;
        for (int slot = ColorSlot::SlotLowerFreq; slot <= ColorSlot::SlotIndiMHz1; ++slot)
            c[slot] = s.bright;
        c[ColorSlot::NoSelected] = s.noSelected;
        c[ColorSlot::NoCurrent] = s.noCurrent;
        c[ColorSlot::NoUnselected] = s.noUnselected;
        c[ColorSlot::TitleSelected] = s.titleSelected;
        c[ColorSlot::TitleCurrent] = s.titleCurrent;
        c[ColorSlot::TitleCurrentBack] = s.titleCurrentBack;
        c[ColorSlot::TitleUnselected] = s.titleUnselected;
    }
    return patterns;
}

const ColorPatternTable ColorPatterns = InitColorPatterns();

// Red is in the lowest byte, the reverse of the usual RRGGBB: 0x0894FF gives red 255, green 148,
// blue 8. The top byte is ignored.
QColor ColorFromRef(std::uint32_t ref) {
    return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF),
                  static_cast<int>((ref >> 16) & 0xFF));
}

// The range is checked before the table is indexed; slot 0, though it exists in the array, also
// gives white.
QColor PatternColor(int pattern, int slot) {
    if (pattern < 1 || pattern > 4 || slot < 1 || slot > ColorSlotCount)
        return QColor(255, 255, 255);
    return ColorFromRef(ColorPatterns[pattern][slot]);
}
