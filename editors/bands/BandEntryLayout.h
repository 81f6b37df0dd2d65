// Places the labels and controls of the two-box band entry rows; shared by the band windows.
#pragma once

class BandEntryDialog;

// The frequency row at top (label "Frequency", box 0, spin, "MHz", a short line, box 1, spin, "MHz")
// and the mode and step row below it. Pixels.
void LayOutBandEntry(BandEntryDialog* d, int top);
