// The programmable band and service data shared by the band and service windows and the import job.
#pragma once

#include "link/Types.h"

#include <array>
#include <vector>

// Working copy of the 20 bands while the programmable scan preferences are open (1 to 20).
extern std::array<ProgramBand, ProgramBandCount + 1> WorkProgBands;
// The band row that the band editor edits, 1 to 20.
extern I2 CurProgBandNo;

// The service row, 1 to 9.
extern I2 CurServiceNo;
// The entries of CurServiceNo as last read from the receiver, counted from 0.
extern std::vector<ServiceScanEntry> ServiceEntries;
extern I2 ServiceEntryCount;
