// The program's start.
#include "panel/AppMain.h"

#include "link/AppPath.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "panel/ColorPatterns.h"
#include "panel/EnableTable.h"
#include "panel/LastStatFile.h"
#include "panel/ModeRefresh.h"
#include "panel/frmMain.h"

#include <QApplication>

int RunTarnvale(int argc, char** argv) {
    QApplication app(argc, argv);
    InitAppPath();
    InitNameTables();
    InitBandData();
    InitEnableTable();
    InitColorPatterns();
    InitLastStat(LastStat);
    frmMain window;
    EnterPanelMode(window, ModeNoScanner);
    return app.exec();
}
