// Entering the mode last entered.
#include "panel/operations/ScannerOnMode.h"

#include "link/Debug.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "link/windows/WindowServices.h"
#include "panel/operations/ScanOps.h"
#include "panel/operations/ConnectionModes.h"

// Leads the panel back to LastStat.RestoreMode: the priority flag and the animation frame are
// reset first, then the matching operation of the set goes through RunScanOp, which falls back to
// entering the mode when that member is empty. A RestoreMode without a case starts nothing and
// counts as success.
bool DoScannerOnMode() {
    DebugPrint(QStringLiteral("DoScannerOnMode()"));
    PriorityDisplay = false;
    ScanAnimFrame = 1;
    ScanOpSet& ops = ScanOps();
    bool result = true;
    switch (LastStat.RestoreMode) {
    case ModeMemScanRun:
        // An open frmMemPref turns the memory scan into direct tune, as frmProgPref does for the
        // program scan below; the other kinds have no such test.
        result = IsFormLoaded(QStringLiteral("frmMemPref"))
                     ? RunScanOp(ops.DoDirectTune, ModeDirectTune, TuneResume)
                     : RunScanOp(ops.DoMemScanRun, ModeMemScanRun, HowSavedPosition);
        break;
    case ModePrgScanRun:
        result = IsFormLoaded(QStringLiteral("frmProgPref"))
                     ? RunScanOp(ops.DoDirectTune, ModeDirectTune, TuneResume)
                     : RunScanOp(ops.DoPrgScanRun, ModePrgScanRun, HowSavedPosition);
        break;
    case ModeServScanRun:
        result = RunScanOp(ops.DoServScanRun, ModeServScanRun, HowSavedPosition);
        break;
    case ModeIntelScanRun:
        result = RunScanOp(ops.DoIntelScanRun, ModeIntelScanRun, HowSavedPosition);
        break;
    case ModeDirectTune:
        result = RunScanOp(ops.DoDirectTune, ModeDirectTune, TuneResume);
        break;
    case ModeMemoryTune:
        result = RunScanOp(ops.DoMemoryTune, ModeMemoryTune, TuneResume);
        break;
    case ModeIntelMemTune:
        result = RunScanOp(ops.DoIntelMemTune, ModeIntelMemTune, TuneResume);
        break;
    default:
        break;
    }
    // The test is on the mode after the operation, not on the result: an intelligent scan stopped
    // because all entries are skipped returns false, yet the windows are still notified.
    if (CurPanelMode != ModeNoScanner)
        NotifyPrefForms();
    return result;
}
