// The cursor for a MousePointer value: the system cursors by table, 16 the MouseIcon's icon.
#pragma once

#include "platform/com/Picture.h"

#include <Qt>

#include <optional>

class QWidget;

namespace quarn {

// The cursor shape of values 1 to 15; nullopt for 0, 16 and values outside 1 to 16.
std::optional<Qt::CursorShape> CursorShapeFor(int value);

class CAreaCursor {
public:
    explicit CAreaCursor(QWidget* window) : window_(window) {}
    // Sets the window's cursor for the value; 0, values outside 1 to 16, and 16 without an
    // icon picture change nothing.
    void SetPointer(int value, platform::com::IPicture* icon);

private:
    QWidget* window_;
};

} // namespace quarn
