// How often the process went to sleep and woke again: the voluntary context switches the kernel
// counts for it.
#pragma once

#include <cstdio>
#include <cstring>

namespace bench {

// -1 when /proc cannot be read.
inline long VoluntarySwitches() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long n = -1;
    const char key[] = "voluntary_ctxt_switches:";
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, sizeof key - 1) == 0)
            std::sscanf(line + sizeof key - 1, "%ld", &n);
    std::fclose(f);
    return n;
}

} // namespace bench
