// The built program, run as a user runs it, ended by each ending signal: it ends normally and the
// record it leaves holds the run's changes.
#include "link/AppPath.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "panel/laststat/LastStatFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

namespace {

// Whether the process has a handler for the signal yet (its SigCgt mask in /proc).
bool Catches(qint64 pid, int sig) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (sig - 1)) & 1U;
    return false;
}

TEST(ProgramEndTest, EndingSignalLeavesTheRecordOfTheRun) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        QTemporaryDir home, runtime;
        ASSERT_TRUE(home.isValid() && runtime.isValid());
        qputenv("TARNVALE_HOME", home.path().toLocal8Bit());
        InitAppPath();
        InitBandData();
        InitLastStat(LastStat);
        LastStat.PriorityOn = 1; // the start switches it off: the priority channel is empty
        ASSERT_TRUE(SaveLastStat());
        qunsetenv("TARNVALE_HOME");

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TARNVALE_HOME"), home.path());
        env.insert(QStringLiteral("TARNVALE_COM1"), QStringLiteral("emulator"));
        for (const char* port : {"TARNVALE_COM2", "TARNVALE_COM3", "TARNVALE_COM4"})
            env.insert(QString::fromLatin1(port), QStringLiteral("/nonexistent/tarnvale-no-port"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()); // no other instance to meet
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("TARNVALE_COM_REGISTRY")); // the program folder's own store
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(TARNVALE_PROGRAM), {});
        ASSERT_TRUE(program.waitForStarted(5000));

        QElapsedTimer t;
        t.start();
        while (!Catches(program.processId(), sig) && t.elapsed() < 10000 &&
               program.state() == QProcess::Running)
            QThread::msleep(5);
        ASSERT_TRUE(Catches(program.processId(), sig));
        kill(static_cast<pid_t>(program.processId()), sig);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);

        qputenv("TARNVALE_HOME", home.path().toLocal8Bit());
        InitAppPath();
        LastStatData stored;
        ASSERT_TRUE(ReadLastStat(stored));
        EXPECT_EQ(stored.PriorityOn, 0) << "the exit wrote the record";
        qunsetenv("TARNVALE_HOME");
    }
}

} // namespace
