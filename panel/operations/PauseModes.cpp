// Entering the scan-pause modes from the status poll.
#include "panel/operations/PauseModes.h"

#include "link/Debug.h"
#include "link/Globals.h"
#include "panel/PanelState.h"
#include "panel/operations/ModeRefresh.h"
#include "panel/rules/IntelMemLookup.h"
#include "panel/rules/ListRows.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/frmMain.h"

namespace {

// The frequency a scan paused on, shown and kept as the one received.
void ShowPausedFreq(frmMain& f, double freq, int mode) {
    DispRcvFreq(f, freq, mode);
    RcvFreq = freq;
    RcvMode = static_cast<I2>(mode);
}

} // namespace

void DoMemScanPauseMode(frmMain& f) {
    DebugPrint(QStringLiteral("Mem Scan Pause"));
    const MemoryChannel& ch = ChannelAt(LastStat.ScanPos.MemScanPage, PausedChannel);
    ShowPausedFreq(f, ch.Freq, ch.Mode);
    f.ClblPresetNo->SetCaption(QString::number(PausedChannel));
    f.ClblFreqTitle->SetCaption(PanelTitleText(StoredTitle(ch.Title)));
    if (CurPanelMode != ModeMemScanPause) EnterPauseMode(f, ModeMemScanPause);
}

void DoPrgScanPauseMode(frmMain& f, double freq, int mode) {
    DebugPrint(QStringLiteral("Program Scan Pause"));
    ShowPausedFreq(f, freq, mode);
    if (CurPanelMode != ModePrgScanPause) EnterPauseMode(f, ModePrgScanPause);
}

void DoServScanPauseMode(frmMain& f, double freq, int mode) {
    DebugPrint(QStringLiteral("Service Scan Pause"));
    ShowPausedFreq(f, freq, mode);
    if (CurPanelMode != ModeServScanPause) EnterPauseMode(f, ModeServScanPause);
}

void DoIntelScanPauseMode(frmMain& f, double freq, int mode) {
    DebugPrint(QStringLiteral("Intelligent Memory Scan Pause"));
    ShowPausedFreq(f, freq, mode);
    const int no = GetIntelMemNo(freq, IntelMemCache);
    f.ClblPresetNo->SetCaption(QString::number(no));
    // A pause outside the memory, or the first one, lays the display out again so "INTELLIGENT"
    // and its number show or hide.
    if (!(CurPanelMode == ModeIntelScanPause && !f.ClblPreset->isHidden() && no != 0))
        EnterPauseMode(f, ModeIntelScanPause);
}
