// Port names and the choice between a terminal device and the built-in emulator.
#include "platform/serial/SerialDevice.h"

#include "platform/serial/TermiosDevice.h"

#include <cstdlib>

namespace platform::serial {
namespace {

EmulatorFactory& Factory() {
    static EmulatorFactory factory;
    return factory;
}

// n of "COMn" (n >= 1, decimal, no leading zero), or 0 for any other name.
int ComNumber(const std::string& name) {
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
    if (const char* value = std::getenv(variable.c_str()); value && *value)
        return value;
    return "/dev/ttyS" + std::to_string(n - 1);
}

std::unique_ptr<Device> OpenDevice(const std::string& name) {
    const std::string target = ResolvePortName(name);
    if (target == "emulator") {
        if (!Factory())
            return nullptr;
        return Factory()(name);
    }
    // Only device paths: a bare word is not looked up in the working folder.
    if (target.empty() || target[0] != '/')
        return nullptr;
    return TermiosDevice::Open(target);
}

void SetEmulatorFactory(EmulatorFactory factory) { Factory() = std::move(factory); }

} // namespace platform::serial
