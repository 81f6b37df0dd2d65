// Back to the mode last entered, after the receiver has been found or switched on.
#pragma once

// By LastStat.RestoreMode: the scan kind at its saved position or the tune kind resumed (direct
// tune while the matching preference window is open); then, unless that ended in a link failure,
// the preference windows refresh their buttons.
bool DoScannerOnMode();
