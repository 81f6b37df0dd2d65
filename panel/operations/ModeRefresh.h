// The one sequence that enters a panel mode and redraws the window for it.
#pragma once

#include "link/Types.h"

class frmMain;

// InitControlsByMode, SetScanButtonPictures, SetBalloonHelp, DispMainPicture for CurPanelMode.
void ModeRefresh(frmMain& f);

// CurPanelMode := mode; RestoreMode := mode for run and tune modes (ScanKind too for run modes).
// The scan-pause entries and No Scanner and Power Off set only the mode. No redraw.
void SetModeAndRestore(PanelMode mode);

// SetModeAndRestore, then ModeRefresh.
void EnterPanelMode(frmMain& f, PanelMode mode);

// A scan-pause mode: SetModeAndRestore, then only the enable table (with the layout) and the
// hints; the pictures and the background stay those of the run mode.
void EnterPauseMode(frmMain& f, PanelMode mode);
