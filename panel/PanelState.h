// The panel's own shared values: the frequency and mode on display, and the delay flag that the
// current state's DELAY mark and Delay hint follow.
#pragma once

#include "link/Types.h"

extern double RcvFreq; // Hz, the frequency on display
extern I2 RcvMode;     // its ReceiveMode

// The intelligent-memory entry tuned to (1 to 10, 0 none); lives for one run of the program.
extern I2 IntelTuneNo;

// Channel ch of page pg of the record, or an empty channel when either is out of range.
const MemoryChannel& ChannelAt(int pg, int ch);

// The delay flag of a mode: the paused channel's in memory scan pause, the scan kind's in the
// program, service and intelligent scans, the tuned channel's in memory tune; false otherwise.
bool ModeDelayFlag(int mode);
