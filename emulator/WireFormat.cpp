// Frequencies and digits as the receiver writes and reads them.
#include "emulator/WireFormat.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace emulator::wire {

// Converts between numbers and the fixed-width text of the receiver's lines, with frequencies
// counted in units of 100 Hz. The readers check position and characters before writing, so a false
// result leaves the caller's value as it was. The writers replace a value that cannot be shown
// rather than fail.
std::string Freq8(double hz) {
    long long units = std::llround(hz / 100.0);
    if (units < 0 || units > 99999999)
        units = 0;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08lld", units);
    return buffer;
}

bool ParseFreq8(const std::string& text, std::size_t at, double& hz) {
    if (at + 8 > text.size())
        return false;
    long value = 0;
    for (std::size_t i = at; i < at + 8; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    // The limits are in 100 Hz units: 250000 is 25 MHz and 13000000 is 1300 MHz. The text 01624000
    // passes and gives 162400000 Hz.
    if (value != 0 && (value < 250000 || value > 13000000))
        return false;
    hz = static_cast<double>(value) * 100.0;
    return true;
}

bool Digit(const std::string& text, std::size_t at, int max, int& value) {
    if (at >= text.size() || text[at] < '0' || text[at] > '9' || text[at] - '0' > max)
        return false;
    value = text[at] - '0';
    return true;
}

bool TwoDigits(const std::string& text, std::size_t at, int& value) {
    int tens = 0;
    int ones = 0;
    if (!Digit(text, at, 9, tens) || !Digit(text, at + 1, 9, ones))
        return false;
    value = tens * 10 + ones;
    return true;
}

std::string TwoDigitText(int value) {
    char buffer[8];
    // Keeps the width at two characters: 7 gives 07, 100 wraps to 00, and a negative value gives
    // 00.
    std::snprintf(buffer, sizeof buffer, "%02d", value < 0 ? 0 : value % 100);
    return buffer;
}

char StepChar(int step) {
    static const char steps[] = "0123456789AB";
    return step >= 0 && step < 12 ? steps[step] : '0';
}

bool IsBlocked(double hz) {
    return (hz >= 823980000.0 && hz <= 849020000.0) || (hz >= 868980000.0 && hz <= 894020000.0);
}

double StepHz(int step) {
    // The order is that of the step index, not of size: index 6 is 6 MHz and index 7 is 15 kHz.
    static constexpr std::array<double, 12> steps{5000,    10000, 12500, 25000, 50000, 100000,
                                                  6000000, 15000, 20000, 30000, 40000, 60000};
    return step >= 0 && step < 12 ? steps[static_cast<std::size_t>(step)] : 0.0;
}

} // namespace emulator::wire
