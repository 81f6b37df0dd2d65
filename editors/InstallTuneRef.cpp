// Hands this group's windows to the panel (see Install.h).
#include "editors/Install.h"

void InstallTuneAndReference() {}
