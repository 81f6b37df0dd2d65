// The file dialog host: a window of no size that shows the open or save dialog at the caller's
// place when it is first activated, answers through three shared values, and unloads itself.
#pragma once

#include "link/Types.h"
#include "platform/forms/CommonDialog.h"

#include <QDialog>
#include <QString>

// The request: the caller sets the mode; the window sets the answers.
enum CommonDlgModes : I2 { CommonDlgOpen = 0, CommonDlgSave = 1 };
extern I2 CommonDlgMode;
extern I2 CommonDlgCancelled;     // 0 a file was chosen; -1 cancelled or failed
extern QString CommonDlgFileName; // set only when a file was chosen

// Use: construct, move to the caller's left and top, set CdlgCommon's flags, filter, initial
// folder, file name and title, set CommonDlgMode, exec(), then read the answers.
class frmCommonDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmCommonDlg(QWidget* parent = nullptr);

    platform::forms::CommonDialog CdlgCommon;

    // The activation handler: shows the dialog once, however often the window is activated.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool dialogPending_ = true;
};
