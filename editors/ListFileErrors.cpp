// Reads the head of list files and maps file failures to the error texts the list files show.
#include "editors/ListFileErrors.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

using platform::files::FileRefusal;
using platform::files::RegularFile;

// The number follows the text without a blank, as in "text(5)".
QString ListFileErrorText(const ListFileError& error) {
    return error.Description + QStringLiteral("(") + QString::number(error.Number) + QStringLiteral(")");
}

ListFileError ReadOpenError(FileRefusal refusal) {
    switch (refusal) {
    case FileRefusal::Missing:
    // A link whose target is gone is reported like a file that is not there.
    case FileRefusal::DanglingLink:
        return FileNotFoundError;
    case FileRefusal::MissingFolder:
        return PathNotFoundError;
    case FileRefusal::Folder:
    case FileRefusal::NamedPipe:
    case FileRefusal::Device:
    case FileRefusal::Socket:
        return PathFileAccessError;
    case FileRefusal::LinkLoop:
    case FileRefusal::ReadFailed:
        return DeviceIoError;
    default:
        // Every refusal not listed above ends here, also one added to FileRefusal later.
        return PermissionDeniedError;
    }
}

// Finds the reason after an open has failed, from what stands at the path now. The folder test
// comes first, because a folder's parent usually exists and the path would otherwise end as
// permission denied.
ListFileError WriteOpenError(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return PathFileAccessError;
    if (!QFileInfo(info.absolutePath()).isDir())
        return PathNotFoundError;
    return PermissionDeniedError;
}

ListFileError WriteError(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::ResourceError:
        return DiskFullError;
    case QFileDevice::PermissionsError:
        return PermissionDeniedError;
    default:
        return DeviceIoError;
    }
}

ListFileError SaveError(const QString& path, const SafeWriteResult& result) {
    // The path is examined only if the open failed; for a later step the error kept in result
    // decides.
    return result.Failed == SafeWriteResult::Step::Open ? WriteOpenError(path) : WriteError(result.Error);
}

// Returns the raw bytes of the first lines, line ends included. A shorter or empty file gives what
// it has; nullopt comes only with error set.
std::optional<ListFileHead> ReadListFileHead(const QString& path, int lines, BlankLines blankLines,
                                             ListFileError& error) {
    // Only a file is read: a pipe whose writer stays silent would hold the read for ever.
    RegularFile file(path);
    if (!file.IsOpen()) {
        error = ReadOpenError(file.Refusal());
        return std::nullopt;
    }
    ListFileHead head;
    QByteArray& bytes = head.Bytes;
    // Each line may take its maximum plus CR LF. Skipped blank lines use up the same allowance,
    // which bounds the read.
    const qsizetype most = static_cast<qsizetype>(lines) * (ListLineMaxLength + 2);
    int complete = 0;
    bool blank = true; // the line so far holds nothing but blanks
    qsizetype lineStart = 0;
    // The scan position and line start outlive a chunk, so each byte is examined once and a line
    // may span chunks.
    qsizetype scanned = 0;
    char chunk[4096];
    for (;;) {
        const ssize_t got = file.Read(chunk, sizeof chunk);
        if (got < 0) {
            error = DeviceIoError;
            return std::nullopt;
        }
        if (got == 0)
            return head;
        bytes.append(chunk, static_cast<qsizetype>(got));
        for (; scanned < bytes.size(); ++scanned) {
            if (scanned == most) {
                bytes.truncate(scanned); // blank lines without end
                return head;
            }
            const char c = bytes.at(scanned);
            // Without this case the LF would end a second, empty line, which BlankLines::Count
            // would count.
            if (c == '\n' && scanned > 0 && bytes.at(scanned - 1) == '\r') {
                lineStart = scanned + 1; // the LF of a CR LF: the line ended at the CR
            } else if (c == '\r' || c == '\n') {
                lineStart = scanned + 1;
                // For "A\r\n\r\nB\r\n" and two lines, Count stops after 5 bytes; otherwise the
                // blank line is kept but not counted, and the head runs to byte 8.
                const bool counted = !blank || blankLines == BlankLines::Count;
                blank = true;
                if (counted && ++complete == lines) {
                    if (c == '\r' && scanned + 1 < bytes.size() && bytes.at(scanned + 1) == '\n')
                        ++lineStart;
                    bytes.truncate(lineStart);
                    return head;
                }
            } else if (scanned - lineStart >= ListLineMaxLength) {
                // A line of exactly ListLineMaxLength bytes passes; the next byte that is no line
                // end is cut off here. Blanks count towards the length.
                bytes.truncate(scanned);
                head.OverLongLine = true;
                return head;
            } else if (c != ' ' && c != '\t') {
                blank = false;
            }
        }
    }
}
