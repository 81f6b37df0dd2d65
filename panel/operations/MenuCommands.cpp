// Pause time, pattern, guide, All Clear, help and version from the menus.
#include "panel/operations/MenuCommands.h"

#include "link/Debug.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/frmVersion.h"
#include "panel/operations/CommError.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/PanelModes.h"
#include "panel/window/frmMain.h"
#include "panel/window/frmPicture.h"

#include <QAction>

namespace {

// One command in its power wrap; a failure goes to CommError.
void SendWrapped(const QString& cmd) {
    // TempPowerOn reports its own failure, so CommError is not called for it here; TempPowerOff
    // runs only after the command succeeded.
    if (!TempPowerOn())
        return;
    if (DoSession(cmd))
        TempPowerOff();
    else
        CommError();
}

} // namespace

void DoPauseTime(frmMain& f, int value) {
    // Any value other than 0 selects the five-second entry, its icon and AF1.
    QAction* chosen = value == 0 ? f.CmnuPrefPauseUSS : f.CmnuPrefPause5sec;
    QAction* other = value == 0 ? f.CmnuPrefPause5sec : f.CmnuPrefPauseUSS;
    DebugPrint(value == 0 ? QStringLiteral("CmnuPrefPauseUSS_Click()") : QStringLiteral("CmnuPrefPause5sec_Click()"));
    // The menu's check mark, not LastStat.PauseTime, decides whether the choice is new, so the
    // marks have to agree with the stored setting.
    if (chosen->isChecked())
        return;
    chosen->setChecked(true);
    other->setChecked(false);
    LastStat.PauseTime = static_cast<I2>(value);
    // The icon depends on both the pause time and the pattern, so it is taken from the picture set
    // of the pattern now shown.
    const int pattern = LastStat.Pattern;
    f.CimgPauseIcon->SetPicture(value == 0 ? f.Picture().CimgPauseIconUss(pattern)
                                           : f.Picture().CimgPauseIcon5Sec(pattern));
    SendWrapped(value == 0 ? QStringLiteral("AF0") : QStringLiteral("AF1"));
}

void DoViewPattern(frmMain& f, int pattern) {
    DebugPrint(QStringLiteral("CmnuViewPat_Click()"));
    if (pattern < 1 || pattern > 4 || pattern == LastStat.Pattern)
        return;
    // The entries use slots 1 to 4 and exclude each other: with pattern 3, entry 3 is checked and
    // 1, 2 and 4 are cleared.
    for (int i = 1; i <= 4; ++i)
        f.CmnuViewPat[static_cast<std::size_t>(i)]->setChecked(i == pattern);
    // Stored before the redraw, which gets no pattern argument.
    LastStat.Pattern = static_cast<I2>(pattern);
    DispMainPicture(f);
}

void DoViewGuide(frmMain& f) {
    // Only 1 counts as on, so 0 becomes 1 and 1 becomes 0.
    LastStat.Guide = LastStat.Guide == 1 ? 0 : 1;
    f.CmnuViewGuide->setChecked(LastStat.Guide == 1);
    SetBalloonHelp(f);
}

void DoAllClear(frmMain&, bool skipData) {
    const QString question =
        skipData ? QStringLiteral("Are you sure you want to delete all skip frequencies programmed in receiver?")
                 : QStringLiteral("Are you sure you want to delete all memories programmed in receiver?");
    // Cancel is the default button, and any answer but OK ends here before anything is sent to the
    // receiver.
    if (ShowMsgDialog(question, MsgOKCancel, MsgIconQuestion, MsgDefault2) != MsgResultOK)
        return;
    SendWrapped(skipData ? QStringLiteral("AA1") : QStringLiteral("AA0"));
}

void DoHelpContents() { ShowHelpTopic(HelpContents); }

void DoHelpKeyWord() {
    platform::help::HelpDialog& help = MainHelpDialog();
    help.HelpFile = ProgramHelpFile();
    help.HelpCommand = platform::help::HelpCommandKey;
    // The key is emptied before ShowHelp so that no word from an earlier use of the dialog remains
    // in it.
    help.HelpKey.clear();
    help.ShowHelp();
}

void DoVersionInformation(frmMain& f) {
    // exec blocks until the window closes; the object lives on the stack and is destroyed on
    // return.
    frmVersion window(&f);
    window.exec();
}
