// The main window's four timers, reachable by the panel's operations that switch them.
#pragma once

class QObject;
class QTimer;

struct PanelTimerSet {
    QTimer* CtmrChkScannerStatus = nullptr; // status poll: 1 ms when switched on, then as each tick sets
    QTimer* CtmrChkCommPort = nullptr;      // port search, 1000 ms
    QTimer* CtmrButtonDown = nullptr;       // button auto-repeat, 10 ms
    QTimer* CtmrChkActive = nullptr;        // activation check's switch; the check runs on activation changes
};

// The set of the running main window; all null before CreatePanelTimers.
PanelTimerSet& PanelTimers();

// Makes the four timers as children of the main window, all stopped, with their intervals, and
// hands them to the shared timer pause. Their handlers are connected by their owners.
void CreatePanelTimers(QObject* mainWindow);

// Switches one timer; a timer not made yet is left alone. The status poll switched on looks at once.
void SetTimerEnabled(QTimer* timer, bool enabled);
