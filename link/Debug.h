// Trace output of the link and the panel. Lines go to the trace window while it is loaded and its
// "Debug Mode" box is ticked; otherwise DebugPrint does nothing. The window lives above the link
// (link/windows/frmDebug.h) and sets itself as the sink while it is loaded.
#pragma once

#include <QString>

// True while the trace window is loaded with "Debug Mode" ticked.
extern bool TraceOn;

// Box 0 Procedure, 1 Comm Status, 2 Comm Error, 3 Receive Data, 4 Send Data, 5 Raw Receive Data.
// The newest line stands first. A box outside 0 to 5 writes nothing.
void DebugPrint(const QString& text, int box = 0);

// The trace window's two switches that the link and the status poll read; false while it is not loaded.
bool TraceErrorOnNextSession(); // "Error on next Session": DoSession fails an exchange that passed its checks
bool TraceStopTransaction();    // "Stop Transaction": the status poll holds while ticked

// What the loaded trace window gives the link.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void PrintLine(int box, const QString& text) = 0;
    virtual bool ErrorOnNextSession() const = 0;
    virtual bool StopTransaction() const = 0;
};
// The trace window while it is loaded; null when none is.
void SetTraceSink(TraceSink* sink);
