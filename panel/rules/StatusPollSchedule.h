// When the status poll's timer next fires: when the poll next has something to do, not every
// millisecond. The limits themselves stay with the poll; this only chooses when to look again.
#pragma once

// The seconds until the next DSR check (Power Off Mode) or collection is due, and until the scan
// animation's next image (negative: none is coming); gives the milliseconds to the first of them,
// rounded up, at least 1 and at most 500.
int StatusPollDelayMs(double untilCheck, double untilAnimation);
