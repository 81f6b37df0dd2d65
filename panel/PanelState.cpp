// Storage of the panel's display values and the per-mode delay flag.
#include "panel/PanelState.h"

#include "link/Globals.h"

// Holds the panel's shared display values and looks up delay flags in the global LastStat record;
// ModeDelayFlag goes through ChannelAt for the paused and tuned memory channels, so an unset page
// yields false.
double RcvFreq = 0;
I2 RcvMode = 0;
I2 IntelTuneNo = 0;

const MemoryChannel& ChannelAt(int pg, int ch) {
    // Static, so the reference returned for page 0 or channel 0 outlives the call.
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
