// Trace output to the loaded trace window's sink.
#include "link/Debug.h"

bool TraceOn = false;

namespace {

TraceSink* Sink = nullptr;

} // namespace

void SetTraceSink(TraceSink* sink) { Sink = sink; }

void DebugPrint(const QString& text, int box) {
    if (!TraceOn)
        return;
    if (Sink)
        Sink->PrintLine(box, text);
}

bool TraceErrorOnNextSession() { return Sink && Sink->ErrorOnNextSession(); }

bool TraceStopTransaction() { return Sink && Sink->StopTransaction(); }
