// Seconds since midnight, the 32-bit tick count, and waits that sleep between looks.
#include "link/Clocks.h"

#include "link/EndingWaits.h"

#include "platform/clock/Clock.h"

#include <algorithm>

namespace {

constexpr double TickWrap = 4294967296.0; // 2^32
constexpr double SecondsPerDay = 86400.0;
constexpr unsigned PollSleepMicroseconds = 200;

} // namespace

double SecondsClock() { return static_cast<float>(platform::clock::SecondsSinceMidnight()); }

double TickClock() { return static_cast<double>(platform::clock::TickCount()); }

double TicksToUnsigned(std::int32_t ticks) {
    return ticks < 0 ? static_cast<double>(ticks) + TickWrap : static_cast<double>(ticks);
}

double TickDiff(double start, double now) {
    const double diff = now - start;
    return diff < 0 ? diff + TickWrap : diff;
}

void WaitSinceTicks(double start, double seconds) {
    const double limitMs = seconds * 1000.0;
    double elapsedMs;
    // Sleep through what is left in one go; the short sleeps only wait for the last tick to turn.
    while ((elapsedMs = TickDiff(start, TickClock())) <= limitMs && !EndCutsWait()) {
        const double leftMicros = (limitMs - elapsedMs) * 1000.0;
        platform::clock::SleepMicroseconds(
            std::max(PollSleepMicroseconds, static_cast<unsigned>(leftMicros)));
    }
}

void WaitSeconds(double seconds) { WaitSinceTicks(TickClock(), seconds); }

double TimerElapsed(double start) {
    double now = SecondsClock();
    if (start > now)
        now += SecondsPerDay;
    return now - start;
}
