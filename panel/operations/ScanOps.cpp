// The panel's scan, tune and priority operations reached through one set.
#include "panel/operations/ScanOps.h"

#include "link/Globals.h"
#include "panel/operations/ModeRefresh.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"

ScanOpSet& ScanOps() {
    static ScanOpSet ops;
    return ops;
}

bool RunScanOp(const std::function<bool(I2)>& op, PanelMode mode, I2 argument) {
    if (op)
        return op(argument);
    SetTimerEnabled(PanelTimers().CtmrChkScannerStatus, true);
    if (frmMain* f = MainForm(); f && CurPanelMode != mode)
        EnterPanelMode(*f, mode);
    return true;
}
