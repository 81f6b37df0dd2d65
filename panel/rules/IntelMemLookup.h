// Finding a frequency among the entries of the intelligent memory the panel keeps.
#pragma once

// The first entry 1 to 10 of IntelMemCache whose frequency equals freq; 0 when none.
int GetIntelMemNo(double freq);
