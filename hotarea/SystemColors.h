// OLE colours to colours: 0x00BBGGRR as it stands, 0x800000nn as system colour nn.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace quarn {

QColor TranslateOleColor(std::uint32_t oleColor, const QPalette& palette);

} // namespace quarn
