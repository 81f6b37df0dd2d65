// Lookup in IntelMemCache.
#include "panel/rules/IntelMemLookup.h"

#include "link/Globals.h"

// Compares doubles exactly, so a frequency differing by rounding is not found.
int GetIntelMemNo(double freq) {
    for (int n = 1; n <= IntelMemSize; ++n)
        if (IntelMemCache.Freq[n] == freq) return n;
    return 0;
}
