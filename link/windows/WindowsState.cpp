// One reset of what the shared windows keep between calls.
#include "link/windows/WindowsState.h"

#include "link/Globals.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/WindowServices.h"
#include "link/windows/frmCommonDlg.h"

void link_windows::ResetSharedState() {
    ::ResetSharedState();
    MsgRequest = MsgDialogRequest{};
    CommonDlgMode = CommonDlgOpen;
    CommonDlgCancelled = 0;
    CommonDlgFileName.clear();
    AppHelpFile.clear();
    SetSystemMessageSink({});
}
