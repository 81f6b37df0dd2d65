// One instance per caption: a second start finds the first and asks it to the front; a stale
// socket is taken over; only an exact "activate" request acts; of starts at the same moment only
// one runs, and a killed instance does not hold back the next.
#include "platform/forms/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace platform::forms;

namespace {

QString UniqueCaption(const char* what) {
    return QStringLiteral("Tarnvale test %1 %2").arg(QLatin1String(what)).arg(getpid());
}

// Lets the listener's events run for a while (the request crosses a real socket).
void Pump(int ms, const std::function<bool()>& done = {}) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !(done && done())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

TEST(SingleInstanceTest, NoFirstInstanceMeansNothingFound) {
    EXPECT_EQ(FindPrevInstanceWindow(UniqueCaption("none")), nullptr);
    EXPECT_FALSE(ActivatePrevInstance(UniqueCaption("none")));
}

TEST(SingleInstanceTest, SecondStartActivatesTheFirst) {
    const QString caption = UniqueCaption("live");
    QWidget window;
    InstanceListener listener(&window);
    ASSERT_TRUE(listener.Listen(caption));
    int activations = 0;
    QObject::connect(&listener, &InstanceListener::Activated, [&] { ++activations; });

    QLocalSocket* found = FindPrevInstanceWindow(caption);
    ASSERT_NE(found, nullptr);
    delete found;
    Pump(100);
    EXPECT_EQ(activations, 0) << "a connection alone does nothing";

    EXPECT_TRUE(ActivatePrevInstance(caption));
    Pump(2000, [&] { return activations > 0; });
    EXPECT_EQ(activations, 1);

    // A second listener for the same caption must not steal the live one's name.
    QWidget other;
    InstanceListener second(&other);
    EXPECT_FALSE(second.Listen(caption));
}

TEST(SingleInstanceTest, OnlyTheActivateRequestActs) {
    const QString caption = UniqueCaption("requests");
    QWidget window;
    InstanceListener listener(&window);
    ASSERT_TRUE(listener.Listen(caption));
    int activations = 0;
    QObject::connect(&listener, &InstanceListener::Activated, [&] { ++activations; });
    for (const char* request : {"activate now\n", "quit\n", "ACTIVATE\n", "activat"}) {
        SCOPED_TRACE(request);
        QLocalSocket socket;
        socket.connectToServer(InstanceServerName(caption));
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(request);
        socket.waitForBytesWritten(1000);
        Pump(150);
        EXPECT_EQ(activations, 0);
    }
}

TEST(SingleInstanceTest, StaleSocketOfADeadInstanceIsTakenOver) {
    const QString caption = UniqueCaption("stale");
    const QString path = QDir::tempPath() + QLatin1Char('/') + InstanceServerName(caption);
    // A socket file bound and never served, as a killed instance leaves it.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = path.toLocal8Bit();
    ASSERT_LT(static_cast<std::size_t>(p.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, p.constData(), static_cast<std::size_t>(p.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);

    EXPECT_EQ(FindPrevInstanceWindow(caption), nullptr);
    QWidget window;
    InstanceListener listener(&window);
    EXPECT_TRUE(listener.Listen(caption));
    EXPECT_TRUE(ActivatePrevInstance(caption));
}

// Processes of the cut-down start, each held before its claim until every one is running.
class Starts {
public:
    explicit Starts(QString caption) : caption_(std::move(caption)) {}
    ~Starts() {
        for (auto& p : processes_) {
            p->closeWriteChannel();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(3000);
        }
    }

    // Starts n processes, then lets all of them go at once; gives the index of the first new one.
    std::size_t Run(int n) {
        const std::size_t from = processes_.size();
        for (int i = 0; i < n; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QStringLiteral(SINGLE_INSTANCE_CHILD), {caption_});
            EXPECT_TRUE(p->waitForStarted(5000));
            processes_.push_back(std::move(p));
        }
        for (std::size_t i = from; i < processes_.size(); ++i)
            processes_[i]->write("go\n");
        for (std::size_t i = from; i < processes_.size(); ++i)
            processes_[i]->waitForBytesWritten(5000);
        return from;
    }

    // What start i printed: "first" or "second".
    QString Verdict(std::size_t i) {
        QProcess& p = *processes_[i];
        while (!p.canReadLine() && p.waitForReadyRead(5000)) {
        }
        return QString::fromLocal8Bit(p.readLine()).trimmed();
    }

    // Ends start i as a user would: its input closes and it quits.
    bool End(std::size_t i) {
        processes_[i]->closeWriteChannel();
        return processes_[i]->waitForFinished(5000) && processes_[i]->exitCode() == 0;
    }

    void Kill(std::size_t i) {
        processes_[i]->kill(); // SIGKILL: no clean-up at all
        processes_[i]->waitForFinished(5000);
    }

private:
    QString caption_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST(SingleInstanceTest, OfStartsAtTheSameMomentOnlyOneRuns) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Starts starts(UniqueCaption("race") + QString::number(round));
        constexpr int n = 6;
        starts.Run(n);
        int firsts = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const QString verdict = starts.Verdict(i);
            EXPECT_TRUE(verdict == QLatin1String("first") || verdict == QLatin1String("second"))
                << verdict.toStdString();
            firsts += verdict == QLatin1String("first") ? 1 : 0;
        }
        EXPECT_EQ(firsts, 1);
    }
}

TEST(SingleInstanceTest, KilledInstanceDoesNotHoldBackTheNextStart) {
    const QString caption = UniqueCaption("killed");
    Starts starts(caption);
    const std::size_t first = starts.Run(1);
    ASSERT_EQ(starts.Verdict(first), QLatin1String("first"));
    const std::size_t later = starts.Run(1);
    EXPECT_EQ(starts.Verdict(later), QLatin1String("second")) << "while the first lives";

    starts.Kill(first);
    const std::size_t next = starts.Run(1);
    EXPECT_EQ(starts.Verdict(next), QLatin1String("first"));
    EXPECT_TRUE(ActivatePrevInstance(caption)) << "the new instance listens in place of the dead one";

    // A normal end leaves neither the socket nor the lock behind.
    ASSERT_TRUE(starts.End(next));
    const QString socketFile = QDir::tempPath() + QLatin1Char('/') + InstanceServerName(caption);
    EXPECT_FALSE(QFile::exists(socketFile));
    EXPECT_FALSE(QFile::exists(socketFile + QStringLiteral(".lock")));
}

} // namespace
