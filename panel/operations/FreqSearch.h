// Starting the outside frequency-database program from the Options menu: from its remembered path,
// else from a file the user picks in a dialog that opens on the first CD-ROM drive.
#pragma once

#include <QString>

#include <functional>

class frmMain;

// The program's file name, compared without regard to letter case.
inline const QString FreqSearchProgramName = QStringLiteral("lumdexer.exe");

// Starts path as a program without arguments and without a shell, in its own folder; the current
// folder is the same afterwards. False on any failure, with no message.
bool RunFreqSearchProgram(const QString& path);
// The file dialog "Select Frequency Database"; false when cancelled or failed, else path is the file.
bool SelectFreqSearchProgram(frmMain& f, QString& path);

// The command's loop: the stored path (blanks trimmed) is run when it names the program; failing
// that, the user picks one and it is tried the same way. Gives the path to remember, or an empty
// text when nothing was started.
QString FreqSearchLoop(const QString& storedPath, const std::function<bool(const QString&)>& run,
                       const std::function<bool(QString&)>& select);

// The menu item: the loop with the real program start and dialog; a started path is remembered.
void DoFreqSearch(frmMain& f);
