// Benchmark of the shown panel in a running scan on the emulated receiver at 9600 baud 8E2, on
// whichever display the program gets (bench/scan-on-display.sh runs it offscreen and on an X server
// with a window manager, unscaled and scaled by 2): over 60 s the CPU of all the process's threads,
// the wake-ups of all threads and of the main thread, how far apart the status collections are, and
// how often the scanning picture moves and its largest gap.
// Usage: bench_scan_display [seconds] [memory | memory1 | program]: the memory scan over a full
// page (the default) or over one channel, or the default programmable scan.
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
#include <cstring>

namespace {

constexpr int DefaultSeconds = 60;
constexpr double CpuGoal = 0.005;
constexpr double WakeGoal = 30;
// Frames come once the 0.05 s step has passed: on the collection clock two a collection.
constexpr double FrameMsLow = 45, FrameMsHigh = 60;
// A gap of the strip longer than this is a stop a user sees; at most this share of them.
constexpr double StopMs = 75;
constexpr double StopShareGoal = 0.02;

struct NamedScan {
    const char* name;
    const char* what;
    bench::ScanChoice scan;
};

const NamedScan Scans[] = {
    {"memory", "memory scan over 30 channels", {ModeMemScanRun, ChannelsPerPage}},
    {"memory1", "memory scan over one channel", {ModeMemScanRun, 1}},
    {"program", "programmable scan", {ModePrgScanRun, ChannelsPerPage}},
};

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : DefaultSeconds;
    const NamedScan* chosen = &Scans[0];
    if (argc > 2) {
        chosen = std::find_if(std::begin(Scans), std::end(Scans),
                              [&](const NamedScan& n) { return std::strcmp(n.name, argv[2]) == 0; });
        if (chosen == std::end(Scans)) {
            std::fprintf(stderr, "no scan %s: memory, memory1 or program\n", argv[2]);
            return 1;
        }
    }
    QTemporaryDir home;
    emulator::Receiver* const prepared = bench::PrepareScanHome(home, chosen->scan);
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
    if (!bench::EnsureScanRunning(rx, chosen->scan)) {
        std::fprintf(stderr, "the %s does not run\n", chosen->what);
        return 1;
    }

    // Counts the moving images the panel is given and the gaps between them, passing each on.
    long frames = 0, stops = 0;
    double longestGapMs = 0;
    bool counting = false;
    QElapsedTimer sinceImage;
    auto show = Hooks().ShowScanningImage;
    Hooks().ShowScanningImage = [&](int pattern, int image, bool moving) {
        if (moving) {
            ++frames;
            if (counting && sinceImage.isValid()) {
                const double gapMs = static_cast<double>(sinceImage.nsecsElapsed()) / 1e6;
                longestGapMs = std::max(longestGapMs, gapMs);
                stops += gapMs > StopMs ? 1 : 0;
            }
            sinceImage.start();
        }
        show(pattern, image, moving);
    };
    // Where the strip stands on the screen, in the screen's pixels, for a reader of the screen
    // (bench/strip-on-screen.sh).
    const qreal ratio = window.devicePixelRatioF();
    const QPoint strip = window.CpicScanning->mapToGlobal(QPoint()) * ratio;
    const QSize stripSize = window.CpicScanning->size() * ratio;
    std::printf("scanning strip on the screen at %d,%d size %dx%d\n", strip.x(), strip.y(), stripSize.width(),
                stripSize.height());
    std::fflush(stdout);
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
        counting = true;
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

    std::printf("running %s on %s%s, %.1f s: CPU %.3f s = %.2f %% of one core (goal at most %.1f %%), "
                "%.1f wake-ups a second of all threads (goal at most %.0f), %.1f of the main thread; mode at the end %d\n",
                chosen->what, qPrintable(QGuiApplication::platformName()),
                ratio != 1 ? qPrintable(QStringLiteral(" scaled by %1").arg(ratio)) : "", wallSeconds, cpu,
                100 * cpu / wallSeconds, 100 * CpuGoal, wakes, WakeGoal, mainWakes, static_cast<int>(CurPanelMode));
    const bool spaced = bench::ReportCollectionSpacing(rx, asks0);
    const long moved = std::max(frames - frames0, 1L);
    const bool framed = frameMs >= FrameMsLow && frameMs <= FrameMsHigh;
    const double stopShare = static_cast<double>(stops) / static_cast<double>(moved);
    std::printf("scanning picture: %ld moving images, one every %.1f ms on average (goal %.0f to %.0f ms), "
                "the largest gap %.1f ms, %.1f %% of the gaps over %.0f ms (goal at most %.0f %%); "
                "the status poll's timer fired %.1f times a second\n",
                frames - frames0, frameMs, FrameMsLow, FrameMsHigh, longestGapMs, 100 * stopShare, StopMs,
                100 * StopShareGoal, static_cast<double>(ticks - ticks0) / wallSeconds);
    const bool met = cpu / wallSeconds <= CpuGoal && wakes <= WakeGoal && spaced && framed &&
                     stopShare <= StopShareGoal;
    return met ? 0 : 2;
}
