// Trace output to the trace window, and the developer's switch that opens it.
#include "link/Debug.h"

#include "link/frmDebug.h"

#include <QCheckBox>
#include <cstring>

bool TraceOn = false;

void DebugPrint(const QString& text, int box) {
    if (!TraceOn)
        return;
    if (frmDebug* window = frmDebug::Loaded())
        window->PrintLine(box, text);
}

bool TraceErrorOnNextSession() {
    const frmDebug* window = frmDebug::Loaded();
    return window && window->CchkErrorSession->isChecked();
}

bool TraceStopTransaction() {
    const frmDebug* window = frmDebug::Loaded();
    return window && window->CchkStop->isChecked();
}

bool ShowTraceWindowIfAsked(int argc, char** argv) {
    bool asked = qEnvironmentVariable("TARNVALE_TRACE") == QLatin1String("1");
    for (int i = 1; i < argc && !asked; ++i)
        asked = std::strcmp(argv[i], "--trace") == 0;
    if (!asked || frmDebug::Loaded())
        return false;
    auto* window = new frmDebug;
    window->show();
    return true;
}
