// The receiver emulator: a scanning receiver in process that speaks the receiver's side of the
// serial link (RTS/CTS command handshake, DTR pulse for status lines), answers the whole command
// table, keeps the receiver's state and runs its scan engine on the program's clock.
// Nothing runs by itself: every call from the port side first brings the receiver up to the
// present (platform::clock::TickCount), so tests on the manual clock are exact.
//
// Command: RTS up -> CTS up; the command and CR; RTS down -> CTS down; the reply line follows the
// CR. A line sent without CTS having answered RTS is recorded and not answered.
// Status: DTR down -> CTS up; DTR up -> the oldest waiting status line goes out and CTS drops
// (once the line's first character is on the wire); with no line waiting CTS just drops.
// DSR is on while the receiver is present (SetDsr).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace emulator {

// Instant: a reply is readable as soon as it is made. Baud9600: 9600 baud 8E2, 1.25 ms per
// character in both directions (a command arrives, and a reply becomes readable, as time passes).
enum class WireTiming { Instant, Baud9600 };

// One-shot faults of the next reply (or status line) the receiver sends.
enum class ReplyFault {
    None,
    NoReply, // the command is taken, nothing comes back
    Wrong,   // a reply of the wrong kind ("BX" in place of the proper one)
    Short,   // the proper reply less its last character
    Long,    // the proper reply with one extra character
    NoCr,    // the proper reply without its CR
};

// One line crossing the link, without its CR, with the tick it crossed at.
struct Exchange {
    enum class Kind { Command, Reply, Status };
    Kind kind;
    std::string text;
    std::uint32_t tick;
};

// A frequency slot: memory channel, skip entry, intelligent memory entry, priority channel.
struct Slot {
    double freq = 0; // Hz, 0 empty
    int mode = 0;    // 0 NFM, 1 WFM, 2 AM
    int delay = 0;
    int step = 0;    // step index as sent
};

struct Band {
    double lower = 0;
    double upper = 0;
    int mode = 0;
    int step = 0; // step index 0 to 5
    int delay = 0;
};

// One coverage entry of a service: a range, or one frequency when upper is 0.
struct ServiceRange {
    double lower = 0;
    double upper = 0;
    int mode = 0;
    int step = 0; // 0 to 11, sent as one of "0123456789AB"
};

enum class ScanKind { None, Memory, Program, Service, Intel };

constexpr int PageCount = 10;
constexpr int ChannelsPerPage = 30;
constexpr int SkipCount = 100;
constexpr int ServiceCount = 9;
constexpr int IntelCount = 10;

class Receiver {
public:
    Receiver();

    // --- port side (the emulator's serial device calls these) ----------------------------
    void SetRts(bool on);
    void SetDtr(bool on);
    bool Cts();
    bool Dsr();
    // Bytes from the program to the receiver.
    void Receive(const char* data, std::size_t size);
    // Bytes the receiver has put on the wire that have arrived by now.
    std::size_t Available();
    std::size_t Take(char* buffer, std::size_t max);
    // Line error bits (platform::serial::Err*) pending since the last call.
    std::uint32_t TakeLineErrors();
    // The program's waits: sleep (on the program's clock) until the bytes towards the program are
    // due that a serial port wakes its reader for (the line's CR, a receive FIFO's worth, or the
    // last before a pause), or until the next CTS change is due, for at most `microseconds`.
    // They return at once when a byte is waiting already; with nothing due they sleep it all.
    // Bytes are readable (Available, Take) as each crosses the wire, whoever is woken when.
    void WaitForInput(std::uint64_t microseconds);
    void WaitForLineChange(std::uint64_t microseconds);
    // The port is opened or closed on the program's side: the lines start low, unread bytes are lost.
    void Attach();
    void Detach();
    bool Attached() const { return attached_; }
    // False when the port is set to other framing than 9600,e,8,2: the receiver reads nothing.
    void SetLineMatches(bool matches) { lineMatches_ = matches; }

    // --- test controls ------------------------------------------------------------------
    void SetWireTiming(WireTiming timing) { timing_ = timing; }
    WireTiming Timing() const { return timing_; }
    // The greeting "AC" answers "BT1" when set, else "BT0".
    void SetTestMode(bool on) { testMode_ = on; }
    // DSR off: no receiver on the port (it still takes bytes and never answers).
    void SetDsr(bool on) { dsr_ = on; }
    // A port that cannot take any line settings: applying them fails.
    void SetLineSettingsRefused(bool on) { lineSettingsRefused_ = on; }
    bool LineSettingsRefused() const { return lineSettingsRefused_; }
    // CTS answers a request after this many ms (late CTS); never when NoCts is set.
    void SetCtsDelayMs(std::uint32_t ms) { ctsDelayMs_ = ms; }
    void SetNoCts(bool on) { noCts_ = on; }
    // CTS held on regardless of the handshake (a receiver still busy).
    void SetCtsStuck(bool on) { ctsStuck_ = on; }
    // Applies to the next `count` replies or status lines.
    void InjectReplyFault(ReplyFault fault, int count = 1);
    // The next reply is these bytes exactly (add "\r" yourself), whatever the command was.
    void SetNextRawReply(const std::string& bytes);
    // Reported by the next TakeLineErrors.
    void InjectLineErrors(std::uint32_t mask) { lineErrors_ |= mask; }
    // A status line, queued as if the scan engine had produced it; it goes out on a DTR pulse
    // while the receiver is on ("AP1"). Commands that start, stop or tune drop waiting lines.
    void QueueStatusLine(const std::string& line);
    // The scan engine's tick (default 20 ms): one scan step, pause check or priority look per tick.
    void SetStepMs(std::uint32_t ms) { stepMs_ = ms; }

    // Frequencies that carry a signal. durationMs 0: until cleared. Band and service scans find a
    // signal within half a step of a position; memory, intelligent and priority need it exact.
    void SetSignal(double freqHz, bool on, std::uint32_t durationMs = 0);
    // A signal that comes and goes for ever on the receiver's time line: on for onMs, then off for
    // offMs, the cycle starting phaseMs in at the receiver's creation. ClearSignals drops it too.
    void AddRecurringSignal(double freqHz, std::uint32_t onMs, std::uint32_t offMs, std::uint32_t phaseMs = 0);
    void ClearSignals();
    bool HasSignal(double freqHz);

    // The newest LogLimit lines that crossed the link up to now, oldest first.
    const std::deque<Exchange>& Log() {
        Advance();
        return log_;
    }
    void ClearLog() { log_.clear(); }
    std::vector<std::string> Commands();
    // Ticks at which the program asked for a status line (DTR dropped at rest), oldest first.
    const std::vector<std::uint32_t>& StatusAsks() const { return statusAsks_; }
    // Status lines produced and not yet collected.
    std::size_t PendingStatusLines() const { return status_.size(); }

    // --- receiver state, readable and settable by tests ---------------------------------
    bool power = false;
    bool pauseFiveSeconds = false; // "AF1": a stopped scan resumes after 5 s; "AF0": when the signal stops
    std::array<std::array<Slot, ChannelsPerPage + 1>, PageCount> memory{}; // [page 0-9][1-30]
    std::array<Slot, SkipCount> workingSkip{}; // "AW5", the list the scan skips
    std::array<Slot, SkipCount> storedSkip{};  // "AW1"/"AR1"
    bool priorityOn = false;
    Slot priority{};
    Band programBand{}; // "AW20"
    std::array<std::vector<ServiceRange>, ServiceCount> services{}; // service digit 0-8
    std::array<Slot, IntelCount> intelMemory{};

    // The scan engine's position (read them after Update()).
    ScanKind scan = ScanKind::None;
    bool paused = false;     // stopped on a signal
    bool atEnd = false;      // reported "BE" and waits for the next start command
    bool onPriority = false; // "BO": listening to the priority channel
    bool up = true;
    bool scanDelay = false;  // "AD1"
    int channel = 0;         // memory scan: 1 to 30
    double frequency = 0;    // current or tuned frequency, Hz
    int currentMode = 0;
    bool listeningSkip = false; // "AI1"

    // Brings the receiver up to the present: handshakes, bytes on the wire, the scan engine.
    void Update() { Advance(); }

    // Engine timings in ms: how long a paused scan waits for the signal to stay away when the
    // delay is on, and how often the priority channel is looked at.
    static constexpr std::uint32_t DelayMs = 2000;
    static constexpr std::uint32_t FiveSecondPauseMs = 5000;
    static constexpr std::uint32_t PriorityIntervalMs = 2000;
    static constexpr std::size_t StatusQueueLimit = 64;
    // Lines the record keeps, the oldest dropped first: twice the longest run a test reads back at
    // once (whole lists sent and read back, under 2,000 lines). At most about 2 MB, were every
    // line the longest command (454 characters), however long a scan runs.
    static constexpr std::size_t LogLimit = 4096;

private:
    using Us = std::uint64_t; // microseconds of the receiver's own time line

    struct Signal {
        double freq;
        Us until; // when timed
        bool timed;
    };
    struct RecurringSignal {
        double freq;
        Us on;
        Us period;
        Us phase;
    };
    struct Byte {
        Us at; // when it has crossed the wire
        char c;
    };
    enum class CtsFor { None, Command, Status };

    void Advance();
    void RunUntil(Us t);
    bool NextReadDue(Us& due) const;
    bool NextReadDueFor(std::uint64_t microseconds, Us& due);
    bool NextLineChangeDue(Us& due) const;
    void SleepUntil(bool known, Us due, std::uint64_t microseconds);
    Us WireTime(std::size_t chars) const;
    Us TickUs() const;
    void LineArrived(const std::string& line, Us t);
    std::string Answer(const std::string& command, Us t);
    void Transmit(const std::string& line, Exchange::Kind kind, Us t);
    void Record(Exchange::Kind kind, const std::string& text, Us t);
    std::uint32_t TickAt(Us t) const;
    bool SignalAt(double freq, double tolerance, Us t) const;
    bool IsSkipped(double freq) const;

    // The scan engine.
    void EngineTick(Us t);
    bool EngineActive() const;
    void StopScan();
    void Emit(const std::string& line);
    void EmitScan(const std::string& line);
    int Indicator() const;
    void StepOn(Us t);
    enum class Start { Ok, Nothing, End };
    Start FirstPosition();
    bool NextPosition();
    bool PositionUsable() const;
    double PositionTolerance() const;
    void Pause(Us t);
    void Resume(Us t, bool announce);
    bool CurrentDelay() const;
    std::string StopLine() const;

    // Commands.
    std::string StartMemoryScan(const std::string& c, Us t);
    std::string StartProgramScan(const std::string& c, Us t);
    std::string StartServiceScan(const std::string& c, Us t);
    std::string StartIntelScan(const std::string& c, Us t);
    std::string ReadCommand(const std::string& c) const;
    std::string WriteCommand(const std::string& c);
    std::string IntelReply() const;

    WireTiming timing_ = WireTiming::Instant;
    bool testMode_ = false;
    bool dsr_ = true;
    std::uint32_t ctsDelayMs_ = 0;
    bool noCts_ = false;
    bool ctsStuck_ = false;
    std::deque<ReplyFault> faults_;
    std::string rawReply_;
    bool rawReplySet_ = false;
    std::uint32_t lineErrors_ = 0;
    std::uint32_t stepMs_ = 20;
    std::vector<Signal> signals_;
    std::vector<RecurringSignal> recurring_;
    std::deque<Exchange> log_;
    std::vector<std::uint32_t> statusAsks_;
    std::deque<std::string> status_;

    bool attached_ = false;
    bool lineMatches_ = true;
    bool lineSettingsRefused_ = false;
    bool rts_ = false;
    bool dtr_ = false;
    bool cts_ = false;
    CtsFor ctsFor_ = CtsFor::None;
    Us ctsRiseAt_ = 0;
    bool ctsRisePending_ = false;
    Us ctsFallAt_ = 0;
    bool ctsFallPending_ = false;
    bool commandArmed_ = false; // CTS answered RTS: the next line is a command to answer
    bool statusArmed_ = false;  // CTS answered the DTR drop

    std::uint32_t baseTick_ = 0; // tick at time line 0
    std::uint32_t lastTick_ = 0;
    Us now_ = 0;
    Us processedUntil_ = 0; // everything due up to here has been handled
    std::deque<Byte> rx_;  // towards the receiver, not yet arrived
    Us rxFree_ = 0;        // when the wire towards the receiver is free again
    std::string rxLine_;   // command bytes arrived so far
    std::deque<Byte> tx_;  // towards the program
    Us txFree_ = 0;

    // Engine state beyond the public fields.
    Us nextTick_ = 0;
    Us pausedAt_ = 0;
    Us signalGoneAt_ = 0;
    bool signalGone_ = false;
    Us priorityGoneAt_ = 0;
    bool priorityGone_ = false;
    Us nextPriorityCheck_ = 0;
    bool justStarted_ = false;
    bool nothingToScan_ = false; // the scan has no usable position: it sits and reports nothing
    double savedFrequency_ = 0;  // where "AI0" goes back to
    int savedMode_ = 0;
    std::array<Slot, ChannelsPerPage + 1> scanPage_{}; // the page sent with "AJ01"
    Band scanBand_{};
    int scanService_ = 0;
    std::size_t rangeIndex_ = 0;
};

} // namespace emulator
