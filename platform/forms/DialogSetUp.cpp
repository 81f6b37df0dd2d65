// Flags, sizes, fonts and frames that the fixed-size dialogs share.
#include "platform/forms/DialogSetUp.h"

#include "platform/forms/FixedDialogType.h"
#include "platform/forms/Twips.h"

#include <QDialog>
#include <QFrame>
#include <QPalette>

namespace platform::forms {

QFont ProgramFont(const QString& family, qreal points) {
    QFont font(family);
    font.setPointSizeF(points);
    if (family == QLatin1String("Courier New"))
        font.setStyleHint(QFont::TypeWriter);
    return font;
}

void SetFixedDialogSize(QDialog& dialog, int widthTwips, int heightTwips) {
    dialog.setFixedSize(TwipsToPixels(widthTwips) - DialogFrameWidthPx,
                        TwipsToPixels(heightTwips) - DialogFrameHeightPx);
}

void SetFixedDialogFrame(QDialog& dialog, bool closeBox) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                            Qt::CustomizeWindowHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    dialog.setWindowFlags(flags);
    AnnounceFixedDialog(dialog);
}

void SetUpFixedDialogLook(QDialog& dialog) {
    SetFixedDialogFrame(dialog);
    dialog.setFont(ProgramFont(QStringLiteral("Arial"), 9));
}

void SetUpFixedDialog(QDialog& dialog, const QString& objectName, int widthTwips, int heightTwips) {
    dialog.setObjectName(objectName);
    SetUpFixedDialogLook(dialog);
    SetFixedDialogSize(dialog, widthTwips, heightTwips);
}

QFrame* NewWhiteBoxFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The ground goes in the palette: a style sheet on a frame would match every label inside it
    // too and override the colours the labels set for themselves.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Qt::white);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace platform::forms
