// Opening files as regular files only, and reading them up to a bound.
#include "platform/files/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

// Turns a path into an open descriptor only when a regular file stands there, and turns whatever
// else happens into a FileRefusal. The constructor looks with stat, opens, then looks again at
// what was really opened; mode bits go through one classifier and errno values through another,
// which examines the path itself when something is missing. ReadRegularFile reads with a bound on
// top of that object, CheckRegularFile opens and drops it, and CheckWriteTarget looks without
// opening. After construction an object holds either a descriptor or a refusal, never both.
FileRefusal KindOf(mode_t mode) {
    if (S_ISREG(mode))
        return FileRefusal::None;
    if (S_ISDIR(mode))
        return FileRefusal::Folder;
    if (S_ISFIFO(mode))
        return FileRefusal::NamedPipe;
    if (S_ISSOCK(mode))
        return FileRefusal::Socket;
    return FileRefusal::Device;
}

// Why a path that cannot be looked at (or opened) was not there to be read.
FileRefusal Absence(const QString& path, const QByteArray& name, int error) {
    struct stat link {};
    // lstat looks at the link itself where stat and open followed it, so a link found here leads
    // nowhere. It is tested before the folder because a dangling link in an existing folder would
    // otherwise come out as Missing, which CheckWriteTarget takes as free to write.
    if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
        return FileRefusal::DanglingLink;
    if (error == ENOTDIR || !QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return FileRefusal::MissingFolder;
    return FileRefusal::Missing;
}

// error comes in as a value because the calls made in Absence may overwrite errno.
FileRefusal OpenFailure(const QString& path, const QByteArray& name, int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Absence(path, name, error);
    case EACCES:
    case EPERM:
    case EROFS:
        return FileRefusal::Denied;
    case EISDIR:
        return FileRefusal::Folder;
    case ELOOP:
        return FileRefusal::LinkLoop;
    default:
        return FileRefusal::ReadFailed;
    }
}

} // namespace

QString RefusalWords(FileRefusal refusal) {
    switch (refusal) {
    case FileRefusal::None:
        return {};
    case FileRefusal::Missing:
        return QStringLiteral("does not exist");
    case FileRefusal::MissingFolder:
        return QStringLiteral("is in a folder that does not exist");
    case FileRefusal::DanglingLink:
        return QStringLiteral("is a link to a missing file");
    case FileRefusal::LinkLoop:
        return QStringLiteral("is a loop of links, not a file");
    case FileRefusal::Folder:
        return QStringLiteral("is a folder, not a file");
    case FileRefusal::NamedPipe:
        return QStringLiteral("is a named pipe, not a file");
    case FileRefusal::Device:
        return QStringLiteral("is a device, not a file");
    case FileRefusal::Socket:
        return QStringLiteral("is a socket, not a file");
    case FileRefusal::Denied:
        return QStringLiteral("may not be read (permission denied)");
    case FileRefusal::TooLarge:
        return QStringLiteral("is too large");
    case FileRefusal::ReadFailed:
        return QStringLiteral("cannot be read");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // that checks switches can point out a newly added refusal.
    return {};
}

bool IsInTheWay(FileRefusal refusal) {
    switch (refusal) {
    case FileRefusal::DanglingLink:
    case FileRefusal::LinkLoop:
    case FileRefusal::Folder:
    case FileRefusal::NamedPipe:
    case FileRefusal::Device:
    case FileRefusal::Socket:
        return true;
    default:
        return false;
    }
}

RegularFile::RegularFile(const QString& path, Access access) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // Looked at before the open too, so that no device is ever opened.
    if (::stat(name.constData(), &st) != 0) {
        refusal_ = OpenFailure(path, name, errno);
        return;
    }
    if (refusal_ = KindOf(st.st_mode); refusal_ != FileRefusal::None)
        return;
    // O_NONBLOCK: a pipe put in the file's place since the look would otherwise hold the open.
    const int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
    int fd = -1;
    do
        fd = ::open(name.constData(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        refusal_ = OpenFailure(path, name, errno);
        return;
    }
    // Asks the descriptor, not the path: the name may lead elsewhere by now. This second answer
    // also overwrites st, so the size kept below belongs to the file that was opened.
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        refusal_ = FileRefusal::ReadFailed;
        return;
    }
    if (refusal_ = KindOf(st.st_mode); refusal_ != FileRefusal::None) {
        ::close(fd);
        return;
    }
    // Set last, since IsOpen goes by fd_ and the destructor closes nothing else; that is why the
    // refusals above close fd themselves.
    fd_ = fd;
    size_ = static_cast<qint64>(st.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

ssize_t RegularFile::Read(char* into, std::size_t size) {
    ssize_t got = -1;
    do
        got = ::read(fd_, into, size);
    while (got < 0 && errno == EINTR);
    return got;
}

std::optional<QByteArray> RegularFile::ReadAtMost(qint64 most) {
    // The size taken at the open is only a hint: the file may have grown or shrunk since.
    QByteArray bytes(static_cast<qsizetype>(qBound<qint64>(0, size_, most)), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        // The buffer is full, which proves nothing about the end of the file. With size_ 1000 and
        // most 4097, the first read can fill 1000 bytes, the buffer grows to 4097, the next read
        // gives 0 and the result is cut back to 1000.
        if (filled == bytes.size()) {
            if (filled >= most)
                break;
            bytes.resize(static_cast<qsizetype>(qMin<qint64>(most, filled + 65536)));
        }
        // There is always room here, so a result of 0 means the end of the file and not a request
        // for nothing. data() is taken anew each time because the resize may move the buffer.
        const ssize_t got = Read(bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

// Afterwards IsOpen is false and the destructor closes nothing, while Refusal and Size keep their
// values. A second call gives -1.
int RegularFile::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, FileRefusal& refusal) {
    RegularFile file(path);
    refusal = file.Refusal();
    if (!file.IsOpen())
        return std::nullopt;
    if (file.Size() > maxBytes) {
        refusal = FileRefusal::TooLarge;
        return std::nullopt;
    }
    // One byte past the bound tells a file that grew past it since the open.
    std::optional<QByteArray> bytes = file.ReadAtMost(maxBytes + 1);
    if (!bytes)
        refusal = FileRefusal::ReadFailed;
    else if (bytes->size() > maxBytes)
        refusal = FileRefusal::TooLarge;
    // With maxBytes 10, a file that grew to 15 yields 11 bytes and is refused here, while one of
    // exactly 10 passes.
    if (refusal != FileRefusal::None)
        return std::nullopt;
    return bytes;
}

FileRefusal CheckRegularFile(const QString& path) { return RegularFile(path).Refusal(); }

FileRefusal CheckWriteTarget(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0)
        return KindOf(st.st_mode);
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) {
        // Missing means the folder exists and the name is free, which is fine for a write; the
        // other absences stay refusals.
        const FileRefusal absence = Absence(path, name, error);
        return absence == FileRefusal::Missing ? FileRefusal::None : absence;
    }
    return OpenFailure(path, name, error);
}

} // namespace platform::files
