// No Scanner Mode, Power Off Mode and the preference windows' notice.
#include "panel/operations/ConnectionModes.h"

#include "link/Debug.h"
#include "link/Globals.h"
#include "panel/operations/ModeRefresh.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

// Both modes clear the shared flags and set the panel mode before the window is refreshed. Without
// a main window the flags and the mode still change.
void DoNoScannerMode() {
    DebugPrint(QStringLiteral("No Scanner Mode"));
    PriorityDisplay = false;
    SkipTuneOn = false;
    KeyRepeatGuard = 0;
    SetPanelMode(ModeNoScanner);
    if (frmMain* f = MainForm()) {
        f->ButtonArmed = false;
        f->ButtonHeld = false;
        ModeRefresh(*f);
    }
    // Outside the window check, so the port timer is switched on even when there is no main
    // window.
    SetTimerEnabled(PanelTimers().CtmrChkCommPort, true);
}

// Unlike No Scanner Mode, this leaves skip tune, the shortcut guard, the button flags and the port
// timer as they are.
void DoPowerOffMode() {
    DebugPrint(QStringLiteral("Power Off Mode"));
    PriorityDisplay = false;
    SetPanelMode(ModePowerOff);
    if (frmMain* f = MainForm())
        ModeRefresh(*f);
}

void NotifyPrefForms() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString name = window->objectName();
        // The direct connection runs the method before the loop goes on to the next window.
        if (name == QLatin1String("frmMemPref") || name == QLatin1String("frmSkipPref"))
            QMetaObject::invokeMethod(window, "SetControlEnabled", Qt::DirectConnection);
    }
}
