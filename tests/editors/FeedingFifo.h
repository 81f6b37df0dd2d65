// A named pipe that a thread of its own fills with a head and then a tail over and over, as a
// device or an endless file would, so a test can tell how much a reader took from it. At its
// deadline it stops and closes its end, so a reader that never stops sees an end there and the
// test fails at once instead of hanging.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class FeedingFifo {
public:
    // Writes at most cap bytes; the reader of path sees its end only after that. With an empty
    // tail the head is all, and the pipe stays open without more until Finish. Either way the
    // writing ends at the deadline (see HitDeadline).
    FeedingFifo(const QString& path, const QByteArray& head, const QByteArray& tail, qint64 cap,
                std::chrono::milliseconds deadline = std::chrono::seconds(10))
        : path_(QFile::encodeName(path)), deadline_(std::chrono::steady_clock::now() + deadline) {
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
        const bool idle = tail.isEmpty();
        writer_ = std::thread([this, fd, head, block, cap, idle] {
            QByteArray pending = block;
            while (written_ < cap && !pending.isEmpty()) {
                if (std::chrono::steady_clock::now() >= deadline_) {
                    hitDeadline_ = true;
                    break;
                }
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
            if (idle) {
                // The write end stays open without more until Finish, or the deadline.
                std::unique_lock<std::mutex> lock(mutex_);
                if (!finished_.wait_until(lock, deadline_, [this] { return finishing_; }))
                    hitDeadline_ = true;
            }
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
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finishing_ = true;
        }
        finished_.notify_all();
        if (keeper_ >= 0)
            close(keeper_);
        keeper_ = -1;
        if (writer_.joinable())
            writer_.join();
        return written_;
    }

    // The writer was still at work when the deadline came: the reader did not stop in time.
    // Valid after Finish.
    bool HitDeadline() const { return hitDeadline_; }

private:
    QByteArray path_;
    std::chrono::steady_clock::time_point deadline_;
    int keeper_ = -1;
    std::thread writer_;
    qint64 written_ = 0;
    bool hitDeadline_ = false; // written by the writer, read after the join
    std::mutex mutex_;
    std::condition_variable finished_;
    bool finishing_ = false;
    void (*oldPipeHandler_)(int) = SIG_DFL;
};
