// The file dialog host window.
#include "link/windows/frmCommonDlg.h"

#include "link/windows/WindowServices.h"

#include <QEvent>
#include <QTimer>

namespace forms = platform::forms;

I2 CommonDlgMode = CommonDlgOpen;
I2 CommonDlgCancelled = 0;
QString CommonDlgFileName;

frmCommonDlg::frmCommonDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmCommonDlg"));
    setFixedSize(0, 0);
    CdlgCommon.CancelError = true;
}

// Activation is handled from the event loop, never inside show(): an answer that unloaded the
// window before exec() had started its loop would leave exec() waiting for ever.
void frmCommonDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, &frmCommonDlg::FormActivate);
}

void frmCommonDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &frmCommonDlg::FormActivate);
}

void frmCommonDlg::FormActivate() {
    if (!dialogPending_ || !isVisible()) return;
    dialogPending_ = false;
    // The dialog opens at the caller's place, where the caller moved this window.
    CdlgCommon.TopLeft = pos();
    const forms::CommonDialogError error =
        CommonDlgMode == CommonDlgSave ? CdlgCommon.ShowSave(this) : CdlgCommon.ShowOpen(this);
    if (error.Number == 0) {
        CommonDlgFileName = CdlgCommon.FileName;
        CommonDlgCancelled = 0;
    } else {
        if (error.Number != forms::CdlCancel)
            ShowSystemMessage(forms::ErrorMessageText(error), MessageIcon::Exclamation);
        CommonDlgCancelled = -1;
    }
    done(0);
}
