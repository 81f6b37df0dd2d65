// Reads list files whole and maps file failures to the error texts the list files show.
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

std::optional<QByteArray> ReadListFile(const QString& path, ListFileError& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = ReadOpenError(path);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = DeviceIoError;
        return std::nullopt;
    }
    return bytes;
}
