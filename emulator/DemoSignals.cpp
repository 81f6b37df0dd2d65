// The demo signals of the emulated receiver: a table of frequencies with their on and off times.
#include "emulator/DemoSignals.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace emulator {
namespace {

constexpr double MHz = 1e6;

struct DemoSignal {
    double freq;
    std::uint32_t onMs;
    std::uint32_t offMs;
    std::uint32_t phaseMs;
};

// On the grids the scans step through: band 1 (25-29 MHz, 5 kHz), the weather, aircraft and FM
// broadcast services, and the amateur bands; the off times are long enough to see a scan run.
constexpr DemoSignal Table[] = {
    {26.965 * MHz, 8000, 6000, 0},      // band 1, AM
    {27.185 * MHz, 4000, 12000, 7000},  // band 1, AM
    {162.475 * MHz, 5000, 7000, 0},     // Weather
    {163.275 * MHz, 4000, 10000, 5000}, // Weather, single frequency
    {121.500 * MHz, 5000, 10000, 3000}, // Aircraft (VHF)
    {98.100 * MHz, 6000, 8000, 2000},   // FM broadcast
    {52.525 * MHz, 5000, 9000, 1000},   // Amateur_band1
    {146.520 * MHz, 5000, 8000, 4000},  // Amateur_band2
    {446.000 * MHz, 4000, 9000, 6000},  // Amateur_band3
};

// Intelligent memory entries from the table above (mode 0 NFM, 1 WFM, 2 AM), so the intelligent
// scan and tune have something to find; the other entries stay empty.
constexpr struct {
    double freq;
    int mode;
} IntelEntries[] = {
    {162.475 * MHz, 0}, {121.500 * MHz, 2}, {98.100 * MHz, 1}, {146.520 * MHz, 0}, {26.965 * MHz, 2},
};
static_assert(std::size(IntelEntries) <= IntelCount);

} // namespace

bool DemoSignalsAsked() {
    const char* value = std::getenv("TARNVALE_EMULATOR_SIGNALS");
    return value && std::strcmp(value, "demo") == 0;
}

void AddDemoSignals(Receiver& receiver) {
    for (const DemoSignal& s : Table)
        receiver.AddRecurringSignal(s.freq, s.onMs, s.offMs, s.phaseMs);
    for (std::size_t i = 0; i < std::size(IntelEntries); ++i) {
        Slot& e = receiver.intelMemory[i];
        e.freq = IntelEntries[i].freq;
        e.mode = IntelEntries[i].mode;
    }
}

} // namespace emulator
