// Clock sources for waits and time-outs, with the test controls of Clock.h.
#include "platform/clock/Clock.h"

#include "platform/clock/EndWake.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include <poll.h>

namespace platform::clock {
namespace {

// Both offsets are added when a clock is read, in real and manual mode alike, so changing one
// leaves the time base untouched.
std::uint32_t tickOffset = 0;
double dayOffset = 0.0;
bool manual = false;
// Microseconds since an arbitrary origin while manual; taken from the real clock on switching.
std::uint64_t manualMicros = 0;
double manualDayBase = 0.0; // time of day when manual mode began

std::uint64_t RealMicros() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

double RealSecondsOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // To the microsecond: a wait that sleeps until a time of day has passed finds it passed when
    // it wakes, where on whole milliseconds it would sleep once more.
    const auto us = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(us) / 1e6;
}

// fmod keeps the sign of its argument, hence the second step: 86410 becomes 10, and -10 becomes
// 86390.
double WrapDay(double s) {
    s = std::fmod(s, 86400.0);
    return s < 0 ? s + 86400.0 : s;
}

// The value of manualMicros when manual mode began; the difference between them is the time
// advanced by hand.
std::uint64_t manualOrigin = 0;

} // namespace

std::uint32_t TickCount() {
    const std::uint64_t micros = manual ? manualMicros : RealMicros();
    // Unsigned addition wraps at 2^32: a count of 0x200 with an offset of 0xFFFFFF00 reads 0x100.
    return static_cast<std::uint32_t>(micros / 1000) + tickOffset;
}

double SecondsSinceMidnight() {
    if (manual)
        return WrapDay(manualDayBase + static_cast<double>(manualMicros - manualOrigin) / 1e6 + dayOffset);
    return WrapDay(RealSecondsOfDay() + dayOffset);
}

void SleepMicroseconds(unsigned microseconds) {
    // An end asked wakes the sleep, on either clock.
    const bool woken = EndAsked() && !EndWakeQuiet();
    if (manual) {
        if (!woken)
            manualMicros += microseconds;
        return;
    }
    if (woken)
        return;
    const int wake = EndWakeDescriptor();
    if (wake < 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        return;
    }
    pollfd p{wake, POLLIN, 0};
    const timespec limit{static_cast<time_t>(microseconds / 1'000'000),
                         static_cast<long>(microseconds % 1'000'000) * 1000};
    ::ppoll(&p, 1, &limit, nullptr);
}

void SetTickOffset(std::uint32_t offset) { tickOffset = offset; }
void SetDayOffsetSeconds(double offset) { dayOffset = offset; }

void SetManual(bool on) {
    // Switching on twice must not take new start values, which would discard the time already
    // advanced by hand.
    if (on == manual)
        return;
    // Starting from the real readings lets both clocks continue without a jump.
    if (on) {
        manualMicros = RealMicros();
        manualOrigin = manualMicros;
        manualDayBase = RealSecondsOfDay();
    }
    manual = on;
}

bool IsManual() { return manual; }

void AdvanceMicroseconds(std::uint64_t microseconds) {
    if (manual)
        manualMicros += microseconds;
}

void Reset() {
    // The manual values can stay, since SetManual(true) overwrites them.
    manual = false;
    tickOffset = 0;
    dayOffset = 0.0;
}

} // namespace platform::clock
