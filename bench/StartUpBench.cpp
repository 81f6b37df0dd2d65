// Benchmark of the panel against the emulated receiver: the time from the start to the first shown
// panel (the seven hot areas made from the program folder's control store included) less the
// waits the start-up dialogue prescribes, and, at 9600 baud 8E2, over 30 s of a running memory
// scan: the CPU the program uses, how often it wakes, and how far apart the status collections are.
#include "ScanSetup.h"
#include "WakeUps.h"
#include "emulator/Install.h"
#include "emulator/Receiver.h"
#include "link/AppPath.h"
#include "panel/operations/ScanOpsInstall.h"
#include "panel/operations/StartUp.h"
#include "panel/window/HotAreas.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double PrescribedWaits = 0.1 + 0.5; // DTR settle and the wait before "AP1"
constexpr double StartGoal = 0.3;
constexpr int ScanSeconds = 30;
constexpr double CpuGoal = 0.02;

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QTemporaryDir home;
    emulator::Receiver* const prepared = bench::PrepareScanHome(home);
    if (!prepared)
        return 1;
    emulator::Receiver& rx = *prepared;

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
    bench::EnsureScanRunning(rx);
    // A signal now and then, so the scan pauses and resumes as it would on the air.
    QTimer onAir;
    int next = 3;
    QObject::connect(&onAir, &QTimer::timeout, [&] {
        rx.SetSignal(bench::ChannelFreq(next), true, 1500);
        next = next % ChannelsPerPage + 7;
    });
    onAir.start(4000);

    const double cpu0 = bench::CpuSeconds();
    const long wakes0 = bench::VoluntarySwitches();
    const std::size_t asks0 = rx.StatusAsks().size();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(ScanSeconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double cpu = bench::CpuSeconds() - cpu0;
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double wakes = static_cast<double>(bench::VoluntarySwitches() - wakes0) / seconds;
    std::printf("running memory scan, %.1f s: CPU %.3f s = %.2f %% of one core (goal at most %.0f %%), "
                "%.0f wake-ups a second; mode at the end %d, %zu exchanges\n",
                seconds, cpu, 100 * cpu / seconds, 100 * CpuGoal, wakes, static_cast<int>(CurPanelMode),
                rx.Log().size());
    const bool spaced = bench::ReportCollectionSpacing(rx, asks0);
    const bool met = startSeconds - PrescribedWaits < StartGoal && cpu / seconds <= CpuGoal && spaced;
    return met ? 0 : 2;
}
