// The start positions of the three scan kinds, made from the current selections in a record.
#pragma once

#include "link/Globals.h"

// MemScanPage from the memory-scan selection (0 when no page holds a receivable channel),
// channel 1, upward.
void InitMemScanPosition(LastStatData& record = LastStat);
// PrgScanBand the first selected usable band, PrgScanFreq its lower edge (0 with no band), upward.
void InitPrgScanPosition(LastStatData& record = LastStat);
// ServScanService the first selected service, upward.
void InitServScanPosition(LastStatData& record = LastStat);
