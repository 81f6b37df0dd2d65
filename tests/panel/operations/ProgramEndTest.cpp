// The built program, run as a user runs it: ended by each ending signal, also while a message box
// is up, it ends normally within seconds and writes the run's record; of eight started at once on
// one program folder, one runs.
#include "link/AppPath.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "panel/laststat/LastStatFile.h"
#include "panel/operations/StartUp.h"
#include "support/OtherUser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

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

// The environment of a start on the emulator in the program folder home; the single-instance
// files go to the folder named by runtime (XDG_RUNTIME_DIR), or to TMPDIR when that is empty.
QProcessEnvironment ProgramEnvironment(const QString& home, const QString& runtime, const QString& tmpdir = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARNVALE_HOME"), home);
    env.insert(QStringLiteral("TARNVALE_COM1"), QStringLiteral("emulator"));
    for (const char* port : {"TARNVALE_COM2", "TARNVALE_COM3", "TARNVALE_COM4"})
        env.insert(QString::fromLatin1(port), QStringLiteral("/nonexistent/tarnvale-no-port"));
    if (runtime.isEmpty())
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    else
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    if (!tmpdir.isEmpty())
        env.insert(QStringLiteral("TMPDIR"), tmpdir);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("TARNVALE_COM_REGISTRY")); // the program folder's own store
    return env;
}

// An ending is to be over within this.
constexpr qint64 EndLimitMs = 10'000;

// A record in the program folder home, its file time long past so that a written one shows.
void StoreOldRecord(const QString& home, const std::function<void(LastStatData&)>& edit) {
    qputenv("TARNVALE_HOME", home.toLocal8Bit());
    InitAppPath();
    InitBandData();
    InitLastStat(LastStat);
    edit(LastStat);
    ASSERT_TRUE(SaveLastStat());
    const utimbuf old{1'000'000, 1'000'000};
    ASSERT_EQ(utime(QFile::encodeName(LastStatPath()).constData(), &old), 0);
    qunsetenv("TARNVALE_HOME");
}

// The record in home holds the run's change (the start turned the priority watch off).
bool HoldsTheRunsRecord(const QString& home) {
    qputenv("TARNVALE_HOME", home.toLocal8Bit());
    InitAppPath();
    LastStatData stored;
    const bool read = ReadLastStat(stored);
    qunsetenv("TARNVALE_HOME");
    return read && stored.PriorityOn == 0;
}

// Waits until the process has slept without a break for a second, longer than any wait of the
// start: then it waits in an event loop, its own or a box's, for something to happen.
bool WaitUntilIdle(qint64 pid) {
    constexpr int Looks = 100; // 10 ms apart
    QElapsedTimer t;
    t.start();
    int asleep = 0;
    while (asleep < Looks && t.elapsed() < 20000) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype state = line.lastIndexOf(')') + 2; // after the command's name in parentheses
        asleep = state < line.size() && line[state] == 'S' ? asleep + 1 : 0;
        QThread::msleep(10);
    }
    return asleep >= Looks;
}

// Sends the signal and waits for the end: true when it came within the limit.
bool EndsWithinLimit(QProcess& program, int sig) {
    QElapsedTimer t;
    t.start();
    kill(static_cast<pid_t>(program.processId()), sig);
    if (!program.waitForFinished(30000))
        return false;
    EXPECT_LT(t.elapsed(), EndLimitMs);
    return t.elapsed() < EndLimitMs;
}

bool WaitUntilCatching(const QProcess& program, int sig) {
    QElapsedTimer t;
    t.start();
    while (!Catches(program.processId(), sig) && t.elapsed() < 10000 && program.state() == QProcess::Running)
        QThread::msleep(5);
    return Catches(program.processId(), sig);
}

// Starts the built program with the environment given, its output on ours, and waits until it
// catches sig.
bool StartCatching(QProcess& program, const QProcessEnvironment& env, int sig) {
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TARNVALE_PROGRAM), {});
    return program.waitForStarted(5000) && WaitUntilCatching(program, sig);
}

TEST(ProgramEndTest, EndingSignalLeavesTheRecordOfTheRun) {
    const struct {
        int sig;
        bool noticeUp; // the panel buttons' notice is up in its box: no store to make them from
    } cases[] = {{SIGTERM, false}, {SIGHUP, false}, {SIGINT, false}, {SIGTERM, true}};
    for (const auto& c : cases) {
        const int sig = c.sig;
        SCOPED_TRACE(strsignal(sig));
        SCOPED_TRACE(c.noticeUp ? "with the notice up" : "");
        QTemporaryDir home, runtime;
        ASSERT_TRUE(home.isValid() && runtime.isValid());
        // The start switches it off: the priority channel is empty.
        StoreOldRecord(home.path(), [](LastStatData& r) { r.PriorityOn = 1; });

        QProcess program;
        QProcessEnvironment env = ProgramEnvironment(home.path(), runtime.path()); // no other instance to meet
        if (c.noticeUp)
            env.insert(QStringLiteral("TARNVALE_COM_REGISTRY"), home.filePath(QStringLiteral("no-store.ini")));
        ASSERT_TRUE(StartCatching(program, env, sig));
        ASSERT_TRUE(WaitUntilIdle(program.processId())) << "the start is through";
        ASSERT_TRUE(EndsWithinLimit(program, sig));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);

        EXPECT_TRUE(HoldsTheRunsRecord(home.path())) << "the exit wrote the run's record";
    }
}

// A record that fails its check brings the start's "Problem in data file." box; offscreen nobody
// can answer it. The signal ends the program within seconds, as after the box's OK: the record
// deleted, so that the next start begins with the defaults.
TEST(ProgramEndTest, EndingSignalDoesNotWaitForTheStartsBox) {
    QTemporaryDir home, runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    StoreOldRecord(home.path(), [](LastStatData& r) { r.RestoreMode = 2; });
    QProcess program;
    ASSERT_TRUE(StartCatching(program, ProgramEnvironment(home.path(), runtime.path()), SIGTERM));
    ASSERT_TRUE(WaitUntilIdle(program.processId())) << "the box is up";
    ASSERT_TRUE(EndsWithinLimit(program, SIGTERM));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("LastStat.dat"))));
}

// Run by a user who may not write to the program folder, as an installed program is, the program
// still stores the run's record in its record file, which that user may write: in place, since no
// new file can be made beside it.
TEST(ProgramEndTest, AReadOnlyProgramFolderStillTakesTheRunsRecord) {
    NEEDS_ROOT();
    const OtherUser user = Nobody();
    QTemporaryDir home, runtime;
    ASSERT_TRUE(home.isValid() && runtime.isValid());
    StoreOldRecord(home.path(), [](LastStatData& r) { r.PriorityOn = 1; });
    const QByteArray record = QFile::encodeName(home.filePath(QStringLiteral("LastStat.dat")));
    ASSERT_EQ(chown(record.constData(), user.uid, user.gid), 0);
    ASSERT_EQ(chmod(record.constData(), 0644), 0);
    ASSERT_EQ(chmod(QFile::encodeName(home.path()).constData(), 0755), 0); // the folder stays root's
    ASSERT_EQ(chown(QFile::encodeName(runtime.path()).constData(), user.uid, user.gid), 0);
    struct stat before {};
    ASSERT_EQ(stat(record.constData(), &before), 0);

    QProcess program;
    program.setChildProcessModifier([user] {
        if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0)
            _exit(120);
    });
    ASSERT_TRUE(StartCatching(program, ProgramEnvironment(home.path(), runtime.path()), SIGTERM));
    ASSERT_TRUE(WaitUntilIdle(program.processId())) << "the start is through";
    ASSERT_TRUE(EndsWithinLimit(program, SIGTERM));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    EXPECT_TRUE(HoldsTheRunsRecord(home.path())) << "the exit wrote the run's record";
    struct stat after {};
    ASSERT_EQ(stat(record.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, LastStatFileSize);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("LastStat.dat")});
}

// Eight starts at the same moment on one program folder, without XDG_RUNTIME_DIR, in a shared
// TMPDIR where (when the test can act as another user) someone else's folder, lock file and
// listener lie where the instance files once lived: seven find the first and end, one runs on.
TEST(ProgramEndTest, EightStartsAtOnceLeaveOneInstance) {
    // Short names: the instance socket's path must stay under 108 bytes.
    QTemporaryDir home, tmp(QDir::tempPath() + QStringLiteral("/tv-XXXXXX")),
        cache(QDir::tempPath() + QStringLiteral("/tv-XXXXXX"));
    ASSERT_TRUE(home.isValid() && tmp.isValid() && cache.isValid());
    chmod(tmp.path().toLocal8Bit().constData(), 01777); // like /tmp
    std::unique_ptr<ForeignListener> foreign;
    if (geteuid() == 0) {
        const QString oldName = tmp.path() + QLatin1Char('/') + MainCaption + QStringLiteral("-0");
        QFile lock(oldName + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        ASSERT_EQ(chown(QFile::encodeName(lock.fileName()).constData(), Nobody().uid, Nobody().gid), 0);
        foreign = std::make_unique<ForeignListener>(oldName, Nobody());
        ASSERT_TRUE(foreign->Listening());
        const QByteArray oldFolder = QFile::encodeName(tmp.path() + QStringLiteral("/tarnvale-0"));
        ASSERT_EQ(mkdir(oldFolder.constData(), 0700), 0);
        ASSERT_EQ(chown(oldFolder.constData(), Nobody().uid, Nobody().gid), 0);
    }
    QProcessEnvironment env = ProgramEnvironment(home.path(), {}, tmp.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 8; ++i) {
        starts.push_back(std::make_unique<QProcess>());
        starts.back()->setProcessEnvironment(env);
        starts.back()->setProcessChannelMode(QProcess::ForwardedChannels);
    }
    for (auto& p : starts)
        p->start(QStringLiteral(TARNVALE_PROGRAM), {});
    for (auto& p : starts)
        ASSERT_TRUE(p->waitForStarted(5000));

    // The ones that found another end by themselves; wait for all but one, then a while for that.
    QElapsedTimer t;
    t.start();
    auto running = [&] {
        int n = 0;
        for (auto& p : starts)
            n += p->state() == QProcess::NotRunning ? 0 : 1;
        return n;
    };
    while (running() > 1 && t.elapsed() < 30000) {
        for (auto& p : starts)
            p->waitForFinished(10);
    }
    ASSERT_EQ(running(), 1);
    for (auto& p : starts) {
        if (p->state() == QProcess::NotRunning) {
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0);
            continue;
        }
        // The one left is a whole instance: it ends as a user's logout would end it.
        ASSERT_TRUE(WaitUntilCatching(*p, SIGTERM));
        kill(static_cast<pid_t>(p->processId()), SIGTERM);
        EXPECT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    }
    if (foreign) {
        EXPECT_EQ(foreign->Received(), "") << "no request went to another user";
    }
}

} // namespace
