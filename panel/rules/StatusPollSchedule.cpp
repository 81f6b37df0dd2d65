// The status poll's next wake-up.
#include "panel/rules/StatusPollSchedule.h"

#include <algorithm>
#include <cmath>

namespace {

// A poll that is switched on looks at least this often (the DSR check's own period).
constexpr double LongestSeconds = 0.5;
// How late an image may come to share the collection's tick.
constexpr double ImageHoldSeconds = 0.025;
// The halfway image's place before the next collection: a little more than the animation's
// 0.05 s, so that the image after it is due just before the collection.
constexpr double HalfwaySeconds = 0.0505;
// How late a collection may come to share an image's tick: collections stay within 0.1 s + 5 ms.
constexpr double CollectionHoldSeconds = 0.002;

double Wait(double untilCheck, double untilAnimation) {
    if (untilAnimation < 0)
        return untilCheck;
    if (untilAnimation >= untilCheck)
        return untilAnimation - untilCheck <= CollectionHoldSeconds ? untilAnimation : untilCheck;
    if (untilCheck - untilAnimation <= ImageHoldSeconds)
        return untilCheck;
    // Never longer than one step: farther from a collection an image keeps its own time.
    const double halfway = untilCheck - HalfwaySeconds;
    return halfway - untilAnimation <= HalfwaySeconds ? std::max(untilAnimation, halfway) : untilAnimation;
}

} // namespace

int StatusPollDelayMs(double untilCheck, double untilAnimation) {
    const double seconds = std::min(Wait(untilCheck, untilAnimation), LongestSeconds);
    return std::max(1, static_cast<int>(std::ceil(seconds * 1000 - 1e-6)));
}
