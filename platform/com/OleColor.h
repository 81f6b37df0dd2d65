// OLE colours: 0x00BBGGRR as it stands, 0x800000nn as the platform's system colour nn, and the
// names the platform gives its system colours.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <cstdint>

namespace platform::com {

// The colour to draw for an OLE colour; system colours from the palette's nearest roles.
QColor OleColorToColor(std::uint32_t oleColor, const QPalette& palette);
// The OLE colour of a plain colour (0x00BBGGRR).
std::uint32_t ColorToOleColor(const QColor& color);

// System colours 0 to 24; a system colour's OLE colour is 0x80000000 plus its index.
inline constexpr int SystemColorCount = 25;
inline constexpr std::uint32_t SystemColorBase = 0x80000000u;
QString SystemColorName(int index);

} // namespace platform::com
