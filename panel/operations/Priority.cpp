// The priority watch's actions and the Priority button.
#include "panel/operations/Priority.h"

#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "link/windows/MsgDialog.h"
#include "panel/operations/OperationSteps.h"
#include "panel/rules/PriorityData.h"
#include "panel/rules/ScanCommands.h"
#include "panel/window/PanelModes.h"
#include "panel/window/Patterns.h"
#include "panel/window/frmMain.h"

namespace {

// Runs the priority watch through SetPriority, whether the button asks for a change or the
// receiver has moved onto or off the channel. PriorityOn in LastStat says the watch is wanted;
// PriorityDisplay says the receiver is on the priority channel now. A failed exchange returns
// false before the redraw.
bool InIntelScan() { return CurPanelMode == ModeIntelScanRun || CurPanelMode == ModeIntelScanPause; }

// The command between a temporary power-on and power-off, which act only in Power Off Mode and
// report their own failures.
bool SendWrapped(const QString& cmd) {
    if (!TempPowerOn())
        return false;
    if (!SendOrReport(cmd))
        return false;
    return TempPowerOff();
}

// The receiver may have learnt new entries while it listened to the priority channel.
bool RereadIntelMemory() {
    // Read into a local first, so a failed read leaves IntelMemCache and NoData as they were.
    IntelMemData read;
    if (!ReadIntelMemory(read))
        return false;
    IntelMemCache = read;
    NoData = IsIntelMemEmpty(IntelMemCache, TestMode);
    return true;
}

// Gives true because a refusal is no link failure, and SetPriority keeps false for those.
bool Exclaim(const QString& text) {
    ShowMsgDialog(text, MsgOK, MsgIconExclamation);
    return true;
}

} // namespace

void SetPriorityData(const PriorityData& pd) {
    // Pages and channels count from 1, so the two counts are themselves the indexes of the last
    // page and its last channel.
    MemoryChannel& ch = LastStat.Pages[MemoryPageCount].Channels[ChannelsPerPage];
    ch.Freq = pd.Freq;
    ch.Mode = pd.Mode;
    ch.Delay = pd.Delay;
}

bool SetPriority(frmMain& f, I2 action) {
    PriorityData pd = GetPriorityData(LastStat, TestMode);
    switch (action) {
    case PriorityWatchOff: {
        // Remembered before the flag is cleared: the reread and the new pictures below are needed
        // only when the receiver was on the channel.
        const bool wasOnChannel = PriorityDisplay;
        LastStat.PriorityOn = 0;
        PriorityDisplay = false;
        if (CurPanelMode != ModeNoScanner) {
            if (!SendWrapped(QStringLiteral("AO0")))
                return false;
            if (InIntelScan() && wasOnChannel && !RereadIntelMemory())
                return false;
        }
        InitControlsByMode(f);
        if (wasOnChannel)
            SetScanButtonPictures(f);
        break;
    }
    case PriorityWatchOn:
        // Both refusals come before any flag changes or command goes out, so they leave the watch
        // as it was.
        if (pd.Freq == 0)
            return Exclaim(QStringLiteral("Priority frequency is not programmed."));
        if (IsSkipFreq(pd.Freq, LastStat.SkipList))
            return Exclaim(QStringLiteral("Priority frequency is programmed as a skip frequency."));
        LastStat.PriorityOn = 1;
        PriorityDisplay = false;
        if (CurPanelMode != ModeNoScanner && !SendWrapped(PriorityOnCommand(pd.Freq, pd.Mode, pd.Delay)))
            return false;
        InitControlsByMode(f);
        break;
    case PrioritySwitchDelay:
        // A delay of 1 becomes 0 and any other value becomes 1. pd is a copy, so SetPriorityData
        // must write it back.
        pd.Delay = pd.Delay == 1 ? 0 : 1;
        SetPriorityData(pd);
        if (!SendOrReport(PriorityOnCommand(pd.Freq, pd.Mode, pd.Delay)))
            return false;
        f.CimgDelay->setVisible(pd.Delay == 1);
        break;
    case PriorityReceiving:
        PriorityDisplay = true;
        InitControlsByMode(f);
        SetScanButtonPictures(f);
        break;
    case PriorityLeft:
        if (InIntelScan() && !RereadIntelMemory())
            return false;
        PriorityDisplay = false;
        InitControlsByMode(f);
        SetScanButtonPictures(f);
        break;
    default:
        // An unknown action changes nothing, skips the hints and is not counted as a failure.
        return true;
    }
    SetBalloonHelp(f);
    return true;
}

bool PushPriority(frmMain& f) {
    DebugPrint(QStringLiteral("PushPriority()"));
    return SetPriority(f, LastStat.PriorityOn != 0 ? PriorityWatchOff : PriorityWatchOn);
}
