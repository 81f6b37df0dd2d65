// The panel's reset, beside the operations whose state it resets too.
#include "panel/operations/PanelReset.h"

#include "emulator/Install.h"
#include "link/windows/WindowsState.h"
#include "panel/PanelState.h"
#include "panel/laststat/LastStatFile.h"
#include "panel/operations/ScanOps.h"
#include "panel/operations/StartUp.h"
#include "platform/clock/Clock.h"

// Resets the link and its windows first, then the panel's own values, and last the emulated
// receivers and the clock.
void panel::ResetSharedState() {
    link_windows::ResetSharedState();
    RcvFreq = 0;
    RcvMode = 0;
    IntelTuneNo = 0;
    InstanceCaption = MainCaption;
    LeaveLastStatFile(false);
    // A fresh set replaces whatever was installed, so operations set earlier must be installed
    // again.
    ScanOps() = ScanOpSet{};
    emulator::ResetReceivers();
    platform::clock::Reset();
}
