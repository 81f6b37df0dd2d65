// The mode entry sequence.
#include "panel/operations/ModeRefresh.h"

#include "link/FreqRules.h"
#include "link/Globals.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/PanelModes.h"
#include "panel/window/Patterns.h"

// Records the mode before drawing anything, because the redraw calls are given no mode and work
// for the shared CurPanelMode.
void ModeRefresh(frmMain& f) {
    InitControlsByMode(f);
    SetScanButtonPictures(f);
    SetBalloonHelp(f);
    DispMainPicture(f);
}

void SetModeAndRestore(PanelMode mode) {
    SetPanelMode(mode);
    if (IsScanRunMode(mode) || IsTuneMode(mode))
        LastStat.RestoreMode = mode;
    // A tune mode leaves ScanKind alone, so the Scan button can later restart the kind of scan
    // that ran last.
    if (IsScanRunMode(mode))
        LastStat.ScanKind = mode;
}

void EnterPanelMode(frmMain& f, PanelMode mode) {
    SetModeAndRestore(mode);
    ModeRefresh(f);
}

void EnterPauseMode(frmMain& f, PanelMode mode) {
    SetModeAndRestore(mode);
    InitControlsByMode(f);
    SetBalloonHelp(f);
}
