// Starting and stopping the four scan kinds from the panel: the starters, the no-data entries,
// the Scan button, the intelligent scan's stop, and the intelligent memory's all-skipped test.
// Every operation returns false only after it has reported a link failure through CommError,
// except where noted.
#pragma once

#include "link/Types.h"

class frmMain;

// how: 0 the receiver already scans, only the run mode is shown again; 1 start at the saved
// position; 2 go on to the next selected page, band or service in the scan direction.
bool DoMemScanRun(frmMain& f, I2 how);
bool DoPrgScanRun(frmMain& f, I2 how);
bool DoServScanRun(frmMain& f, I2 how);
// how 0 shows the run mode again; any other value starts the scan. False also when every
// receivable entry is a skip frequency: the scan is stopped again at once.
bool DoIntelScanRun(frmMain& f, I2 how);

// "NO DATA" in the run mode, the empty scan sent, the message shown.
bool DoMemScanRunNoData(frmMain& f);
bool DoPrgScanRunNoData(frmMain& f);
// The same without a command: the intelligent scan is already running.
void DoIntelScanRunNoData(frmMain& f);

// The Scan button: a scan stops into its tune mode, a tune mode starts the last scan kind.
// False in No Scanner and Power Off Mode.
bool PushScan(frmMain& f);
// Scan in a tune mode: the last scan kind at its saved position.
bool DoScanRunMode(frmMain& f);
// "AJ30": the intelligent scan stops; the panel goes to intelligent-memory tune on the stop position.
bool StopIntelScan(frmMain& f);
// Every receivable entry of IntelMemCache is in the skip list; false for an empty memory.
bool IsAllIntelMemSkip();
