// A named pipe that a thread of its own fills with a head and then a tail over and over, as a
// device or an endless file would, so a test can tell how much a reader took from it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class FeedingFifo {
public:
    // Writes at most cap bytes; the reader of path sees its end only after that. With an empty
    // tail the head is all, and the pipe stays open without more until Finish.
    FeedingFifo(const QString& path, const QByteArray& head, const QByteArray& tail, qint64 cap)
        : path_(QFile::encodeName(path)) {
        oldPipeHandler_ = std::signal(SIGPIPE, SIG_IGN); // writes after the last reader left fail instead
        if (mkfifo(path_.constData(), 0600) != 0)
            return;
        // A read end of our own lets the write end open at once, and keeps the writer blocked on
        // a full pipe (not failing) until Finish, whenever the reader under test closes its end.
        keeper_ = open(path_.constData(), O_RDONLY | O_NONBLOCK);
        const int fd = keeper_ < 0 ? -1 : open(path_.constData(), O_WRONLY);
        if (fd < 0)
            return;
        QByteArray block = head;
        while (!tail.isEmpty() && block.size() - head.size() < 65536)
            block += tail;
        if (tail.isEmpty())
            idle_ = fd;
        writer_ = std::thread([this, fd, head, block, cap] {
            QByteArray pending = block;
            while (written_ < cap && !pending.isEmpty()) {
                const ssize_t n = write(fd, pending.constData(), static_cast<std::size_t>(pending.size()));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                written_ += n;
                pending = pending.mid(n);
                if (pending.isEmpty())
                    pending = block.mid(head.size());
            }
            if (fd != idle_)
                close(fd);
        });
    }
    ~FeedingFifo() {
        Finish();
        unlink(path_.constData());
        std::signal(SIGPIPE, oldPipeHandler_);
    }
    FeedingFifo(const FeedingFifo&) = delete;
    FeedingFifo& operator=(const FeedingFifo&) = delete;

    bool Ready() const { return writer_.joinable(); }

    // Stops the writer and gives the bytes that went into the pipe: what the reader took, plus
    // at most what the pipe holds.
    qint64 Finish() {
        if (keeper_ >= 0)
            close(keeper_);
        keeper_ = -1;
        if (writer_.joinable())
            writer_.join();
        if (idle_ >= 0)
            close(idle_);
        idle_ = -1;
        return written_;
    }

private:
    QByteArray path_;
    int keeper_ = -1;
    int idle_ = -1; // the write end kept open after the head
    std::thread writer_;
    qint64 written_ = 0;
    void (*oldPipeHandler_)(int) = SIG_DFL;
};
