// Shared services: clock wraps and waits, files and paths, unique names, text helpers, the main
// timers' pause, page breaks.
#include "link/Clocks.h"
#include "link/Files.h"
#include "link/MainTimers.h"
#include "link/PrintTarget.h"
#include "link/TextHelpers.h"

#include "platform/clock/Clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

namespace clk = platform::clock;

namespace {

// Offsets and manual mode are set through free functions and so outlive a test; the reset after
// each one keeps a shifted or stopped clock from reaching the next.
class ClockServicesTest : public ::testing::Test {
protected:
    void TearDown() override { clk::Reset(); }
};

TEST_F(ClockServicesTest, TickArithmeticAcrossTheWrap) {
    // A negative 32-bit count is read as unsigned by adding 4294967296: -1 becomes 4294967295 and
    // INT32_MIN becomes 2147483648. Counts from 0 up pass unchanged.
    EXPECT_EQ(TicksToUnsigned(-1), 4294967295.0);
    EXPECT_EQ(TicksToUnsigned(INT32_MIN), 2147483648.0);
    EXPECT_EQ(TicksToUnsigned(1234), 1234.0);
    // The end lies below the start, so one full turn is added: 5 - 4294967290 + 4294967296 = 11.
    // Equal counts mean 0, not a whole turn.
    EXPECT_EQ(TickDiff(4294967290.0, 5.0), 11.0);
    EXPECT_EQ(TickDiff(100.0, 250.0), 150.0);
    EXPECT_EQ(TickDiff(7.0, 7.0), 0.0);
}

TEST_F(ClockServicesTest, WaitsCrossTheTickWrap) {
    clk::SetManual(true);
    // The count now stands at 4294967245, so a wait of 200 ms ends near 150, past the wrap. Manual
    // mode is switched on first, so the offset is worked out from the same clock it shifts.
    clk::SetTickOffset(0xFFFFFFFFu - 50 - clk::TickCount()); // the counter wraps 50 ms from now
    const double start = TickClock();
    WaitSinceTicks(start, 0.2);
    EXPECT_LT(TickClock(), start); // it wrapped meanwhile
    // A plain subtraction would be negative here. The strict bound asks for more than the 200 ms
    // requested, and the next line allows less than 2 ms on top.
    EXPECT_GT(TickDiff(start, TickClock()), 200.0);
    EXPECT_LT(TickDiff(start, TickClock()), 202.0);
}

TEST_F(ClockServicesTest, WaitSecondsWaitsLongerThanAsked) {
    const auto begin = std::chrono::steady_clock::now();
    WaitSeconds(0.1);
    // Measured with steady_clock rather than with the project's own clock, so an error in that
    // clock could not hide a short wait.
    EXPECT_GT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(100));
}

// How often this thread has gone to sleep and woken again, as the kernel counts it.
long VoluntarySwitches() {
    // thread-self limits the count to the calling thread, so sleeps of other threads do not
    // disturb it. The path exists on Linux only; -1 stands for a count that could not be read.
    QFile status(QStringLiteral("/proc/thread-self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The match is on the start of the line, so the "nonvoluntary" line is passed over. The label
    // is 24 characters long, and trimming takes off the tab behind it.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLong();
    return -1;
}

TEST_F(ClockServicesTest, WaitSecondsSleepsRatherThanPolls) {
    const long before = VoluntarySwitches();
    // Must stop the test here: with -1 from both readings the difference would be 0 and the limit
    // below would pass without measuring anything.
    ASSERT_GE(before, 0);
    WaitSeconds(0.1);
    // One long sleep and a few short ones for the last tick, not one wake-up every 200 us.
    EXPECT_LT(VoluntarySwitches() - before, 30);
}

TEST_F(ClockServicesTest, TimerElapsedAcrossMidnight) {
    clk::SetManual(true);
    // The clock stands half a second before midnight. One second later it reads 0.5, and the
    // elapsed time needs a day added: 0.5 - 86399.5 + 86400 = 1.
    clk::SetDayOffsetSeconds(86399.5 - clk::SecondsSinceMidnight());
    const double start = SecondsClock();
    clk::AdvanceMicroseconds(1'000'000);
    EXPECT_NEAR(TimerElapsed(start), 1.0, 0.01);
    // Here the start is 0.5 - 2 = -1.5, below the present reading, so the plain difference of 2 is
    // right and no day may be added.
    EXPECT_NEAR(TimerElapsed(SecondsClock() - 2.0), 2.0, 0.01);
}

class FileServicesTest : public ::testing::Test {
protected:
    // Each test gets a fresh fixture and with it an empty folder of its own, which is removed with
    // its contents when the fixture goes.
    QTemporaryDir Dir;
    // QTemporaryDir gives its path without a closing slash; names are appended straight to this
    // one.
    QString Folder() const { return Dir.path() + QLatin1Char('/'); }
    // Creates an empty file, or empties an existing one. A failed ASSERT in a helper leaves only
    // the helper, and the calling test runs on.
    void Touch(const QString& name) {
        QFile file(Folder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(FileServicesTest, FileExists) {
    Touch(QStringLiteral("a.txt"));
    EXPECT_TRUE(FileExists(Folder() + QStringLiteral("a.txt")));
    EXPECT_FALSE(FileExists(Folder() + QStringLiteral("b.txt")));
    EXPECT_FALSE(FileExists(Dir.path()));
    // Both patterns would match a.txt, which exists, so a false result shows that wildcards are
    // not expanded here, unlike in KillFile.
    EXPECT_FALSE(FileExists(Folder() + QStringLiteral("*.txt")));
    EXPECT_FALSE(FileExists(Folder() + QStringLiteral("a.tx?")));
    EXPECT_FALSE(FileExists(QString()));
}

TEST_F(FileServicesTest, KillFileTakesWildcardsAndIgnoresFailures) {
    for (const char* name : {"x1.txt", "x2.txt", "keep.dat"})
        Touch(QString::fromLatin1(name));
    KillFile(Folder() + QStringLiteral("x*.txt"));
    EXPECT_FALSE(FileExists(Folder() + QStringLiteral("x1.txt")));
    EXPECT_FALSE(FileExists(Folder() + QStringLiteral("x2.txt")));
    EXPECT_TRUE(FileExists(Folder() + QStringLiteral("keep.dat")));
    KillFile(Folder() + QStringLiteral("keep.dat"));
    EXPECT_FALSE(FileExists(Folder() + QStringLiteral("keep.dat")));
    // No file matches, and the call must simply return; there is no result to check.
    KillFile(Folder() + QStringLiteral("missing.dat"));
    KillFile(Dir.path()); // a folder is not deleted
    EXPECT_TRUE(QDir(Dir.path()).exists());
}

TEST_F(FileServicesTest, MakeUniqueFileNameTakesTheFirstFreeNumber) {
    Touch(QStringLiteral("untitled_s1.txt"));
    Touch(QStringLiteral("untitled_s2.txt"));
    Touch(QStringLiteral("untitled_s4.txt"));
    QString path;
    // The search starts at 1 and stops at the first gap: 1 and 2 are taken, so 3 is chosen
    // although 4 exists as well.
    ASSERT_TRUE(MakeUniqueFileName(path, Folder(), QStringLiteral("untitled_s"), QStringLiteral(".txt")));
    EXPECT_EQ(path, Folder() + QStringLiteral("untitled_s3.txt"));
    // A folder of that name does not count as a file.
    QDir(Dir.path()).mkdir(QStringLiteral("untitled_m1.txt"));
    ASSERT_TRUE(MakeUniqueFileName(path, Folder(), QStringLiteral("untitled_m"), QStringLiteral(".txt")));
    EXPECT_EQ(path, Folder() + QStringLiteral("untitled_m1.txt"));
}

TEST(PathServicesTest, Splitting) {
    struct Case {
        const char* Path;
        const char* Dir;
        const char* Name;
    };
    // The split is after the last slash, which stays with the folder. Without a slash both
    // functions return the whole text, so joining the two results does not always give the path
    // back.
    const Case cases[] = {
        {"/home/user/list.txt", "/home/user/", "list.txt"},
        {"Memory/list.txt", "Memory/", "list.txt"},
        {"list.txt", "list.txt", "list.txt"},
        {"/home/user/", "/home/user/", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(GetPathDir(QString::fromLatin1(c.Path)), QString::fromLatin1(c.Dir));
        EXPECT_EQ(GetPathFileName(QString::fromLatin1(c.Path)), QString::fromLatin1(c.Name));
    }
}

TEST(DriveServicesTest, CdromFromMounts) {
    const QString mounts = QStringLiteral(
        "proc /proc proc rw 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "/dev/loop0 /media/my\\040disc iso9660 ro 0 0\n"
        "/dev/sr0 /media/cdrom udf ro 0 0\n");
    // The mount table writes a space as \040, which must be decoded for the path to be usable. Two
    // lines qualify and the first one wins; the result gets a closing slash.
    EXPECT_EQ(FindCdromInMounts(mounts), QStringLiteral("/media/my disc/"));
    // The type "auto" says nothing about the disc, so the sr device name alone has to be enough.
    EXPECT_EQ(FindCdromInMounts(QStringLiteral("/dev/sr1 /mnt/cd auto ro 0 0\n")),
              QStringLiteral("/mnt/cd/"));
    EXPECT_EQ(FindCdromInMounts(QStringLiteral("/dev/sda1 / ext4 rw 0 0\n")), QString());
    EXPECT_EQ(FindCdromInMounts(QString()), QString());
}

TEST(DriveServicesTest, DriveAndFolderChanges) {
    // The current folder belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const QString before = QDir::currentPath();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Read back instead of taken from dir.path(), since the system may report the same folder
    // under another spelling, for example with links resolved.
    const QString here = QDir::currentPath();
    EXPECT_TRUE(IsDriveReady(QStringLiteral("/")));
    EXPECT_EQ(QDir::currentPath(), here);
    EXPECT_FALSE(IsDriveReady(QStringLiteral("/no/such/drive")));
    EXPECT_EQ(QDir::currentPath(), here);
    SetCurDrive(here + QStringLiteral("/file.txt")); // same drive: the folder stays
    EXPECT_EQ(QDir::currentPath(), here);
    SetCurDirectory(QStringLiteral("/"));
    EXPECT_EQ(QDir::currentPath(), QStringLiteral("/"));
    SetCurDirectory(QStringLiteral("/no/such/folder")); // errors ignored
    EXPECT_EQ(QDir::currentPath(), QStringLiteral("/"));
    QDir::setCurrent(before);
}

TEST(TextServicesTest, PaddingAndLabels) {
    // Both functions give exactly the asked width, padding or cutting as needed. PadLeft keeps the
    // right end ("def") and PadRight the left ("abc").
    EXPECT_EQ(PadLeft(QStringLiteral("ab"), 5), QStringLiteral("   ab"));
    EXPECT_EQ(PadLeft(QStringLiteral("abcdef"), 3), QStringLiteral("def"));
    EXPECT_EQ(PadRight(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(PadRight(QStringLiteral("ab"), 5), QStringLiteral("ab   "));
    EXPECT_EQ(PadLeft(QStringLiteral("ab"), 0), QString());

    const QString nbsp(QChar(0xA0));
    // A label takes a single & as a shortcut mark, so it is doubled to be shown. Blanks become
    // non-breaking ones.
    EXPECT_EQ(ToLabelText(QStringLiteral("a & b")), QStringLiteral("a") + nbsp + QStringLiteral("&&") + nbsp + QStringLiteral("b"));
    EXPECT_EQ(ToLabelText(QString()), QString());

    // QString compares null and empty as equal, so these checks do not tell the two apart.
    EXPECT_EQ(NullToEmpty(QVariant()), QString());
    EXPECT_EQ(NullToEmpty(QVariant(QStringLiteral("x"))), QStringLiteral("x"));
    EXPECT_EQ(NullToEmpty(QVariant(QString())), QString());
}

TEST(TextServicesTest, NumbersInRange) {
    struct Case {
        const char* Text;
        bool InRange;
    };
    // Both limits belong to the range. 10.5 and 0.999 lie just outside and must not be rounded
    // into it; blanks around a number are accepted, a trailing letter is not.
    const Case cases[] = {{"", false},  {"abc", false}, {"1", true},    {"10", true},
                          {"10.5", false}, {"0.999", false}, {" 5 ", true}, {"5x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(IsNumInRange(QString::fromLatin1(c.Text), 1, 10), c.InRange);
    }
    EXPECT_EQ(MinOf(3, 4), 3);
    EXPECT_EQ(MaxOf(3.5, -1.0), 3.5);
}

TEST(MainTimersTest, SuspendAndResumeRestoreEachTimer) {
    std::array<QTimer, 4> timers;
    // The order of the arguments is the index into SavedTimerEnabled.
    RegisterMainTimers(&timers[0], &timers[1], &timers[2], &timers[3]);
    timers[0].start(1000);
    timers[3].start(1000);
    SuspendMainTimers();
    for (QTimer& t : timers)
        EXPECT_FALSE(t.isActive());
    EXPECT_NE(SavedTimerEnabled[0], 0);
    EXPECT_EQ(SavedTimerEnabled[1], 0);
    ResumeMainTimers();
    EXPECT_TRUE(timers[0].isActive());
    EXPECT_FALSE(timers[1].isActive());
    EXPECT_FALSE(timers[2].isActive());
    EXPECT_TRUE(timers[3].isActive());

    // Nested pauses lose the states: all four stay off.
    SuspendMainTimers();
    // The second pause finds all four stopped and records that over the first record, so the
    // resume has nothing to start.
    SuspendMainTimers();
    ResumeMainTimers();
    for (QTimer& t : timers)
        EXPECT_FALSE(t.isActive());
    // The timers are locals of this test, so the registered pointers must be cleared before they
    // are destroyed.
    RegisterMainTimers(nullptr, nullptr, nullptr, nullptr);
}

// A printer that records what it is asked to do.
class FakePrinter : public PrintTarget {
public:
    double Y = 0;
    // Starts away from 0, so that the check for 0 after a page break shows the position was really
    // set.
    double X = 5;
    double Height = 100;
    double LineHeight = 5;
    QStringList Log;
    double CurrentY() const override { return Y; }
    void SetCurrentX(double x) override { X = x; }
    void SetCurrentY(double y) override { Y = y; }
    double ScaleHeight() const override { return Height; }
    double TextHeight(const QString&) const override { return LineHeight; }
    void SetFont(const QString& name, double points) override {
        Log << QStringLiteral("font %1 %2").arg(name).arg(points);
    }
    void PrintLine(const QString& text) override {
        Log << QStringLiteral("line '%1'").arg(text);
        Y += LineHeight;
    }
    // Y is left alone on purpose of the check below: the code under test has to move back to the
    // top itself.
    void NewPage() override { Log << QStringLiteral("page"); }
};

TEST(PrinterServicesTest, NewPageWhenThreeLinesNoLongerFit) {
    FakePrinter printer;
    printer.Y = 84.9; // 84.9 + 15 < 100
    PrinterNewPageIfFull(printer);
    EXPECT_TRUE(printer.Log.isEmpty());

    printer.Y = 85; // reaches the inner height
    PrinterNewPageIfFull(printer);
    const QStringList expected{QStringLiteral("page"), QStringLiteral("font Courier New 10"),
                               QStringLiteral("line ' '"), QStringLiteral("font Courier New 12"),
                               QStringLiteral("line ''"), QStringLiteral("line ''"),
                               QStringLiteral("line ''")};
    EXPECT_EQ(printer.Log, expected);
    EXPECT_EQ(printer.X, 0);
    // Four lines are printed, which would give 20 if all were counted from the top. 15 means that
    // Y goes back to 0 after the line holding a blank.
    EXPECT_EQ(printer.Y, 15); // back at the top, then three empty lines
}

} // namespace
