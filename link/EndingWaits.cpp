// The end's limits on the link's waits, read on the link's own clock.
#include "link/EndingWaits.h"

#include "link/Clocks.h"
#include "link/SessionClock.h"
#include "platform/clock/EndWake.h"

#include <algorithm>

namespace {

double exitStart = 0; // SecondsClock when the exit's waits began
double exitSeconds = 0;

bool ExitWaitsRun() { return platform::clock::EndAsked() && platform::clock::EndWakeQuiet(); }

} // namespace

bool EndCutsWait() {
    if (!platform::clock::EndAsked())
        return false;
    return !ExitWaitsRun() || TimerElapsed(exitStart) > exitSeconds;
}

double EndWaitLeft() {
    if (!platform::clock::EndAsked())
        return -1;
    if (!ExitWaitsRun())
        return 0;
    return std::max(SecondsUntilElapsed(exitStart, exitSeconds, true), 0.0);
}

void BeginExitWaits(double seconds) {
    if (!platform::clock::EndAsked())
        return;
    exitStart = SecondsClock();
    exitSeconds = seconds;
    platform::clock::QuietEndWake();
}
