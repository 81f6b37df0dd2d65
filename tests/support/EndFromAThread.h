// An end asked from another thread while this one sleeps inside a wait, as a signal at logout
// comes while the program blocks: the thread waits until this one has slept a while, then acts.
#pragma once

#include <QFile>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

class EndFromAThread {
public:
    explicit EndFromAThread(std::function<void()> end)
        : tid_(static_cast<pid_t>(syscall(SYS_gettid))), thread_([this, end = std::move(end)] {
              int asleep = 0;
              for (int i = 0; i < 2000 && asleep < 5 && !stop_; ++i) {
                  asleep = Sleeping() ? asleep + 1 : 0;
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
              if (asleep >= 5) {
                  end();
                  acted_ = true;
              }
          }) {}
    ~EndFromAThread() {
        stop_ = true;
        thread_.join();
    }
    bool Acted() const { return acted_; }

private:
    // The state letter of the waiting thread, after its name in parentheses.
    bool Sleeping() const {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid_));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype state = line.lastIndexOf(')') + 2;
        return state < line.size() && line[state] == 'S';
    }

    pid_t tid_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> acted_{false};
    std::thread thread_;
};
