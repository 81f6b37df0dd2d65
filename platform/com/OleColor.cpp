// OLE colours to colours, and the names of the system colours.
#include "platform/com/OleColor.h"

namespace platform::com {

// The top byte picks the form: exactly 0x80 means a system colour looked up in the palette, and
// any other top byte is ignored while the low three bytes are read as blue, green, red. So
// 0x80000005 gives the palette's Base, and 0x00FF8000 gives red 0, green 128, blue 255.
QColor OleColorToColor(std::uint32_t oleColor, const QPalette& palette) {
    if ((oleColor & 0xFF000000u) == SystemColorBase) {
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
        // Only the low byte counts as the index; bits 8 to 23 of a system colour are dropped.
        const std::uint32_t index = oleColor & 0xFF;
        if (index == 6) return Qt::black; // window frame
        for (const Row& r : kRows)
            if (r.index == index) return palette.color(r.role);
        // Indices without a row, such as 10 or 200, still get a usable colour.
        return palette.color(QPalette::WindowText);
    }
    return QColor(static_cast<int>(oleColor & 0xFF), static_cast<int>((oleColor >> 8) & 0xFF),
                  static_cast<int>((oleColor >> 16) & 0xFF));
}

// Red goes in the lowest byte, so red 255, green 128, blue 0 becomes 0x000080FF. Alpha is dropped,
// and the top byte stays 0, so the result never reads back as a system colour.
std::uint32_t ColorToOleColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | static_cast<std::uint32_t>(rgb.green()) << 8 |
           static_cast<std::uint32_t>(rgb.blue()) << 16;
}

// Takes the bare index, not the OLE colour: 5 gives "Window Background", while -1 or 25 gives an
// empty string. A name's place in the table is its index, so the order must stay.
QString SystemColorName(int index) {
    static const char* const kNames[SystemColorCount] = {
        "Scroll Bars",        "Desktop",           "Active Title Bar",        "Inactive Title Bar",
        "Menu Bar",           "Window Background", "Window Frame",            "Menu Text",
        "Window Text",        "Active Title Bar Text", "Active Border",       "Inactive Border",
        "Application Workspace", "Highlight",      "Highlight Text",          "Button Face",
        "Button Shadow",      "Disabled Text",     "Button Text",             "Inactive Title Bar Text",
        "Button Highlight",   "Button Dark Shadow", "Button Light Shadow",    "ToolTip Text",
        "ToolTip",
    };
    return index >= 0 && index < SystemColorCount ? QString::fromLatin1(kNames[index]) : QString();
}

} // namespace platform::com
