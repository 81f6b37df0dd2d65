// Hands this group's windows to the panel (see Install.h).
#include "editors/Install.h"

#include "editors/skip/frmSkipPref.h"
#include "panel/operations/PanelWindows.h"

void InstallSkipEditors() { PanelWindows().SkipPref = ShowSkipPrefWindow; }
