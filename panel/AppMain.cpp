// The program's start.
#include "panel/AppMain.h"

#include "link/Debug.h"

#include <QApplication>
#include <QMainWindow>

int RunTarnvale(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Korvel Scanning Receiver Controller MAIN MENU"));
    window.resize(599, 411);
    window.show();
    ShowTraceWindowIfAsked(argc, argv);
    return app.exec();
}
