// When the status poll's timer next fires: when the poll next has something to do, not every
// millisecond. The limits themselves stay with the poll; this only chooses when to look again.
#pragma once

// Seconds since the last DSR check and since the last collection (negative: none yet, so due at
// once), and the seconds until the scan animation's next image (negative: none is coming).
// Gives the milliseconds to the first of what is due, rounded up, at least 1.
int StatusPollDelayMs(bool powerOff, double sinceDsrCheck, double sinceCollection, double animationDueIn);
