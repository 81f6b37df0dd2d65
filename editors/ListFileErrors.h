// Run-time errors of the list files, as the user sees them: the description followed at once by
// its number in parentheses, in the numbering the receiver's software used.
#pragma once

#include "link/Files.h"
#include "platform/files/RegularFile.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

struct ListFileError {
    QString Description;
    int Number = 0;
};

inline const ListFileError FileNotFoundError{QStringLiteral("File not found"), 53};
inline const ListFileError DeviceIoError{QStringLiteral("Device I/O error"), 57};
inline const ListFileError DiskFullError{QStringLiteral("Disk full"), 61};
inline const ListFileError PastEndOfFileError{QStringLiteral("Input past end of file"), 62};
inline const ListFileError PermissionDeniedError{QStringLiteral("Permission denied"), 70};
inline const ListFileError PathFileAccessError{QStringLiteral("Path/File access error"), 75};
inline const ListFileError PathNotFoundError{QStringLiteral("Path not found"), 76};

// "Description(number)".
QString ListFileErrorText(const ListFileError& error);

// Why the file at path could not be opened for reading (anything but a file is refused); when
// something else stands there, the description goes on with the path and what it is: "Path/File
// access error: /home/a/x.txt is a folder, not a file".
ListFileError ReadOpenError(platform::files::FileRefusal refusal, const QString& path);
// Why a file could not be opened for writing; a folder in its place is named as above.
ListFileError WriteOpenError(const QString& path);
// Why writing or committing an open file failed.
ListFileError WriteError(QFileDevice::FileError error);
// Why a whole-file save failed.
ListFileError SaveError(const QString& path, const SafeWriteResult& result);

// The longest line a list file's readers take, line end not counted.
constexpr qsizetype ListLineMaxLength = 4096;

// The head of a list file: its first lines, and nothing after them.
struct ListFileHead {
    QByteArray Bytes;
    // A line longer than ListLineMaxLength came first; Bytes end with its first
    // ListLineMaxLength bytes, so a reader that still needs more than that runs out there.
    bool OverLongLine = false;
};
// Whether a line of nothing but blanks is one of the lines a reader takes, or passed over.
enum class BlankLines { Count, Skip };
// The first `lines` lines of the file at path, each ended by CR LF, a lone CR or a lone LF, as the
// list file readers split them. The readers need no more, so a huge file costs no more than a
// good one; skipped blank lines too end where the counted lines at their longest would. Anything
// but a file (a folder, a device, a pipe) is refused unread. nullopt with error set when it
// cannot be opened or read.
std::optional<ListFileHead> ReadListFileHead(const QString& path, int lines, BlankLines blankLines,
                                             ListFileError& error);
