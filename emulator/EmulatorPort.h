// The serial device through which the program's port reaches an emulated receiver.
#pragma once

#include "emulator/Receiver.h"
#include "platform/serial/SerialDevice.h"

#include <memory>

namespace emulator {

// Lets the serial platform drive a shared Receiver through the Device interface. One object stands
// for one opening of the port: construction attaches it, Close or destruction detaches it, and it
// cannot be opened again.
class EmulatorPort : public platform::serial::Device {
public:
    explicit EmulatorPort(std::shared_ptr<Receiver> receiver);
    ~EmulatorPort() override;

    bool SetQueueSizes(std::size_t in, std::size_t out) override;
    bool Configure(const platform::serial::LineSettings& settings) override;
    bool SetNonBlockingTimeouts() override;
    long Read(char* buffer, std::size_t max) override;
    long Write(const char* data, std::size_t size) override;
    bool GetModemStatus(std::uint32_t& bits) override;
    bool SetRts(bool on) override;
    bool SetDtr(bool on) override;
    bool TakeErrors(std::uint32_t& mask) override;
    bool InQueueCount(std::uint32_t& count) override;
    void WaitForInput(std::uint64_t microseconds) override;
    void WaitForModemChange(std::uint64_t microseconds) override;
    bool Close() override;

private:
    // Shared, so the receiver and its state can outlive the port; null after Close.
    std::shared_ptr<Receiver> receiver_;
};

} // namespace emulator
