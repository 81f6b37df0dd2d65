// Plus and Minus (scan direction, resuming a paused scan, tune steps) and the Delay button.
#pragma once

class frmMain;

// In a scan mode: the scan kind's direction up, "AS1", and a paused scan back to its run mode;
// in a tune mode: one step up. False only after a reported link failure.
bool DoPlusButtonOn(frmMain& f);
// The same downward ("AS0").
bool DoMinusButtonOn(frmMain& f);
// Switches the delay of what the panel shows: the priority channel while the receiver is on it,
// else the paused or tuned memory channel or the running scan kind's delay.
bool PushDelay(frmMain& f);
