// The program folder every file of the program is named from.
#pragma once

#include <QString>

// TARNVALE_HOME when set, else the executable's folder; always ending in "/".
QString ProgramFolder();

// Sets the global AppPath from ProgramFolder().
void InitAppPath();
