// The emulated receiver: handshakes, command answers and the scan engine.
#include "emulator/Receiver.h"

#include "platform/clock/Clock.h"

namespace emulator {

Receiver::Receiver() = default;

void Receiver::SetRts(bool on) { rts_ = on; }
void Receiver::SetDtr(bool on) { dtr_ = on; }
bool Receiver::Cts() { return cts_; }
bool Receiver::Dsr() { return dsr_; }
void Receiver::Receive(const char* data, std::size_t size) { rxLine_.append(data, size); }
std::size_t Receiver::Available() { return tx_.size() - txRead_; }
std::size_t Receiver::Take(char*, std::size_t) { return 0; }
std::uint32_t Receiver::TakeLineErrors() {
    const auto m = lineErrors_;
    lineErrors_ = 0;
    return m;
}
void Receiver::Attach() { attached_ = true; }
void Receiver::Detach() { attached_ = false; }
void Receiver::InjectReplyFault(ReplyFault fault, int count) {
    for (int i = 0; i < count; ++i)
        faults_.push_back(fault);
}
void Receiver::SetNextRawReply(const std::string& bytes) {
    rawReply_ = bytes;
    rawReplySet_ = true;
}
void Receiver::QueueStatusLine(const std::string& line) { status_.push_back(line); }
void Receiver::SetSignal(double, bool, std::uint32_t) {}
void Receiver::ClearSignals() { signals_.clear(); }
bool Receiver::HasSignal(double) { return false; }
std::vector<std::string> Receiver::Commands() const {
    std::vector<std::string> out;
    for (const auto& e : log_)
        if (e.kind == Exchange::Kind::Command)
            out.push_back(e.text);
    return out;
}

} // namespace emulator
