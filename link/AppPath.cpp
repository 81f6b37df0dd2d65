// Finding the program folder.
#include "link/AppPath.h"

#include "link/Globals.h"

#include <QCoreApplication>

// Picks the folder, treating an empty TARNVALE_HOME as unset, and adds the closing slash only when
// missing, so file names can be appended directly.
QString ProgramFolder() {
    QString folder = qEnvironmentVariable("TARNVALE_HOME");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void InitAppPath() { AppPath = ProgramFolder(); }
