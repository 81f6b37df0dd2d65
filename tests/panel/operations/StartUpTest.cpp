// The program's start against emulated receivers: the start-up dialogue in order, the record's
// checks, test mode, the "Problem in data file." path and the exit.
#include "tests/panel/PanelBench.h"

#include "platform/forms/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cmath>
#include <limits>

namespace {

using Commands = std::vector<std::string>;

std::string Empty10() {
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += "F00000000M0S0";
    return s;
}

class StartUpTest : public PanelBench {};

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

    Commands expected{"AC", "AF1", "AW50F01460000M0S0F04625625M2S2" + Empty10().substr(26)};
    for (int g = 1; g <= 9; ++g)
        expected.push_back("AW5" + std::to_string(g) + Empty10());
    expected.insert(expected.end(), {"AO1F01552500M0D1", "AR40", "AP1"});
    Commands sent = rx(1).Commands();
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
    StoreRecord([](LastStatData& r) { r.PriorityOn = 1; });
    UsePorts({1});
    ASSERT_TRUE(Start());
    const Commands sent = rx(1).Commands();
    ASSERT_EQ(sent.size(), 16u);
    EXPECT_EQ(sent[12], "AO0");
    EXPECT_EQ(LastStat.PriorityOn, 0);
}

TEST_F(StartUpTest, IntelligentMemoryIsReadAtConnection) {
    UsePorts({1});
    rx(1).intelMemory[0] = {162'550'000, 0};
    rx(1).intelMemory[9] = {851'012'500, 2};
    ASSERT_TRUE(Start());
    EXPECT_DOUBLE_EQ(IntelMemCache.Freq[1], 162'550'000);
    EXPECT_DOUBLE_EQ(IntelMemCache.Freq[10], 851'012'500);
    EXPECT_EQ(IntelMemCache.Mode[10], 2);
}

TEST_F(StartUpTest, ReceiverOnCom3OnlyIsFoundSilently) {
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
    for (const Case c : {Case{true, 2}, Case{false, 5}}) {
        SCOPED_TRACE(c.testMode);
        StoreRecord(record);
        UsePorts({1});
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
    platform::forms::InstanceListener listener(&first);
    ASSERT_TRUE(listener.Listen(InstanceCaption));
    int activated = 0;
    QObject::connect(&listener, &platform::forms::InstanceListener::Activated, [&] { ++activated; });
    EXPECT_FALSE(Start());
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("LastStat.dat"))));
    EXPECT_TRUE(rx(1).Commands().empty());
    QElapsedTimer t;
    t.start();
    while (activated == 0 && t.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    EXPECT_EQ(activated, 1);
}

TEST_F(StartUpTest, NoRecordWritesTheDefaultsFirst) {
    UsePorts({});
    ASSERT_FALSE(QFile::exists(LastStatPath()));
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
    EXPECT_EQ(messages[0], "Problem in data file.\r\nRestart \"Korvel Scanning Receiver Controller\".");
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

TEST_F(StartUpTest, ExitKeepsTheStopPositionOfAMemoryScan) {
    StoreRecord([](LastStatData& r) { r.ScanPos.MemScanChannel = 1; });
    UsePorts({1});
    ASSERT_TRUE(Start());
    // The receiver stopped in a memory scan on channel 17.
    SetPanelMode(ModeMemScanRun);
    rx(1).scan = emulator::ScanKind::Memory;
    rx(1).channel = 17;
    window->move(300, 200);
    window->close();
    EXPECT_EQ(rx(1).Commands().back(), "AP0");
    EXPECT_FALSE(rx(1).power);
    const LastStatData stored = StoredRecord();
    EXPECT_EQ(stored.ScanPos.MemScanChannel, 17);
    EXPECT_FLOAT_EQ(stored.WindowLeft, static_cast<float>(window->x() * 15));
    EXPECT_FLOAT_EQ(stored.WindowTop, static_cast<float>(window->y() * 15));
}

TEST_F(StartUpTest, ExitKeepsTheStopFrequencyOfAProgramScan) {
    UsePorts({1});
    ASSERT_TRUE(Start());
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
        const QPoint place(int(std::lround(DefaultWindowLeft() / 15)), int(std::lround(DefaultWindowTop() / 15)));
        EXPECT_EQ(window->pos(), place);
        window->close();
        const LastStatData stored = StoredRecord();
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
    rx(1).ClearLog();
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
    rx(1).InjectReplyFault(emulator::ReplyFault::NoReply);
    QFile::remove(LastStatPath());
    window->close();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(QFile::exists(LastStatPath()));
    EXPECT_FALSE(rx(1).Attached());
}

} // namespace
