// Widths that let the window manager show a whole caption.
#include "link/windows/MsgDialogCaption.h"

#include "platform/forms/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

int CaptionOuterWidth(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + CaptionDecorationPx;
}

void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // An empty row as wide as the caption needs: the box sizes itself to its layout.
    const int inner = CaptionOuterWidth(box.windowTitle()) - platform::forms::DialogFrameWidthPx;
    grid->addItem(new QSpacerItem(inner, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
