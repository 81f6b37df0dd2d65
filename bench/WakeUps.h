// How often the process went to sleep and woke again: the voluntary context switches the kernel
// counts for it, for the main thread or for all threads.
#pragma once

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace bench {

// -1 when the file cannot be read.
inline long VoluntarySwitchesIn(const char* statusFile) {
    std::FILE* f = std::fopen(statusFile, "r");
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

// The main thread's; -1 when /proc cannot be read.
inline long VoluntarySwitches() { return VoluntarySwitchesIn("/proc/self/status"); }

// Summed over all the process's threads, also those that have ended; -1 when it cannot be read.
inline long AllThreadsVoluntarySwitches() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
    return usage.ru_nvcsw;
}

} // namespace bench
