// The program's start.
#include "panel/AppMain.h"

#include "emulator/Install.h"
#include "link/Debug.h"
#include "panel/ScanOpsInstall.h"
#include "panel/StartUp.h"
#include "panel/frmMain.h"
#include "resources/ProgramIcon.h"

#include <QApplication>

// Sets the program up in a fixed order, with the application object before any widget; a false
// result from FormLoad ends it with 0, without entering the event loop.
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
