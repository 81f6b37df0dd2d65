// The ending signals come through the event loop once; a second one ends the process at once; the
// signals' earlier handling is back when the catcher goes, and a new catcher starts afresh.
#include "platform/forms/EndSignals.h"

#include "platform/clock/Clock.h"
#include "platform/clock/EndWake.h"
#include "support/EndFromAThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

using platform::forms::EndSignals;

namespace {

constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

void PumpUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

using Handler = void (*)(int);

Handler CurrentHandler(int sig) {
    struct sigaction now{};
    sigaction(sig, nullptr, &now);
    return now.sa_handler;
}

TEST(EndSignalsTest, EachSignalArrivesOnceInTheEventLoop) {
    for (int sig : Signals) {
        SCOPED_TRACE(strsignal(sig));
        {
            EndSignals ends;
            std::vector<int> got;
            QObject::connect(&ends, &EndSignals::Received, [&](int s) { got.push_back(s); });
            ASSERT_EQ(kill(getpid(), sig), 0);
            EXPECT_TRUE(got.empty()) << "not from inside the handler";
            PumpUntil([&] { return !got.empty(); });
            EXPECT_EQ(got, std::vector<int>{sig});
            // The next one would end the process; the notice itself is not repeated.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(got.size(), 1u);
        }
        EXPECT_EQ(CurrentHandler(sig), SIG_DFL) << "the default handling is back";
    }
}

// A window replaced by a new one goes after the new one is made: the new catcher goes on
// receiving, and the default handling is back only when it goes too.
TEST(EndSignalsTest, NewerCatcherOutlivesAnOlderOne) {
    {
        auto older = std::make_unique<EndSignals>();
        int olderGot = 0;
        QObject::connect(older.get(), &EndSignals::Received, [&](int) { ++olderGot; });
        EndSignals newer;
        int newerGot = 0;
        QObject::connect(&newer, &EndSignals::Received, [&](int) { ++newerGot; });
        older.reset();
        EXPECT_NE(CurrentHandler(SIGTERM), SIG_DFL);
        ASSERT_EQ(kill(getpid(), SIGTERM), 0);
        PumpUntil([&] { return newerGot > 0; });
        EXPECT_EQ(newerGot, 1);
        EXPECT_EQ(olderGot, 0);
    }
    EXPECT_EQ(CurrentHandler(SIGTERM), SIG_DFL);
}

// The signal asks the end at once, so a sleep in progress on this thread wakes then, not when its
// time is up and the event loop next runs.
TEST(EndSignalsTest, SignalWakesASleepInProgress) {
    EndSignals ends;
    ASSERT_FALSE(platform::clock::EndAsked());
    const auto start = std::chrono::steady_clock::now();
    {
        EndFromAThread signal([] { kill(getpid(), SIGTERM); });
        // A sleep may come back early (another signal); a wait then sleeps again, as here.
        while (!signal.Acted() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
            platform::clock::SleepMicroseconds(60'000'000);
        EXPECT_TRUE(signal.Acted()) << "the sleep ended before the signal";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(platform::clock::EndAsked());
    // Until the exit quiets the wake, no sleep blocks; after it, sleeps sleep again.
    const auto asked = std::chrono::steady_clock::now();
    platform::clock::SleepMicroseconds(5'000'000);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    platform::clock::QuietEndWake();
    const auto quiet = std::chrono::steady_clock::now();
    platform::clock::SleepMicroseconds(50'000);
    EXPECT_GE(std::chrono::steady_clock::now() - quiet, std::chrono::milliseconds(50));
}

TEST(EndSignalsDeathTest, SecondSignalEndsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int sig : Signals) {
        SCOPED_TRACE(strsignal(sig));
        EXPECT_EXIT(
            {
                EndSignals ends;
                raise(sig); // caught: the exit would begin in the event loop
                raise(sig); // during it: the end is at once, by the signal
                std::_Exit(0);
            },
            ::testing::KilledBySignal(sig), "");
    }
}

} // namespace
