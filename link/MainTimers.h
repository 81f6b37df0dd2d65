// The main window's four timers, paused together while a job holds the program's one thread.
// The link layer cannot see the panel's windows, so the panel hands its timers over once with
// RegisterMainTimers (the order of SavedTimerEnabled).
#pragma once

#include <array>
#include <cstdint>

class QTimer;

// The main window's timers CtmrChkScannerStatus, CtmrChkCommPort, CtmrButtonDown and CtmrChkActive.
void RegisterMainTimers(QTimer* chkScannerStatus, QTimer* chkCommPort, QTimer* buttonDown,
                        QTimer* chkActive);
// Enabled states saved by the last SuspendMainTimers; one set only, so the calls must not nest.
extern std::array<std::int16_t, 4> SavedTimerEnabled;
void SuspendMainTimers();
void ResumeMainTimers();
