// The program's message window: wraps MsgRequest's text, sizes itself to it, shows an icon and
// one of four button sets, and stores the chosen button's result in MsgRequest.
#pragma once

#include "link/windows/MsgDialog.h"

#include <QDialog>

class QLabel;
class QPushButton;

class frmMsgDialog : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgDialog(QWidget* parent = nullptr);

    QLabel* ClblMsg;
    QLabel* CimgExclamation;
    QLabel* CimgQuestion;
    QLabel* CimgCritical;
    QPushButton* CcmdOK;
    QPushButton* CcmdYes;
    QPushButton* CcmdNo;
    QPushButton* CcmdCancel;

    // The layout the window was given.
    const MsgLayout& Layout() const { return layout_; }
    QPushButton* Button(MsgButton button) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Answer(MsgButton button);
    MsgLayout layout_;
};
