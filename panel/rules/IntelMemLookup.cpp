// Lookup in a copy of the intelligent memory.
#include "panel/rules/IntelMemLookup.h"

int GetIntelMemNo(double freq, const IntelMemData& mem) {
    for (int n = 1; n <= IntelMemSize; ++n)
        if (mem.Freq[n] == freq) return n;
    return 0;
}
