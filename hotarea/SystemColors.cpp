// The platform's system colours, taken from the widget palette's nearest roles.
#include "hotarea/SystemColors.h"

namespace quarn {

// A colour value is either a reference to a system colour, looked up in the given palette, or a
// literal colour split into its bytes. The top byte decides which; palette colours are fetched
// anew on each call, so a changed palette shows in the next result.
QColor TranslateOleColor(std::uint32_t oleColor, const QPalette& palette) {
    if ((oleColor & 0xFF000000u) == 0x80000000u) {
        struct Row {
            std::uint32_t index;
            QPalette::ColorRole role;
        };
        static constexpr Row kRows[] = {
            {0, QPalette::Button},        {1, QPalette::Window},          {2, QPalette::Highlight},
            {3, QPalette::Mid},           {4, QPalette::Window},          {5, QPalette::Base},
            {7, QPalette::WindowText},    {8, QPalette::Text},            {9, QPalette::HighlightedText},
            {12, QPalette::Mid},          {13, QPalette::Highlight},      {14, QPalette::HighlightedText},
            {15, QPalette::Button},       {16, QPalette::Dark},           {17, QPalette::PlaceholderText},
            {18, QPalette::ButtonText},   {20, QPalette::Light},          {21, QPalette::Shadow},
            {22, QPalette::Midlight},     {23, QPalette::ToolTipText},    {24, QPalette::ToolTipBase},
        };
        // Only the low byte selects the row, so 0x8000000F gives 15 and the Button role.
        const std::uint32_t index = oleColor & 0xFF;
        if (index == 6) return Qt::black; // window frame
        for (const Row& r : kRows)
            if (r.index == index) return palette.color(r.role);
        // Reached for indexes without a row, such as 10, 11 or 19.
        return palette.color(QPalette::WindowText);
    }
    // Red is in the lowest byte: 0x00FF8000 becomes red 0, green 128, blue 255. A top byte other
    // than 0x80 is ignored.
    return QColor(static_cast<int>(oleColor & 0xFF), static_cast<int>((oleColor >> 8) & 0xFF),
                  static_cast<int>((oleColor >> 16) & 0xFF));
}

} // namespace quarn
