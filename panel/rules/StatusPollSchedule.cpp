// The status poll's next wake-up.
#include "panel/rules/StatusPollSchedule.h"

#include <algorithm>
#include <cmath>

namespace {

// A poll that is switched on looks at least this often (the DSR check's own period).
constexpr double LongestSeconds = 0.5;

} // namespace

int StatusPollDelayMs(double untilCheck, double untilAnimation) {
    double seconds = std::min(untilCheck, LongestSeconds);
    if (untilAnimation >= 0)
        seconds = std::min(seconds, untilAnimation);
    return std::max(1, static_cast<int>(std::ceil(seconds * 1000 - 1e-6)));
}
