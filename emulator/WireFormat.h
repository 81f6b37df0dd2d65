// The receiver's side of the wire alphabet: 8-digit frequencies, digits, items.
#pragma once

#include <string>

namespace emulator::wire {

// 8 decimal digits in units of 100 Hz; "00000000" for 0.
std::string Freq8(double hz);
// Hz from 8 digits; false unless 8 digits that are 0 or 25 MHz to 1300 MHz.
bool ParseFreq8(const std::string& text, std::size_t at, double& hz);
// One decimal digit at position at, within 0..max.
bool Digit(const std::string& text, std::size_t at, int max, int& value);
// Two decimal digits at position at.
bool TwoDigits(const std::string& text, std::size_t at, int& value);
std::string TwoDigitText(int value);
// The step character of service data: "0123456789AB".
char StepChar(int step);
// The ranges the receiver cannot receive outside its test mode.
bool IsBlocked(double hz);
// The step sizes by step index, Hz; 0 for an unknown index.
double StepHz(int step);

} // namespace emulator::wire
