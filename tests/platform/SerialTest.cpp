// The serial platform: settings texts, port names, and a terminal device on a pseudo-terminal
// (data path, no waiting, and the modem-line calls a pseudo-terminal cannot do).
#include "platform/clock/EndWake.h"
#include "platform/serial/LineSettings.h"
#include "platform/serial/SerialDevice.h"
#include "platform/serial/TermiosDevice.h"
#include "support/EndFromAThread.h"
#include "support/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <grp.h>
#include <termios.h>
#include <utility>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace serial = platform::serial;

namespace {

// In rows with ok false the test reads only text and ok, so the remaining values there are
// fillers.
struct SettingsCase {
    const char* text;
    bool ok;
    unsigned baud;
    serial::Parity parity;
    unsigned dataBits;
    serial::StopBits stopBits;
};

TEST(LineSettingsTest, ParsesTheFourFieldsAndRejectsAnythingElse) {
    using P = serial::Parity;
    using S = serial::StopBits;
    // The accepted rows show that capital letters, spaces round a field and 1.5 stop bits are
    // taken. The refused rows cover an empty text, a missing or extra field, even an empty one
    // after a last comma, a rate outside the known ones (9601), and data bits on either side of 5
    // to 8.
    const SettingsCase cases[] = {
        {"9600,e,8,2", true, 9600, P::Even, 8, S::Two},
        {"9600,n,8,1", true, 9600, P::None, 8, S::One},
        {"19200,O,7,1.5", true, 19200, P::Odd, 7, S::OneAndHalf},
        {" 1200 , m , 5 , 1 ", true, 1200, P::Mark, 5, S::One},
        {"", false, 0, P::None, 0, S::One},
        {"9600,e,8", false, 0, P::None, 0, S::One},
        {"9600,e,8,2,", false, 0, P::None, 0, S::One},
        {"9600,e,8,2,x", false, 0, P::None, 0, S::One},
        {"9601,e,8,2", false, 0, P::None, 0, S::One},
        {"abc,e,8,2", false, 0, P::None, 0, S::One},
        {"9600,x,8,2", false, 0, P::None, 0, S::One},
        {"9600,ee,8,2", false, 0, P::None, 0, S::One},
        {"9600,e,9,2", false, 0, P::None, 0, S::One},
        {"9600,e,4,2", false, 0, P::None, 0, S::One},
        {"9600,e,8,3", false, 0, P::None, 0, S::One},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        serial::LineSettings s;
        // A mark that no row expects. "9600,e,8,3" is wrong only in its last field, so a parser
        // that stored fields as it went would leave 9600 here instead of 1.
        s.baud = 1;
        ASSERT_EQ(serial::ParseLineSettings(c.text, s), c.ok);
        if (!c.ok) {
            EXPECT_EQ(s.baud, 1u); // untouched on failure
            continue;
        }
        EXPECT_EQ(s.baud, c.baud);
        EXPECT_EQ(s.parity, c.parity);
        EXPECT_EQ(s.dataBits, c.dataBits);
        EXPECT_EQ(s.stopBits, c.stopBits);
    }
}

class PortNameTest : public ::testing::Test {
protected:
    // The environment and the emulator factory belong to the whole process, so they are cleared
    // here, which also runs when an assertion ends a test early. A value left behind would steer
    // the port names of later tests.
    void TearDown() override {
        unsetenv("TARNVALE_COM3");
        unsetenv("TARNVALE_COM4");
        serial::SetEmulatorFactory(nullptr);
    }
};

TEST_F(PortNameTest, ComNamesGoThroughTheEnvironmentOrToTtyS) {
    setenv("TARNVALE_COM3", "/dev/ttyUSB0", 1);
    EXPECT_EQ(serial::ResolvePortName("COM3"), "/dev/ttyUSB0");
    // The variable wins over the ttyS rule, so one inherited from the shell has to go first.
    // Without it the number drops by one: COM4 gives ttyS3.
    unsetenv("TARNVALE_COM4");
    EXPECT_EQ(serial::ResolvePortName("COM4"), "/dev/ttyS3");
    EXPECT_EQ(serial::ResolvePortName("COM1"), "/dev/ttyS0");
    // Only capital COM with a number from 1 up and no leading zero counts as a port name; anything
    // else comes back unchanged.
    for (const char* other : {"COM0", "COM", "COM01", "COMx", "com1"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(serial::ResolvePortName(other), other);
    }
}

TEST_F(PortNameTest, OpenFailsForMissingDevicesBareWordsAndAnUninstalledEmulator) {
    setenv("TARNVALE_COM3", "/nonexistent/ttyX", 1);
    EXPECT_EQ(serial::OpenDevice("COM3"), nullptr);
    // A bare word is not looked up under /dev: the variable has to hold a path or the word
    // "emulator".
    setenv("TARNVALE_COM3", "ttyS0", 1);
    EXPECT_EQ(serial::OpenDevice("COM3"), nullptr);
    setenv("TARNVALE_COM3", "emulator", 1);
    serial::SetEmulatorFactory(nullptr);
    EXPECT_EQ(serial::OpenDevice("COM3"), nullptr);
    // Not a terminal: the exclusive open is refused.
    setenv("TARNVALE_COM3", "/dev/null", 1);
    EXPECT_EQ(serial::OpenDevice("COM3"), nullptr);
}

TEST(ErrorMaskTest, EachMovedCounterSetsItsBit) {
    struct Case {
        serial::ErrorCounters after;
        std::uint32_t mask;
    };
    // The counters start at 3, not 0, so that a mask made from totals instead of changes would
    // already fail in the first row.
    const serial::ErrorCounters before{3, 3, 3, 3, 3};
    // The size of a step does not matter: overrun going from 3 to 9 sets its one bit. With all
    // five counters moved, the five low bits together give 0x1F.
    const Case cases[] = {
        {{3, 3, 3, 3, 3}, 0},
        {{4, 3, 3, 3, 3}, serial::ErrFrame},
        {{3, 9, 3, 3, 3}, serial::ErrOverrun},
        {{3, 3, 4, 3, 3}, serial::ErrParity},
        {{3, 3, 3, 4, 3}, serial::ErrBreak},
        {{3, 3, 3, 3, 4}, serial::ErrRxOver},
        {{4, 4, 4, 4, 4}, 0x1F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(serial::ErrorMaskBetween(before, c.after), c.mask);
    }
}

class TermiosDeviceTest : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, which is why the tests use device
    // without a null check.
    void SetUp() override {
        ASSERT_TRUE(pty.Ok());
        device = serial::TermiosDevice::Open(pty.Path());
        ASSERT_NE(device, nullptr);
        serial::LineSettings s;
        ASSERT_TRUE(serial::ParseLineSettings("9600,e,8,2", s));
        ASSERT_TRUE(device->SetQueueSizes(1024, 1024));
        ASSERT_TRUE(device->Configure(s));
        ASSERT_TRUE(device->SetNonBlockingTimeouts());
    }

    // The pseudo-terminal hands bytes to the near end's queue a moment after they were sent.
    std::uint32_t WaitForBytes(std::uint32_t n) {
        std::uint32_t count = 0;
        // Up to 1000 rounds with a sleep of 1 ms give the bytes about a second to arrive. When
        // time runs out the last count is returned, which may be below n, so callers compare the
        // result.
        for (int i = 0; i < 1000 && count < n; ++i) {
            if (!device->InQueueCount(count))
                return 0;
            if (count < n)
                usleep(1000);
        }
        return count;
    }

    // Declared before device and so destroyed after it: the port is still there while the device
    // closes and puts its settings back.
    PseudoTerminal pty;
    std::unique_ptr<serial::TermiosDevice> device;
};

TEST_F(TermiosDeviceTest, ReadWithNothingWaitingReturnsNoBytes) {
    char buffer[16];
    EXPECT_EQ(device->Read(buffer, sizeof buffer), 0);
    std::uint32_t count = 99;
    EXPECT_TRUE(device->InQueueCount(count));
    EXPECT_EQ(count, 0u);
}

TEST_F(TermiosDeviceTest, WaitingBytesComeBackInReadsOfAtMostTheBufferSize) {
    const std::string data(1500, 'x');
    ASSERT_TRUE(pty.Send(data));
    // All 1500 bytes must be queued before the first read, or it could return fewer than 1024. The
    // second read then gets the rest, 1500 - 1024 = 476.
    EXPECT_EQ(WaitForBytes(1500), 1500u);
    char buffer[1024];
    EXPECT_EQ(device->Read(buffer, sizeof buffer), 1024);
    EXPECT_EQ(device->Read(buffer, sizeof buffer), 476);
    EXPECT_EQ(device->Read(buffer, sizeof buffer), 0);
}

TEST_F(TermiosDeviceTest, RawLinePassesEveryByteBothWays) {
    // The length is given because the zero byte would otherwise cut the string after three
    // characters. A line that is not raw could turn the carriage return into a newline, take 0x7f
    // as erase and 0x03 as interrupt, or strip the top bit of 0xb0.
    const std::string bytes("A\r\n\0\x7f\xb0\x03", 7);
    ASSERT_TRUE(pty.Send(bytes));
    ASSERT_EQ(WaitForBytes(7), 7u);
    char buffer[16];
    ASSERT_EQ(device->Read(buffer, sizeof buffer), 7);
    EXPECT_EQ(std::string(buffer, 7), bytes);
    EXPECT_EQ(device->Write(bytes.data(), bytes.size()), 7);
    EXPECT_EQ(pty.Drain(bytes.size()), bytes);
    EXPECT_EQ(device->Write("", 0), 0);
}

TEST_F(TermiosDeviceTest, ModemLinesFailOnAPseudoTerminalButErrorsReadAsNone) {
    // A marker value: a failed status call must leave the caller's variable as it was. The 99
    // below works the other way, as a successful TakeErrors has to overwrite it with 0.
    std::uint32_t bits = 0x1234;
    EXPECT_FALSE(device->GetModemStatus(bits));
    EXPECT_EQ(bits, 0x1234u);
    EXPECT_FALSE(device->SetRts(true));
    EXPECT_FALSE(device->SetDtr(false));
    std::uint32_t mask = 99;
    EXPECT_TRUE(device->TakeErrors(mask));
    EXPECT_EQ(mask, 0u);
}

TEST_F(TermiosDeviceTest, CloseReleasesOnceAndLaterCallsFail) {
    EXPECT_TRUE(device->Close());
    EXPECT_FALSE(device->Close());
    char buffer[4];
    // A closed device answers -1, which callers can tell from the 0 of an open line with nothing
    // waiting.
    EXPECT_EQ(device->Read(buffer, sizeof buffer), -1);
    EXPECT_EQ(device->Write("x", 1), -1);
    std::uint32_t mask = 0;
    EXPECT_FALSE(device->TakeErrors(mask));
}

// A line that hung up (the far end gone) reads no bytes and polls ready for ever: every read
// of it fails, so a wait for reply bytes ends rather than reading nothing again and again.
TEST_F(TermiosDeviceTest, ReadsOfAHungUpLineFailAndItsWaitReturnsAtOnce) {
    pty.HangUp();
    char buffer[16];
    // Read twice, as the failure must last and not turn into "no bytes" after being reported once.
    EXPECT_EQ(device->Read(buffer, sizeof buffer), -1);
    EXPECT_EQ(device->Read(buffer, sizeof buffer), -1);
    const auto start = std::chrono::steady_clock::now();
    device->WaitForInput(30'000'000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(device->Read(buffer, sizeof buffer), -1);
}

// A wait for reply bytes blocks in poll() on the port and on the end's wake: an end asked while
// it blocks (by an ending signal's handler, on whichever thread) ends it then.
TEST_F(TermiosDeviceTest, AnEndAskedWhileWaitingForBytesEndsTheWait) {
    // The request to end is shared by the process. One left from earlier would end the wait at
    // once, and one left by this test would cut short waits in later tests, hence the second reset
    // at the end.
    platform::clock::ResetEnd();
    const auto start = std::chrono::steady_clock::now();
    {
        EndFromAThread end([] { platform::clock::AskEnd(); });
        // A wait may come back early (a signal, a line state); the link then waits again, as here.
        while (!end.Acted() && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
            device->WaitForInput(60'000'000);
        // The loop also gives up after 20 seconds, so this check tells an end that was really
        // asked from a plain timeout.
        EXPECT_TRUE(end.Acted()) << "the wait ended before the end was asked";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    platform::clock::ResetEnd();
}

// Whether another program (an unprivileged one, as root passes over the exclusive flag) can open
// the port now.
bool OtherProgramCanOpen(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        // The group is given up before the user, since a process that is no longer root may not
        // change its group. Exit code 2 means the rights could not be dropped, 1 that the port
        // opened and 0 that it was refused. _exit skips the exit handlers copied from the parent.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        _exit(serial::TermiosDevice::Open(path) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST_F(TermiosDeviceTest, NoOtherProgramOpensThePortWhileItIsHeld) {
    if (geteuid() == 0) {
        // As root the child changes to another user, whom the file mode alone could stop. With
        // 0666 only the hold on the port is left to refuse it.
        ASSERT_EQ(chmod(pty.Path().c_str(), 0666), 0);
    }
    EXPECT_FALSE(OtherProgramCanOpen(pty.Path()));
    device->Close();
    // This also proves the refusal above: had it come from the file mode or from a failed change
    // of user, the open would fail here as well.
    EXPECT_TRUE(OtherProgramCanOpen(pty.Path()));
}

} // namespace

namespace {

// termios settings that differ from raw 9600 8E2 in every group the port changes.
termios Distinct(int fd) {
    // Begins with what the terminal has now, so that fields not named below keep values the driver
    // accepts.
    termios t{};
    tcgetattr(fd, &t);
    t.c_lflag |= ICANON | ECHO;
    t.c_iflag |= IXON | ICRNL;
    t.c_oflag |= OPOST;
    t.c_cc[VMIN] = 3;
    t.c_cc[VTIME] = 7;
    cfsetispeed(&t, B1200);
    cfsetospeed(&t, B1200);
    return t;
}

TEST(TermiosRestoreTest, CloseAndDestructionPutBackTheSettingsFoundAtTheOpen) {
    for (const bool byClose : {true, false}) {
        SCOPED_TRACE(byClose ? "Close" : "destruction");
        PseudoTerminal pty;
        ASSERT_TRUE(pty.Ok());
        // Opened before the device, whose exclusive hold would turn away a later open by an
        // ordinary user. Settings belong to the terminal and not to a descriptor, so this one sees
        // what the device changes, and it keeps the terminal open after the device has gone.
        const int watcher = open(pty.Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(watcher, 0);
        termios before = Distinct(watcher);
        ASSERT_EQ(tcsetattr(watcher, TCSANOW, &before), 0);
        // Read back because a driver may not keep every bit it is given; the comparison at the end
        // needs what it really held.
        ASSERT_EQ(tcgetattr(watcher, &before), 0);

        auto device = serial::TermiosDevice::Open(pty.Path());
        ASSERT_NE(device, nullptr);
        serial::LineSettings s;
        ASSERT_TRUE(serial::ParseLineSettings("9600,e,8,2", s));
        ASSERT_TRUE(device->Configure(s));
        ASSERT_TRUE(device->SetNonBlockingTimeouts());
        termios during{};
        ASSERT_EQ(tcgetattr(watcher, &during), 0);
        // Without this the test could pass with a Configure that changed nothing: the speed must
        // have moved from 1200 to 9600 before its return means anything.
        ASSERT_EQ(cfgetospeed(&during), B9600);
        if (byClose) {
            EXPECT_TRUE(device->Close());
        }
        // In the Close round this destroys a device already closed, so the checks below also show
        // that destruction does not disturb the restored settings.
        device.reset();

        termios after{};
        ASSERT_EQ(tcgetattr(watcher, &after), 0);
        EXPECT_EQ(after.c_iflag, before.c_iflag);
        EXPECT_EQ(after.c_oflag, before.c_oflag);
        EXPECT_EQ(after.c_cflag, before.c_cflag);
        EXPECT_EQ(after.c_lflag, before.c_lflag);
        EXPECT_EQ(cfgetospeed(&after), B1200);
        EXPECT_EQ(after.c_cc[VMIN], 3);
        EXPECT_EQ(after.c_cc[VTIME], 7);
        close(watcher);
    }
}

// The settings last handed to the driver. A pseudo-terminal stores eight data bits and no PARENB
// whatever it is given, so those two are read from the call itself.
termios lastSet{};
// Tells a call made by Configure from settings recorded earlier.
bool haveLastSet = false;

} // namespace

// Defined in the test program, this takes the place of the C library's function of the same name,
// so the device's calls pass through here, as do the test's own.
extern "C" int tcsetattr(int fd, int action, const termios* t) noexcept {
    using Real = int (*)(int, int, const termios*);
    // RTLD_NEXT finds the next definition after this one, the library's. Calling tcsetattr by name
    // would come straight back here without end.
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "tcsetattr"));
    if (t) {
        lastSet = *t;
        haveLastSet = true;
    }
    return real(fd, action, t);
}

namespace {

TEST(TermiosConfigureTest, LineFlagsFollowEachParityDataAndStopSetting) {
    // The bits compared in c_cflag. The speed also has bits in that field on Linux, so it is left
    // out here and checked through cfgetispeed and cfgetospeed.
    const tcflag_t line = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | CREAD | CLOCAL | HUPCL;
    const tcflag_t base = CREAD | CLOCAL;
    struct Case {
        const char* text;
        speed_t speed;
        tcflag_t cflag; // within `line`
        bool inputCheck;
    };
    // Mark parity is PARODD with CMSPAR, space parity CMSPAR alone, each with PARENB. There is no
    // flag for 1.5 stop bits, so that row expects CSTOPB just as two stop bits do. CRTSCTS and
    // HUPCL appear in no row and must therefore be cleared.
    const Case cases[] = {
        {"9600,n,8,1", B9600, base | CS8, false},
        {"9600,e,8,2", B9600, base | CS8 | PARENB | CSTOPB, true},
        {"9600,o,8,1", B9600, base | CS8 | PARENB | PARODD, true},
        {"9600,m,7,1", B9600, base | CS7 | PARENB | PARODD | CMSPAR, true},
        {"9600,s,7,1", B9600, base | CS7 | PARENB | CMSPAR, true},
        {"1200,n,5,1.5", B1200, base | CS5 | CSTOPB, false},
        {"115200,E,6,1", B115200, base | CS6 | PARENB, true},
        {"110,O,7,2", B110, base | CS7 | PARENB | PARODD | CSTOPB, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PseudoTerminal pty;
        ASSERT_TRUE(pty.Ok());
        const int watcher = open(pty.Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(watcher, 0);
        // Start from every line flag the port may have to clear.
        termios prior{};
        ASSERT_EQ(tcgetattr(watcher, &prior), 0);
        prior.c_cflag |= PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL;
        prior.c_iflag |= INPCK;
        ASSERT_EQ(tcsetattr(watcher, TCSANOW, &prior), 0);

        auto device = serial::TermiosDevice::Open(pty.Path());
        ASSERT_NE(device, nullptr);
        serial::LineSettings s;
        ASSERT_TRUE(serial::ParseLineSettings(c.text, s));
        // The tcsetattr on the watcher above was recorded too, so the flag is cleared to make sure
        // that lastSet comes from Configure.
        haveLastSet = false;
        ASSERT_TRUE(device->Configure(s));
        ASSERT_TRUE(haveLastSet);
        EXPECT_EQ(lastSet.c_cflag & line, c.cflag);

        termios held{};
        ASSERT_EQ(tcgetattr(watcher, &held), 0);
        // What the pseudo-terminal does store. For "9600,e,8,2" CS8 and PARENB drop out, and
        // CREAD, CLOCAL and CSTOPB are left to compare.
        const tcflag_t kept = line & ~(CSIZE | PARENB);
        EXPECT_EQ(held.c_cflag & kept, c.cflag & kept);
        EXPECT_EQ((held.c_iflag & INPCK) != 0, c.inputCheck);
        EXPECT_EQ(cfgetispeed(&held), c.speed);
        EXPECT_EQ(cfgetospeed(&held), c.speed);
        device.reset();
        close(watcher);
    }
}

// What an unprivileged program gets when it opens path: the errno and the reason in words.
std::pair<int, std::string> UnprivilegedOpen(const std::string& path) {
    int pipefd[2];
    if (pipe(pipefd) != 0)
        return {-1, ""};
    const pid_t child = fork();
    if (child == 0) {
        close(pipefd[0]);
        // Extra groups go first, while the process may still change them: one that was kept could
        // grant the very access the test wants refused.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        // Set in the child only, so the parent's environment stays as it was.
        setenv("TARNVALE_COM4", path.c_str(), 1);
        serial::OpenFailure failure;
        const bool opened = serial::OpenDevice("COM4", &failure) != nullptr;
        // Three parts, each on its own line: the errno (0 if the port opened), the device and the
        // reason.
        const std::string out = std::to_string(opened ? 0 : failure.error) + "\n" + failure.device + "\n" + failure.reason;
        const ssize_t written = write(pipefd[1], out.data(), out.size());
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 3);
    }
    // The parent's copy of the write end must be closed, or the read loop below would never see
    // the end of the data and would hang.
    close(pipefd[1]);
    std::string got;
    char buffer[512];
    for (ssize_t n; (n = read(pipefd[0], buffer, sizeof buffer)) > 0;)
        got.append(buffer, static_cast<std::size_t>(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {-1, got};
    // From "13\n/dev/pts/4\nreason" atoi stops at the newline and gives 13, and the text after the
    // first newline, device and reason, is returned with it.
    return {std::atoi(got.c_str()), got.substr(got.find('\n') + 1)};
}

TEST(OpenFailureTest, SaysWhichDeviceFailedAndWhyInWords) {
    // A device the user may not read: the usual case of a user outside the dialout group.
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());
    // The last digit, 2, lets other users write but not read.
    ASSERT_EQ(chmod(pty.Path().c_str(), 0602), 0);
    const auto [error, text] = UnprivilegedOpen(pty.Path());
    EXPECT_EQ(error, EACCES) << text;
    // The newline ties the match to the device line, so a path merely mentioned in the reason is
    // not enough.
    EXPECT_NE(text.find(pty.Path() + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("needs access to the device"), std::string::npos) << text;

    struct Case {
        const char* target;
        int error;
        const char* words;
    };
    // The last two are refused without a system error to report, so their errno is 0 and only the
    // words explain them.
    const Case cases[] = {
        {"/nonexistent/ttyQ9", ENOENT, "no such device"},
        {"/dev/null", ENOTTY, "not a serial port"},
        {"ttyS0", 0, "not a device path"},
        {"emulator", 0, "emulator"},
    };
    serial::SetEmulatorFactory(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        setenv("TARNVALE_COM4", c.target, 1);
        serial::OpenFailure failure;
        EXPECT_EQ(serial::OpenDevice("COM4", &failure), nullptr);
        // The failure names what COM4 was resolved to, not the port name that was asked for.
        EXPECT_EQ(failure.device, c.target);
        EXPECT_EQ(failure.error, c.error);
        EXPECT_NE(failure.reason.find(c.words), std::string::npos) << failure.reason;
    }
    unsetenv("TARNVALE_COM4");
}

} // namespace
