// Hands this group's windows to the panel (see Install.h).
#include "editors/Install.h"

#include "editors/memory/frmMemPref.h"
#include "editors/memory/frmMemPrefData.h"
#include "panel/operations/MemScanPref.h"
#include "platform/forms/Placement.h"

// Gives the panel two functions that open the memory windows; each window lives on the stack and
// runs modally, so the call returns once it is closed.
void InstallMemoryEditors() {
    MemScanPrefWindow() = [] {
        frmMemPref window(platform::forms::ActiveWindowExcept(nullptr));
        window.exec();
    };
    MemPageDataWindow() = [](QWidget* owner) {
        frmMemPrefData window(owner);
        window.exec();
    };
}
