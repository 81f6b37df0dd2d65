// The send programmable band window: one band typed in and written into the receiver's
// programmable band after a question.
#pragma once

#include "editors/bands/BandEntryDialog.h"

class QPushButton;

class frmSendProgData : public BandEntryDialog {
    Q_OBJECT
public:
    explicit frmSendProgData(QWidget* parent = nullptr);

    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdCancel = nullptr;
    QPushButton* CcmdHelp = nullptr;

    // Sends the band shown; failures are reported through the panel.
    void SendPresetBand();

private:
    void Ok();
};
