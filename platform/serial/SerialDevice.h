// A serial device behind a narrow interface: a termios port or an in-process stand-in such as
// the receiver emulator. Every call returns at once except the two waits, which block for at most
// the time they are given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::serial {

// Modem status bits as the receiver link tests them.
constexpr std::uint32_t ModemCtsOn = 0x10;
constexpr std::uint32_t ModemDsrOn = 0x20;

// Line error bits of the error mask.
constexpr std::uint32_t ErrRxOver = 0x1;
constexpr std::uint32_t ErrOverrun = 0x2;
constexpr std::uint32_t ErrParity = 0x4;
constexpr std::uint32_t ErrFrame = 0x8;
constexpr std::uint32_t ErrBreak = 0x10;

enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };

struct LineSettings {
    unsigned baud = 9600;
    Parity parity = Parity::None;
    unsigned dataBits = 8;
    StopBits stopBits = StopBits::One;
};

class Device {
public:
    virtual ~Device() = default;

    // Driver queue sizes; a device that cannot size its queues accepts them as they are.
    virtual bool SetQueueSizes(std::size_t in, std::size_t out) = 0;
    // Baud rate, parity, data and stop bits; raw, no flow control, DTR and RTS left alone.
    virtual bool Configure(const LineSettings& settings) = 0;
    // Reads return at once with what is waiting, writes hand all bytes to the driver.
    virtual bool SetNonBlockingTimeouts() = 0;

    // Bytes read (0 when none waiting), or -1 on failure, a line that hung up included.
    virtual long Read(char* buffer, std::size_t max) = 0;
    // Bytes written, or -1 on failure.
    virtual long Write(const char* data, std::size_t size) = 0;

    // ModemCtsOn / ModemDsrOn bits.
    virtual bool GetModemStatus(std::uint32_t& bits) = 0;
    virtual bool SetRts(bool on) = 0;
    virtual bool SetDtr(bool on) = 0;

    // Line errors since the last call (Err* bits); 0 where the driver keeps no counters.
    virtual bool TakeErrors(std::uint32_t& mask) = 0;
    // Received bytes waiting in the driver.
    virtual bool InQueueCount(std::uint32_t& count) = 0;

    // Blocks until received bytes are waiting, for at most `microseconds`; returns at once when
    // some already are. A failed device returns at once; its next Read says so.
    virtual void WaitForInput(std::uint64_t microseconds);
    // Blocks until the modem lines may have changed, for at most `microseconds`: about one
    // character time on a device that cannot tell when they change.
    virtual void WaitForModemChange(std::uint64_t microseconds);

    // Releases the device; false when it could not be released.
    virtual bool Close() = 0;
};

// Microseconds one character takes on the wire with these settings (start bit, data, parity, stop).
std::uint64_t CharacterMicroseconds(const LineSettings& settings);

// Why a device could not be opened.
struct OpenFailure {
    std::string device; // what the port name stood for
    int error = 0;      // errno of the failed open, or 0 where there was no system call
    std::string reason; // in words, for the user
};

// The device a port name stands for: "COMn" gives the value of TARNVALE_COMn when set, else
// /dev/ttyS(n-1); any other name is taken as it stands.
std::string ResolvePortName(const std::string& name);

// Opens the device a port name stands for: `emulator` goes to the emulator factory, anything else
// is opened as a terminal device (exclusive, non-blocking). nullptr when it cannot be opened;
// failure, when given, then says which device and why.
std::unique_ptr<Device> OpenDevice(const std::string& name, OpenFailure* failure = nullptr);

// The reason in words for an errno of a failed open.
std::string OpenErrorText(int error);

// Creates the built-in receiver emulator for a port name ("COM1"); set by the emulator itself so this
// layer needs nothing of it. Without a factory, `emulator` cannot be opened.
using EmulatorFactory = std::function<std::unique_ptr<Device>(const std::string& portName)>;
void SetEmulatorFactory(EmulatorFactory factory);

} // namespace platform::serial
