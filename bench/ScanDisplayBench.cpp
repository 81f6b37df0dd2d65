// Benchmark of the shown panel in a running memory scan on the emulated receiver at 9600 baud 8E2,
// on whichever display the program gets (bench/scan-on-display.sh runs it offscreen and on an X
// server with a window manager): over 60 s the CPU of all the process's threads, the wake-ups of
// all threads and of the main thread, how far apart the status collections are, and how often the
// scanning picture moves.
#include "ScanSetup.h"
#include "WakeUps.h"
#include "emulator/Install.h"
#include "emulator/Receiver.h"
#include "link/PanelHooks.h"
#include "panel/operations/ScanOpsInstall.h"
#include "panel/operations/StartUp.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int DefaultSeconds = 60;
constexpr double CpuGoal = 0.005;
constexpr double WakeGoal = 30;
// Frames come once the 0.05 s step has passed: on the collection clock two a collection.
constexpr double FrameMsLow = 45, FrameMsHigh = 60;

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : DefaultSeconds;
    QTemporaryDir home;
    emulator::Receiver* const prepared = bench::PrepareScanHome(home);
    if (!prepared)
        return 1;
    emulator::Receiver& rx = *prepared;

    // Runs beside another panel (a developer's, another run of this bench) without taking its place.
    InstanceCaption = QStringLiteral("Tarnvale scan bench %1").arg(QCoreApplication::applicationPid());
    frmMain window;
    AttachMainWindow(window);
    InstallScanOps();
    if (!FormLoad(window) || !window.isVisible()) {
        std::fprintf(stderr, "the panel did not start\n");
        return 1;
    }
    rx.SetWireTiming(emulator::WireTiming::Baud9600);
    bench::EnsureScanRunning(rx);

    // Counts the moving images the panel is given, passing each on.
    long frames = 0;
    auto show = Hooks().ShowScanningImage;
    Hooks().ShowScanningImage = [&](int pattern, int image, bool moving) {
        frames += moving ? 1 : 0;
        show(pattern, image, moving);
    };
    // How often the status poll's timer fires.
    long ticks = 0;
    QObject::connect(PanelTimers().CtmrChkScannerStatus, &QTimer::timeout, [&ticks] { ++ticks; });
    // A second to settle first: the window manager's first exposures and the scan's first exchanges.
    QElapsedTimer wall;
    double cpu0 = 0;
    long wakes0 = 0, mainWakes0 = 0, frames0 = 0, ticks0 = 0;
    std::size_t asks0 = 0;
    QTimer::singleShot(1000, &app, [&] {
        cpu0 = bench::CpuSeconds();
        wakes0 = bench::AllThreadsVoluntarySwitches();
        mainWakes0 = bench::VoluntarySwitches();
        frames0 = frames;
        ticks0 = ticks;
        asks0 = rx.StatusAsks().size();
        wall.start();
        QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    });
    app.exec();
    const double cpu = bench::CpuSeconds() - cpu0;
    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    const double wakes = static_cast<double>(bench::AllThreadsVoluntarySwitches() - wakes0) / wallSeconds;
    const double mainWakes = static_cast<double>(bench::VoluntarySwitches() - mainWakes0) / wallSeconds;
    const double frameMs = 1000 * wallSeconds / static_cast<double>(std::max(frames - frames0, 1L));
    Hooks().ShowScanningImage = show;

    std::printf("running memory scan on %s, %.1f s: CPU %.3f s = %.2f %% of one core (goal at most %.1f %%), "
                "%.1f wake-ups a second of all threads (goal at most %.0f), %.1f of the main thread; mode at the end %d\n",
                qPrintable(QGuiApplication::platformName()), wallSeconds, cpu, 100 * cpu / wallSeconds, 100 * CpuGoal,
                wakes, WakeGoal, mainWakes, static_cast<int>(CurPanelMode));
    const bool spaced = bench::ReportCollectionSpacing(rx, asks0);
    const bool framed = frameMs >= FrameMsLow && frameMs <= FrameMsHigh;
    std::printf("scanning picture: %ld moving images, one every %.1f ms on average (goal %.0f to %.0f ms); "
                "the status poll's timer fired %.1f times a second\n",
                frames - frames0, frameMs, FrameMsLow, FrameMsHigh,
                static_cast<double>(ticks - ticks0) / wallSeconds);
    const bool met = cpu / wallSeconds <= CpuGoal && wakes <= WakeGoal && spaced && framed;
    return met ? 0 : 2;
}
