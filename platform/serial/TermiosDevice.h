// A terminal device (RS-232 port, USB serial adapter, pseudo-terminal) through termios and ioctl.
#pragma once

#include "platform/serial/SerialDevice.h"

#include <memory>
#include <string>

namespace platform::serial {

// The driver's line error counters (TIOCGICOUNT).
struct ErrorCounters {
    int frame = 0, overrun = 0, parity = 0, brk = 0, bufOverrun = 0;
};

// The error bits (Err*) of the counters that moved between two readings.
std::uint32_t ErrorMaskBetween(const ErrorCounters& before, const ErrorCounters& after);

class TermiosDevice : public Device {
public:
    // Opens path for reading and writing, not as controlling terminal, non-blocking and exclusive.
    static std::unique_ptr<TermiosDevice> Open(const std::string& path);
    ~TermiosDevice() override;

    bool SetQueueSizes(std::size_t in, std::size_t out) override;
    bool Configure(const LineSettings& settings) override;
    bool SetNonBlockingTimeouts() override;
    long Read(char* buffer, std::size_t max) override;
    long Write(const char* data, std::size_t size) override;
    bool GetModemStatus(std::uint32_t& bits) override;
    bool SetRts(bool on) override;
    bool SetDtr(bool on) override;
    bool TakeErrors(std::uint32_t& mask) override;
    bool InQueueCount(std::uint32_t& count) override;
    bool Close() override;

private:
    explicit TermiosDevice(int fd);
    bool SetModemBit(int bit, bool on);
    bool ReadCounters(ErrorCounters& c, bool& supported);

    int fd_ = -1;
    ErrorCounters last_{}; // at the last TakeErrors
};

} // namespace platform::serial
