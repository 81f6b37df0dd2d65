// One running program per user and caption, through a local socket.
#include "platform/forms/SingleInstance.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::forms {

namespace {

constexpr int ConnectWaitMs = 500;
const QByteArray ActivateRequest = QByteArrayLiteral("activate\n");

// The peer's user id from the kernel, so a socket file reachable by others cannot be abused.
bool PeerIsSameUser(const QLocalSocket* socket) {
    ucred cred{};
    socklen_t len = sizeof cred;
    const auto fd = static_cast<int>(socket->socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == getuid();
}

// Whether the path still names the file open as fd.
bool SameFile(const std::string& path, int fd) {
    struct stat byPath{}, byFd{};
    return stat(path.c_str(), &byPath) == 0 && fstat(fd, &byFd) == 0 && byPath.st_dev == byFd.st_dev &&
           byPath.st_ino == byFd.st_ino;
}

// Locks held by this process, by lock file. They stay until the process ends; a normal end
// removes the files, a killed process leaves an unlocked file that the next start reuses.
class HeldLocks {
public:
    static HeldLocks& Get() {
        static HeldLocks held;
        return held;
    }
    bool Holds(const std::string& path) const { return fds_.count(path) != 0; }
    void Add(const std::string& path, int fd) { fds_[path] = fd; }
    ~HeldLocks() {
        // Removed while still locked, so no start can take a lock on a file that is going away.
        for (const auto& [path, fd] : fds_) {
            if (SameFile(path, fd))
                unlink(path.c_str());
            close(fd);
        }
    }

private:
    std::map<std::string, int> fds_;
};

// Beside the socket; empty without an instance folder.
std::string LockPath(const QString& caption) {
    const QString socket = InstanceServerName(caption);
    if (socket.isEmpty())
        return {};
    return QFile::encodeName(socket + QStringLiteral(".lock")).toStdString();
}

// What makes a folder unfit to hold the instance files; none when it is the user's alone.
enum class Unfit { None, Link, NotFolder, Unopenable, Owner, Mode };

struct FolderCheck {
    Unfit unfit = Unfit::None;
    QString why;
};

QString OctalMode(mode_t mode) { return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0')); }

QString UserName(uid_t uid) {
    const passwd* pw = getpwuid(uid);
    const QString id = QStringLiteral("uid %1").arg(uid);
    return pw ? QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(pw->pw_name), id) : id;
}

// Looked at through a descriptor opened without following a link, so a link put in its place
// is seen as one.
FolderCheck CheckFolder(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat st{};
        if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            return {Unfit::Link, QStringLiteral("is a link")};
        if (err == ENOTDIR)
            return {Unfit::NotFolder, QStringLiteral("is not a folder")};
        return {Unfit::Unopenable, QStringLiteral("cannot be opened: ") + QString::fromLocal8Bit(strerror(err))};
    }
    struct stat st{};
    const bool statted = fstat(fd, &st) == 0;
    const int err = errno;
    close(fd);
    if (!statted)
        return {Unfit::Unopenable, QStringLiteral("cannot be examined: ") + QString::fromLocal8Bit(strerror(err))};
    if (st.st_uid != getuid())
        return {Unfit::Owner, QStringLiteral("belongs to user %1, with mode %2, not to you")
                                  .arg(UserName(st.st_uid), OctalMode(st.st_mode))};
    if ((st.st_mode & 07777) != 0700)
        return {Unfit::Mode, QStringLiteral("is yours but has mode %1, not 0700").arg(OctalMode(st.st_mode))};
    return {};
}

// The base of the user's cache files: $XDG_CACHE_HOME when it is an absolute path, else ~/.cache.
QString CacheHome() {
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    if (xdg.startsWith(QLatin1Char('/')))
        return xdg;
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) {
        if (const passwd* pw = getpwuid(getuid()))
            home = QFile::decodeName(pw->pw_dir);
    }
    return home + QStringLiteral("/.cache");
}

// Whether the user may move an entry out of this folder: theirs, and not sticky.
bool UserCanMoveOutOf(const QString& folder) {
    struct stat st{};
    return stat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           !(st.st_mode & S_ISVTX);
}

// XDG_RUNTIME_DIR is the session's and stays where it is; the cache's folder is only ours and may
// be moved away when the user can.
InstanceRemedy RemedyFor(const QString& folder, Unfit unfit, bool runtimeDir) {
    if (unfit == Unfit::Mode)
        return InstanceRemedy::Chmod;
    if (runtimeDir)
        return InstanceRemedy::OtherRuntimeDir;
    if (unfit != Unfit::Unopenable && UserCanMoveOutOf(QFileInfo(folder).path()))
        return InstanceRemedy::MoveAway;
    return InstanceRemedy::OwnRuntimeDir;
}

enum class Lock { Taken, Busy, Unusable };

// One try: open (or make) the file and lock it without waiting.
Lock TryLock(const std::string& path, int* out) {
    // Not inherited by programs this one starts, which would otherwise keep it after the exit.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qWarning("Cannot make the instance lock %s: %s", path.c_str(), strerror(errno));
        return Lock::Unusable;
    }
    struct stat st{};
    if (fstat(fd, &st) != 0 || st.st_uid != getuid()) {
        close(fd);
        qWarning("The instance lock %s belongs to another user", path.c_str());
        return Lock::Unusable;
    }
    int rc;
    do
        rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        close(fd);
        return Lock::Busy;
    }
    *out = fd;
    return Lock::Taken;
}

} // namespace

bool TakeInstanceLock(const QString& caption) {
    const std::string path = LockPath(caption);
    if (path.empty()) // no folder to lock in: nothing can be checked
        return true;
    HeldLocks& held = HeldLocks::Get();
    if (held.Holds(path))
        return true;
    // An instance that ends removes its file; a lock taken on the removed file is worth nothing,
    // so it is taken again on the file now at the path.
    for (int attempt = 0; attempt < 5; ++attempt) {
        int fd = -1;
        switch (TryLock(path, &fd)) {
        case Lock::Busy:
            return false;
        case Lock::Unusable: // the socket check alone stays in charge
            return true;
        case Lock::Taken:
            if (SameFile(path, fd)) {
                held.Add(path, fd);
                return true;
            }
            close(fd);
            break;
        }
    }
    return false;
}

bool ClaimFirstInstance(const QString& caption) {
    if (!TakeInstanceLock(caption))
        return false;
    QLocalSocket* live = FindPrevInstanceWindow(caption);
    if (!live)
        return true;
    delete live;
    return false;
}

InstanceFolderCheck CheckInstanceFolder() {
    InstanceFolderCheck result;
    result.folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    result.runtimeDir = !result.folder.isEmpty();
    if (!result.runtimeDir) {
        // Under the user's own home, where no other user can make the folder first; an existing
        // one is examined below like any other: whoever made it must be us.
        const QString cache = CacheHome();
        mkdir(QFile::encodeName(cache).constData(), 0700);
        result.folder = cache + QStringLiteral("/tarnvale");
        mkdir(QFile::encodeName(result.folder).constData(), 0700);
    }
    const FolderCheck check = CheckFolder(QFile::encodeName(result.folder).toStdString());
    if (check.unfit == Unfit::None)
        return result;
    result.problem = (result.runtimeDir ? QStringLiteral("The folder %1 (XDG_RUNTIME_DIR) ")
                                        : QStringLiteral("The folder %1 "))
                         .arg(result.folder) +
                     check.why;
    result.remedy = RemedyFor(result.folder, check.unfit, result.runtimeDir);
    return result;
}

QString InstanceFolder(QString* problem) {
    InstanceFolderCheck check = CheckInstanceFolder();
    if (check.problem.isEmpty())
        return check.folder;
    if (problem)
        *problem = check.problem;
    return {};
}

QString InstanceServerName(const QString& caption) {
    const QString folder = InstanceFolder();
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + caption + QLatin1Char('-') + QString::number(getuid());
}

QLocalSocket* FindPrevInstanceWindow(const QString& caption) {
    const QString name = InstanceServerName(caption);
    if (name.isEmpty())
        return nullptr;
    auto* socket = new QLocalSocket;
    socket->connectToServer(name);
    // Only a listener of this user is an instance; anyone else's gets no request.
    if (socket->waitForConnected(ConnectWaitMs) && PeerIsSameUser(socket))
        return socket;
    socket->abort();
    delete socket;
    return nullptr;
}

bool ActivatePrevInstance(const QString& caption) {
    QLocalSocket* socket = FindPrevInstanceWindow(caption);
    if (!socket)
        return false;
    socket->write(ActivateRequest);
    const bool sent = socket->waitForBytesWritten(ConnectWaitMs);
    socket->disconnectFromServer();
    delete socket;
    return sent;
}

InstanceListener::InstanceListener(QWidget* window) : QObject(window), window_(window) {}

bool InstanceListener::Listen(const QString& caption) {
    const QString name = InstanceServerName(caption);
    if (name.isEmpty() || !TakeInstanceLock(caption))
        return false;
    delete server_;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // With access options the server's socket file replaces any file of that name, a live
    // instance's too, so look for one first.
    if (QLocalSocket* live = FindPrevInstanceWindow(caption)) {
        delete live;
        return false;
    }
    QLocalServer::removeServer(name);
    if (!server_->listen(name))
        return false;
    connect(server_, &QLocalServer::newConnection, this, &InstanceListener::Accept);
    return true;
}

void InstanceListener::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsSameUser(socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        if (socket->bytesAvailable() > 0)
            Read(socket);
    }
}

void InstanceListener::Read(QLocalSocket* socket) {
    // A request is one short line; anything longer or different ends the connection.
    if (socket->bytesAvailable() < ActivateRequest.size() && !socket->canReadLine())
        return;
    const QByteArray line = socket->read(ActivateRequest.size());
    socket->disconnectFromServer();
    if (line != ActivateRequest)
        return;
    BringToFront(window_);
    emit Activated();
}

void BringToFront(QWidget* window) {
    if (!window)
        return;
    window->raise();
    window->activateWindow();
    if (window->isMinimized())
        window->showNormal();
}

} // namespace platform::forms
