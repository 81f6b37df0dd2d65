// The MousePointer cursor table.
#include "hotarea/AreaCursor.h"

#include <QCursor>
#include <QWidget>

namespace quarn {

std::optional<Qt::CursorShape> CursorShapeFor(int value) {
    static constexpr Qt::CursorShape kShapes[16] = {
        Qt::ArrowCursor,      // 0: not used, the framework's own cursor
        Qt::ArrowCursor,      // 1 IDC_ARROW
        Qt::CrossCursor,      // 2 IDC_CROSS
        Qt::IBeamCursor,      // 3 IDC_IBEAM
        Qt::ArrowCursor,      // 4 IDC_ARROW (icon)
        Qt::SizeAllCursor,    // 5 IDC_SIZEALL
        Qt::SizeBDiagCursor,  // 6 IDC_SIZENESW
        Qt::SizeVerCursor,    // 7 IDC_SIZENS
        Qt::SizeFDiagCursor,  // 8 IDC_SIZENWSE
        Qt::SizeHorCursor,    // 9 IDC_SIZEWE
        Qt::UpArrowCursor,    // 10 IDC_UPARROW
        Qt::WaitCursor,       // 11 IDC_WAIT
        Qt::ForbiddenCursor,  // 12 IDC_NO
        Qt::BusyCursor,       // 13 IDC_APPSTARTING
        Qt::WhatsThisCursor,  // 14 IDC_HELP
        Qt::SizeAllCursor,    // 15 IDC_SIZEALL
    };
    if (value < 1 || value > 15) return std::nullopt;
    return kShapes[value];
}

void CAreaCursor::SetPointer(int value, platform::com::IPicture* icon) {
    if (const auto shape = CursorShapeFor(value)) {
        window_->setCursor(*shape);
    } else if (value == 16 && icon && icon->Type() == platform::com::PICTYPE_ICON) {
        window_->setCursor(QCursor(icon->Image()));
    }
}

} // namespace quarn
