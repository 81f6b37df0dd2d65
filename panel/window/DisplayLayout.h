// The display part of the main window per panel mode: which controls show, the received frequency,
// the band indicator, the pause icon and the background picture.
#pragma once

#include "link/Types.h"

class frmMain;

// Lays the display out for CurPanelMode; the last step of InitControlsByMode.
void InitDispByMode(frmMain& f);

// Writes the received frequency (Hz) and its mode, with "MHz" 7 pixels behind the number.
void DispRcvFreq(frmMain& f, double freq, int mode);

// Position 0 to 9 of the band indicator; an unchanged position moves nothing.
void MoveIndicator(frmMain& f, int position);

// The pause-time icon of the pattern in the scan modes, hidden otherwise.
void DispPauseIcon(frmMain& f);

// The background for the mode and pattern (applying a changed pattern), then shows the window.
void DispMainPicture(frmMain& f);

// The pictures are true colour; there is no palette to realise.
void RefreshPalette(frmMain& f);
