// The memory scan preferences from the panel: the window shown modally, then the panel's tune,
// scan and priority state brought in line with the bank it committed.
#pragma once

#include <functional>

class frmMain;

// Shows frmMemPref modally; on OK it commits the bank and its file name into LastStat. The
// editors, which sit above the panel, fill this in; while it is empty nothing is shown.
std::function<void()>& MemScanPrefWindow();

// False only after a reported link failure of a tune or priority command that followed.
bool DoMemScanPref(frmMain& f);
