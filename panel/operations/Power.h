// The Power button, and the switch-off that keeps where the receiver stopped.
#pragma once

// "AP0" with the stop position it answers kept in the record (the channel in the memory scan
// modes, the frequency in the program scan modes); false on a failed exchange or reply, unreported.
bool SwitchOffKeepingPosition();
// Power Off Mode: "AP1" and back to the mode last entered; any other mode: switched off keeping
// the stop position, then Power Off Mode. False only after a reported link failure.
bool PushPower();
