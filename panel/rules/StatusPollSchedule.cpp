// The status poll's next wake-up.
#include "panel/rules/StatusPollSchedule.h"

#include <algorithm>
#include <cmath>

namespace {

// A poll that is switched on looks at least this often (the DSR check's own period).
constexpr double LongestSeconds = 0.5;
// The scan animation's step between two images.
constexpr double ImageStepSeconds = 0.05;
// How much later than due an image may come to fall in line with the collections: images stay
// within 0.05 s + 5 ms of each other.
constexpr double ImageHoldSeconds = 0.004;
// How late a collection may come to share an image's tick: collections stay within 0.1 s + 5 ms.
constexpr double CollectionHoldSeconds = 0.002;

double Wait(double untilCheck, double untilAnimation) {
    if (untilAnimation < 0)
        return untilCheck;
    if (untilAnimation >= untilCheck)
        return untilAnimation - untilCheck <= CollectionHoldSeconds ? untilAnimation : untilCheck;
    // Due shortly before the collection, the image waits for it.
    if (untilCheck - untilAnimation <= ImageHoldSeconds)
        return untilCheck;
    // Images 0.05 s apart from this one on: how far the last before the collection would fall
    // short of it. Close to a whole step short, the one after it comes just after the collection,
    // which waits for it; a little short, that last one waits for the collection; farther, this
    // one comes a little later, and so each image after it, until one falls on the collection.
    double shortBy = std::fmod(untilCheck - untilAnimation, ImageStepSeconds);
    if (shortBy >= ImageStepSeconds - CollectionHoldSeconds || shortBy <= ImageHoldSeconds)
        return untilAnimation;
    return untilAnimation + ImageHoldSeconds;
}

} // namespace

int StatusPollDelayMs(double untilCheck, double untilAnimation) {
    const double seconds = std::min(Wait(untilCheck, untilAnimation), LongestSeconds);
    return std::max(1, static_cast<int>(std::ceil(seconds * 1000 - 1e-6)));
}
