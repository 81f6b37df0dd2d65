// Benchmark of the receiver link against the emulator at 9600 baud 8E2: how close the longest
// command session and the longest reply come to their wire time, and how much CPU the waits burn
// and how often they wake.
#include "emulator/Install.h"
#include "emulator/Receiver.h"
#include "link/CommPort.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "WakeUps.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// One start bit, eight data bits, a parity bit and two stop bits make 12 bits a character, and 12
// / 9600 s is 1.25 ms.
constexpr double CharMs = 1.25; // 11 bits at 9600 baud
constexpr int Rounds = 5;
constexpr double LoadSeconds = 10;
constexpr double RatioGoal = 1.02;
constexpr double CpuGoal = 0.02;

// Only differences of this value mean anything. The steady clock keeps them right when the system
// time is set during a run.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The CPU time is summed over the threads of the process, so work done off the main thread counts
// too.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Each channel adds 15 characters with its number padded to eight digits: channel 1 gives
// "F01460125M0S2D1", channel 2 "F01460250M0S2D0".
QString PageCommand() {
    QString cmd = QStringLiteral("AW03");
    for (int i = 1; i <= ChannelsPerPage; ++i)
        cmd += QStringLiteral("F%1M0S2D%2").arg(1460000 + i * 125, 8, 10, QLatin1Char('0')).arg(i % 2);
    return cmd;
}

// Best of a few rounds: the wall time of one session over the characters on the wire both ways.
double WireRatio(const QString& cmd, int replyLength) {
    // One character more than the text is counted each way. For "AR03" with a reply of 394 that is
    // 4 + 1 + 394 + 1 = 400 characters, or 500 ms.
    const double wireMs = static_cast<double>(cmd.size() + 1 + replyLength + 1) * CharMs;
    double best = 1e9;
    for (int i = 0; i < Rounds; ++i) {
        QString reply;
        const double start = WallSeconds();
        // A reply of another length fails the run too, as wireMs would no longer match what was
        // sent.
        if (!DoSession(cmd, reply) || reply.size() != replyLength) {
            std::fprintf(stderr, "session %s failed: error %d\n", qPrintable(cmd.left(4)), LinkErrorNo);
            std::exit(1);
        }
        const double ms = (WallSeconds() - start) * 1000;
        // The fastest round is the one least disturbed by other load on the machine.
        best = ms < best ? ms : best;
    }
    std::printf("  %-34s wall %7.1f ms, wire %7.1f ms, ratio %.3f (goal <= %.2f)\n",
                qPrintable(QStringLiteral("\"%1\" (%2 characters), reply %3:").arg(cmd.left(3)).arg(cmd.size()).arg(replyLength)),
                best, wireMs, best / wireMs, RatioGoal);
    return best / wireMs;
}

} // namespace

int main() {
    setenv("TARNVALE_COM1", "emulator", 1);
    emulator::Install();
    emulator::Receiver& receiver = emulator::ReceiverOn(1);
    receiver.SetWireTiming(emulator::WireTiming::Baud9600);
    if (OpenCommPort(1) != 0 || SetCommParams(QStringLiteral("9600,e,8,2")) != 0 || SetDTRLine(SETDTR) != 0 ||
        SetRTSLine(CLRRTS) != 0) {
        std::fprintf(stderr, "cannot open the emulated receiver\n");
        return 1;
    }
    SetPanelMode(ModeDirectTune);
    if (!DoSession(QStringLiteral("AP1"))) {
        std::fprintf(stderr, "receiver does not switch on: error %d\n", LinkErrorNo);
        return 1;
    }

    std::printf("Receiver link at 9600 baud 8E2 (best of %d):\n", Rounds);
    const QString page = PageCommand();
    const double commandRatio = WireRatio(page, 2);
    const double replyRatio = WireRatio(QStringLiteral("AR03"), 394);

    // Sessions and status collections back to back, as a busy panel would run them.
    const double wall0 = WallSeconds();
    const double cpu0 = CpuSeconds();
    const long wakes0 = bench::VoluntarySwitches();
    long sessions = 0;
    long collections = 0;
    // The time is checked only between pairs of exchanges, so the loop overruns a little. The
    // rates below therefore divide by the measured wall time, not by LoadSeconds.
    while (WallSeconds() - wall0 < LoadSeconds) {
        QString text;
        // Even turns write the page and odd turns read it back with "AR03". The status is asked
        // for only after the session succeeded.
        if (!DoSession(sessions % 2 ? QStringLiteral("AR03") : page, text) || !GetScannerStatus(text)) {
            std::fprintf(stderr, "exchange failed: error %d\n", LinkErrorNo);
            return 1;
        }
        ++sessions;
        ++collections;
    }
    const double wall = WallSeconds() - wall0;
    const double cpuShare = (CpuSeconds() - cpu0) / wall;
    // If the switches cannot be read, both counts are -1 and the rate comes out as 0.
    const double wakes = static_cast<double>(bench::VoluntarySwitches() - wakes0) / wall;
    std::printf("  CPU over wall time, %ld sessions and %ld status collections: %.2f %% of one core (goal <= %.0f %%), "
                "%.0f wake-ups a second\n",
                sessions, collections, cpuShare * 100, CpuGoal * 100, wakes);
    CloseCommPort();
    // The wake-ups are printed but do not decide the result. Exit code 2 means a missed goal, 1 a
    // failed exchange or set-up.
    const bool met = commandRatio <= RatioGoal && replyRatio <= RatioGoal && cpuShare <= CpuGoal;
    std::printf("%s\n", met ? "All goals met." : "Some goal missed.");
    return met ? 0 : 2;
}
