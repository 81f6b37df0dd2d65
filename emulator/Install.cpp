// One emulated receiver per port name, handed to the serial platform when a port resolves to it.
#include "emulator/Install.h"

#include "emulator/DemoSignals.h"
#include "emulator/EmulatorPort.h"

#include <map>
#include <memory>

namespace emulator {
namespace {

std::map<std::string, std::shared_ptr<Receiver>>& Receivers() {
    static std::map<std::string, std::shared_ptr<Receiver>> receivers;
    return receivers;
}

std::shared_ptr<Receiver> Shared(const std::string& portName) {
    auto& slot = Receivers()[portName];
    if (!slot) {
        slot = std::make_shared<Receiver>();
        if (DemoSignalsAsked())
            AddDemoSignals(*slot);
    }
    return slot;
}

} // namespace

void Install() {
    platform::serial::SetEmulatorFactory(
        [](const std::string& portName) -> std::unique_ptr<platform::serial::Device> {
            auto receiver = Shared(portName);
            // Exclusive, like a real port: a second open fails while the first holds it.
            if (receiver->Attached())
                return nullptr;
            return std::make_unique<EmulatorPort>(receiver);
        });
}

Receiver& ReceiverOn(const std::string& portName) { return *Shared(portName); }
Receiver& ReceiverOn(int port) { return ReceiverOn("COM" + std::to_string(port)); }

void ResetReceivers() { Receivers().clear(); }

} // namespace emulator
