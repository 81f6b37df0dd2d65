// The program's start.
#include "panel/operations/AppMain.h"

#include "emulator/Install.h"
#include "link/windows/frmDebug.h"
#include "panel/operations/ScanOpsInstall.h"
#include "panel/operations/StartUp.h"
#include "panel/window/frmMain.h"
#include "resources/ProgramIcon.h"

#include <QApplication>

// Prepares the window, scan operations and optional trace window before FormLoad decides whether
// the event loop runs; app is declared first so that it outlives the window on both ways out.
int RunTarnvale(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(programart::ProgramWindowIcon());
    emulator::Install();
    frmMain window;
    AttachMainWindow(window);
    InstallScanOps();
    ShowTraceWindowIfAsked(argc, argv);
    if (!FormLoad(window))
        return 0;
    return app.exec();
}
