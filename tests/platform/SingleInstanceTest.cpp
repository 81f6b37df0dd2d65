// One instance per caption: a second start finds the first and asks it to the front; a stale
// socket is taken over; only an exact "activate" request acts.
#include "platform/forms/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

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

} // namespace
