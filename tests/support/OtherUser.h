// Another local user for tests of what one user's files and sockets can do to another's program:
// the user `nobody`, and a listener on a local socket that runs as that user. Only root can act
// as another user, so tests that need one skip themselves otherwise (NEEDS_ROOT).
#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

struct OtherUser {
    uid_t uid = 65534;
    gid_t gid = 65534;
};

inline OtherUser Nobody() {
    OtherUser user;
    if (const passwd* pw = getpwnam("nobody")) {
        user.uid = pw->pw_uid;
        user.gid = pw->pw_gid;
    }
    return user;
}

#define NEEDS_ROOT()                                                                            \
    if (geteuid() != 0)                                                                         \
    GTEST_SKIP() << "runs as root only: it hands files to another user and listens as that user"

// Files are opened, made and checked as the other user until the end of the scope, by this thread
// only (the file system's user and group ids; the process stays root's for everything else).
class FileAccessAs {
public:
    explicit FileAccessAs(OtherUser user) {
        setfsgid(user.gid);
        setfsuid(user.uid);
    }
    ~FileAccessAs() {
        setfsuid(0);
        setfsgid(0);
    }
    FileAccessAs(const FileAccessAs&) = delete;
    FileAccessAs& operator=(const FileAccessAs&) = delete;
};

// A listener of another user: a child process binds the socket file, drops to the other user
// and listens there, keeping every byte it is sent until Received() stops it.
class ForeignListener {
public:
    ForeignListener(const QString& path, OtherUser user) {
        int ready[2], stop[2], result[2];
        // Not inherited by the programs the test starts, which would keep the stop pipe open.
        if (pipe2(ready, O_CLOEXEC) != 0 || pipe2(stop, O_CLOEXEC) != 0 || pipe2(result, O_CLOEXEC) != 0)
            return;
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(path);
        std::memcpy(addr.sun_path, p.constData(), std::min(sizeof addr.sun_path - 1, std::size_t(p.size())));
        pid_ = fork();
        if (pid_ == 0) { // only plain system calls from here on
            close(ready[0]);
            close(stop[1]);
            close(result[0]);
            const int s = socket(AF_UNIX, SOCK_STREAM, 0);
            if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || setgroups(0, nullptr) != 0 ||
                setgid(user.gid) != 0 || setuid(user.uid) != 0 || listen(s, 16) != 0)
                _exit(3);
            (void)!write(ready[1], "r", 1);
            char got[256];
            std::size_t size = 0;
            pollfd fds[18] = {{stop[0], POLLIN, 0}, {s, POLLIN, 0}};
            nfds_t n = 2;
            for (;;) {
                if (poll(fds, n, -1) < 0)
                    continue;
                if (fds[0].revents)
                    break;
                if ((fds[1].revents & POLLIN) && n < 18) {
                    const int c = accept(s, nullptr, nullptr);
                    if (c >= 0)
                        fds[n++] = {c, POLLIN, 0};
                }
                for (nfds_t i = 2; i < n; ++i) {
                    if (!fds[i].revents)
                        continue;
                    const ssize_t r = read(fds[i].fd, got + size, sizeof got - size);
                    if (r > 0)
                        size += static_cast<std::size_t>(r);
                    else
                        fds[i].fd = -1; // poll skips it from now on
                }
            }
            (void)!write(result[1], got, size);
            _exit(0);
        }
        close(ready[1]);
        close(stop[0]);
        close(result[1]);
        stop_ = stop[1];
        result_ = result[0];
        char r = 0;
        listening_ = read(ready[0], &r, 1) == 1;
        close(ready[0]);
    }
    ~ForeignListener() { Received(); }

    bool Listening() const { return listening_; }

    std::string Received() {
        if (pid_ <= 0)
            return {};
        close(stop_);
        std::string got;
        char buf[256];
        ssize_t n;
        while ((n = read(result_, buf, sizeof buf)) > 0)
            got.append(buf, static_cast<std::size_t>(n));
        close(result_);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return got;
    }

private:
    pid_t pid_ = -1;
    int stop_ = -1;
    int result_ = -1;
    bool listening_ = false;
};
