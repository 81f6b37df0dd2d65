// Reads the head of list files and maps file failures to the error texts the list files show.
#include "editors/ListFileErrors.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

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

std::optional<ListFileHead> ReadListFileHead(const QString& path, int lines, ListFileError& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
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
