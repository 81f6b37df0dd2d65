// Storage of the panel's display values and the per-mode delay flag.
#include "panel/PanelState.h"

#include "emulator/Install.h"
#include "link/Globals.h"
#include "link/windows/WindowsState.h"
#include "panel/operations/ScanOps.h"
#include "panel/operations/StartUp.h"
#include "panel/operations/Tuning.h"
#include "platform/clock/Clock.h"

double RcvFreq = 0;
I2 RcvMode = 0;

const MemoryChannel& ChannelAt(int pg, int ch) {
    static const MemoryChannel empty;
    if (pg < 1 || pg > MemoryPageCount || ch < 1 || ch > ChannelsPerPage) return empty;
    return LastStat.Pages[pg].Channels[ch];
}

bool ModeDelayFlag(int mode) {
    switch (mode) {
    case ModeMemScanPause:
        return ChannelAt(LastStat.ScanPos.MemScanPage, PausedChannel).Delay == 1;
    case ModePrgScanRun:
    case ModePrgScanPause:
        return LastStat.PrgScanDelay == 1;
    case ModeServScanRun:
    case ModeServScanPause:
        return LastStat.ServScanDelay == 1;
    case ModeIntelScanRun:
    case ModeIntelScanPause:
        return LastStat.IntelScanDelay == 1;
    case ModeMemoryTune:
        return ChannelAt(LastStat.TunePage, LastStat.TuneChannel).Delay == 1;
    default:
        return false;
    }
}

void panel::ResetSharedState() {
    link_windows::ResetSharedState();
    RcvFreq = 0;
    RcvMode = 0;
    IntelTuneNo = 0;
    InstanceCaption = MainCaption;
    ScanOps() = ScanOpSet{};
    emulator::ResetReceivers();
    platform::clock::Reset();
}
