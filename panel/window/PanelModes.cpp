// The mode's enable state, button pictures and hints on the main window.
#include "panel/window/PanelModes.h"

#include "link/Clocks.h"
#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "panel/PanelState.h"
#include "panel/rules/HintTexts.h"
#include "panel/rules/PriorityData.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/frmMain.h"
#include "panel/window/frmPicture.h"

#include <QAction>
#include <QMenu>

using panelpictures::ButtonPic;

namespace {

// The order DisableQuarnArea releases the buttons in.
constexpr int ReleaseOrder[] = {ButtonPower,    ButtonScan, ButtonMinus, ButtonPlus,
                                ButtonPriority, ButtonSkip, ButtonDelay};

// The flag is kept in ButtonEnabled, where SetBalloonHelp reads it for the hints and
// DisableQuarnArea reads it to choose the buttons to release. The button must be one of the seven,
// since it indexes the array directly. Enabling shows the released picture without the 0.1 s hold,
// so a button shown pressed at that moment goes up at once.
void SetButtonEnabled(frmMain& f, int button, bool flag) {
    f.ButtonEnabled[button] = flag;
    if (flag)
        ChangeToUpPicture(f, button, true);
    else
        ChangeToDisablePicture(f, button);
}

// The picture depends on CurPanelMode at the time of the call. After a mode change the Scan button
// keeps its old START or STOP until one of the callers runs again.
void ShowButtonPicture(frmMain& f, int button, ButtonLook look) {
    PanelImage* img = f.ButtonImage(button);
    if (img) img->SetPicture(f.Picture().Button(ButtonPictureFor(button, look, CurPanelMode)));
}

} // namespace

// Apart from Scan, the look's number is the index into each table, so the tables must keep the
// order of ButtonLook: Up 0, Down 1, Disabled 2. ButtonPlus with Down gives index 1, PlusDown.
ButtonPic ButtonPictureFor(int button, ButtonLook look, int mode) {
    const int i = static_cast<int>(look);
    switch (button) {
    case ButtonScan: {
        // Disabled is settled before the mode is looked at, because Scan has one disabled picture
        // for both START and STOP.
        if (look == ButtonLook::Disabled) return ButtonPic::ScanDisable;
        const bool stop = IsScanMode(mode);
        if (look == ButtonLook::Down) return stop ? ButtonPic::StopDown : ButtonPic::StartDown;
        return stop ? ButtonPic::Stop : ButtonPic::Start;
    }
    case ButtonMinus: {
        constexpr ButtonPic pics[] = {ButtonPic::Minus, ButtonPic::MinusDown,
                                      ButtonPic::MinusDisable};
        return pics[i];
    }
    case ButtonPlus: {
        constexpr ButtonPic pics[] = {ButtonPic::Plus, ButtonPic::PlusDown, ButtonPic::PlusDisable};
        return pics[i];
    }
    case ButtonPower: {
        constexpr ButtonPic pics[] = {ButtonPic::Power, ButtonPic::PowerDown,
                                      ButtonPic::DisabledPowerButton};
        return pics[i];
    }
    // Priority, Skip and Delay share the small button's pictures; a number that matches no case
    // above ends here too.
    default: {
        constexpr ButtonPic pics[] = {ButtonPic::SmallButton, ButtonPic::SmallButtonDown,
                                      ButtonPic::DisabledSmallButton};
        return pics[i];
    }
    }
}

void SetScanButtonEnabled(frmMain& f, bool flag) {
    SetButtonEnabled(f, ButtonScan, flag);
}
void SetMinusButtonEnabled(frmMain& f, bool flag) {
    SetButtonEnabled(f, ButtonMinus, flag);
}
void SetPlusButtonEnabled(frmMain& f, bool flag) {
    SetButtonEnabled(f, ButtonPlus, flag);
}
void SetPriorityButtonEnabled(frmMain& f, bool flag) {
    SetButtonEnabled(f, ButtonPriority, flag);
}
void SetSkipButtonEnabled(frmMain& f, bool flag) {
    SetButtonEnabled(f, ButtonSkip, flag);
}
void SetDelayButtonEnabled(frmMain& f, bool flag) {
    SetButtonEnabled(f, ButtonDelay, flag);
}
void SetPowerButtonEnabled(frmMain& f, bool flag) {
    SetButtonEnabled(f, ButtonPower, flag);
}

// PressTime is a single stamp for the window, not one per button, so a later release is timed from
// the latest press of any button.
void ChangeToDownPicture(frmMain& f, int button) {
    DebugPrint(QStringLiteral("ChangeToDownPicture()"));
    if (button < 0 || button >= ButtonNone) return;
    f.PressTime = TickClock();
    f.ButtonShownDown[button] = true;
    ShowButtonPicture(f, button, ButtonLook::Down);
    // SetPicture only schedules a paint. Painting here makes the press visible even when the
    // caller goes on to hold the event loop up.
    if (PanelImage* img = f.ButtonImage(button)) img->repaint();
}

void ChangeToUpPicture(frmMain& f, int button, bool noWait) {
    DebugPrint(QStringLiteral("ChangeToUpPicture()"));
    if (button < 0 || button >= ButtonNone) return;
    // Keeps a quick click visible: a release 0.03 s after the press waits about 0.07 s more, one
    // after 0.4 s goes on at once. The wait holds up the caller, so code that must not stall
    // passes noWait.
    if (!noWait) WaitSinceTicks(f.PressTime, 0.1);
    f.ButtonShownDown[button] = false;
    ShowButtonPicture(f, button, ButtonLook::Up);
}

// Changes the look only; ButtonEnabled is left as it is, so go through SetButtonEnabled to really
// disable a button.
void ChangeToDisablePicture(frmMain& f, int button) {
    DebugPrint(QStringLiteral("ChangeToDisablePicture()"));
    if (button < 0 || button >= ButtonNone) return;
    f.ButtonShownDown[button] = false;
    ShowButtonPicture(f, button, ButtonLook::Disabled);
}

void InitControlsByMode(frmMain& f) {
    DebugPrint(QStringLiteral("InitControlsByMode():Set Enabled value"));
    // The flags are worked out once for the whole pass, so a button and the menu entry that share
    // a row cannot disagree.
    const EnableFlags e = EffectiveEnables(CurPanelMode, PriorityDisplay, NoData);

    // Tune, Pause and All Clear are submenus; their entry in the parent menu is the menu's own
    // action, so that is what gets switched.
    f.CmnuOperationsTune->menuAction()->setEnabled(e[RowOperationsTune]);
    f.CmnuOperationsTuneDirect->setEnabled(e[RowOperationsTuneDirect]);
    f.CmnuOperationsTunePreset->setEnabled(e[RowOperationsTunePreset]);
    f.CmnuOperationsTuneIntel->setEnabled(e[RowOperationsTuneIntel]);
    f.CmnuPrefMemScan->setEnabled(e[RowPrefMemScan]);
    f.CmnuPrefPrgScan->setEnabled(e[RowPrefPrgScan]);
    f.CmnuPrefSkipFreq->setEnabled(e[RowPrefSkipFreq]);
    f.CmnuPrefPause->menuAction()->setEnabled(e[RowPrefPause]);
    f.CmnuPrefPauseUSS->setEnabled(e[RowPrefPauseUSS]);
    f.CmnuPrefPause5sec->setEnabled(e[RowPrefPause5sec]);
    f.CmnuOptSendPrgData->setEnabled(e[RowOptSendPrgData]);
    f.CmnuOptServScan->setEnabled(e[RowOptServScan]);
    f.CmnuOptIntelMem->setEnabled(e[RowOptIntelMem]);
    f.CmnuOptAllClear->menuAction()->setEnabled(e[RowOptAllClear]);
    f.CmnuOptAllClearMem->setEnabled(e[RowOptAllClearMem]);
    f.CmnuOptAllClearSkip->setEnabled(e[RowOptAllClearSkip]);
    f.CsscMemPref->setEnabled(e[RowMemPref]);
    f.CsscPrgPref->setEnabled(e[RowPrgPref]);
    f.CsscSkipPref->setEnabled(e[RowSkipPref]);
    f.CsscTune->setEnabled(e[RowTune]);

    // Each front-panel button goes with its menu entry on the same row. These calls also redraw
    // the button as released or disabled, which ends any pressed look.
    SetPowerButtonEnabled(f, e[RowPower]);
    f.CmnuOperationsPower->setEnabled(e[RowPower]);
    SetDelayButtonEnabled(f, e[RowDelay]);
    f.CmnuOperationsDelay->setEnabled(e[RowDelay]);
    SetSkipButtonEnabled(f, e[RowSkip]);
    f.CmnuOperationsSkip->setEnabled(e[RowSkip]);
    SetPriorityButtonEnabled(f, e[RowPriority]);
    f.CmnuOperationsPriority->setEnabled(e[RowPriority]);
    SetMinusButtonEnabled(f, e[RowMinus]);
    f.CmnuOperationsMinus->setEnabled(e[RowMinus]);
    SetPlusButtonEnabled(f, e[RowPlus]);
    f.CmnuOperationsPlus->setEnabled(e[RowPlus]);
    SetScanButtonEnabled(f, e[RowScan]);
    f.CmnuOperationsScan->setEnabled(e[RowScan]);

    f.CsscMemScan->setEnabled(e[RowMemScan]);
    f.CsscPrgScan->setEnabled(e[RowPrgScan]);
    f.CsscServScan->setEnabled(e[RowServScan]);
    f.CsscIntelScan->setEnabled(e[RowIntelScan]);

    InitDispByMode(f);
}

// Reads ButtonEnabled, so call it after the enables for the new state are set, or the hints
// describe the old one.
void SetBalloonHelp(frmMain& f) {
    DebugPrint(QStringLiteral("SetBalloonHelp()"));
    HintState s;
    s.mode = CurPanelMode;
    s.guide = LastStat.Guide != 0;
    s.buttonEnabled = f.ButtonEnabled;
    s.priorityOn = LastStat.PriorityOn == 1;
    s.priorityDisplay = PriorityDisplay;
    s.shownFreqSkipped = IsSkipFreq(RcvFreq, LastStat.SkipList);
    // In the priority display the delay comes from the priority data; otherwise it is the flag of
    // the current mode.
    s.delayOn = PriorityDisplay ? GetPriorityData(LastStat, TestMode).Delay == 1 : ModeDelayFlag(CurPanelMode);
    const auto hints = HintTexts(s);
    for (int b = ButtonScan; b <= ButtonPower; ++b)
        f.HotArea(b).SetHintText(hints[b]);
}

// ButtonEnabled is not touched, so the panel's enable state outlasts the dialog.
void DisableQuarnArea(frmMain& f) {
    for (int b = ButtonScan; b <= ButtonPower; ++b)
        f.HotArea(b).SetEnabled(false);
    // Disabled buttons are passed over, as ChangeToUpPicture would replace their disabled picture
    // with the released one. With noWait set, the loop does not pause.
    for (int b : ReleaseOrder)
        if (f.ButtonEnabled[b]) ChangeToUpPicture(f, b, true);
}

// Turns on all seven, including those of disabled buttons, so an enabled hot area does not mean
// that its button may act; ButtonEnabled tells that.
void EnableQuarnArea(frmMain& f) {
    for (int b = ButtonScan; b <= ButtonPower; ++b)
        f.HotArea(b).SetEnabled(true);
}
