// Reads the head of list files and maps file failures to the error texts the list files show.
#include "editors/ListFileErrors.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

QString ListFileErrorText(const ListFileError& error) {
    return error.Description + QStringLiteral("(") + QString::number(error.Number) + QStringLiteral(")");
}

ListFileError ReadOpenError(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return PathFileAccessError;
    if (!info.exists())
        return QFileInfo(info.absolutePath()).isDir() ? FileNotFoundError : PathNotFoundError;
    return PermissionDeniedError;
}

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
    return result.Failed == SafeWriteResult::Step::Open ? WriteOpenError(path) : WriteError(result.Error);
}

namespace {

// Opens path for reading without waiting for a writer: a named pipe that nobody writes to would
// otherwise hold the open for ever. Once it is open, reads wait as usual (such a pipe reads as
// an empty file).
bool OpenForReading(QFile& file, const QString& path) {
    if (QFileInfo(path).isDir())
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0 ||
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

std::optional<ListFileHead> ReadListFileHead(const QString& path, int lines, ListFileError& error) {
    QFile file;
    if (!OpenForReading(file, path)) {
        error = ReadOpenError(path);
        return std::nullopt;
    }
    ListFileHead head;
    QByteArray& bytes = head.Bytes;
    int complete = 0;
    qsizetype lineStart = 0;
    qsizetype scanned = 0;
    char chunk[4096];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) {
            error = DeviceIoError;
            return std::nullopt;
        }
        if (got == 0)
            return head;
        bytes.append(chunk, static_cast<qsizetype>(got));
        for (; scanned < bytes.size(); ++scanned) {
            const char c = bytes.at(scanned);
            if (c == '\n' && scanned > 0 && bytes.at(scanned - 1) == '\r') {
                lineStart = scanned + 1; // the LF of a CR LF: the line ended at the CR
            } else if (c == '\r' || c == '\n') {
                lineStart = scanned + 1;
                if (++complete == lines) {
                    if (c == '\r' && scanned + 1 < bytes.size() && bytes.at(scanned + 1) == '\n')
                        ++lineStart;
                    bytes.truncate(lineStart);
                    return head;
                }
            } else if (scanned - lineStart >= ListLineMaxLength) {
                bytes.truncate(scanned);
                head.OverLongLine = true;
                return head;
            }
        }
    }
}
