// What may stand where a reader expects a file, for tests that it is refused at once: a named
// pipe whose writer stays silent, links to devices, sparse files of any size; and the bytes the
// process has read so far, to tell how much of a file a reader took.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe at path whose writer holds it open and writes nothing, so a reader that waits on
// it blocks. The writer leaves after the deadline: a reader blocked that long then sees the end
// of the file and the test fails on what it got instead of hanging.
class SilentPipe {
public:
    explicit SilentPipe(const QString& path, std::chrono::seconds deadline = std::chrono::seconds(5))
        : path_(QFile::encodeName(path)) {
        if (mkfifo(path_.constData(), 0600) != 0)
            return;
        // A read end of our own lets the write end open at once.
        const int keeper = open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_ = keeper < 0 ? -1 : open(path_.constData(), O_WRONLY);
        if (keeper >= 0)
            close(keeper);
        if (writer_ < 0)
            return;
        watchdog_ = std::thread([this, deadline] {
            std::unique_lock<std::mutex> lock(mutex_);
            done_.wait_for(lock, deadline, [this] { return finished_; });
            close(writer_);
        });
    }
    ~SilentPipe() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (watchdog_.joinable())
            watchdog_.join();
        unlink(path_.constData());
    }
    SilentPipe(const SilentPipe&) = delete;
    SilentPipe& operator=(const SilentPipe&) = delete;

    bool Ready() const { return watchdog_.joinable(); }

private:
    QByteArray path_;
    int writer_ = -1;
    std::thread watchdog_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
};

// A file of size bytes: head, then zeros that take no room on the disk.
inline bool WriteSparseFile(const QString& path, const QByteArray& head, qint64 size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(head) != head.size())
        return false;
    return f.resize(size);
}

inline bool MakeLink(const QString& target, const QString& path) {
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

// Bytes this process has read from files, pipes and devices so far (the kernel's count).
inline qint64 BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    qint64 value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}
