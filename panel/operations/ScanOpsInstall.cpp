// Filling the panel's operation set.
#include "panel/operations/ScanOpsInstall.h"

#include "panel/operations/Priority.h"
#include "panel/operations/ScanControl.h"
#include "panel/operations/ScanOps.h"
#include "panel/operations/Tuning.h"
#include "panel/window/frmMain.h"

namespace {

// An operation on the main window; without one there is nothing to act on.
template <typename Op> std::function<bool(I2)> OnMainForm(Op op) {
    // The operation is copied into the returned function, so the set may keep it after
    // InstallScanOps returns. The window is looked up on each call instead of being stored here;
    // without one the result is false although nothing was run.
    return [op](I2 argument) {
        frmMain* f = MainForm();
        return f ? op(*f, argument) : false;
    };
}

} // namespace

// With each member filled, RunScanOp calls these operations and no longer takes its fallback of
// only entering the mode.
void InstallScanOps() {
    ScanOpSet& ops = ScanOps();
    ops.DoMemScanRun = OnMainForm([](frmMain& f, I2 how) { return DoMemScanRun(f, how); });
    ops.DoPrgScanRun = OnMainForm([](frmMain& f, I2 how) { return DoPrgScanRun(f, how); });
    ops.DoServScanRun = OnMainForm([](frmMain& f, I2 how) { return DoServScanRun(f, how); });
    ops.DoIntelScanRun = OnMainForm([](frmMain& f, I2 how) { return DoIntelScanRun(f, how); });
    ops.DoDirectTune = OnMainForm([](frmMain& f, I2 tuneMode) { return DoDirectTune(f, tuneMode); });
    ops.DoMemoryTune = OnMainForm([](frmMain& f, I2 tuneMode) { return DoMemoryTune(f, tuneMode); });
    ops.DoIntelMemTune = OnMainForm([](frmMain& f, I2 tuneMode) { return DoIntelMemTune(f, tuneMode); });
    // The set declares SetPriority with an int, while OnMainForm yields a function of I2, hence
    // the second wrapper; the actions 3 and 4 fit either type.
    const auto priority = OnMainForm([](frmMain& f, I2 action) { return SetPriority(f, action); });
    ops.SetPriority = [priority](int action) { return priority(static_cast<I2>(action)); };
}
