// Hands this group's windows to the panel (see Install.h).
#include "editors/Install.h"

#include "editors/bands/frmProgPref.h"
#include "editors/bands/frmSendProgData.h"
#include "editors/bands/frmServiceScanData.h"
#include "panel/operations/PanelWindows.h"

namespace {

// Gives the panel one function per window; each call builds a new window, runs it modally and
// destroys it on closing, so no window state survives between openings.
template <typename Window> void ShowModal() {
    Window w;
    w.exec();
}

} // namespace

void InstallBandEditors() {
    PanelWindows().ProgPref = ShowModal<frmProgPref>;
    PanelWindows().SendProgData = ShowModal<frmSendProgData>;
    PanelWindows().ServiceScanData = ShowModal<frmServiceScanData>;
}
