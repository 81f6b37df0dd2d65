// The memory scan preferences' file procedures on the working bank (WorkMemPages, WorkMemFileName):
// save, load, the changed test, a new unnamed bank, the two file dialogs and the save question.
#pragma once

#include <QString>

class QWidget;

// Writes the working bank to path; on success the working path becomes path. A failure is shown.
bool SaveMemFile(const QString& path);
// All or nothing: the working bank and path change only when the whole file is valid. A failure is shown.
bool LoadMemFile(const QString& path);
// True when the working bank differs from the file at path (no file: from the default bank).
// Nothing is shown; an unreadable or invalid file counts as changed.
bool IsMemFileChanged(const QString& path);
bool IsDefaultMemData();
// A fresh "untitled_m<n>.txt" name in the Memory folder and the default bank; no file is made.
// With every name taken, a message and nothing changes.
void NewMemFile();

// The folder of the program's memory scan list files.
QString MemoryFolder();

// The open and save dialogs, placed at owner's top left. False when cancelled.
bool SelectOpenFile(QWidget* owner, QString& path);
bool SelectSaveFile(QWidget* owner, QString& path);

// "Do you want to save the changes you made to <file>?" with Yes, No and Cancel. Yes saves (to the
// working file when it exists, else where the save dialog says; the outcome of the save is not
// looked at). False for Cancel or a cancelled save dialog: the command that asked ends.
// forImport: TransferQuestionUp is set while the question is up, and the save dialog and the save
// are each bracketed by SuspendMainTimers and ResumeMainTimers.
bool AskSaveMemChanges(QWidget* owner, bool forImport = false);
