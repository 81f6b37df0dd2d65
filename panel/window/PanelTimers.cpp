// The main window's four timers.
#include "panel/window/PanelTimers.h"

#include "link/MainTimers.h"

#include <QTimer>

#include <limits>

PanelTimerSet& PanelTimers() {
    static PanelTimerSet timers;
    return timers;
}

namespace {

QTimer* MakeTimer(QObject* parent, int intervalMs, const char* name) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

void CreatePanelTimers(QObject* mainWindow) {
    PanelTimerSet& t = PanelTimers();
    t.CtmrChkScannerStatus = MakeTimer(mainWindow, 1, "CtmrChkScannerStatus");
    // Its ticks keep the collections 0.1 s apart; a coarse timer may fire 5 % late.
    t.CtmrChkScannerStatus->setTimerType(Qt::PreciseTimer);
    t.CtmrChkCommPort = MakeTimer(mainWindow, 1000, "CtmrChkCommPort");
    t.CtmrButtonDown = MakeTimer(mainWindow, 10, "CtmrButtonDown");
    // The activation check runs on the window's activation changes; its timer is only its switch
    // and waits as long as a timer can (a look now and then does no harm).
    t.CtmrChkActive = MakeTimer(mainWindow, std::numeric_limits<int>::max(), "CtmrChkActive");
    // Timers that die with their window must not stay reachable.
    QObject::connect(t.CtmrChkScannerStatus, &QObject::destroyed, [] {
        PanelTimers() = {};
        RegisterMainTimers(nullptr, nullptr, nullptr, nullptr);
    });
    RegisterMainTimers(t.CtmrChkScannerStatus, t.CtmrChkCommPort, t.CtmrButtonDown, t.CtmrChkActive);
}

void SetTimerEnabled(QTimer* timer, bool enabled) {
    if (!timer)
        return;
    if (enabled && timer == PanelTimers().CtmrChkScannerStatus)
        timer->setInterval(1);
    if (enabled)
        timer->start();
    else
        timer->stop();
}
