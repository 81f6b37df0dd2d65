// The editors' single entry for the program's start.
#include "editors/Install.h"

void InstallEditors() {
    InstallMemoryEditors();
    InstallSkipEditors();
    InstallBandEditors();
    InstallTuneAndReference();
    InstallIntelMemWindow();
}
