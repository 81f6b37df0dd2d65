// The status poll's next wake-up.
#include "panel/StatusPollSchedule.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DsrCheckSeconds = 0.5;
constexpr double CollectSeconds = 0.1;
// The largest wait: a poll that is switched on always looks within this.
constexpr double LongestSeconds = 0.5;

double Left(double since, double limit) { return since < 0 ? 0 : std::max(limit - since, 0.0); }

} // namespace

int StatusPollDelayMs(bool powerOff, double sinceDsrCheck, double sinceCollection, double animationDueIn) {
    double seconds = powerOff ? Left(sinceDsrCheck, DsrCheckSeconds) : Left(sinceCollection, CollectSeconds);
    if (!powerOff && animationDueIn >= 0)
        seconds = std::min(seconds, animationDueIn);
    seconds = std::min(seconds, LongestSeconds);
    return std::max(1, static_cast<int>(std::ceil(seconds * 1000 - 1e-9)));
}
