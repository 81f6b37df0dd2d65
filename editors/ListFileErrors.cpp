// Reads the head of list files and maps file failures to the error texts the list files show.
#include "editors/ListFileErrors.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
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

// A file open for reading. The open does not wait for a writer: a named pipe that nobody writes
// to would otherwise hold it for ever. Once it is open, reads wait as usual, and each gives what
// has arrived (such a pipe reads as an empty file).
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) {
        if (QFileInfo(path).isDir())
            return;
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int flags = fd_ < 0 ? -1 : fcntl(fd_, F_GETFL);
        if (flags < 0 || fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0)
            Close();
    }
    ~ReadOnlyFile() { Close(); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // Bytes read, 0 at the end of the file, -1 on a failure.
    ssize_t Read(char* into, std::size_t size) {
        ssize_t got = -1;
        do
            got = ::read(fd_, into, size);
        while (got < 0 && errno == EINTR);
        return got;
    }

private:
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

} // namespace

std::optional<ListFileHead> ReadListFileHead(const QString& path, int lines, BlankLines blankLines,
                                             ListFileError& error) {
    ReadOnlyFile file(path);
    if (!file.IsOpen()) {
        error = ReadOpenError(path);
        return std::nullopt;
    }
    ListFileHead head;
    QByteArray& bytes = head.Bytes;
    const qsizetype most = static_cast<qsizetype>(lines) * (ListLineMaxLength + 2);
    int complete = 0;
    bool blank = true; // the line so far holds nothing but blanks
    qsizetype lineStart = 0;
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
            if (c == '\n' && scanned > 0 && bytes.at(scanned - 1) == '\r') {
                lineStart = scanned + 1; // the LF of a CR LF: the line ended at the CR
            } else if (c == '\r' || c == '\n') {
                lineStart = scanned + 1;
                const bool counted = !blank || blankLines == BlankLines::Count;
                blank = true;
                if (counted && ++complete == lines) {
                    if (c == '\r' && scanned + 1 < bytes.size() && bytes.at(scanned + 1) == '\n')
                        ++lineStart;
                    bytes.truncate(lineStart);
                    return head;
                }
            } else if (scanned - lineStart >= ListLineMaxLength) {
                bytes.truncate(scanned);
                head.OverLongLine = true;
                return head;
            } else if (c != ' ' && c != '\t') {
                blank = false;
            }
        }
    }
}
