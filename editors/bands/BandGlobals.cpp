// Storage of the programmable band and service data globals.
#include "editors/bands/BandGlobals.h"

std::array<ProgramBand, ProgramBandCount + 1> WorkProgBands;
I2 CurProgBandNo = 1;
I2 CurServiceNo = 1;
std::vector<ServiceScanEntry> ServiceEntries;
I2 ServiceEntryCount = 0;
