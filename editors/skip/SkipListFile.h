// The skip list file: its text form (header line and 100 entry lines of frequency in MHz and mode
// name), the reader and writer of the working list, the comparer and the naming of new files.
#pragma once

#include "panel/operations/Skip.h"

#include <QByteArray>
#include <QString>

inline const QString SkipFileHeader = QStringLiteral("Tarn Vale Ver1.0 Skip Data");

// --- the text form, pure ---------------------------------------------------------------------

// Frequency in MHz as a plain decimal: no exponent, no trailing zeros, at most 15 significant digits.
QString SkipFileMHzText(double hz);

// The whole file, CR LF after every line, Windows-1252.
QByteArray FormatSkipFile(const SkipListData& list);

enum class SkipFileRead {
    Ok,
    NotValid, // wrong first line or an invalid entry
    PastEnd,  // the file ends before the 100th entry
};
// Reads the header and 100 entries; out is written only when the result is Ok. Lines after the
// 100th entry are not looked at.
SkipFileRead ParseSkipFile(const QByteArray& bytes, SkipListData& out);

// --- operations on WorkSkipList and WorkSkipFileName ------------------------------------------

// Writes the working list to path; on success the working path becomes path. A failure is shown.
bool SaveSkipFile(const QString& path);
// All or nothing: the working list and path change only when the whole file is valid. A failure is shown.
bool LoadSkipFile(const QString& path);
// True when the working list differs from the file at path; no message. A missing file counts as
// unchanged only for an all-empty working list; an unreadable or invalid one as changed.
bool IsSkipFileChanged(const QString& path);
bool IsSkipDataEmpty();
// A fresh "untitled_s<n>.txt" name in the Skip folder and an empty list; no file is made.
void NewSkipFile();

// The folder of the program's skip list files.
QString SkipFolder();
