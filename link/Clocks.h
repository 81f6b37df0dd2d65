// The clocks the program reads and the waits that do not run the event loop.
#pragma once

#include <cstdint>

// Seconds since midnight, single precision as the receiver's software read it.
double SecondsClock();
// The 32-bit millisecond tick count as an unsigned number.
double TickClock();
double TicksToUnsigned(std::int32_t ticks);
// now - start in ms, across a wrap of the tick counter.
double TickDiff(double start, double now);
// Busy waits that sleep briefly between polls so they do not hold a core. An end asked cuts them
// short (EndingWaits.h).
void WaitSeconds(double seconds);
void WaitSinceTicks(double start, double seconds);
// Seconds since start by SecondsClock, across midnight.
double TimerElapsed(double start);
