// The priority channel's line on the panel's display (its data is in rules/PriorityData.h).
#pragma once

#include "link/Types.h"

class frmMain;

// Shows the priority line for the watch state: 10 off, 11 watched, 12 the receiver is on it.
void DispPriority(frmMain& f, int state, const PriorityData& pd);
// The priority line for the current watch state; the last step of every display layout.
void InitDispPriority(frmMain& f);
