// A port whose adapter is pulled during an exchange: the line hangs up (reads 0 bytes, polls ready
// for ever) while the adapter's line calls still answer. The reply wait ends at its first look
// with the failed read, rather than reading nothing for its whole minute.
#include "link/CommPort.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "platform/serial/SerialDevice.h"
#include "platform/serial/TermiosDevice.h"
#include "support/PseudoTerminal.h"
#include "tests/link/RecordingTrace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

namespace serial = platform::serial;

// How often the link looked at the line: reads, and waits for bytes (one poll each).
struct Looks {
    long reads = 0, waits = 0;
};

// A wait that reads nothing again and again is stopped here, so a test of it ends.
constexpr long LookLimit = 1000;

// The data path is a terminal device on a pseudo-terminal. The modem lines, the error state and
// the queue count answer as a pulled adapter's driver still does: DSR on, CTS answering RTS and
// a DTR drop, no errors, a byte waiting. The line hangs up as soon as a command's CR or a status
// request's DTR rise has gone out.
class PulledAdapter : public serial::Device {
public:
    PulledAdapter(PseudoTerminal& pty, std::unique_ptr<serial::TermiosDevice> line, Looks& looks)
        : pty_(pty), line_(std::move(line)), looks_(looks) {}

    bool SetQueueSizes(std::size_t in, std::size_t out) override {
        return line_->SetQueueSizes(in, out);
    }
    bool Configure(const serial::LineSettings& s) override { return line_->Configure(s); }
    bool SetNonBlockingTimeouts() override { return line_->SetNonBlockingTimeouts(); }
    long Read(char* buffer, std::size_t max) override {
        if (++looks_.reads > LookLimit) return -1;
        return line_->Read(buffer, max);
    }
    long Write(const char* data, std::size_t size) override {
        const long n = line_->Write(data, size);
        if (size > 0 && data[size - 1] == '\r') pty_.HangUp();
        return n;
    }
    bool GetModemStatus(std::uint32_t& bits) override {
        bits = serial::ModemDsrOn | (rts_ || !dtr_ ? serial::ModemCtsOn : 0);
        return true;
    }
    bool SetRts(bool on) override {
        rts_ = on;
        return true;
    }
    bool SetDtr(bool on) override {
        if (on && statusAsked_) pty_.HangUp();
        statusAsked_ = !on;
        dtr_ = on;
        return true;
    }
    bool TakeErrors(std::uint32_t& mask) override {
        mask = 0;
        return true;
    }
    bool InQueueCount(std::uint32_t& count) override {
        count = 1;
        return true;
    }
    void WaitForInput(std::uint64_t microseconds) override {
        ++looks_.waits;
        line_->WaitForInput(microseconds);
    }
    void WaitForModemChange(std::uint64_t microseconds) override {
        line_->WaitForModemChange(microseconds);
    }
    bool Close() override { return line_->Close(); }

private:
    PseudoTerminal& pty_;
    std::unique_ptr<serial::TermiosDevice> line_;
    Looks& looks_;
    bool rts_ = false, dtr_ = false, statusAsked_ = false;
};

class HungUpPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        serial::SetEmulatorFactory([this](const std::string&) -> std::unique_ptr<serial::Device> {
            auto line = serial::TermiosDevice::Open(pty->Path());
            if (!line) return nullptr;
            return std::make_unique<PulledAdapter>(*pty, std::move(line), looks);
        });
        setenv("TARNVALE_COM1", "emulator", 1);
        trace = std::make_unique<RecordingTrace>(); // after the reset, which switches tracing off
    }
    void TearDown() override {
        trace.reset();
        CloseCommPort();
        unsetenv("TARNVALE_COM1");
        serial::SetEmulatorFactory(nullptr);
        ResetSharedState();
    }

    // A fresh line on COM1, at rest as the start-up dialogue leaves it: DTR on, RTS off.
    bool Connect() {
        CloseCommPort();
        pty = std::make_unique<PseudoTerminal>();
        return pty->Ok() && OpenCommPort(1) == 0 &&
               SetCommParams(QStringLiteral("9600,e,8,2")) == 0 && SetDTRLine(SETDTR) == 0 &&
               SetRTSLine(CLRRTS) == 0;
    }

    std::unique_ptr<PseudoTerminal> pty;
    Looks looks;
    std::unique_ptr<RecordingTrace> trace;
};

// Every command (the greeting at start-up, a scan command, each line of a transfer) and every
// status line waits for its reply in the one reply wait.
TEST_F(HungUpPortTest, ReplyWaitEndsAtItsFirstLookWithTheFailedRead) {
    struct Row {
        const char* name;
        std::function<bool()> exchange;
        const char* failureTrace;
    };
    const Row rows[] = {
        {"command", [] { return DoSession(QStringLiteral("AF0")); },
         "DoSession() error: errno = 1005 errmask = 0\r\n"},
        {"status line",
         [] {
             QString text;
             return GetScannerStatus(text);
         },
         "GetScannerStatus() error: errno = 1005 errmask = 0\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(Connect());
        ReceiveBuffer = QStringLiteral("B"); // the start of a line that never ends
        looks = {};
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(row.exchange());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20))
            << "the limit is 60 s";
        EXPECT_EQ(LinkErrorNo, ErrRead);
        EXPECT_TRUE(trace->BoxText(0).startsWith(QString::fromLatin1(row.failureTrace)))
            << qPrintable(trace->BoxText(0));
        EXPECT_TRUE(ReceiveBuffer.isEmpty());
        EXPECT_LE(looks.reads, 2);
        EXPECT_LE(looks.waits, 1);
    }
}

} // namespace
