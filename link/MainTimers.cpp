// Pausing and resuming the main window's registered timers.
#include "link/MainTimers.h"

#include <QPointer>
#include <QTimer>

std::array<std::int16_t, 4> SavedTimerEnabled{};

namespace {

std::array<QPointer<QTimer>, 4> MainTimers;

} // namespace

void RegisterMainTimers(QTimer* chkScannerStatus, QTimer* chkCommPort, QTimer* buttonDown,
                        QTimer* chkActive) {
    MainTimers = {chkScannerStatus, chkCommPort, buttonDown, chkActive};
}

void SuspendMainTimers() {
    for (std::size_t i = 0; i < MainTimers.size(); ++i) {
        SavedTimerEnabled[i] = (MainTimers[i] && MainTimers[i]->isActive()) ? -1 : 0;
        if (MainTimers[i])
            MainTimers[i]->stop();
    }
}

void ResumeMainTimers() {
    for (std::size_t i = 0; i < MainTimers.size(); ++i) {
        if (!MainTimers[i])
            continue;
        if (SavedTimerEnabled[i] != 0)
            MainTimers[i]->start();
        else
            MainTimers[i]->stop();
    }
}
