// ShowMsgDialog: quietens the panel, shows the message window modally, returns its answer.
#include "link/windows/MsgDialog.h"

#include "link/Globals.h"
#include "link/PanelHooks.h"
#include "link/windows/WindowServices.h"
#include "link/windows/frmMsgDialog.h"
#include "platform/clock/EndWake.h"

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
    // Once the program is ending nobody is left to answer: Cancel, as a window closed without a button.
    if (platform::clock::EndAsked()) {
        MsgRequest.Result = MsgResultCancel;
        return MsgRequest.Result;
    }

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
