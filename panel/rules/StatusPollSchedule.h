// When the status poll's timer next fires: when the poll next has something to do, not every
// millisecond. The limits themselves stay with the poll; this only chooses when to look again.
#pragma once

// The seconds until the next DSR check (Power Off Mode) or collection is due, and until the scan
// animation's next image (negative: none is coming); gives the milliseconds to the tick that does
// what is due, rounded up, at least 1 and at most 500.
//
// In a scan the images come on the collections' ticks where they can: an image due is shown on
// its own tick, at most 4 ms later than due so that one of the images after it falls on a
// collection's tick; a collection due at most 2 ms before an image waits for that. Once in line,
// two images a collection: one with it and one halfway. Images come later than due, never earlier,
// and at most 4 ms late; collections at most 2 ms late.
int StatusPollDelayMs(double untilCheck, double untilAnimation);
