// The library's pictures, drawn by code: toolbox bitmap 1 and icons 10 and 202.
#pragma once

#include <QPixmap>

namespace quarn {

QPixmap ToolboxBitmap();
// Icon 10 (the control) or 202 (the page's mark); 32 by 32.
QPixmap LibraryIcon(int id);

} // namespace quarn
