// When the status poll's timer next fires: when the poll next has something to do, not every
// millisecond. The limits themselves stay with the poll; this only chooses when to look again.
#pragma once

// The seconds until the next DSR check (Power Off Mode) or collection is due, and until the scan
// animation's next image (negative: none is coming); gives the milliseconds to the tick that does
// what is due, rounded up, at least 1 and at most 500.
//
// In a scan the images ride on the collections' schedule: two a collection, one on its tick and
// one halfway to the next. An image due at most 25 ms before a collection waits for it; one due
// earlier still waits, at most 50.5 ms, for the halfway point (50.5 ms before the collection), so
// that the image after it falls due just before the collection; a collection due at most 2 ms
// before an image waits for that. Images come later than due, never earlier; collections at most
// 2 ms late.
int StatusPollDelayMs(double untilCheck, double untilAnimation);
