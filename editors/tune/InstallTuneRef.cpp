// Hands this group's windows to the panel (see Install.h).
#include "editors/Install.h"

#include "editors/tune/frmTune.h"
#include "panel/operations/PanelWindows.h"

void InstallTuneAndReference() { PanelWindows().Tune = ShowTune; }
