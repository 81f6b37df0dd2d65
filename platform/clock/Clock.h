// The two clocks the link and the panel wait on: a 32-bit millisecond tick count that wraps
// at 2^32, and the local time of day in seconds that wraps at midnight (86400 s).
// Both can be shifted (and the tick count frozen and advanced by hand) so tests can cross the wraps.
#pragma once

#include <cstdint>

namespace platform::clock {

// Milliseconds of a monotonic clock, cut to 32 bits (what GetTickCount gave).
std::uint32_t TickCount();

// Seconds since local midnight, to the microsecond, 0 <= s < 86400.
double SecondsSinceMidnight();

// Sleep a short while inside a polling wait so it keeps its timing without holding a core. An end
// asked (EndWake.h) cuts the sleep short, on the manual clock too.
void SleepMicroseconds(unsigned microseconds);

// --- test controls -------------------------------------------------------------
// Added to the tick count (mod 2^32) and to the time of day (mod 86400).
void SetTickOffset(std::uint32_t offset);
void SetDayOffsetSeconds(double offset);

// A manual clock: while set, both clocks stand still except through Advance(), and
// SleepMicroseconds advances them instead of sleeping. Lets tests run waits instantly and exactly.
void SetManual(bool manual);
bool IsManual();
void AdvanceMicroseconds(std::uint64_t microseconds);

// Back to the real clock with no offsets.
void Reset();

} // namespace platform::clock
