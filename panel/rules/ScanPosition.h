// The start positions of the three scan kinds, made from the current selections in a record.
#pragma once

#include "link/LastStatData.h"

// Tidies the page selection (pages without a receivable channel lose it; blocked channels count
// with testMode) and gives the first selected page; with none selected, selects and gives the
// first usable page; 0 when none is usable.
I2 GetMemScanPageNo(LastStatData& record, bool testMode);
// The same over the program bands: a band is unusable while one of its edges is blocked.
I2 GetLastProgramNo(LastStatData& record, bool testMode);
// A band can be scanned unless testMode is off and one of its edges lies in a blocked range.
bool IsBandUsable(const ProgramBand& band, bool testMode);

// MemScanPage from the memory-scan selection (0 when no page holds a receivable channel),
// channel 1, upward.
void InitMemScanPosition(LastStatData& record, bool testMode);
// PrgScanBand the first selected usable band, PrgScanFreq its lower edge (0 with no band), upward.
void InitPrgScanPosition(LastStatData& record, bool testMode);
// ServScanService the first selected service, upward.
void InitServScanPosition(LastStatData& record);
