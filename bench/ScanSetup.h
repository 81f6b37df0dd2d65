// What the panel benchmarks share: a stored record whose mode is a scan (by default the memory scan
// over one full page), the scan started on the emulator should the panel's start leave it idle, the
// CPU clock of the process, and the spacing of the status collections the emulator saw.
#pragma once

#include "emulator/Install.h"
#include "emulator/Receiver.h"
#include "link/AppPath.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "link/Tables.h"
#include "panel/laststat/LastStatFile.h"
#include "panel/window/PanelTimers.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <ctime>
#include <vector>

namespace bench {

inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

inline double ChannelFreq(int ch) { return 146'000'000 + ch * 125'000.0; }

// The scan a benchmark runs: the memory scan over the first channels of page 1, or the
// programmable scan of the default record.
struct ScanChoice {
    PanelMode mode = ModeMemScanRun;
    int channels = ChannelsPerPage;
};

// A record whose stored mode is the chosen scan.
inline bool WriteScanRecord(const ScanChoice& scan) {
    InitAppPath();
    InitBandData();
    LastStatData record;
    InitLastStat(record);
    for (int ch = 1; ch <= scan.channels; ++ch)
        record.Pages[1].Channels[ch] = {ChannelFreq(ch), ModeNFM, 0, QString()};
    record.PageSelected[1] = 1;
    record.RestoreMode = static_cast<I2>(scan.mode);
    record.ScanKind = static_cast<I2>(scan.mode);
    record.ScanPos.MemScanPage = 1;
    record.ScanPos.MemScanChannel = 1;
    LastStat = record;
    return SaveLastStat();
}

// A program folder of its own in home, the emulator on COM1, the program folder's control store
// unless one is named, and the scan record stored in it; the record in memory is left empty, as at
// a start. Null when the record cannot be written.
inline emulator::Receiver* PrepareScanHome(const QTemporaryDir& home, const ScanChoice& scan = {}) {
    setenv("TARNVALE_HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("TARNVALE_COM1", "emulator", 1);
    // The control store the build fills in the program folder, where the program finds it.
    setenv("TARNVALE_COM_REGISTRY", TARNVALE_PROGRAM_STORE, 0);
    emulator::Install();
    emulator::Receiver& rx = emulator::ReceiverOn(1);
    if (!WriteScanRecord(scan)) {
        std::fprintf(stderr, "cannot write the record\n");
        return nullptr;
    }
    LastStat = LastStatData{};
    return &rx;
}

// Starts the receiver's memory scan should the panel's start have left it idle; false when the
// chosen scan is another and does not run.
inline bool EnsureScanRunning(emulator::Receiver& rx, const ScanChoice& scan = {}) {
    if (rx.scan != emulator::ScanKind::None)
        return true;
    if (scan.mode != ModeMemScanRun)
        return false;
    QString cmd = QStringLiteral("AJ01");
    for (int ch = 1; ch <= scan.channels; ++ch)
        cmd += QStringLiteral("F") + FormatFreq8(ChannelFreq(ch)) + QStringLiteral("M0D0");
    cmd += QStringLiteral("P01AS1");
    DoSession(cmd);
    SetPanelMode(ModeMemScanRun);
    SetTimerEnabled(PanelTimers().CtmrChkScannerStatus, true);
    return true;
}

// Spacing of the status collections, leaving out gaps that held a command session (a scan
// started anew, whose command alone takes longer than a collection's 0.1 s).
struct Spacing {
    std::size_t count = 0;
    double minMs = 1e9, maxMs = 0, meanMs = 0;
};

inline Spacing CollectionSpacing(emulator::Receiver& rx, std::size_t firstAsk) {
    std::vector<std::uint32_t> commands;
    for (const auto& e : rx.Log())
        if (e.kind == emulator::Exchange::Kind::Command)
            commands.push_back(e.tick);
    const auto& asks = rx.StatusAsks();
    Spacing s;
    double sum = 0;
    for (std::size_t i = std::max<std::size_t>(firstAsk, 1); i < asks.size(); ++i) {
        const bool command = std::any_of(commands.begin(), commands.end(), [&](std::uint32_t t) {
            return t - asks[i - 1] <= asks[i] - asks[i - 1];
        });
        if (command)
            continue;
        const double ms = asks[i] - asks[i - 1];
        s.minMs = std::min(s.minMs, ms);
        s.maxMs = std::max(s.maxMs, ms);
        sum += ms;
        ++s.count;
    }
    s.meanMs = s.count ? sum / static_cast<double>(s.count) : 0;
    return s;
}

// Prints the spacing of the collections since firstAsk against the goal of 100 +- 5 ms; true when
// it is met.
inline bool ReportCollectionSpacing(emulator::Receiver& rx, std::size_t firstAsk) {
    constexpr double CollectMs = 100;
    constexpr double CollectToleranceMs = 5;
    const Spacing spacing = CollectionSpacing(rx, firstAsk);
    std::printf("status collections: %zu gaps without a command, %.1f ms apart on average, %.0f to %.0f ms "
                "(goal %.0f +- %.0f ms)\n",
                spacing.count, spacing.meanMs, spacing.minMs, spacing.maxMs, CollectMs, CollectToleranceMs);
    return spacing.count > 0 && spacing.minMs >= CollectMs - CollectToleranceMs &&
           spacing.maxMs <= CollectMs + CollectToleranceMs;
}

} // namespace bench
