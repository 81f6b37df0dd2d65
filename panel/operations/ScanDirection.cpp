// Plus, Minus and Delay on the panel.
#include "panel/operations/ScanDirection.h"

#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "panel/operations/OperationSteps.h"
#include "panel/operations/Priority.h"
#include "panel/operations/ScanControl.h"
#include "panel/operations/Tuning.h"
#include "panel/rules/ScanCommands.h"
#include "panel/window/PanelModes.h"
#include "panel/window/frmMain.h"

namespace {

// Both buttons come through here and differ only in down. In a scan mode the direction is stored
// and sent first, so a paused scan resumed below already goes the new way. In a tune mode no
// direction is sent and only the step is taken. A running scan needs nothing more and ends with
// true.
bool DirectionButton(frmMain& f, bool down) {
    DebugPrint(down ? QStringLiteral("DoMinusButtonOn()") : QStringLiteral("DoPlusButtonOn()"));
    const I2 flag = down ? 1 : 0;
    if (IsScanMode(CurPanelMode)) {
        ScanPositionData& pos = LastStat.ScanPos;
        switch (CurPanelMode) {
        case ModeMemScanRun:
        case ModeMemScanPause: pos.MemScanDown = flag; break;
        case ModePrgScanRun:
        case ModePrgScanPause: pos.PrgScanDown = flag; break;
        case ModeServScanRun:
        case ModeServScanPause: pos.ServScanDown = flag; break;
        default: break; // the intelligent scan keeps no direction
        }
        // Sent for the intelligent scan too, although nothing was stored for it. On a failure the
        // paused scan is not resumed, but the stored direction keeps its new value.
        if (!SendOrReport(DirectionCommand(down)))
            return false;
    }
    const I2 step = down ? TuneDown : TuneUp;
    switch (CurPanelMode) {
    case ModeMemScanPause: return DoMemScanRun(f, 0);
    case ModePrgScanPause: return DoPrgScanRun(f, 0);
    case ModeServScanPause: return DoServScanRun(f, 0);
    case ModeIntelScanPause: return DoIntelScanRun(f, 0);
    case ModeDirectTune: return DoDirectTune(f, step);
    case ModeMemoryTune: return DoMemoryTune(f, step);
    case ModeIntelMemTune: return DoIntelMemTune(f, step);
    default: return true;
    }
}

// 1 becomes 0 and any other value becomes 1, so the result is a clean flag whatever was stored.
I2 Switched(I2 flag) { return flag == 1 ? 0 : 1; }

// Pages and channels count from 1; a number outside the bank gives null instead of a bad index.
// The pointer leads into LastStat, so a write through it changes the record itself.
MemoryChannel* BankChannel(int page, int channel) {
    if (page < 1 || page > MemoryPageCount || channel < 1 || channel > ChannelsPerPage)
        return nullptr;
    return &LastStat.Pages[static_cast<std::size_t>(page)].Channels[static_cast<std::size_t>(channel)];
}

} // namespace

bool DoPlusButtonOn(frmMain& f) { return DirectionButton(f, false); }

bool DoMinusButtonOn(frmMain& f) { return DirectionButton(f, true); }

bool PushDelay(frmMain& f) {
    if (PriorityDisplay)
        return SetPriority(f, PrioritySwitchDelay);
    QString cmd;
    I2 now = 0;
    switch (CurPanelMode) {
    // A running memory scan has no case here, so the button then does nothing.
    case ModeMemScanPause:
    case ModeMemoryTune: {
        const bool paused = CurPanelMode == ModeMemScanPause;
        const int channel = paused ? PausedChannel : LastStat.TuneChannel;
        MemoryChannel* ch = BankChannel(paused ? LastStat.ScanPos.MemScanPage : LastStat.TunePage, channel);
        if (!ch)
            return true;
        // The record takes the new flag before the command goes out and keeps it if the link then
        // fails.
        now = ch->Delay = Switched(ch->Delay);
        cmd = ChannelDelayCommand(now == 1, channel);
        break;
    }
    case ModePrgScanRun:
    case ModePrgScanPause:
        now = LastStat.PrgScanDelay = Switched(LastStat.PrgScanDelay);
        cmd = ScanDelayCommand(now == 1);
        break;
    case ModeServScanRun:
    case ModeServScanPause:
        now = LastStat.ServScanDelay = Switched(LastStat.ServScanDelay);
        cmd = ScanDelayCommand(now == 1);
        break;
    case ModeIntelScanRun:
    case ModeIntelScanPause:
        now = LastStat.IntelScanDelay = Switched(LastStat.IntelScanDelay);
        cmd = ScanDelayCommand(now == 1);
        break;
    default:
        return true;
    }
    ShowMarkNow(f.CimgDelay, !IsShown(f.CimgDelay));
    SetBalloonHelp(f);
    return SendOrReport(cmd);
}
