// The Power button, and the switch-off that keeps where the receiver stopped.
#include "panel/operations/Power.h"

#include "link/Clocks.h"
#include "link/Globals.h"
#include "link/Parsers.h"
#include "link/Session.h"
#include "panel/operations/ConnectionModes.h"
#include "panel/operations/OperationSteps.h"
#include "panel/operations/ScannerOnMode.h"

namespace {

// Keeps where the receiver stopped when it was switched off: the channel in the memory scan
// modes, the frequency in the program scan modes.
void StoreStopPosition(double position) {
    if (CurPanelMode == ModeMemScanRun || CurPanelMode == ModeMemScanPause)
        LastStat.ScanPos.MemScanChannel = static_cast<I2>(position);
    else if (CurPanelMode == ModePrgScanRun || CurPanelMode == ModePrgScanPause)
        LastStat.ScanPos.PrgScanFreq = position;
}

} // namespace

bool SwitchOffKeepingPosition() {
    QString reply;
    double position = 0;
    if (!DoSession(QStringLiteral("AP0"), reply) || !ParseStopPosition(reply, position))
        return false;
    StoreStopPosition(position);
    return true;
}

bool PushPower() {
    if (CurPanelMode == ModePowerOff) {
        WaitSeconds(0.5);
        if (!SendOrReport(QStringLiteral("AP1")))
            return false;
        return DoScannerOnMode();
    }
    if (!SwitchOffKeepingPosition())
        return ReportLinkFailure();
    DoPowerOffMode();
    return true;
}
