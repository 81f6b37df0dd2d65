// The priority watch on the panel: switching it on and off, the priority channel's delay, and
// following the receiver onto and off the priority channel (channel 30 of page 10).
#pragma once

#include "link/Types.h"

class frmMain;

enum PriorityAction : I2 {
    PriorityWatchOff = 0,
    PriorityWatchOn = 1,
    PrioritySwitchDelay = 2,
    PriorityReceiving = 3, // the receiver is on the priority channel ("BO")
    PriorityLeft = 4,      // it has left it
};

// One of the five actions; false only after a reported link failure.
bool SetPriority(frmMain& f, I2 action);
// The Priority button: the watch off when on, else on.
bool PushPriority(frmMain& f);
// Writes frequency, mode and delay back into the priority channel; its title stays.
void SetPriorityData(const PriorityData& pd);
