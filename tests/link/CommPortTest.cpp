// The port layer's operations and error numbers: on a pseudo-terminal for the data path and
// the modem-line failures, on the emulator for the lines a pseudo-terminal lacks.
#include "link/CommPort.h"

#include "emulator/Install.h"
#include "platform/clock/Clock.h"
#include "platform/serial/SerialDevice.h"
#include "support/PseudoTerminal.h"
#include "tests/link/RecordingTrace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Each test gets a fresh pseudo-terminal opened as COM1: bytes the test sends on `pty` arrive at
// the port layer, and what the port writes is read back with Drain. The port is one shared state
// behind free functions, so a test that leaves it open or closed affects whatever runs next,
// unless TearDown closes it.
class CommPortPtyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.Ok());
        // The device behind a port number comes from the environment, so the variable has to be
        // set before the port is opened.
        setenv("TARNVALE_COM1", pty.Path().c_str(), 1);
        ASSERT_EQ(OpenCommPort(1), 0);
        ASSERT_EQ(SetCommParams(QStringLiteral("9600,e,8,2")), 0);
    }
    void TearDown() override {
        // The result goes unchecked because googletest runs TearDown even after a failed ASSERT in
        // SetUp, when no port may be open and the close gives 1010.
        CloseCommPort();
        unsetenv("TARNVALE_COM1");
    }

    // The pseudo-terminal queues bytes for the near end a moment after they were sent.
    std::uint32_t WaitForBytes(std::uint32_t n) {
        // Polls up to 1000 times with a 1 ms pause, so roughly a second at most. On a timeout the
        // last count comes back, which may be below n; callers therefore compare the result with
        // the number they sent.
        std::uint32_t count = 0;
        for (int i = 0; i < 1000 && count < n; ++i) {
            // A failing count ends the wait with 0, which makes the caller's comparison fail at
            // once instead of after the full wait.
            if (GetInQueueCount(count) != 0)
                return 0;
            if (count < n)
                usleep(1000);
        }
        return count;
    }

    PseudoTerminal pty;
};

TEST_F(CommPortPtyTest, ReadWithNothingWaitingGivesTheEmptyText) {
    // Starting from a non-empty text shows that the read clears it. A read with nothing waiting is
    // a success, not an error.
    QString text = QStringLiteral("stale");
    EXPECT_EQ(ReadCommPort(text), 0);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(CommPortPtyTest, MoreThan1024BytesComeBackOver1024ByteReads) {
    ASSERT_TRUE(pty.Send(std::string(1025, 'B') + "\r"));
    // All 1026 bytes must be queued first: a read takes what is waiting, so an early one could
    // return fewer than 1024. After that the split is fixed: 1024 characters, then the last B with
    // its CR, then nothing.
    ASSERT_EQ(WaitForBytes(1026), 1026u);
    QString text;
    ASSERT_EQ(ReadCommPort(text), 0);
    EXPECT_EQ(text.size(), 1024);
    ASSERT_EQ(ReadCommPort(text), 0);
    EXPECT_EQ(text, QStringLiteral("B\r"));
    ASSERT_EQ(ReadCommPort(text), 0);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(CommPortPtyTest, EveryByteIsOneCharacterBothWays) {
    // The explicit length 6 keeps the zero byte; built from the literal alone, the string would
    // end after BT.
    const std::string bytes("BT\0\xb0\xff\r", 6);
    ASSERT_TRUE(pty.Send(bytes));
    ASSERT_EQ(WaitForBytes(6), 6u);
    QString text;
    ASSERT_EQ(ReadCommPort(text), 0);
    ASSERT_EQ(text.size(), 6);
    EXPECT_EQ(text[2], QChar(0));
    // A byte above 0x7f becomes the character with the same code. Decoding as UTF-8 would break
    // this, since a lone 0xb0 or 0xff is not valid there.
    EXPECT_EQ(text[3], QChar(0xb0));
    EXPECT_EQ(text[4], QChar(0xff));
    EXPECT_EQ(WriteCommPort(text), 0);
    EXPECT_EQ(pty.Drain(6), bytes);
    EXPECT_EQ(WriteCommPort(QString()), 0); // a write of 0 bytes
}

TEST_F(CommPortPtyTest, ModemLineCallsFailWith1001And1003) {
    // 7 is neither line state, so finding it unchanged proves that a failed call leaves its output
    // argument alone.
    I2 flag = 7;
    EXPECT_EQ(GetDSR(flag), 1001);
    EXPECT_EQ(flag, 7);
    EXPECT_EQ(GetCTS(flag), 1001);
    EXPECT_EQ(flag, 7);
    EXPECT_EQ(SetRTSLine(SETRTS), 1003);
    EXPECT_EQ(SetRTSLine(CLRRTS), 1003);
    EXPECT_EQ(SetDTRLine(SETDTR), 1003);
    EXPECT_EQ(SetDTRLine(CLRDTR), 1003);
}

TEST_F(CommPortPtyTest, ErrorStateReadsAsNoneWithoutDriverCounters) {
    // The 99 must be overwritten: a device without error counters reports success and an empty
    // mask.
    std::uint32_t mask = 99;
    EXPECT_EQ(GetCommErrors(mask), 0);
    EXPECT_EQ(mask, 0u);
}

TEST_F(CommPortPtyTest, SettingsTextThatIsNoLineStateIs1008) {
    // One field short, then the wrong separator: both are rejected as text, before the question of
    // what the port supports (1009) arises. The valid text afterwards shows that a rejected one
    // leaves the port open and usable.
    EXPECT_EQ(SetCommParams(QStringLiteral("9600,e,8")), 1008);
    EXPECT_EQ(SetCommParams(QStringLiteral("9600;e;8;2")), 1008);
    EXPECT_EQ(SetCommParams(QStringLiteral("9600,n,8,1")), 0);
}

TEST_F(CommPortPtyTest, CloseReleasesThePortAndEveryLaterCallFails) {
    EXPECT_EQ(CloseCommPort(), 0);
    // Closing twice is an error of its own, 1010. The calls below fail with a number that depends
    // on the operation: 1005 for a read, 1004 for a write, 1000 for the error mask and the queue
    // count.
    EXPECT_EQ(CloseCommPort(), 1010);
    QString text;
    std::uint32_t n = 0;
    I2 flag = 0;
    EXPECT_EQ(ReadCommPort(text), 1005);
    EXPECT_EQ(WriteCommPort(QStringLiteral("AC\r")), 1004);
    EXPECT_EQ(GetCommErrors(n), 1000);
    EXPECT_EQ(GetInQueueCount(n), 1000);
    EXPECT_EQ(GetDSR(flag), 1001);
    EXPECT_EQ(SetRTSLine(SETRTS), 1003);
    // The text is well formed, so 1007 stands for the closed port and not for the settings.
    EXPECT_EQ(SetCommParams(QStringLiteral("9600,e,8,2")), 1007);
    // Opened again: the port is free.
    EXPECT_EQ(OpenCommPort(1), 0);
}

TEST(CommPortOpenTest, MissingDeviceIs1006AndTheFollowingCloseIs1010) {
    setenv("TARNVALE_COM2", "/nonexistent/ttyQ9", 1);
    EXPECT_EQ(OpenCommPort(2), 1006);
    // A failed open leaves no port open, hence 1010.
    EXPECT_EQ(CloseCommPort(), 1010);
    unsetenv("TARNVALE_COM2");
    // Port numbers below 1 fail with the same code as a missing device.
    EXPECT_EQ(OpenCommPort(0), 1006);
    EXPECT_EQ(OpenCommPort(-1), 1006);
    EXPECT_EQ(CloseCommPort(), 1010);
}

// On the emulator the modem lines work, so what the codes do to them can be seen.
class CommPortEmulatorTest : public ::testing::Test {
protected:
    // The clock mode and the emulated receivers outlive a single test, so both are set here and
    // put back in TearDown, after the port is closed.
    void SetUp() override {
        platform::clock::SetManual(true);
        emulator::ResetReceivers();
        emulator::Install();
        // The word emulator in place of a device path connects the port to the emulated receiver.
        setenv("TARNVALE_COM3", "emulator", 1);
        ASSERT_EQ(OpenCommPort(3), 0);
        ASSERT_EQ(SetCommParams(QStringLiteral("9600,e,8,2")), 0);
    }
    void TearDown() override {
        CloseCommPort();
        unsetenv("TARNVALE_COM3");
        emulator::ResetReceivers();
        platform::clock::Reset();
    }
    // The number must match the COM3 opened in SetUp; through it a test acts on the far end of the
    // same port.
    emulator::Receiver& Rx() { return emulator::ReceiverOn(3); }
};

TEST_F(CommPortEmulatorTest, LineSettingsThePortRefusesAre1009) {
    // The same text succeeds or fails depending on the port alone, which separates 1009 from the
    // 1008 of malformed text.
    Rx().SetLineSettingsRefused(true);
    EXPECT_EQ(SetCommParams(QStringLiteral("9600,e,8,2")), 1009);
    Rx().SetLineSettingsRefused(false);
    EXPECT_EQ(SetCommParams(QStringLiteral("9600,e,8,2")), 0);
}

TEST_F(CommPortEmulatorTest, OnlyTheTwoCodesOfEachLineAreAccepted) {
    I2 cts = 5;
    // A code belonging to the other line is refused with the same 1003 as a line that cannot be
    // set.
    EXPECT_EQ(SetRTSLine(SETDTR), 1003);
    EXPECT_EQ(SetRTSLine(0), 1003);
    ASSERT_EQ(GetCTS(cts), 0);
    EXPECT_EQ(cts, 0); // RTS untouched: no handshake answered
    EXPECT_EQ(SetRTSLine(SETRTS), 0);
    ASSERT_EQ(GetCTS(cts), 0);
    EXPECT_EQ(cts, 1);
    EXPECT_EQ(SetRTSLine(CLRRTS), 0);

    EXPECT_EQ(SetDTRLine(SETDTR), 0);
    // CTS is the witness here: dropping DTR makes it read 1, as the end of the test shows. Had
    // either refused code moved the line, the next read would not give 0.
    EXPECT_EQ(SetDTRLine(SETRTS), 1003);
    EXPECT_EQ(SetDTRLine(7), 1003);
    ASSERT_EQ(GetCTS(cts), 0);
    EXPECT_EQ(cts, 0); // DTR still on: no status request
    EXPECT_EQ(SetDTRLine(CLRDTR), 0);
    ASSERT_EQ(GetCTS(cts), 0);
    EXPECT_EQ(cts, 1);
}

TEST_F(CommPortEmulatorTest, DsrFollowsTheReceiver) {
    I2 dsr = 0;
    ASSERT_EQ(GetDSR(dsr), 0);
    EXPECT_EQ(dsr, 1);
    Rx().SetDsr(false);
    ASSERT_EQ(GetDSR(dsr), 0);
    EXPECT_EQ(dsr, 0);
}

TEST_F(CommPortEmulatorTest, LineErrorsAreReadOnceAndTheQueueCountDropsThem) {
    std::uint32_t mask = 0;
    // The two bits combine to 0xA. The first read returns and clears them, so the second finds 0.
    Rx().InjectLineErrors(0x8 | 0x2);
    ASSERT_EQ(GetCommErrors(mask), 0);
    EXPECT_EQ(mask, 0xAu);
    ASSERT_EQ(GetCommErrors(mask), 0);
    EXPECT_EQ(mask, 0u);

    // Asking for the queue count uses up pending errors as well. Code that needs the mask must
    // call GetCommErrors before GetInQueueCount, or the 0x4 is lost.
    Rx().InjectLineErrors(0x4);
    std::uint32_t count = 9;
    ASSERT_EQ(GetInQueueCount(count), 0);
    EXPECT_EQ(count, 0u);
    ASSERT_EQ(GetCommErrors(mask), 0);
    EXPECT_EQ(mask, 0u);
}

TEST_F(CommPortEmulatorTest, ASessionByHandCrossesThePort) {
    ASSERT_EQ(SetDTRLine(SETDTR), 0);
    ASSERT_EQ(SetRTSLine(SETRTS), 0);
    ASSERT_EQ(WriteCommPort(QStringLiteral("AC\r")), 0);
    ASSERT_EQ(SetRTSLine(CLRRTS), 0);
    std::uint32_t count = 0;
    ASSERT_EQ(GetInQueueCount(count), 0);
    // The reply BT0 and its CR make four characters. They are there without any waiting loop,
    // unlike on the pseudo-terminal.
    EXPECT_EQ(count, 4u);
    QString text;
    ASSERT_EQ(ReadCommPort(text), 0);
    EXPECT_EQ(text, QStringLiteral("BT0\r"));
}

TEST_F(CommPortEmulatorTest, ClosingDropsBothLinesAndFreesThePortForTheNextOpen) {
    ASSERT_EQ(SetDTRLine(SETDTR), 0);
    EXPECT_TRUE(Rx().Attached());
    EXPECT_EQ(CloseCommPort(), 0);
    EXPECT_FALSE(Rx().Attached());
    EXPECT_EQ(OpenCommPort(3), 0);
    // Opening the port that is already open lets the old handle go first.
    EXPECT_EQ(OpenCommPort(3), 0);
    // Were the old handle released after the new one was taken, the receiver could end up detached
    // although the port is open.
    EXPECT_TRUE(Rx().Attached());
}

// A port that cannot be opened is said once in words, on the terminal and in the trace window; it
// is said again when the reason changes or after the port had opened.
std::vector<QString> terminalLines;

// Qt takes a plain function pointer here, which cannot capture, so the lines are gathered in a
// variable outside the test. Messages of other types are dropped while this handler is installed.
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg)
        terminalLines.push_back(text);
}

TEST(CommPortOpenTest, AFailedOpenIsSaidOnceWithTheDeviceAndTheReason) {
    terminalLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
    auto trace = std::make_unique<RecordingTrace>();
    PseudoTerminal pty;
    ASSERT_TRUE(pty.Ok());

    struct Step {
        std::string device;
        I2 result;
        const char* said; // nullptr: nothing new
    };
    // The order matters, as each step is judged against the one before: a repeat is silent, a new
    // reason speaks, and the last step repeats an earlier text but speaks because the port opened
    // in between. The count runs 1, 1, 2, 2, 3.
    const Step steps[] = {
        {"/nonexistent/ttyQ9", 1006, "Cannot open COM4 (/nonexistent/ttyQ9): there is no such device."},
        {"/nonexistent/ttyQ9", 1006, nullptr}, // the port search tries again every second
        {"/dev/null", 1006, "Cannot open COM4 (/dev/null): the device is not a serial port."},
        {pty.Path(), 0, nullptr},
        {"/dev/null", 1006, "Cannot open COM4 (/dev/null): the device is not a serial port."},
    };
    std::size_t said = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.device);
        setenv("TARNVALE_COM4", step.device.c_str(), 1);
        EXPECT_EQ(OpenCommPort(4), step.result);
        // Closes the port after the step that opens it; after the failed steps it merely returns
        // 1010, which is ignored.
        CloseCommPort();
        if (step.said) {
            ++said;
            ASSERT_EQ(terminalLines.size(), said);
            EXPECT_EQ(terminalLines.back(), QString::fromLatin1(step.said));
            // The trace box shows the newest message first, so the text is looked for at its
            // start.
            EXPECT_TRUE(trace->BoxText(2).startsWith(QString::fromLatin1(step.said) + QStringLiteral("\r\n")))
                << qPrintable(trace->BoxText(2));
        }
        // Checked for silent steps too, where a repeated warning would push the size past the
        // count.
        EXPECT_EQ(terminalLines.size(), said);
    }
    // The box keeps all the messages, so the total also catches a repeat that reached the trace
    // window but not the terminal.
    EXPECT_EQ(trace->BoxText(2).count(QStringLiteral("Cannot open")), static_cast<qsizetype>(said));
    qInstallMessageHandler(previous);
    unsetenv("TARNVALE_COM4");
}

} // namespace
