// Forwards the port operations to the emulated receiver; a closed port fails every operation.
#include "emulator/EmulatorPort.h"

namespace emulator {

// The body uses receiver_ because the parameter has been moved from; it must not be null. Attach
// marks the receiver taken and resets the handshake lines.
EmulatorPort::EmulatorPort(std::shared_ptr<Receiver> receiver) : receiver_(std::move(receiver)) {
    receiver_->Attach();
}

EmulatorPort::~EmulatorPort() {
    // Null after Close, so a port closed earlier cannot detach a receiver that another port has
    // since attached.
    if (receiver_)
        receiver_->Detach();
}

bool EmulatorPort::SetQueueSizes(std::size_t, std::size_t) { return receiver_ != nullptr; }

bool EmulatorPort::Configure(const platform::serial::LineSettings& settings) {
    if (!receiver_ || receiver_->LineSettingsRefused())
        return false;
    using platform::serial::Parity;
    using platform::serial::StopBits;
    // Any other framing than the receiver's own garbles every byte both ways.
    receiver_->SetLineMatches(settings.baud == 9600 && settings.parity == Parity::Even &&
                              settings.dataBits == 8 && settings.stopBits == StopBits::Two);
    // Mismatched framing still succeeds here; it shows later, when Receive drops the bytes
    // written.
    return true;
}

bool EmulatorPort::SetNonBlockingTimeouts() { return receiver_ != nullptr; }

long EmulatorPort::Read(char* buffer, std::size_t max) {
    if (!receiver_)
        return -1;
    // Zero means that no byte has crossed the wire yet, while -1 means the port is closed.
    return static_cast<long>(receiver_->Take(buffer, max));
}

long EmulatorPort::Write(const char* data, std::size_t size) {
    if (!receiver_)
        return -1;
    receiver_->Receive(data, size);
    // Counts bytes accepted, not arrived: at 9600 baud timing, 10 characters on an idle line take
    // 12.5 ms to reach the receiver.
    return static_cast<long>(size);
}

bool EmulatorPort::GetModemStatus(std::uint32_t& bits) {
    if (!receiver_)
        return false;
    bits = 0;
    if (receiver_->Cts())
        bits |= platform::serial::ModemCtsOn;
    if (receiver_->Dsr())
        bits |= platform::serial::ModemDsrOn;
    return true;
}

bool EmulatorPort::SetRts(bool on) {
    if (!receiver_)
        return false;
    receiver_->SetRts(on);
    return true;
}

bool EmulatorPort::SetDtr(bool on) {
    if (!receiver_)
        return false;
    // With RTS low, dropping DTR asks for a status line; raising it once CTS has risen sends the
    // line.
    receiver_->SetDtr(on);
    return true;
}

bool EmulatorPort::TakeErrors(std::uint32_t& mask) {
    if (!receiver_)
        return false;
    // Taking the mask clears it, so each error is reported once.
    mask = receiver_->TakeLineErrors();
    return true;
}

bool EmulatorPort::InQueueCount(std::uint32_t& count) {
    if (!receiver_)
        return false;
    count = static_cast<std::uint32_t>(receiver_->Available());
    return true;
}

void EmulatorPort::WaitForInput(std::uint64_t microseconds) {
    if (receiver_)
        receiver_->WaitForInput(microseconds);
}

void EmulatorPort::WaitForModemChange(std::uint64_t microseconds) {
    if (receiver_)
        receiver_->WaitForLineChange(microseconds);
}

bool EmulatorPort::Close() {
    if (!receiver_)
        return false;
    // Detach must come before the reset: it frees the receiver for the next open and discards
    // bytes still on the wire.
    receiver_->Detach();
    receiver_.reset();
    return true;
}

} // namespace emulator
