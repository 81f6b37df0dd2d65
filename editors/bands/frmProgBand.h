// The band editor: title, edges, mode and step of one working band, written back on OK.
#pragma once

#include "editors/bands/BandEntryDialog.h"

class QLineEdit;
class QPushButton;

class frmProgBand : public BandEntryDialog {
    Q_OBJECT
public:
    explicit frmProgBand(QWidget* parent = nullptr);

    QLineEdit* CtxtFrequencyTitle = nullptr;
    QPushButton* CcmdDefault = nullptr;
    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdCancel = nullptr;
    QPushButton* CcmdHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void InitBandEditor();
    void Ok();
    void Default();
};
