// File, path and drive helpers, and whole-file replacement through a temporary file beside the
// target.
#include "link/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool FileExists(const QString& path) {
    if (path.isEmpty() || path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')))
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

void KillFile(const QString& path) {
    if (path.isEmpty())
        return;
    const QString name = GetPathFileName(path);
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
        if (!QFileInfo(path).isDir())
            QFile::remove(path);
        return;
    }
    const QString dirText = GetPathDir(path);
    QDir dir(dirText == path ? QStringLiteral(".") : dirText);
    for (const QString& match : dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(match));
}

bool MakeUniqueFileName(QString& path, const QString& folder, const QString& base,
                        const QString& extension) {
    constexpr int MaxNumber = 32760;
    for (int n = 1; n <= MaxNumber; ++n) {
        path = folder + base + QString::number(n) + extension;
        if (!FileExists(path))
            return true;
    }
    return false;
}

QString GetPathDir(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.left(slash + 1);
}

QString GetPathFileName(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString MountPointOf(const QString& path) {
    const QStorageInfo storage(path);
    return storage.isValid() ? storage.rootPath() : QString();
}

// Each drive kept its own current folder: staying on the same drive keeps the folder.
void SetCurDrive(const QString& path) {
    const QString drive = MountPointOf(path);
    if (!drive.isEmpty() && drive != MountPointOf(QDir::currentPath()))
        QDir::setCurrent(drive);
}

void SetCurDirectory(const QString& path) {
    SetCurDrive(path);
    QDir::setCurrent(path);
}

bool IsDriveReady(const QString& drive) {
    const QString noted = QDir::currentPath();
    const bool ready = !drive.isEmpty() && QDir::setCurrent(drive);
    // Back to the noted folder itself, as a return to its drive found it.
    QDir::setCurrent(noted);
    return ready;
}

namespace {

// /proc/self/mounts escapes blanks and a few other characters as octal "\ooo".
QString UnescapeMountField(const QString& field) {
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

QString FindCdromInMounts(const QString& mountsText) {
    for (const QString& line : mountsText.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        const QString& device = fields[0];
        const QString& type = fields[2];
        if (type == QLatin1String("iso9660") || type == QLatin1String("udf") ||
            device.startsWith(QLatin1String("/dev/sr"))) {
            QString mountPoint = UnescapeMountField(fields[1]);
            if (!mountPoint.endsWith(QLatin1Char('/')))
                mountPoint += QLatin1Char('/');
            return mountPoint;
        }
    }
    return QString();
}

QString FindCdromDrive() {
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return QString();
    return FindCdromInMounts(QString::fromLocal8Bit(mounts.readAll()));
}

SafeWriteResult WriteFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered QSaveFile
    // can commit a cut-off file without reporting an error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {SafeWriteResult::Step::Open, file.error()};
    if (file.write(bytes) != bytes.size()) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return {SafeWriteResult::Step::Write, error};
    }
    if (!file.commit())
        return {SafeWriteResult::Step::Write, file.error()};
    return {};
}

namespace {

QFileDevice::FileError WriteErrorOf(int error) {
    return error == ENOSPC || error == EDQUOT ? QFileDevice::ResourceError : QFileDevice::WriteError;
}

// Over the old bytes first and only then cut: on a full disk, writing over blocks the file holds
// needs no new ones, where a file cut first may not get its blocks back.
SafeWriteResult WriteInPlace(const QString& path, const QByteArray& bytes) {
    // No O_CREAT: only a file that is there is written. O_NONBLOCK: a pipe put there meanwhile
    // fails the open rather than holding it.
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return {SafeWriteResult::Step::Open,
                errno == EACCES || errno == EPERM || errno == EROFS ? QFileDevice::PermissionsError
                                                                    : QFileDevice::OpenError};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {SafeWriteResult::Step::Open, QFileDevice::OpenError};
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return {SafeWriteResult::Step::Write, WriteErrorOf(error)};
        }
        done += n;
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return {SafeWriteResult::Step::Write, WriteErrorOf(error)};
    }
    if (::close(fd) != 0)
        return {SafeWriteResult::Step::Write, WriteErrorOf(errno)};
    return {};
}

} // namespace

SafeWriteResult WriteFileSafelyOrInPlace(const QString& path, const QByteArray& bytes) {
    const SafeWriteResult safely = WriteFileSafely(path, bytes);
    if (safely.Failed != SafeWriteResult::Step::Open)
        return safely;
    // Only a file that is there already, itself (or through a link) a regular file.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return safely;
    return WriteInPlace(path, bytes);
}
