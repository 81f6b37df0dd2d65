// The emulated receiver's link side: the two handshakes, bytes crossing the wire at 9600 8E2 or
// at once, injected faults and the record of every exchange.
#include "emulator/Receiver.h"

#include "emulator/ServiceTable.h"
#include "platform/clock/Clock.h"

#include <algorithm>
#include <cmath>

namespace emulator {
namespace {

// 11 bits per character (start, 8 data, parity, 2 stop) at 9600 baud.
constexpr std::uint64_t CharUs = 1250;
// A jump of the tick count larger than this is a clock shift of a test, not time that passed.
constexpr std::uint32_t LargestStepMs = 10 * 60 * 1000;
// A 16550's receive FIFO holds 16 characters and interrupts at its highest trigger level, 14, or
// after 4 character times without a new one; a reader is not woken for each byte.
constexpr std::size_t FifoTriggerChars = 14;
constexpr std::size_t ReceiveTimeoutChars = 4;

} // namespace

Receiver::Receiver() : services(DefaultServices()) {
    baseTick_ = lastTick_ = platform::clock::TickCount();
}

void Receiver::Advance() {
    const std::uint32_t tick = platform::clock::TickCount();
    const std::uint32_t step = tick - lastTick_;
    lastTick_ = tick;
    if (step <= LargestStepMs)
        now_ += Us{step} * 1000;
    else
        baseTick_ = tick - static_cast<std::uint32_t>(now_ / 1000);
    RunUntil(now_);
}

std::uint32_t Receiver::TickAt(Us t) const { return baseTick_ + static_cast<std::uint32_t>(t / 1000); }

Receiver::Us Receiver::WireTime(std::size_t chars) const {
    return timing_ == WireTiming::Baud9600 ? CharUs * chars : 0;
}

// Handles everything due up to t in time order: CTS edges, arriving command bytes, engine ticks.
void Receiver::RunUntil(Us t) {
    for (;;) {
        Us next = t + 1;
        if (ctsRisePending_)
            next = std::min(next, ctsRiseAt_);
        if (ctsFallPending_)
            next = std::min(next, ctsFallAt_);
        if (!rx_.empty())
            next = std::min(next, rx_.front().at);
        const bool engine = EngineActive();
        // An engine that was idle starts its tick grid from the present, not from the past.
        if (engine && nextTick_ <= processedUntil_)
            nextTick_ = processedUntil_ + TickUs();
        if (engine)
            next = std::min(next, nextTick_);
        if (next > t)
            break;
        processedUntil_ = next;

        if (ctsRisePending_ && ctsRiseAt_ == next) {
            ctsRisePending_ = false;
            cts_ = true;
            if (ctsFor_ == CtsFor::Command)
                commandArmed_ = true;
            else if (ctsFor_ == CtsFor::Status)
                statusArmed_ = true;
        } else if (ctsFallPending_ && ctsFallAt_ == next) {
            ctsFallPending_ = false;
            cts_ = false;
        } else if (!rx_.empty() && rx_.front().at == next) {
            const char c = rx_.front().c;
            rx_.pop_front();
            if (c == '\r') {
                const std::string line = rxLine_;
                rxLine_.clear();
                LineArrived(line, next);
            } else if (rxLine_.size() < 4096) {
                rxLine_ += c;
            }
        } else if (engine) {
            EngineTick(next);
            nextTick_ = next + TickUs();
        }
        if (!engine && EngineActive())
            nextTick_ = next + TickUs();
    }
    processedUntil_ = t;
}

Receiver::Us Receiver::TickUs() const { return Us{stepMs_ ? stepMs_ : 1} * 1000; }

void Receiver::SetRts(bool on) {
    Advance();
    if (on == rts_)
        return;
    rts_ = on;
    if (on) {
        if (dsr_ && !noCts_ && !cts_) {
            ctsFor_ = CtsFor::Command;
            ctsRiseAt_ = now_ + Us{ctsDelayMs_} * 1000;
            ctsRisePending_ = true;
        }
    } else {
        // RTS down closes the command handshake: CTS follows at once.
        if (ctsFor_ == CtsFor::Command) {
            ctsRisePending_ = false;
            cts_ = false;
            ctsFor_ = CtsFor::None;
        }
    }
}

void Receiver::SetDtr(bool on) {
    Advance();
    if (on == dtr_)
        return;
    dtr_ = on;
    if (!on) {
        // DTR dropped by the program asks for a status line.
        if (!rts_ && statusAsks_.size() < 1'000'000)
            statusAsks_.push_back(TickAt(now_));
        if (dsr_ && !noCts_ && !cts_ && !rts_) {
            ctsFor_ = CtsFor::Status;
            ctsRiseAt_ = now_ + Us{ctsDelayMs_} * 1000;
            ctsRisePending_ = true;
        }
        return;
    }
    if (ctsFor_ != CtsFor::Status)
        return;
    ctsRisePending_ = false;
    ctsFor_ = CtsFor::None;
    if (!statusArmed_)
        return;
    statusArmed_ = false;
    // The line goes out as DTR rises; CTS drops once its first character is on the wire, so the
    // program finds it waiting when it looks after CTS has fallen.
    Us fall = now_;
    if (!status_.empty() && power) {
        const std::string line = status_.front();
        status_.pop_front();
        const std::size_t before = tx_.size();
        Transmit(line, Exchange::Kind::Status, now_);
        if (tx_.size() > before)
            fall = std::max(now_, tx_[before].at);
    }
    ctsFallAt_ = fall;
    ctsFallPending_ = true;
    RunUntil(now_);
}

bool Receiver::Cts() {
    Advance();
    return cts_ || ctsStuck_;
}

bool Receiver::Dsr() {
    Advance();
    return dsr_;
}

void Receiver::Receive(const char* data, std::size_t size) {
    Advance();
    if (!lineMatches_)
        return; // framing differs: nothing the receiver can read
    Us at = std::max(now_, rxFree_);
    for (std::size_t i = 0; i < size; ++i) {
        at += WireTime(1);
        rx_.push_back({at, data[i]});
    }
    rxFree_ = at;
    RunUntil(now_);
}

std::size_t Receiver::Available() {
    Advance();
    std::size_t n = 0;
    while (n < tx_.size() && tx_[n].at <= now_)
        ++n;
    return n;
}

std::size_t Receiver::Take(char* buffer, std::size_t max) {
    Advance();
    std::size_t n = 0;
    while (n < max && !tx_.empty() && tx_.front().at <= now_) {
        buffer[n++] = tx_.front().c;
        tx_.pop_front();
    }
    return n;
}

// When a reader waiting for bytes towards the program is woken, as a serial port's receive FIFO
// raises its interrupt: once the line's CR has crossed the wire, or a trigger level's worth of
// bytes, or, when the bytes on their way end without a CR, a receive time-out after the last one.
bool Receiver::NextReadDue(Us& due) const {
    if (tx_.empty())
        return false;
    const std::size_t batch = std::min(tx_.size(), FifoTriggerChars);
    for (std::size_t i = 0; i < batch; ++i)
        if (tx_[i].c == '\r') {
            due = tx_[i].at;
            return true;
        }
    due = batch == FifoTriggerChars ? tx_[batch - 1].at : tx_.back().at + WireTime(ReceiveTimeoutChars);
    return true;
}

// As NextReadDue, also for the reply to a command whose CR is still on its way, which the
// receiver makes only as the CR arrives: for a wait that lasts past then, a copy of the receiver
// runs on to that moment and makes it. Nothing reaches the receiver while the reader sleeps, so
// the copy makes the same reply. The record and the status asks are left out of the copy.
bool Receiver::NextReadDueFor(std::uint64_t microseconds, Us& due) {
    if (NextReadDue(due))
        return true;
    if (!commandArmed_ || !dsr_)
        return false;
    const auto cr = std::find_if(rx_.begin(), rx_.end(), [](const Byte& b) { return b.c == '\r'; });
    if (cr == rx_.end())
        return false;
    due = std::max(cr->at, txFree_) + WireTime(1); // the reply's first byte
    if (due >= now_ + microseconds)
        return true;
    std::deque<Exchange> log;
    std::vector<std::uint32_t> asks;
    log.swap(log_);
    asks.swap(statusAsks_);
    Receiver ahead(*this);
    log.swap(log_);
    asks.swap(statusAsks_);
    ahead.RunUntil(cr->at);
    return ahead.NextReadDue(due);
}

bool Receiver::NextLineChangeDue(Us& due) const {
    bool known = false;
    if (ctsRisePending_) {
        due = ctsRiseAt_;
        known = true;
    }
    if (ctsFallPending_ && (!known || ctsFallAt_ < due)) {
        due = ctsFallAt_;
        known = true;
    }
    return known;
}

void Receiver::SleepUntil(bool known, Us due, std::uint64_t microseconds) {
    Us wait = microseconds;
    if (known) {
        // The receiver's time moves in whole milliseconds of the tick count: what is due at
        // `due` shows from the next millisecond on.
        const Us shows = (due + 999) / 1000 * 1000;
        wait = shows > now_ ? std::min<Us>(wait, shows - now_) : 0;
    }
    if (wait > 0)
        platform::clock::SleepMicroseconds(static_cast<unsigned>(std::min<Us>(wait, 3'600'000'000ULL)));
}

void Receiver::WaitForInput(std::uint64_t microseconds) {
    if (Available() > 0)
        return;
    Us due = 0;
    const bool known = NextReadDueFor(microseconds, due);
    SleepUntil(known, due, microseconds);
}

void Receiver::WaitForLineChange(std::uint64_t microseconds) {
    Advance();
    Us due = 0;
    const bool known = NextLineChangeDue(due);
    SleepUntil(known, due, microseconds);
}

std::uint32_t Receiver::TakeLineErrors() {
    Advance();
    const auto mask = lineErrors_;
    lineErrors_ = 0;
    return mask;
}

void Receiver::Attach() {
    Advance();
    attached_ = true;
    rts_ = dtr_ = cts_ = false;
    ctsRisePending_ = ctsFallPending_ = commandArmed_ = statusArmed_ = false;
    ctsFor_ = CtsFor::None;
}

void Receiver::Detach() {
    Advance();
    attached_ = false;
    rts_ = dtr_ = cts_ = false;
    ctsRisePending_ = ctsFallPending_ = commandArmed_ = statusArmed_ = false;
    ctsFor_ = CtsFor::None;
    // What was on the wire is lost with the port.
    rx_.clear();
    tx_.clear();
    rxLine_.clear();
}

void Receiver::LineArrived(const std::string& line, Us t) {
    Record(Exchange::Kind::Command, line, t);
    // A line that did not come under the RTS/CTS handshake is not a command.
    if (!commandArmed_ || !dsr_)
        return;
    commandArmed_ = false;
    const std::string reply = Answer(line, t);
    Transmit(reply, Exchange::Kind::Reply, t);
}

void Receiver::Transmit(const std::string& line, Exchange::Kind kind, Us t) {
    std::string bytes = line + '\r';
    ReplyFault fault = ReplyFault::None;
    if (rawReplySet_ && kind == Exchange::Kind::Reply) {
        bytes = rawReply_;
        rawReplySet_ = false;
    } else if (!faults_.empty()) {
        fault = faults_.front();
        faults_.pop_front();
    }
    switch (fault) {
    case ReplyFault::None: break;
    case ReplyFault::NoReply: bytes.clear(); break;
    case ReplyFault::Wrong: bytes = "BX\r"; break;
    case ReplyFault::Short: bytes = line.substr(0, line.empty() ? 0 : line.size() - 1) + '\r'; break;
    case ReplyFault::Long: bytes = line + 'X' + '\r'; break;
    case ReplyFault::NoCr: bytes = line; break;
    }
    if (bytes.empty())
        return;
    std::string logged = bytes;
    if (!logged.empty() && logged.back() == '\r')
        logged.pop_back();
    Record(kind, logged, t);
    Us at = std::max(t, txFree_);
    for (char c : bytes) {
        at += WireTime(1);
        tx_.push_back({at, c});
    }
    txFree_ = at;
}

void Receiver::Record(Exchange::Kind kind, const std::string& text, Us t) {
    log_.push_back({kind, text, TickAt(t)});
    if (log_.size() > LogLimit)
        log_.pop_front();
}

void Receiver::InjectReplyFault(ReplyFault fault, int count) {
    for (int i = 0; i < count; ++i)
        faults_.push_back(fault);
}

void Receiver::SetNextRawReply(const std::string& bytes) {
    rawReply_ = bytes;
    rawReplySet_ = true;
}

void Receiver::QueueStatusLine(const std::string& line) {
    Advance();
    Emit(line);
}

void Receiver::SetSignal(double freqHz, bool on, std::uint32_t durationMs) {
    Advance();
    std::erase_if(signals_, [&](const Signal& s) { return std::fabs(s.freq - freqHz) < 1.0; });
    if (on)
        signals_.push_back({freqHz, now_ + Us{durationMs} * 1000, durationMs != 0});
}

void Receiver::AddRecurringSignal(double freqHz, std::uint32_t onMs, std::uint32_t offMs, std::uint32_t phaseMs) {
    Advance();
    const Us period = (Us{onMs} + offMs) * 1000;
    if (period == 0)
        return;
    recurring_.push_back({freqHz, Us{onMs} * 1000, period, Us{phaseMs} * 1000 % period});
}

void Receiver::ClearSignals() {
    Advance();
    signals_.clear();
    recurring_.clear();
}

bool Receiver::HasSignal(double freqHz) {
    Advance();
    return SignalAt(freqHz, 1.0, now_);
}

bool Receiver::SignalAt(double freq, double tolerance, Us t) const {
    for (const Signal& s : signals_)
        if (std::fabs(s.freq - freq) < tolerance && (!s.timed || t < s.until))
            return true;
    for (const RecurringSignal& s : recurring_)
        if (std::fabs(s.freq - freq) < tolerance && (t + s.phase) % s.period < s.on)
            return true;
    return false;
}

std::vector<std::string> Receiver::Commands() {
    Advance();
    std::vector<std::string> out;
    for (const auto& e : log_)
        if (e.kind == Exchange::Kind::Command)
            out.push_back(e.text);
    return out;
}

} // namespace emulator
