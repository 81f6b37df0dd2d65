// The first real time at which the single-precision time of day shows a limit passed.
#include "link/SessionClock.h"

#include "platform/clock/Clock.h"

#include <cmath>
#include <limits>

namespace {

constexpr double SecondsPerDay = 86400;

} // namespace

double SecondsUntilElapsed(double start, double seconds, bool strict) {
    // A limit that falls after midnight is read on tomorrow's clock, which starts from 0.
    const bool tomorrow = start + seconds >= SecondsPerDay;
    if (tomorrow)
        start -= SecondsPerDay;
    const auto passed = [&](float shown) {
        const double elapsed = static_cast<double>(shown) - start;
        return strict ? elapsed > seconds : elapsed >= seconds;
    };
    constexpr float Up = std::numeric_limits<float>::infinity();
    float first = static_cast<float>(start + seconds);
    while (!passed(first))
        first = std::nextafter(first, Up);
    for (float below = std::nextafter(first, -Up); passed(below); below = std::nextafter(below, -Up))
        first = below;
    // The clock shows `first` from the midpoint between it and the value below it on; the time of
    // day it is made from moves in whole milliseconds.
    const double midpoint = (static_cast<double>(std::nextafter(first, -Up)) + static_cast<double>(first)) / 2;
    const double from = std::ceil(midpoint * 1000 + 1e-6) / 1000;
    double now = platform::clock::SecondsSinceMidnight();
    if (tomorrow && now > SecondsPerDay / 2)
        now -= SecondsPerDay;
    return from - now;
}
