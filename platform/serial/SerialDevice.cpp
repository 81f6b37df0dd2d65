// Port names and the choice between a terminal device and the built-in emulator.
#include "platform/serial/SerialDevice.h"

#include "platform/clock/Clock.h"
#include "platform/serial/TermiosDevice.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform::serial {
namespace {

// Turns a port name into an open device. OpenDevice resolves the name first, then either asks the
// emulator factory or opens a terminal device, and reports a failure through one helper. The
// factory held here is shared by the program and must be set before the emulator is opened. The
// base class waits and the character timing serve devices without a better way to wait.
EmulatorFactory& Factory() {
    static EmulatorFactory factory;
    return factory;
}

// n of "COMn" (n >= 1, decimal, no leading zero), or 0 for any other name.
int ComNumber(const std::string& name) {
    // The length limits allow COM1 to COM999 and ensure that name[3] exists. The match is
    // case-sensitive, so "com1" counts as an ordinary name.
    if (name.size() < 4 || name.compare(0, 3, "COM") != 0 || name[3] == '0' || name.size() > 6)
        return 0;
    int n = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

} // namespace

std::string ResolvePortName(const std::string& name) {
    const int n = ComNumber(name);
    if (n == 0)
        return name;
    const std::string variable = "TARNVALE_" + name;
    // A variable set to an empty text counts as unset, so COM3 then gives /dev/ttyS2.
    if (const char* value = std::getenv(variable.c_str()); value && *value)
        return value;
    return "/dev/ttyS" + std::to_string(n - 1);
}

void Device::WaitForInput(std::uint64_t microseconds) { WaitForModemChange(microseconds); }

void Device::WaitForModemChange(std::uint64_t microseconds) {
    // The default settings give 1042 microseconds as the longest sleep, so callers must check
    // again after each wait. The minimum is taken before the cast, which keeps a large 64-bit wait
    // from being cut short by the narrowing.
    platform::clock::SleepMicroseconds(
        static_cast<unsigned>(std::min(microseconds, CharacterMicroseconds(LineSettings{}))));
}

std::uint64_t CharacterMicroseconds(const LineSettings& settings) {
    // Counting in half bits keeps 1.5 stop bits a whole number. For 9600,e,8,2 this is 2 * (1 + 8
    // + 1) + 4 = 24 half bits, or 1250 microseconds.
    const std::uint64_t halfBits = 2 * (1 + settings.dataBits + (settings.parity == Parity::None ? 0 : 1)) +
                                   (settings.stopBits == StopBits::One          ? 2
                                    : settings.stopBits == StopBits::OneAndHalf ? 3
                                                                                : 4);
    const std::uint64_t baud = settings.baud ? settings.baud : 9600;
    // Adding baud, half of the divisor, rounds to the nearest microsecond.
    return (halfBits * 1'000'000 + baud) / (2 * baud);
}

std::string OpenErrorText(int error) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return "there is no such device";
    case EACCES:
    case EPERM:
        return "permission denied: your user needs access to the device "
               "(on Debian: membership of the dialout group)";
    case EBUSY:
        return "the device is in use by another program";
    case ENOTTY:
        return "the device is not a serial port";
    default:
        return std::strerror(error);
    }
}

std::unique_ptr<Device> OpenDevice(const std::string& name, OpenFailure* failure) {
    const std::string target = ResolvePortName(name);
    // Records the resolved target, not the name asked for, so the user sees which device a COM
    // name led to.
    const auto fail = [&](int error, std::string reason) -> std::unique_ptr<Device> {
        if (failure)
            *failure = {target, error, std::move(reason)};
        return nullptr;
    };
    if (target == "emulator") {
        if (!Factory())
            return fail(0, "the receiver emulator is not built into this program");
        // The factory receives the original name, such as COM1, even when a variable led to the
        // emulator. A null result is reported as a device in use.
        auto device = Factory()(name);
        return device ? std::move(device) : fail(EBUSY, OpenErrorText(EBUSY));
    }
    // Only device paths: a bare word is not looked up in the working folder.
    if (target.empty() || target[0] != '/')
        return fail(0, "the name is not a device path (such as /dev/ttyUSB0)");
    int error = 0;
    auto device = TermiosDevice::Open(target, &error);
    if (!device)
        return fail(error, OpenErrorText(error));
    return device;
}

// Replaces any earlier factory; an empty one makes the emulator unavailable again.
void SetEmulatorFactory(EmulatorFactory factory) { Factory() = std::move(factory); }

} // namespace platform::serial
