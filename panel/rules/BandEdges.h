// The band plan as direct tune steps across it: each band's first and last channel with its step
// and mode, the band a frequency lies in, and one direct-tune step.
#pragma once

#include "link/Types.h"

#include <array>

struct BandEdge {
    double Low = 0;  // Hz, the band's first channel
    double High = 0; // Hz, its last channel: the next band's start less one step
    I2 StepIndex = 0;
    I2 Mode = 0;
};

constexpr int BandEdgeCount = 17;

using BandEdgeTable = std::array<BandEdge, BandEdgeCount + 1>; // rows 1 to 17, [0] unused

// Built once by InitBandEdgeTable when the program loads; never changed.
extern const BandEdgeTable BandEdges;

void SetBandEdge(BandEdgeTable& table, int n, double low, double high, I2 stepIndex, I2 mode);
BandEdgeTable InitBandEdgeTable();

// The band plan row 1 to 17 from whose first channel up to the next row's freq lies; 17 for
// exactly 1300 MHz; 0 when none.
int GetBandNo(double freq);

// One step of the direct-tune position up or down: wraps at 25 and 1300 MHz, jumps over the
// blocked ranges in steps of the same size unless testMode is set, and on entering another band
// lands on that band's nearer edge with its mode and step.
void StepDirectTuneFreq(DirectTuneData& pos, bool down, bool testMode);
