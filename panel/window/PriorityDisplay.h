// The priority channel on the panel: its data (channel 30 of page 10) and its line on the display.
#pragma once

#include "link/Types.h"

class frmMain;

// The priority channel; Freq 0 when it lies in a blocked range and TestMode is off.
PriorityData GetPriorityData();

// Shows the priority line for the watch state: 10 off, 11 watched, 12 the receiver is on it.
void DispPriority(frmMain& f, int state, const PriorityData& pd);
// The priority line for the current watch state; the last step of every display layout.
void InitDispPriority(frmMain& f);
