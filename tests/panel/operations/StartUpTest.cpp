// The program's start against emulated receivers: the start-up dialogue in order, the record's
// checks, test mode, the "Problem in data file." path and the exit.
#include "tests/panel/PanelBench.h"
#include "tests/support/NotAFile.h"
#include "tests/support/OtherUser.h"

#include "panel/rules/MainFormData.h"
#include "platform/com/Registration.h"
#include "platform/forms/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

using Commands = std::vector<std::string>;

// Ten empty skip entries of 13 characters each, 130 in all, as one AW5 command carries them.
std::string Empty10() {
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += "F00000000M0S0";
    return s;
}

class StartUpTest : public PanelBench {
protected:
    // Runs the event loop until done() holds, for at most a few seconds; then a little longer, so
    // that a second notice would be seen too.
    static void RunEventsUntil(const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

// The record fills two skip entries and the priority channel, so that their values can be followed
// into the commands.
TEST_F(StartUpTest, DialogueSendsTheRecordInOrder) {
    StoreRecord([](LastStatData& r) {
        r.PauseTime = 1;
        r.SkipList[1] = {146'000'000, 0};
        r.SkipList[2] = {462'562'500, 2};
        r.Pages[10].Channels[30] = {155'250'000, 0, 1, QString()};
        r.PriorityOn = 1;
    });
    UsePorts({1});
    ASSERT_TRUE(Start()) << (messages.empty() ? QString() : messages[0]).toStdString();

    // The two filled entries replace the first two empty ones, hence substr(26), which is twice 13
    // characters. Frequencies are sent in units of 100 Hz: 146'000'000 becomes 01460000 and
    // 462'562'500 becomes 04625625.
    Commands expected{"AC", "AF1", "AW50F01460000M0S0F04625625M2S2" + Empty10().substr(26)};
    // Groups 1 to 9 hold no entries but are sent all the same, so the receiver gets all ten groups
    // at every start.
    for (int g = 1; g <= 9; ++g)
        expected.push_back("AW5" + std::to_string(g) + Empty10());
    // AO1 carries channel 30 of page 10: 155'250'000 Hz as 01552500, mode 0 and delay 1.
    expected.insert(expected.end(), {"AO1F01552500M0D1", "AR40", "AP1"});
    Commands sent = rx(1).Commands();
    // The list holds 15 commands and the start of the scan makes 16. Checking the size first also
    // keeps back() and pop_back() off an empty list.
    ASSERT_EQ(sent.size(), expected.size() + 1);
    // Then the stored mode, the program scan, starts.
    EXPECT_EQ(sent.back().substr(0, 4), "AJ11");
    sent.pop_back();
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(LastStat.PriorityOn, 1);
    EXPECT_NE(CurPanelMode, ModeNoScanner);
    EXPECT_TRUE(rx(1).power);
}

TEST_F(StartUpTest, PriorityWatchWithAnEmptyChannelIsSwitchedOff) {
    // Only the flag is set. The priority channel stays without a frequency, so there is nothing to
    // watch.
    StoreRecord([](LastStatData& r) { r.PriorityOn = 1; });
    UsePorts({1});
    ASSERT_TRUE(Start());
    const Commands sent = rx(1).Commands();
    ASSERT_EQ(sent.size(), 16u);
    // Index 12 follows AC, AF and the ten AW5 commands at 2 to 11. The total stays at 16, because
    // AO0 takes the place of AO1 and is not left out.
    EXPECT_EQ(sent[12], "AO0");
    EXPECT_EQ(LastStat.PriorityOn, 0);
}

TEST_F(StartUpTest, IntelligentMemoryIsReadAtConnection) {
    UsePorts({1});
    // Filled before Start(), since the memory is read while connecting. The receiver's entries
    // count from 0 and the cache from 1, so entry 9 is expected at index 10.
    rx(1).intelMemory[0] = {162'550'000, 0};
    rx(1).intelMemory[9] = {851'012'500, 2};
    ASSERT_TRUE(Start());
    EXPECT_DOUBLE_EQ(IntelMemCache.Freq[1], 162'550'000);
    EXPECT_DOUBLE_EQ(IntelMemCache.Freq[10], 851'012'500);
    EXPECT_EQ(IntelMemCache.Mode[10], 2);
}

TEST_F(StartUpTest, ReceiverOnCom3OnlyIsFoundSilently) {
    // COM1 is absent and COM2 stays silent, so the search must get past both. COM4 has a receiver
    // too, which shows that the search ends at the first one that answers.
    UsePorts({2, 3, 4});
    rx(2).SetDsr(false); // a device that never answers the greeting
    ASSERT_TRUE(Start());
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(rx(3).Commands().empty());
    EXPECT_EQ(rx(3).Commands().front(), "AC");
    EXPECT_TRUE(rx(4).Commands().empty()) << "COM4 is not tried";
    EXPECT_NE(CurPanelMode, ModeNoScanner);
}

TEST_F(StartUpTest, APortThatRefusesTheLineSettingsIsLeftBeforeTheGreeting) {
    UsePorts({1, 2});
    rx(1).SetLineSettingsRefused(true);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(rx(1).Commands().empty()) << "COM1 was greeted on settings it did not take";
    ASSERT_FALSE(rx(2).Commands().empty());
    EXPECT_EQ(rx(2).Commands().front(), "AC");
    EXPECT_NE(CurPanelMode, ModeNoScanner);
}

TEST_F(StartUpTest, TestModeIsKnownBeforeTheTunePositionIsChecked) {
    // Channel 2 of page 1 lies in a blocked range; channel 5 is the first receivable one.
    const auto record = [](LastStatData& r) {
        r.Pages[1].Channels[2] = {830'000'000, 0, 0, QString()};
        r.Pages[1].Channels[5] = {162'550'000, 0, 0, QString()};
        r.TunePage = 1;
        r.TuneChannel = 2;
    };
    struct Case {
        bool testMode;
        I2 channel;
    };
    // In test mode the stored channel 2 is kept. Otherwise the position moves on to channel 5.
    for (const Case c : {Case{true, 2}, Case{false, 5}}) {
        SCOPED_TRACE(c.testMode);
        // Stored again for each case, so the second does not depend on what the first run left in
        // the file.
        StoreRecord(record);
        UsePorts({1});
        // The start-up can learn of test mode only from the receiver, so it has to ask before it
        // checks the tune position.
        rx(1).SetTestMode(c.testMode);
        ASSERT_TRUE(Start());
        EXPECT_EQ(TestMode, c.testMode);
        EXPECT_EQ(LastStat.TunePage, 1);
        EXPECT_EQ(LastStat.TuneChannel, c.channel);
        window.reset();
        CloseCommPort();
        emulator::ResetReceivers();
    }
}

TEST_F(StartUpTest, SecondStartActivatesTheFirstAndEnds) {
    UsePorts({1});
    QWidget first;
    // Plays the part of the program already running, within this same process. It must be
    // listening before Start() is called.
    platform::forms::InstanceListener listener(&first);
    ASSERT_TRUE(listener.Listen(InstanceCaption));
    int activated = 0;
    QObject::connect(&listener, &platform::forms::InstanceListener::Activated, [&] { ++activated; });
    EXPECT_FALSE(Start());
    // The second start must give up before it touches the record or the port, as both belong to
    // the first.
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("LastStat.dat"))));
    EXPECT_TRUE(rx(1).Commands().empty());
    QElapsedTimer t;
    t.start();
    // The activation arrives through the event loop, so events are pumped until it comes, for two
    // seconds at most.
    while (activated == 0 && t.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    EXPECT_EQ(activated, 1);
}

// Panel buttons that cannot be made are said once at the start, with the reason, the store, the
// library and the command that registers it; the start goes on without them.
TEST_F(StartUpTest, PanelButtonsThatCannotBeMadeAreToldOnceAndTheStartGoesOn) {
    const QString store = home.filePath(QStringLiteral("store.ini"));
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/libQUARN32.so");
    const QString moved = home.filePath(QStringLiteral("gone/libQUARN32.so"));
    const struct {
        const char* name;
        bool registered;
        QString library;
        const char* reason;
        bool storeIsFolder = false;
    } cases[] = {
        {"no store", false, beside, "the file does not exist"},
        {"library moved away", true, moved, "the file does not exist"},
        {"store is a folder", false, beside, "the file is a folder, not a file", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(store);
        QDir().rmdir(store);
        if (c.storeIsFolder) {
            ASSERT_TRUE(QDir().mkdir(store));
        }
        setenv("TARNVALE_COM_REGISTRY", store.toLocal8Bit().constData(), 1);
        if (c.registered) {
            platform::com::ControlClassRegistration reg;
            reg.clsid = QuarnAreaClassId;
            reg.serverPath = c.library;
            ASSERT_EQ(platform::com::RegisterControlClass(reg), platform::com::S_OK);
        }
        UsePorts({1});
        ASSERT_TRUE(Start());
        EXPECT_EQ(CurPanelMode, ModePrgScanRun) << "started as usual";
        RunEventsUntil([&] { return !hotAreaNotices.empty(); });
        ASSERT_EQ(hotAreaNotices.size(), 1u);
        const QString text = hotAreaNotices[0];
        // Plain text: a command copied out of the box runs as it is.
        EXPECT_FALSE(text.contains(QChar(0x00A0)) || text.contains(QChar(0x2060))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Registry store: ") + store)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Control library: ") + c.library)) << text.toStdString();
        // Each command on a line of its own: the store's, then regserver's to register and to remove.
        const QString storeLine = QStringLiteral("\r\nexport TARNVALE_COM_REGISTRY=") + store + QStringLiteral("\r\n");
        const QString command = QCoreApplication::applicationDirPath() + QStringLiteral("/regserver ");
        EXPECT_TRUE(text.contains(storeLine + command + c.library + QStringLiteral("\r\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(storeLine + command + QStringLiteral("-u ") + c.library + QStringLiteral("\r\n")))
            << text.toStdString();
        EXPECT_TRUE(messages.empty());
        unsetenv("TARNVALE_COM_REGISTRY");
        // A fresh bench for the next case: a reset alone would undo the bench's own set-up.
        TearDown();
        hotAreaNotices.clear();
        SetUp();
    }
}

// An instance folder that is not the user's alone is said at the start with what to do about it,
// and the start goes on without the single-instance check rather than not at all. Another user's
// folder where the folder once lived, in the shared TMPDIR, is no concern: the start says nothing
// and a second one finds it.
TEST_F(StartUpTest, RefusedInstanceFolderIsToldAndTheStartGoesOn) {
    const struct {
        const char* name;
        bool theirsInTmp; // else the cache folder's own is open to others
    } cases[] = {{"open to others", false}, {"another user's in TMPDIR", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.theirsInTmp && geteuid() != 0)
            continue; // only root can hand a folder to another user
        QTemporaryDir tmp, cache;
        chmod(QFile::encodeName(tmp.path()).constData(), 01777); // like /tmp
        // The test program's own runtime and cache folders are set; TMPDIR may not be.
        const QByteArray oldTmp = qgetenv("TMPDIR"), oldXdg = qgetenv("XDG_RUNTIME_DIR"),
                         oldCache = qgetenv("XDG_CACHE_HOME");
        const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        qunsetenv("XDG_RUNTIME_DIR");
        const QString folder = c.theirsInTmp ? tmp.path() + QStringLiteral("/tarnvale-") + QString::number(getuid())
                                             : cache.path() + QStringLiteral("/tarnvale");
        mkdir(QFile::encodeName(folder).constData(), 0700);
        if (c.theirsInTmp)
            ASSERT_EQ(chown(QFile::encodeName(folder).constData(), Nobody().uid, Nobody().gid), 0);
        else
            chmod(QFile::encodeName(folder).constData(), 0777);
        UsePorts({1});
        EXPECT_TRUE(Start());
        EXPECT_EQ(CurPanelMode, ModePrgScanRun);
        // The buttons' notice (the bench has no store) comes after the folder's.
        RunEventsUntil([&] { return !hotAreaNotices.empty(); });
        ASSERT_FALSE(hotAreaNotices.empty());
        if (c.theirsInTmp) {
            EXPECT_TRUE(messages.empty()) << messages[0].toStdString();
            EXPECT_FALSE(platform::forms::ClaimFirstInstance(InstanceCaption)) << "a second start finds the first";
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The folder ") + folder +
                                               QStringLiteral(" is yours but has mode 0777")))
                << messages[0].toStdString();
            EXPECT_TRUE(messages[0].endsWith(QStringLiteral("run:\r\nchmod 0700 ") + folder))
                << messages[0].toStdString();
        }
        window.reset();
        hadTmp ? qputenv("TMPDIR", oldTmp) : qunsetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", oldXdg);
        qputenv("XDG_CACHE_HOME", oldCache);
        TearDown();
        messages.clear();
        hotAreaNotices.clear();
        SetUp();
    }
}

// The command the notice gives, run as the user would paste it, also for a folder whose name needs
// quoting, makes the folder fit.
TEST(InstanceFolderNoticeTest, TheCommandItGivesMakesTheFolderFit) {
    const struct {
        const char* name;
        mode_t mode;
    } cases[] = {{"open to others", 0777}, {"in the way", 0700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir cache;
        const QString home = cache.filePath(QStringLiteral("it's mine"));
        const QByteArray oldCache = qgetenv("XDG_CACHE_HOME"), oldXdg = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home));
        qunsetenv("XDG_RUNTIME_DIR");
        ASSERT_EQ(mkdir(QFile::encodeName(home).constData(), 0700), 0);
        const QString folder = home + QStringLiteral("/tarnvale");
        if (c.mode == 0700) { // a plain file where the folder goes
            QFile file(folder);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        } else {
            ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0700), 0);
            ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), c.mode), 0);
        }
        const platform::forms::InstanceFolderCheck check = platform::forms::CheckInstanceFolder();
        ASSERT_FALSE(check.problem.isEmpty());
        const QString notice = InstanceFolderNotice(check);
        const QString lead = QStringLiteral("run:\r\n");
        ASSERT_TRUE(notice.contains(lead)) << notice.toStdString();
        const QString command = notice.mid(notice.indexOf(lead) + lead.size()).section(QStringLiteral("\r\n"), 0, 0);
        EXPECT_EQ(QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}), 0)
            << command.toStdString();
        EXPECT_EQ(platform::forms::CheckInstanceFolder().problem, QString()) << command.toStdString();
        qputenv("XDG_CACHE_HOME", oldCache);
        qputenv("XDG_RUNTIME_DIR", oldXdg);
    }
}

TEST_F(StartUpTest, NoRecordWritesTheDefaultsFirst) {
    UsePorts({});
    ASSERT_FALSE(QFile::exists(LastStatPath()));
    // A start without any receiver still succeeds and ends in the no-scanner mode.
    ASSERT_TRUE(Start());
    EXPECT_TRUE(QFile::exists(LastStatPath()));
    EXPECT_EQ(QFile(LastStatPath()).size(), LastStatFileSize);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
}

TEST_F(StartUpTest, InvalidRecordIsReportedDeletedAndReplacedByDefaultsNextTime) {
    StoreRecord([](LastStatData& r) { r.RestoreMode = 99; });
    UsePorts({1});
    EXPECT_FALSE(Start());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QStringLiteral("Problem in data file.\r\nRestart \"Korvel Scanning Receiver Controller\"."));
    EXPECT_FALSE(QFile::exists(LastStatPath()));
    EXPECT_TRUE(rx(1).Commands().empty()) << "nothing is sent before the record is good";

    window.reset();
    messages.clear();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(messages.empty());
    LastStatData defaults;
    InitLastStat(defaults);
    EXPECT_EQ(StoredRecord().RestoreMode, defaults.RestoreMode);
}

// Something other than a file in the record's place: the start ends with one message that names
// the file and says what stands there, and leaves it as it is: nothing is removed, and nothing is
// written through a link. Once the place is free, the next start begins with the defaults.
TEST_F(StartUpTest, WhatIsNotAFileInTheRecordsPlaceIsNamedAndLeftAlone) {
    const QString path = home.filePath(QStringLiteral("LastStat.dat"));
    const QString target = home.filePath(QStringLiteral("elsewhere.dat"));
    const auto message = [&path](const char* what) {
        return QStringLiteral("Path/File access error: %1 %2(75)").arg(path, QLatin1String(what));
    };
    struct Case {
        const char* name;
        std::function<bool()> make;
        const char* what;
    } cases[] = {
        {"folder", [&] { return QDir(home.path()).mkdir(QStringLiteral("LastStat.dat")); }, "is a folder, not a file"},
        {"link into a missing folder", [&] { return MakeLink(home.filePath(QStringLiteral("gone/LastStat.dat")), path); },
         "is a link to a missing file"},
        {"link to a missing file", [&] { return MakeLink(target, path); }, "is a link to a missing file"},
        {"link to itself", [&] { return MakeLink(path, path); }, "is a loop of links, not a file"},
        {"named pipe", [] { return true; }, "is a named pipe, not a file"},
        {"link to /dev/zero", [&] { return MakeLink(QStringLiteral("/dev/zero"), path); }, "is a device, not a file"},
        {"link to /dev/null", [&] { return MakeLink(QStringLiteral("/dev/null"), path); }, "is a device, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pipe's writer stays silent; a start that waits on it fails after its deadline.
        std::optional<SilentPipe> pipe;
        if (QLatin1String(c.name) == QLatin1String("named pipe")) {
            pipe.emplace(path);
            ASSERT_TRUE(pipe->Ready());
        }
        ASSERT_TRUE(c.make());
        struct stat before {};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &before), 0);
        UsePorts({1});
        messages.clear();
        EXPECT_FALSE(Start());
        EXPECT_EQ(messages, std::vector<QString>{message(c.what)});
        EXPECT_TRUE(rx(1).Commands().empty());
        struct stat after {};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &after), 0) << "removed";
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_FALSE(QFileInfo::exists(target)) << "written through the link";
        EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("gone"))));
        window.reset();
        pipe.reset();
        QDir(home.path()).rmdir(QStringLiteral("LastStat.dat"));
        QFile::remove(path);
    }
    messages.clear();
    UsePorts({});
    ASSERT_TRUE(Start());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(QFile(path).size(), LastStatFileSize);
}

// A record the user may not read (as after a chmod, or on a failing disk) is not a damaged one:
// the start says so with the file and why and goes on with the defaults, and the exit leaves the
// file as it was, its bytes and all, for a later start that can read it.
TEST_F(StartUpTest, AnUnreadableRecordIsKeptThroughAStartAndAnExit) {
    NEEDS_ROOT();
    StoreRecord([](LastStatData& r) {
        r.RestoreMode = ModeDirectTune;
        r.Pages[3].Channels[7] = {162'550'000, 0, 0, QStringLiteral("kept")};
    });
    const QByteArray path = QFile::encodeName(LastStatPath());
    ASSERT_EQ(chmod(path.constData(), 0600), 0);
    // The folder is the user's to write in: only the file itself is closed to them.
    ASSERT_EQ(chmod(QFile::encodeName(home.path()).constData(), 0777), 0);
    const QByteArray before = [&] {
        QFile f(LastStatPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    struct stat was {};
    ASSERT_EQ(stat(path.constData(), &was), 0);
    QTemporaryDir runtime; // the single-instance files of this start stay in the test's own folder
    ASSERT_TRUE(runtime.isValid());
    const QByteArray oldXdg = qgetenv("XDG_RUNTIME_DIR");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    UsePorts({1});
    {
        FileAccessAs as(Nobody());
        EXPECT_TRUE(Start());
        EXPECT_EQ(CurPanelMode, ModePrgScanRun) << "the defaults' scan, not the record's tune";
        window->close();
    }
    hadXdg ? qputenv("XDG_RUNTIME_DIR", oldXdg) : qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], QStringLiteral("Permission denied: %1 may not be read(70)\r\n\r\nThe program starts "
                                          "with the default settings and leaves this file as it is.")
                               .arg(LastStatPath()));
    EXPECT_EQ(messages.size(), 1u);
    struct stat is {};
    ASSERT_EQ(stat(path.constData(), &is), 0);
    EXPECT_EQ(is.st_ino, was.st_ino);
    EXPECT_EQ(is.st_mode, was.st_mode);
    QFile f(LastStatPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("LastStat.dat")});
}

TEST_F(StartUpTest, ExitKeepsTheStopPositionOfAMemoryScan) {
    // Differs from the channel the receiver stops on, so a stored 17 can only have come from the
    // receiver at the exit.
    StoreRecord([](LastStatData& r) { r.ScanPos.MemScanChannel = 1; });
    UsePorts({1});
    ASSERT_TRUE(Start());
    // The receiver stopped in a memory scan on channel 17.
    SetPanelMode(ModeMemScanRun);
    // Set in the emulator behind the panel's back: the panel has to ask for the position when it
    // closes.
    rx(1).scan = emulator::ScanKind::Memory;
    rx(1).channel = 17;
    window->move(300, 200);
    window->close();
    // Switching off must be the last command, after the position has been asked for.
    EXPECT_EQ(rx(1).Commands().back(), "AP0");
    EXPECT_FALSE(rx(1).power);
    const LastStatData stored = StoredRecord();
    EXPECT_EQ(stored.ScanPos.MemScanChannel, 17);
    // The record holds 15 units per pixel, so x = 300 is stored as 4500. The position is read back
    // from the window, which keeps the check valid if the move ended elsewhere.
    EXPECT_FLOAT_EQ(stored.WindowLeft, static_cast<float>(window->x() * 15));
    EXPECT_FLOAT_EQ(stored.WindowTop, static_cast<float>(window->y() * 15));
}

TEST_F(StartUpTest, ExitKeepsTheStopFrequencyOfAProgramScan) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    // The paused mode counts as a scan here too, so the exit must fetch the frequency from the
    // receiver.
    SetPanelMode(ModePrgScanPause);
    rx(1).scan = emulator::ScanKind::Program;
    rx(1).frequency = 145'500'000;
    rx(1).currentMode = 0;
    window->close();
    EXPECT_DOUBLE_EQ(StoredRecord().ScanPos.PrgScanFreq, 145'500'000);
}

// A stored position that is no number or lies wholly off the screen opens the window where a
// missing record would, and the exit stores that place again.
TEST_F(StartUpTest, WindowPositionOffEveryScreenOpensAtTheDefaultPlace) {
    struct Case {
        const char* Name;
        float Left, Top;
    };
    // Each case spoils one coordinate and leaves the other at 900, which is pixel 60. One bad
    // value is enough to bring both back to the default.
    const Case cases[] = {
        {"left not a number", std::numeric_limits<float>::quiet_NaN(), 900},
        {"top infinite", 900, std::numeric_limits<float>::infinity()},
        {"far off to the left", -1e9f, 900},
        {"above the screen", 900, -1e6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreRecord([&](LastStatData& r) {
            r.WindowLeft = c.Left;
            r.WindowTop = c.Top;
        });
        UsePorts({});
        ASSERT_TRUE(Start());
        // The default place is converted to whole pixels, rounded to the nearest.
        const QPoint place(int(std::lround(DefaultWindowLeft() / 15)), int(std::lround(DefaultWindowTop() / 15)));
        EXPECT_EQ(window->pos(), place);
        window->close();
        const LastStatData stored = StoredRecord();
        // The stored value comes from the rounded pixel and not from the default itself: a default
        // of 907 would open at pixel 60 and be stored as 900. Whole numbers of this size are exact
        // in a float, so they can be compared directly.
        EXPECT_EQ(stored.WindowLeft, float(place.x() * 15));
        EXPECT_EQ(stored.WindowTop, float(place.y() * 15));
        window.reset();
    }
}

TEST_F(StartUpTest, ExitInNoScannerModeSendsNothingButStoresTheRecord) {
    StoreRecord([](LastStatData& r) { r.Guide = 0; });
    UsePorts({1});
    rx(1).SetDsr(false);
    ASSERT_TRUE(Start());
    ASSERT_EQ(CurPanelMode, ModeNoScanner);
    // Drops the traffic of the search for a receiver, so the empty log below speaks for the exit
    // alone.
    rx(1).ClearLog();
    // With the file removed, finding it afterwards proves that the exit wrote it.
    QFile::remove(LastStatPath());
    window->close();
    EXPECT_TRUE(rx(1).Log().empty());
    EXPECT_FALSE(rx(1).Attached());
    EXPECT_TRUE(QFile::exists(LastStatPath()));
}

TEST_F(StartUpTest, FailedSwitchOffDoesNotStopTheExit) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    SetPanelMode(ModeDirectTune);
    // Injected after the start-up, so that the exit's own exchange fails. The exit must stay
    // silent about it, store the record and release the port.
    rx(1).InjectReplyFault(emulator::ReplyFault::NoReply);
    QFile::remove(LastStatPath());
    window->close();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(QFile::exists(LastStatPath()));
    EXPECT_FALSE(rx(1).Attached());
}

} // namespace
