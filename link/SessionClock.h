// When a limit read on the link's clock will have passed. The time of day the link and the panel
// compare their limits on (SecondsClock, single precision) moves in steps of up to 8 ms, so a
// wait that is to end when a limit passes needs to know when the step that shows it comes.
#pragma once

// Seconds from now until TimerElapsed(start) first exceeds `seconds` (reaches it, when not
// strict); 0 or less when it does already. start is a value SecondsClock gave.
double SecondsUntilElapsed(double start, double seconds, bool strict);
