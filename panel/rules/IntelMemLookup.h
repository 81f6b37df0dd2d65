// Finding a frequency among the entries of the intelligent memory the panel keeps.
#pragma once

#include "link/Types.h"

// The first entry 1 to 10 of mem whose frequency equals freq; 0 when none.
int GetIntelMemNo(double freq, const IntelMemData& mem);
