// Trace output of the link and the panel. Lines go to the trace window frmDebug while it is loaded
// and its "Debug Mode" box is ticked; otherwise DebugPrint does nothing and touches no window.
#pragma once

#include <QString>

// True while frmDebug is loaded with "Debug Mode" ticked.
extern bool TraceOn;

// Box 0 Procedure, 1 Comm Status, 2 Comm Error, 3 Receive Data, 4 Send Data, 5 Raw Receive Data.
// The newest line stands first. A box outside 0 to 5 writes nothing.
void DebugPrint(const QString& text, int box = 0);

// The trace window's two switches that the link and the status poll read; false while it is not loaded.
bool TraceErrorOnNextSession(); // "Error on next Session": DoSession fails an exchange that passed its checks
bool TraceStopTransaction();    // "Stop Transaction": the status poll holds while ticked

// The developer's way in: opens frmDebug when TARNVALE_TRACE=1 is set or --trace is on the command line.
// Returns whether it opened the window.
bool ShowTraceWindowIfAsked(int argc, char** argv);
