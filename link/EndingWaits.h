// The link's waits once the program is asked to end (an ending signal, the end of the session):
// a wait in progress, and any begun before the exit, gives up at once; the exit's own exchanges
// may still wait for the receiver, but only a short while.
#pragma once

// Seconds the exit's exchanges may wait after an asked end.
constexpr double ExitWaitSeconds = 2.0;

// True when a wait is to give up now because of the end.
bool EndCutsWait();
// Seconds a wait may block before the end cuts it: 0 when it does now, negative when no end is asked.
double EndWaitLeft();
// The exit begins after an asked end: from now on waits block again, each giving up at the
// latest `seconds` from now. Nothing happens when no end is asked.
void BeginExitWaits(double seconds = ExitWaitSeconds);
