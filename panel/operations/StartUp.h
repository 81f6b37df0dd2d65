// The life of the main window: the program's start, the search for the receiver with the start-up
// dialogue, the four timers' handlers and the exit.
#pragma once

#include "link/Types.h"
#include "link/windows/MsgDialog.h"

#include <QString>

class frmMain;

// The main window's caption, by which a second start finds the first.
inline const QString MainCaption = ProgramTitle + QStringLiteral(" MAIN MENU");
// The caption the single-instance rule looks for; tests that run side by side give their own.
extern QString InstanceCaption;

// Takes the window on: its menus, top row, list and keys, its hot-area events, its close as the
// exit; makes the four timers with their handlers (the activation check running), connects
// File > Exit, the end of the session and the ending signals (SIGTERM, SIGHUP, SIGINT) to the exit,
// and fills in the CommError hooks. The session's end and the signals run the exit at once and
// leave every event loop, so no open box or window holds the end.
void AttachMainWindow(frmMain& f);

// The program's start (the main window's Load): false when the program must end at once (a second
// instance, a record that could not be created or failed validation, something other than a file
// in the record's place, or an ending signal during the start, after which the exit has run). A
// record file that cannot be read is kept: the start goes on with the defaults. Once the event loop runs, says what cannot work
// (ShowStartUpNotices).
bool FormLoad(frmMain& f);

// Tables, AppPath, mode 1 and the last-status record; false when the program must end. Only a
// record that was read and failed validation is deleted.
bool InitData();
// First set-up of the main window from the record.
void InitControls(frmMain& f);
// Opens COMn and runs the start-up dialogue.
bool Connect(I2 port);


// Timer handlers.
void CheckCommPortTick();      // CtmrChkCommPort: the port search
void CheckScannerStatusTick(); // CtmrChkScannerStatus: one status poll

// The port search's counter (1 to 4 once it has run; 0 before).
I2 PortSearchCounter();

// The exit (the main window's Unload): "AP0" and the stop position, the port closed, the window
// position and the record stored. Never cancelled; runs once.
void FormUnload();
