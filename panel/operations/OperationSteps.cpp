// Shared steps of the panel's operations.
#include "panel/operations/OperationSteps.h"

#include "link/Globals.h"
#include "link/Session.h"
#include "panel/operations/CommError.h"
#include "panel/operations/ModeRefresh.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/PanelModes.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/Patterns.h"
#include "panel/window/frmMain.h"

#include <QWidget>

// Carries out the exchange, failure report and redraw that the operations share; a failed exchange
// ends in ReportLinkFailure, whose false callers can return directly.
void StatusPollOn() { SetTimerEnabled(PanelTimers().CtmrChkScannerStatus, true); }

bool ReportLinkFailure(int errorNo) {
    if (errorNo != 0)
        LinkErrorNo = errorNo;
    CommError();
    return false;
}

bool SendOrReport(const QString& cmd) {
    QString reply;
    return SendOrReport(cmd, reply);
}

bool SendOrReport(const QString& cmd, QString& reply) {
    if (DoSession(cmd, reply))
        return true;
    return ReportLinkFailure();
}

void EnterRunMode(frmMain& f, PanelMode mode) {
    // Read before SetModeAndRestore overwrites CurPanelMode, since the redraw must know where the
    // panel came from.
    const PanelMode previous = CurPanelMode;
    SetModeAndRestore(mode);
    RedrawRunMode(f, previous);
}

void RedrawRunMode(frmMain& f, PanelMode previous) {
    InitControlsByMode(f);
    // From the memory scan's pause back to its run the pictures are still right, because
    // EnterPauseMode never touched them.
    if (previous != PauseModeOf(CurPanelMode))
        SetScanButtonPictures(f);
    SetBalloonHelp(f);
    DispMainPicture(f);
}

void ShowMarkNow(QWidget* mark, bool visible) {
    mark->setVisible(visible);
    // Paints now; otherwise the mark would wait for the event loop to run again.
    mark->repaint();
}

bool IsShown(const QWidget* w) { return !w->isHidden(); }
