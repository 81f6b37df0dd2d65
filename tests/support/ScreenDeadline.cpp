// Every test of a screen test program ends by its own deadline. A test still running then (a
// wait that never came true, a modal window that nobody closed, the program under test stuck in a
// loop) is ended with a message that names the test and what it was waiting for, well inside
// ctest's limit for the whole program. Built into each screen test program, so that its listener
// is there without a call from the test.
#include "ScreenPixels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr std::chrono::seconds TestDeadline{90};

class Deadline final : public ::testing::EmptyTestEventListener {
public:
    Deadline() : watcher_([this] { Watch(); }) {}
    ~Deadline() override {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            stop_ = true;
        }
        changed_.notify_all();
        watcher_.join();
    }

    void OnTestStart(const ::testing::TestInfo& test) override {
        const std::lock_guard<std::mutex> hold(lock_);
        name_ = std::string(test.test_suite_name()) + "." + test.name();
        end_ = std::chrono::steady_clock::now() + TestDeadline;
        running_ = true;
        changed_.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::lock_guard<std::mutex> hold(lock_);
        running_ = false;
        changed_.notify_all();
    }

private:
    // Sleeps until a test starts or ends, or the running test's deadline comes.
    void Watch() {
        std::unique_lock<std::mutex> hold(lock_);
        while (!stop_) {
            if (!running_) {
                changed_.wait(hold);
                continue;
            }
            changed_.wait_until(hold, end_);
            if (running_ && !stop_ && std::chrono::steady_clock::now() >= end_) {
                const std::string wait = screen::CurrentWait();
                std::fprintf(stderr, "%s did not end within its deadline of %lld s; %s\n", name_.c_str(),
                             static_cast<long long>(TestDeadline.count()),
                             wait.empty() ? "it named no wait" : ("it was waiting for " + wait).c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    std::mutex lock_;
    std::condition_variable changed_;
    std::string name_;
    std::chrono::steady_clock::time_point end_;
    bool running_ = false;
    bool stop_ = false;
    std::thread watcher_;
};

// The test framework owns the listener from here on.
const bool kDeadlineListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Deadline);
    return true;
}();

} // namespace
