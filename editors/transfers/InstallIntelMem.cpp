// Hands this group's windows to the panel (see Install.h).
#include "editors/Install.h"

#include "editors/transfers/frmIntelMemData.h"
#include "panel/operations/PanelWindows.h"

void InstallIntelMemWindow() { PanelWindows().IntelMemData = ShowIntelMemWindow; }
