// How often the process went to sleep and woke again: the voluntary context switches the kernel
// counts for it, for the main thread or for all threads.
#pragma once

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>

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

// Summed over the threads alive now (Qt's X reader and the like included); -1 when /proc cannot
// be read.
inline long AllThreadsVoluntarySwitches() {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    long sum = 0;
    while (const dirent* e = readdir(tasks)) {
        if (e->d_name[0] == '.')
            continue;
        const long n = VoluntarySwitchesIn(("/proc/self/task/" + std::string(e->d_name) + "/status").c_str());
        if (n > 0)
            sum += n;
    }
    closedir(tasks);
    return sum;
}

} // namespace bench
