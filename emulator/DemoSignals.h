// A small set of signals that come and go, so a user trying the program on the emulator sees
// scans pause, resume and reach the priority channel. Asked for by TARNVALE_EMULATOR_SIGNALS=demo.
#pragma once

#include "emulator/Receiver.h"

namespace emulator {

// True when the environment variable TARNVALE_EMULATOR_SIGNALS is "demo".
bool DemoSignalsAsked();

// Adds the demo signals to a receiver: frequencies inside the default bands and services, each on
// for some seconds and off for some seconds; a few of them also fill the intelligent memory.
void AddDemoSignals(Receiver& receiver);

} // namespace emulator
