// ShowMsgDialog: quietens the panel, shows the message window modally, returns its answer.
#include "link/windows/MsgDialog.h"

#include "link/Globals.h"
#include "link/PanelHooks.h"
#include "link/windows/WindowServices.h"
#include "link/windows/frmMsgDialog.h"

#include <QApplication>
#include <QPointer>

MsgDialogRequest MsgRequest;

namespace {
// The hot areas come back however the window closed.
struct EnableQuarnAreaOnExit {
    ~EnableQuarnAreaOnExit() { CallHook(Hooks().EnableQuarnArea); }
};
} // namespace

I2 ShowMsgDialog(const QString& text, I2 buttons, I2 icon, I2 defaultButton) {
    MsgRequest.Text = text;
    MsgRequest.Buttons = buttons;
    MsgRequest.Icon = icon;
    MsgRequest.DefaultButton = defaultButton;
    KeyRepeatGuard = 0;

    CallHook(Hooks().StopButtonRepeatMode);
    CallHook(Hooks().DisableQuarnArea);
    EnableQuarnAreaOnExit enableAfter;
    StopAllButtonDown();

    // Owned by the active window so it stays above it; whoever unloads it early is covered.
    QPointer<frmMsgDialog> dialog = new frmMsgDialog(QApplication::activeWindow());
    dialog->exec();
    delete dialog.data();
    return MsgRequest.Result;
}
