// A terminal device (RS-232 port, USB serial adapter, pseudo-terminal) through termios and ioctl.
#pragma once

#include "platform/serial/SerialDevice.h"

#include <memory>
#include <string>
#include <termios.h>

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
    // On failure error, when given, holds the errno of the step that failed.
    static std::unique_ptr<TermiosDevice> Open(const std::string& path, int* error = nullptr);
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
    // poll() on the descriptor.
    void WaitForInput(std::uint64_t microseconds) override;
    // The driver cannot wait for a modem line with a time limit: one character time's sleep.
    void WaitForModemChange(std::uint64_t microseconds) override;
    // Puts back the terminal settings found at the open, then releases the device.
    bool Close() override;

private:
    TermiosDevice(int fd, const termios& found, bool haveFound);
    bool SetModemBit(int bit, bool on);
    // poll reports the line hung up or failed.
    bool HungUp() const;
    bool ReadCounters(ErrorCounters& c, bool& supported);

    int fd_ = -1;
    ErrorCounters last_{}; // at the last TakeErrors
    termios found_{};      // the settings the device had when it was opened
    bool haveFound_ = false;
    std::uint64_t charUs_ = 1250; // one character on the wire at the configured settings
};

} // namespace platform::serial
