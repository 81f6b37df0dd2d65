// The panel's own shared values: the frequency and mode on display, and the delay flag that the
// current state's DELAY mark and Delay hint follow.
#pragma once

#include "link/Types.h"

extern double RcvFreq; // Hz, the frequency on display
extern I2 RcvMode;     // its ReceiveMode

// Channel ch of page pg of the record, or an empty channel when either is out of range.
const MemoryChannel& ChannelAt(int pg, int ch);

// The delay flag of a mode: the paused channel's in memory scan pause, the scan kind's in the
// program, service and intelligent scans, the tuned channel's in memory tune; false otherwise.
bool ModeDelayFlag(int mode);

namespace panel {
// The link's and its windows' shared state and the panel's own values back as at start-up: the
// display values, the instance caption and the scan operations; and, since the panel is what
// runs them, the emulated receivers and the clock (real, no offsets).
void ResetSharedState();
} // namespace panel
