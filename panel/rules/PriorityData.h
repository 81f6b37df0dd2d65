// The priority channel's data: channel 30 of page 10 of the record, as the watch and the display use it.
#pragma once

#include "link/Types.h"

// The priority channel; Freq 0 when it lies in a blocked range and TestMode is off.
PriorityData GetPriorityData();
