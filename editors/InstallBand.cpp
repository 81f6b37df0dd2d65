// Hands this group's windows to the panel (see Install.h).
#include "editors/Install.h"

#include "editors/frmProgPref.h"
#include "editors/frmSendProgData.h"
#include "editors/frmServiceScanData.h"
#include "panel/PanelWindows.h"

namespace {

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
