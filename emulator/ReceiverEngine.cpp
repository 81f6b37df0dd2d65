// The emulated receiver's scan engine: stepping through a memory page, a band, a service or the
// intelligent memory, pausing on signals, resuming, reaching the end, and the priority watch.
// It runs in ticks of the step time; every status line it makes waits for the DTR pulse.
#include "emulator/Receiver.h"

#include "emulator/WireFormat.h"

#include <algorithm>
#include <cmath>

namespace emulator {
namespace {

// Drives the scan from EngineTick: the first tick after a start takes its position from
// FirstPosition, later ones from NextPosition, and a signal found there pauses the scan until
// signal loss or the five-second limit lets it go on. The position lives in frequency,
// currentMode, channel and rangeIndex_ between ticks. PositionUsable reads frequency itself, so a
// candidate has to be stored there before it can be tested. The priority watch comes before the
// scan in each tick and leaves the position alone, so the scan can pick up where it was.
std::string FreqItem(double hz, int mode) {
    return "F" + wire::Freq8(hz) + "M" + std::to_string(mode);
}

} // namespace

bool Receiver::EngineActive() const {
    if (!power || listeningSkip)
        return false;
    // A priority watch keeps the engine active without a scan, and also after a scan has ended or
    // found nothing to receive.
    return (scan != ScanKind::None && !atEnd && !nothingToScan_) || onPriority ||
           (priorityOn && priority.freq != 0);
}

void Receiver::Emit(const std::string& line) {
    // A full queue gives up its oldest line, so the newest state still gets through.
    if (status_.size() >= StatusQueueLimit)
        status_.pop_front();
    status_.push_back(line);
}

// Program and service scans put the band indicator in front of every status line.
void Receiver::EmitScan(const std::string& line) {
    if (scan == ScanKind::Program || scan == ScanKind::Service)
        Emit("BI" + std::to_string(Indicator()) + line);
    else
        Emit(line);
}

// Tells in which tenth of the span the frequency lies, 0 to 9. In a band from 118 to 136.975 MHz,
// 127.4875 MHz is 9.4875 of 18.975 MHz in and gives 5. The upper edge itself works out as 10 and
// is clamped to 9.
int Receiver::Indicator() const {
    double lower = scanBand_.lower;
    double upper = scanBand_.upper;
    if (scan == ScanKind::Service) {
        const auto& ranges = services[static_cast<std::size_t>(scanService_)];
        lower = upper = frequency;
        // The span grows from the current frequency over the ranges. A single frequency has upper
        // 0, so its lower edge serves as both ends.
        for (const auto& r : ranges) {
            lower = std::min(lower, r.lower);
            upper = std::max(upper, std::max(r.lower, r.upper));
        }
    }
    if (upper <= lower)
        return 0;
    const int digit = static_cast<int>(std::floor((frequency - lower) * 10.0 / (upper - lower)));
    return std::clamp(digit, 0, 9);
}

bool Receiver::IsSkipped(double freq) const {
    // Frequencies are doubles in Hz, so less than 1 Hz apart counts as equal. A slot holding 0 is
    // empty and skips nothing.
    return std::any_of(workingSkip.begin(), workingSkip.end(), [&](const Slot& s) {
        return s.freq != 0 && std::fabs(s.freq - freq) < 1.0;
    });
}

bool Receiver::PositionUsable() const {
    return frequency != 0 && !IsSkipped(frequency) && (testMode_ || !wire::IsBlocked(frequency));
}

// Signals are matched within half a step on the band and service grids, exactly elsewhere.
double Receiver::PositionTolerance() const {
    // With step index 3, 25000 Hz, the tolerance is 12500 Hz. The floor of 1 Hz takes over for an
    // index where StepHz gives 0.
    if (scan == ScanKind::Program)
        return std::max(1.0, wire::StepHz(scanBand_.step) / 2);
    if (scan == ScanKind::Service) {
        const auto& ranges = services[static_cast<std::size_t>(scanService_)];
        if (rangeIndex_ < ranges.size())
            return std::max(1.0, wire::StepHz(ranges[rangeIndex_].step) / 2);
    }
    return 1.0;
}

bool Receiver::CurrentDelay() const {
    // Memory channels carry their own delay flag. scanPage_ is indexed by the channel number
    // itself, and the range test keeps other values away from the array.
    if (scan == ScanKind::Memory)
        return channel >= 1 && channel <= ChannelsPerPage &&
               scanPage_[static_cast<std::size_t>(channel)].delay != 0;
    return scanDelay;
}

// Sets the start position: Start::Nothing when nothing at all can be scanned, Start::End when
// the only usable positions lie behind the start.
Receiver::Start Receiver::FirstPosition() {
    // The start position counts if it is usable; otherwise NextPosition searches on from it. Going
    // up from channel 20 with only channel 5 usable gives Start::End.
    const auto onOrNext = [this] { return PositionUsable() || NextPosition() ? Start::Ok : Start::End; };
    switch (scan) {
    case ScanKind::None: return Start::Nothing;
    case ScanKind::Memory: {
        channel = std::clamp(channel, 1, ChannelsPerPage);
        frequency = scanPage_[static_cast<std::size_t>(channel)].freq;
        currentMode = scanPage_[static_cast<std::size_t>(channel)].mode;
        // Nothing receivable on the page: the receiver sits and says nothing.
        bool any = false;
        // Borrows frequency to test each channel, so the start channel's value has to be put back
        // before onOrNext uses it.
        for (int ch = 1; ch <= ChannelsPerPage; ++ch) {
            frequency = scanPage_[static_cast<std::size_t>(ch)].freq;
            any = any || PositionUsable();
        }
        frequency = scanPage_[static_cast<std::size_t>(channel)].freq;
        return any ? onOrNext() : Start::Nothing;
    }
    case ScanKind::Program: {
        const double lower = scanBand_.lower;
        const double upper = scanBand_.upper;
        const double step = wire::StepHz(scanBand_.step);
        // NextPosition relies on the step being positive: with 0 its band loop would stay on an
        // unusable frequency forever.
        if (lower == 0 || upper < lower || step <= 0)
            return Start::Nothing;
        // A frequency already inside the band is kept, so the scan goes on from there rather than
        // from an edge.
        if (frequency < lower || frequency > upper)
            frequency = up ? lower : upper;
        currentMode = scanBand_.mode;
        return onOrNext();
    }
    case ScanKind::Service: {
        const auto& ranges = services[static_cast<std::size_t>(scanService_)];
        if (ranges.empty())
            return Start::Nothing;
        rangeIndex_ = up ? 0 : ranges.size() - 1;
        const auto& r = ranges[rangeIndex_];
        // Scanning down begins at the upper edge, except for a single frequency, whose upper is 0.
        frequency = (up || r.upper == 0) ? r.lower : r.upper;
        currentMode = r.mode;
        return onOrNext();
    }
    case ScanKind::Intel: {
        bool any = false;
        for (const Slot& e : intelMemory) {
            frequency = e.freq;
            any = any || PositionUsable();
        }
        if (!any)
            return Start::Nothing;
        // Starts one place outside the list, so that the step in NextPosition lands on entry 1
        // going up or entry IntelCount going down.
        channel = up ? 0 : IntelCount + 1;
        return NextPosition() ? Start::Ok : Start::Nothing;
    }
    }
    return Start::Nothing;
}

// Moves one usable position on in the scan direction; false past the end of page, band or service.
bool Receiver::NextPosition() {
    const int dir = up ? 1 : -1;
    switch (scan) {
    case ScanKind::None: return false;
    case ScanKind::Memory: {
        // Past the end the receiver stays on the last channel it scanned.
        const int from = channel;
        const double fromFreq = frequency;
        const int fromMode = currentMode;
        for (int ch = from + dir; ch >= 1 && ch <= ChannelsPerPage; ch += dir) {
            channel = ch;
            frequency = scanPage_[static_cast<std::size_t>(ch)].freq;
            currentMode = scanPage_[static_cast<std::size_t>(ch)].mode;
            if (PositionUsable())
                return true;
        }
        channel = from;
        frequency = fromFreq;
        currentMode = fromMode;
        return false;
    }
    case ScanKind::Program: {
        const double step = wire::StepHz(scanBand_.step);
        for (;;) {
            const double next = frequency + dir * step;
            // The half hertz absorbs rounding in the sum, so a band edge that falls on the grid is
            // still scanned.
            if (next > scanBand_.upper + 0.5 || next < scanBand_.lower - 0.5)
                return false;
            frequency = next;
            if (PositionUsable())
                return true;
        }
    }
    case ScanKind::Service: {
        const auto& ranges = services[static_cast<std::size_t>(scanService_)];
        for (;;) {
            if (rangeIndex_ >= ranges.size())
                return false;
            const auto& r = ranges[rangeIndex_];
            const double step = wire::StepHz(r.step);
            const double next = frequency + dir * step;
            // Steps within the range while it has a width and the next value stays inside;
            // otherwise the range is done. With the factory Weather ranges, scanning up goes from
            // 162.400 to 162.550 MHz in 25 kHz steps, then to 163.275 MHz, then returns false.
            if (r.upper != 0 && step > 0 && next <= r.upper + 0.5 && next >= r.lower - 0.5) {
                frequency = next;
            } else {
                // On to the next range, or past the end of the service.
                if ((up && rangeIndex_ + 1 >= ranges.size()) || (!up && rangeIndex_ == 0))
                    return false;
                rangeIndex_ = up ? rangeIndex_ + 1 : rangeIndex_ - 1;
                const auto& n = ranges[rangeIndex_];
                frequency = (up || n.upper == 0) ? n.lower : n.upper;
                currentMode = n.mode;
            }
            if (PositionUsable())
                return true;
        }
    }
    case ScanKind::Intel:
        // The intelligent memory goes round and round; FirstPosition made sure one entry is usable.
        for (int tries = 0; tries < 2 * IntelCount + 2; ++tries) {
            // channel is the entry number from 1, hence the index channel - 1 below. The limit on
            // tries ends the search when skips have made every entry unusable since the start.
            channel += dir;
            if (channel > IntelCount)
                channel = 1;
            if (channel < 1)
                channel = IntelCount;
            const Slot& e = intelMemory[static_cast<std::size_t>(channel - 1)];
            frequency = e.freq;
            currentMode = e.mode;
            if (PositionUsable())
                return true;
        }
        return false;
    }
    return false;
}

// Also called to repeat the pause line after a priority interruption, which is why the time is a
// parameter. Clearing signalGone_ makes a later signal loss start its delay afresh.
void Receiver::Pause(Us t) {
    paused = true;
    pausedAt_ = t;
    signalGone_ = false;
    if (scan == ScanKind::Memory)
        Emit("BPP" + wire::TwoDigitText(channel));
    else
        EmitScan("BP" + FreqItem(frequency, currentMode));
}

// Only ends the pause; the position stays until StepOn moves it on the next tick.
void Receiver::Resume(Us, bool announce) {
    paused = false;
    signalGone_ = false;
    if (announce)
        EmitScan("BR");
}

void Receiver::StepOn(Us t) {
    // The first tick tests the start position itself. Calling NextPosition here would pass over it
    // without listening.
    if (justStarted_) {
        justStarted_ = false;
        const Start start = FirstPosition();
        // A scan with nothing to receive stops silently, while one that ran out of positions
        // reports BE.
        if (start == Start::Nothing) {
            nothingToScan_ = true;
            return;
        }
        if (start == Start::End) {
            atEnd = true;
            EmitScan("BE");
            return;
        }
    } else if (!NextPosition()) {
        if (scan == ScanKind::Intel) {
            nothingToScan_ = true; // every entry became a skip frequency
            return;
        }
        atEnd = true;
        EmitScan("BE");
        return;
    }
    if (SignalAt(frequency, PositionTolerance(), t))
        Pause(t);
}

void Receiver::EngineTick(Us t) {
    const Us delay = Us{DelayMs} * 1000;
    if (onPriority) {
        if (SignalAt(priority.freq, 1.0, t)) {
            priorityGone_ = false;
            return;
        }
        // The first tick without a signal only notes the time; later ticks wait until the delay
        // has passed since then. A signal in between clears priorityGone_, so the next loss counts
        // from zero.
        if (priority.delay != 0) {
            if (!priorityGone_) {
                priorityGone_ = true;
                priorityGoneAt_ = t;
                return;
            }
            if (t - priorityGoneAt_ < delay)
                return;
        }
        // Back to what the receiver was doing before the priority channel.
        onPriority = false;
        priorityGone_ = false;
        // Counted from the moment of leaving, which gives the scan a full interval before the next
        // check.
        nextPriorityCheck_ = t + Us{PriorityIntervalMs} * 1000;
        if (scan == ScanKind::None || atEnd || nothingToScan_) {
            if (scan == ScanKind::None)
                Emit("BC" + FreqItem(frequency, currentMode));
            else
                EmitScan("BR");
        } else if (paused) {
            // Repeats the pause line but keeps the original pause time, so time spent on the
            // priority channel counts towards the five-second limit.
            Pause(pausedAt_);
        } else {
            EmitScan("BR");
        }
        return;
    }
    if (priorityOn && priority.freq != 0 && !IsSkipped(priority.freq) && t >= nextPriorityCheck_) {
        // Set before the test, so a check that hears nothing also waits a full interval for the
        // next one.
        nextPriorityCheck_ = t + Us{PriorityIntervalMs} * 1000;
        if (SignalAt(priority.freq, 1.0, t)) {
            onPriority = true;
            priorityGone_ = false;
            EmitScan("BO");
            return;
        }
    }
    if (scan == ScanKind::None || atEnd || nothingToScan_)
        return;
    if (!paused) {
        StepOn(t);
        return;
    }
    // Comes before the signal test because this limit ends the pause even while the signal is
    // still there.
    if (pauseFiveSeconds && t - pausedAt_ >= Us{FiveSecondPauseMs} * 1000) {
        Resume(t, true);
        return;
    }
    if (SignalAt(frequency, PositionTolerance(), t)) {
        signalGone_ = false;
        return;
    }
    // Without a delay the scan resumes on the first tick that finds no signal.
    if (CurrentDelay()) {
        if (!signalGone_) {
            signalGone_ = true;
            signalGoneAt_ = t;
            return;
        }
        if (t - signalGoneAt_ < delay)
            return;
    }
    Resume(t, true);
}

// Throws away status lines still waiting. The position and priorityOn stay, so a priority watch
// goes on after the scan.
void Receiver::StopScan() {
    scan = ScanKind::None;
    paused = atEnd = onPriority = justStarted_ = nothingToScan_ = false;
    status_.clear();
}

// Depends on scan: once StopScan has run, a memory scan would get the frequency form instead of
// its channel.
std::string Receiver::StopLine() const {
    if (scan == ScanKind::Memory)
        return "BCP" + wire::TwoDigitText(std::max(channel, 1));
    return "BC" + FreqItem(frequency, currentMode);
}

std::string Receiver::IntelReply() const {
    std::string reply = "BW40";
    // Empty entries are sent too, which keeps the number of items fixed at the size of
    // intelMemory. An entry of 162.4 MHz in mode 0 becomes F01624000M0.
    for (const Slot& e : intelMemory)
        reply += FreqItem(e.freq, e.mode);
    return reply;
}

} // namespace emulator
