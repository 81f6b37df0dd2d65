// The mode entry sequence.
#include "panel/ModeRefresh.h"

#include "link/FreqRules.h"
#include "link/Globals.h"
#include "panel/DisplayLayout.h"
#include "panel/PanelModes.h"
#include "panel/Patterns.h"

// EnterPanelMode stores the mode and its traces in LastStat before ModeRefresh redraws, so the
// four display steps run with the new state already in place.
void ModeRefresh(frmMain& f) {
    InitControlsByMode(f);
    SetScanButtonPictures(f);
    SetBalloonHelp(f);
    DispMainPicture(f);
}

void EnterPanelMode(frmMain& f, PanelMode mode) {
    SetPanelMode(mode);
    if (IsScanRunMode(mode) || IsTuneMode(mode)) LastStat.RestoreMode = mode;
    if (IsScanRunMode(mode)) LastStat.ScanKind = mode;
    ModeRefresh(f);
}
