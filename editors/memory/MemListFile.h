// The memory scan list file: its text form (a header line and per page a title line, 30 channel
// lines and an empty line), the total reader with its checks, the comparison and the default bank.
#pragma once

#include "editors/ListFileErrors.h"
#include "editors/transfers/TransferCommands.h"

#include <QByteArray>
#include <QString>

inline const QString MemFileHeader = QStringLiteral("Tarn Vale Ver1.0 Memory Scan");
constexpr int MemFileLineCount = 321;

// Frequency in MHz as a plain decimal: no exponent, no trailing zeros, at most 15 significant digits.
QString MemFileMHzText(double hz);

// The whole file, CR LF after every line, Windows-1252. An empty channel is written in its empty
// form whatever its other fields hold.
QByteArray FormatMemFile(const MemoryBank& pages);

enum class MemFileRead {
    Ok,
    NotValid,  // not the header, or a value that fails its check
    ReadError, // a field of the wrong type or the end of the file too early; error says which
};
struct MemFileResult {
    MemFileRead Status = MemFileRead::ReadError;
    ListFileError Error; // for ReadError
};
// Reads the header and ten pages into out, which is written only when the result is Ok. What
// follows the tenth page is not looked at. Titles are cut to 20 characters.
MemFileResult ParseMemFile(const QByteArray& bytes, MemoryBank& out);
// The same from the file's first 321 lines; a file that cannot be opened is a ReadError, and a
// line too long to be read (ListLineMaxLength) makes the file NotValid.
MemFileResult ReadMemFile(const QString& path, MemoryBank& out);
// Writes the file; the error when it failed.
bool WriteMemFile(const QString& path, const MemoryBank& pages, ListFileError& error);

// Titles "Page1" to "Page10" and no channel frequency; the rest of the channels is not looked at.
bool IsDefaultBank(const MemoryBank& pages);
// Titles "Page1" to "Page10" and every channel empty.
MemoryBank DefaultBank();
// Page titles and the channels' frequency, mode, delay and title, as their 20-character forms.
bool SameBank(const MemoryBank& a, const MemoryBank& b);
