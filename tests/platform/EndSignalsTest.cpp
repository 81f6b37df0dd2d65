// The ending signals come through the event loop once; a second one ends the process at once; the
// signals' earlier handling is back when the catcher goes, and a new catcher starts afresh.
#include "platform/forms/EndSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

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
