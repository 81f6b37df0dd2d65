// Benchmark of the panel against the emulated receiver: the time from the start to the first shown
// panel (the seven hot areas made from the program folder's control store included) less the
// waits the start-up dialogue prescribes, and, at 9600 baud 8E2, over 30 s of a running memory
// scan: the CPU the program uses, how often it wakes, and how far apart the status collections are.
#include "WakeUps.h"
#include "emulator/Install.h"
#include "emulator/Receiver.h"
#include "link/AppPath.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "link/Tables.h"
#include "panel/laststat/LastStatFile.h"
#include "panel/operations/ScanOpsInstall.h"
#include "panel/operations/StartUp.h"
#include "panel/window/HotAreas.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr double PrescribedWaits = 0.1 + 0.5; // DTR settle and the wait before "AP1"
constexpr double StartGoal = 0.3;
constexpr int ScanSeconds = 30;
constexpr double CpuGoal = 0.02;
constexpr double CollectMs = 100;
constexpr double CollectToleranceMs = 5;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double ChannelFreq(int ch) { return 146'000'000 + ch * 125'000.0; }

// A record whose stored mode is the memory scan over one full page.
bool WriteRecord() {
    InitAppPath();
    InitBandData();
    LastStatData record;
    InitLastStat(record);
    for (int ch = 1; ch <= ChannelsPerPage; ++ch)
        record.Pages[1].Channels[ch] = {ChannelFreq(ch), ModeNFM, 0, QString()};
    record.PageSelected[1] = 1;
    record.RestoreMode = ModeMemScanRun;
    record.ScanKind = ModeMemScanRun;
    record.ScanPos.MemScanPage = 1;
    record.ScanPos.MemScanChannel = 1;
    LastStat = record;
    return SaveLastStat();
}

// Starts the receiver's memory scan should the panel's start have left it idle.
void EnsureScanRunning(emulator::Receiver& rx) {
    if (rx.scan != emulator::ScanKind::None)
        return;
    QString cmd = QStringLiteral("AJ01");
    for (int ch = 1; ch <= ChannelsPerPage; ++ch)
        cmd += QStringLiteral("F") + FormatFreq8(ChannelFreq(ch)) + QStringLiteral("M0D0");
    cmd += QStringLiteral("P01AS1");
    DoSession(cmd);
    SetPanelMode(ModeMemScanRun);
    SetTimerEnabled(PanelTimers().CtmrChkScannerStatus, true);
}

// Spacing of the status collections, leaving out gaps that held a command session (a scan
// started anew, whose command alone takes longer than a collection's 0.1 s).
struct Spacing {
    std::size_t count = 0;
    double minMs = 1e9, maxMs = 0, meanMs = 0;
};

Spacing CollectionSpacing(emulator::Receiver& rx, std::size_t firstAsk) {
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

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QTemporaryDir home;
    setenv("TARNVALE_HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("TARNVALE_COM1", "emulator", 1);
    // The control store the build fills in the program folder, where the program finds it.
    setenv("TARNVALE_COM_REGISTRY", TARNVALE_PROGRAM_STORE, 0);
    emulator::Install();
    emulator::Receiver& rx = emulator::ReceiverOn(1);
    if (!WriteRecord()) {
        std::fprintf(stderr, "cannot write the record\n");
        return 1;
    }
    LastStat = LastStatData{};

    frmMain window;
    AttachMainWindow(window);
    InstallScanOps();
    if (!FormLoad(window) || !window.isVisible()) {
        std::fprintf(stderr, "the panel did not start\n");
        return 1;
    }
    const double startSeconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    for (int b = ButtonScan; b <= ButtonPower; ++b)
        if (!HotAreaWidget(window, b)) {
            std::fprintf(stderr, "the seven hot areas were not created from %s\n", std::getenv("TARNVALE_COM_REGISTRY"));
            return 1;
        }
    std::printf("start to first shown panel, seven hot areas included: %.3f s, less the prescribed %.1f s: %.3f s "
                "(goal under %.1f s)\n",
                startSeconds, PrescribedWaits, startSeconds - PrescribedWaits, StartGoal);

    rx.SetWireTiming(emulator::WireTiming::Baud9600);
    EnsureScanRunning(rx);
    // A signal now and then, so the scan pauses and resumes as it would on the air.
    QTimer onAir;
    int next = 3;
    QObject::connect(&onAir, &QTimer::timeout, [&] {
        rx.SetSignal(ChannelFreq(next), true, 1500);
        next = next % ChannelsPerPage + 7;
    });
    onAir.start(4000);

    const double cpu0 = CpuSeconds();
    const long wakes0 = bench::VoluntarySwitches();
    const std::size_t asks0 = rx.StatusAsks().size();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(ScanSeconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double cpu = CpuSeconds() - cpu0;
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double wakes = static_cast<double>(bench::VoluntarySwitches() - wakes0) / seconds;
    std::printf("running memory scan, %.1f s: CPU %.3f s = %.2f %% of one core (goal at most %.0f %%), "
                "%.0f wake-ups a second; mode at the end %d, %zu exchanges\n",
                seconds, cpu, 100 * cpu / seconds, 100 * CpuGoal, wakes, static_cast<int>(CurPanelMode),
                rx.Log().size());
    const Spacing spacing = CollectionSpacing(rx, asks0);
    const bool spaced = spacing.count > 0 && spacing.minMs >= CollectMs - CollectToleranceMs &&
                        spacing.maxMs <= CollectMs + CollectToleranceMs;
    std::printf("status collections: %zu gaps without a command, %.1f ms apart on average, %.0f to %.0f ms "
                "(goal %.0f +- %.0f ms)\n",
                spacing.count, spacing.meanMs, spacing.minMs, spacing.maxMs, CollectMs, CollectToleranceMs);
    const bool met = startSeconds - PrescribedWaits < StartGoal && cpu / seconds <= CpuGoal && spaced;
    return met ? 0 : 2;
}
