// The priority channel's data: channel 30 of page 10 of the record, as the watch and the display use it.
#pragma once

#include "link/LastStatData.h"

// The record's priority channel; Freq 0 when it lies in a blocked range and testMode is off.
PriorityData GetPriorityData(const LastStatData& record, bool testMode);
