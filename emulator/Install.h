// Hooks the receiver emulator into the serial platform: a port whose name resolves to `emulator`
// (TARNVALE_COMn=emulator) attaches the emulated receiver of that port.
#pragma once

#include "emulator/Receiver.h"

#include <string>

namespace emulator {

// Registers the emulator with platform::serial. The program calls it once at start; tests too.
void Install();

// The receiver behind a port name ("COM1"), created on first use. It keeps its state while the
// port is closed and opened again, as a real receiver would.
Receiver& ReceiverOn(const std::string& portName);
Receiver& ReceiverOn(int port); // "COM" + port

// Drops every receiver, so the next ReceiverOn or open starts from a fresh one. A port that is
// open keeps the receiver it has until it is closed.
void ResetReceivers();

} // namespace emulator
