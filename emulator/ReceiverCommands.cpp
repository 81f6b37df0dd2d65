// The emulated receiver's command table: every command the controller sends, with the reply the
// receiver gives. A command it cannot read is answered "BX".
#include "emulator/Receiver.h"

#include "emulator/WireFormat.h"

#include <algorithm>
#include <cmath>

namespace emulator {
namespace {

const std::string Ok = "OK";
const std::string Bad = "BX";

// Writes the layout that ParseItem reads back: F, frequency, M, mode. Callers append D or other
// fields themselves, because they differ from command to command.
std::string FreqItem(double hz, int mode) {
    return "F" + wire::Freq8(hz) + "M" + std::to_string(mode);
}

bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "F" f8 "M" m at position at, then the fields named by tail ('S' step, 'D' delay) in that order.
bool ParseItem(const std::string& c, std::size_t at, const std::string& tail, Slot& slot) {
    // Fields go into a local slot first, so the caller's slot keeps its old contents when a later
    // field fails.
    Slot s;
    // Counted from at: F, eight frequency characters, M at at + 9 and the mode, 0 to 2, at at +
    // 10. The item thus takes eleven characters before the tail fields begin.
    if (at >= c.size() || c[at] != 'F' || !wire::ParseFreq8(c, at + 1, s.freq) ||
        at + 9 >= c.size() || c[at + 9] != 'M' || !wire::Digit(c, at + 10, 2, s.mode))
        return false;
    std::size_t p = at + 11;
    for (char field : tail) {
        if (p + 1 >= c.size() || c[p] != field)
            return false;
        // A delay is 0 or 1, while a step index may be any digit from 0 to 9.
        if (!wire::Digit(c, p + 1, field == 'D' ? 1 : 9, field == 'D' ? s.delay : s.step))
            return false;
        p += 2;
    }
    slot = s;
    return true;
}

// "AS1" up, "AS0" down at position at.
bool ParseDirection(const std::string& c, std::size_t at, bool& upward) {
    // The exact length makes the direction the last thing in a command, and it also keeps the
    // three index reads inside the string.
    if (c.size() != at + 3 || c[at] != 'A' || c[at + 1] != 'S' || (c[at + 2] != '0' && c[at + 2] != '1'))
        return false;
    upward = c[at + 2] == '1';
    return true;
}

} // namespace

// Branches match a whole command or a prefix with its length, and what matches none of them ends
// as BX. The returned string is the direct reply, while lines given to Emit are status lines that
// travel separately.
std::string Receiver::Answer(const std::string& c, Us t) {
    if (c.size() < 2 || c[0] != 'A')
        return Bad;
    if (c == "AC")
        return testMode_ ? "BT1" : "BT0";
    if (c == "AF0" || c == "AF1") {
        pauseFiveSeconds = c[2] == '1';
        return Ok;
    }
    if (c == "AP1") {
        power = true;
        StopScan();
        // Makes the first look at the priority channel due at once instead of after an interval.
        nextPriorityCheck_ = t;
        return Ok;
    }
    if (c == "AP0") {
        // Built before the stop, while the scan state is still as the command found it.
        const std::string reply = StopLine();
        StopScan();
        listeningSkip = false;
        power = false;
        return reply;
    }
    if (c == "AA0") {
        for (auto& page : memory)
            page.fill(Slot{});
        return Ok;
    }
    if (c == "AA1") {
        workingSkip.fill(Slot{});
        storedSkip.fill(Slot{});
        return Ok;
    }
    if (c == "AS0" || c == "AS1") {
        // Set before Resume, so a paused scan already moves on in the new direction.
        up = c[2] == '1';
        // A paused scan goes on in the new direction; the controller shows the run itself.
        if (paused)
            Resume(t, false);
        return Ok;
    }
    if (c == "AD0" || c == "AD1") {
        scanDelay = c[2] == '1';
        return Ok;
    }
    // Changes one channel's delay in the page being scanned, not in stored memory: "AE1P07" sets
    // the delay of scanPage_[7] to 1.
    if (Starts(c, "AE") && c.size() == 6 && (c[2] == '0' || c[2] == '1') && c[3] == 'P') {
        int ch = 0;
        if (!wire::TwoDigits(c, 4, ch) || ch < 1 || ch > ChannelsPerPage)
            return Bad;
        scanPage_[static_cast<std::size_t>(ch)].delay = c[2] - '0';
        return Ok;
    }
    if (c == "AO0") {
        priorityOn = onPriority = false;
        return Ok;
    }
    // The 16 characters are "AO1", the eleven of the item and two for the delay.
    if (Starts(c, "AO1") && c.size() == 16) {
        Slot p;
        if (!ParseItem(c, 3, "D", p))
            return Bad;
        // Compared before the old channel is overwritten. Sending the same frequency again,
        // perhaps with another mode or delay, leaves onPriority and the next look as they are; a
        // new frequency ends the listening and is looked at immediately.
        const bool same = priorityOn && std::fabs(p.freq - priority.freq) < 1.0;
        priority = p;
        priorityOn = true;
        if (!same) {
            onPriority = false;
            nextPriorityCheck_ = t;
        }
        return Ok;
    }
    if ((Starts(c, "AK1F") || Starts(c, "AK0F")) && c.size() == 12) {
        double f = 0;
        // Zero marks an empty slot, so it can't be stored as a skipped frequency.
        if (!wire::ParseFreq8(c, 4, f) || f == 0)
            return Bad;
        if (c[2] == '1') {
            // A frequency already skipped takes no second slot. When all the slots are in use,
            // nothing is stored and the reply is still OK.
            if (!IsSkipped(f)) {
                auto free = std::find_if(workingSkip.begin(), workingSkip.end(),
                                         [](const Slot& s) { return s.freq == 0; });
                if (free != workingSkip.end())
                    *free = Slot{f, 0, 0, 0};
            }
            // Paused on what is now skipped: the receiver moves on by itself.
            if (paused && std::fabs(frequency - f) < 1.0)
                Resume(t, false);
        } else {
            // Goes through the whole list, so duplicates written by "AW5" are removed too. The
            // emptied slots can be taken by a later "AK1".
            for (auto& s : workingSkip)
                if (s.freq != 0 && std::fabs(s.freq - f) < 1.0)
                    s = Slot{};
        }
        return Ok;
    }
    if (Starts(c, "ATF") && c.size() == 15) {
        Slot s;
        if (!ParseItem(c, 2, "", s) || c[13] != 'I' || (c[14] != '0' && c[14] != '1'))
            return Bad;
        // The stop comes first, so nothing it resets can undo the new frequency or the line
        // emitted below.
        StopScan();
        frequency = s.freq;
        currentMode = s.mode;
        Emit("BC" + FreqItem(frequency, currentMode));
        return Ok;
    }
    if (Starts(c, "AI1") && c.size() == 14) {
        Slot s;
        if (!ParseItem(c, 3, "", s))
            return Bad;
        // Only the first "AI1" saves the position. A second one while still listening would
        // otherwise replace the place that "AI0" has to return to.
        if (!listeningSkip) {
            savedFrequency_ = frequency;
            savedMode_ = currentMode;
        }
        listeningSkip = true;
        // Cleared before Emit, so the new line is the only one left waiting.
        status_.clear();
        Emit("BC" + FreqItem(s.freq, s.mode));
        return Ok;
    }
    if (c == "AI0") {
        // Without an earlier "AI1" the saved values are stale or zero, so the frequency is left
        // alone.
        if (listeningSkip) {
            listeningSkip = false;
            frequency = savedFrequency_;
            currentMode = savedMode_;
        }
        status_.clear();
        return Ok;
    }
    if (c == "AJ00") {
        // The channel is 0 until a memory scan has set it, and is then reported as 1.
        const std::string reply = "BCP" + wire::TwoDigitText(std::max(channel, 1));
        StopScan();
        return reply;
    }
    if (c == "AJ10" || c == "AJ20") {
        StopScan();
        return "BC" + FreqItem(frequency, currentMode);
    }
    if (c == "AJ30") {
        StopScan();
        return "BC" + FreqItem(frequency, currentMode) + IntelReply();
    }
    if (Starts(c, "AJ01"))
        return StartMemoryScan(c, t);
    if (Starts(c, "AJ11"))
        return StartProgramScan(c, t);
    if (Starts(c, "AJ21"))
        return StartServiceScan(c, t);
    if (Starts(c, "AJ31"))
        return StartIntelScan(c, t);
    if (Starts(c, "AR"))
        return ReadCommand(c);
    if (Starts(c, "AW"))
        return WriteCommand(c);
    return Bad;
}

std::string Receiver::StartMemoryScan(const std::string& c, Us) {
    // 4 characters of command, 30 items of 13, "P" with two digits and 3 for the direction make
    // 400. Channel 30 starts at 4 + 13 * 29 = 381 and ends at 393, just before the P.
    if (c.size() != 400 || c[394] != 'P')
        return Bad;
    // Parsed aside, so a bad item anywhere leaves the running scan and its page as they were.
    std::array<Slot, ChannelsPerPage + 1> page{};
    for (int i = 1; i <= ChannelsPerPage; ++i)
        if (!ParseItem(c, 4 + 13 * static_cast<std::size_t>(i - 1), "D", page[static_cast<std::size_t>(i)]))
            return Bad;
    int start = 0;
    bool upward = true;
    if (!wire::TwoDigits(c, 395, start) || start > ChannelsPerPage || !ParseDirection(c, 397, upward))
        return Bad;
    StopScan();
    scanPage_ = page;
    // Start channel 0 is accepted and means channel 1, since slot 0 of the page is unused.
    channel = std::max(start, 1);
    up = upward;
    scan = ScanKind::Memory;
    justStarted_ = true;
    return Ok;
}

std::string Receiver::StartProgramScan(const std::string& c, Us) {
    // "AJ11L" f8 "U" f8 "M" m "S" s "D" d "F" f8 dir
    Band b;
    double start = 0;
    bool upward = true;
    if (c.size() != 40 || c[4] != 'L' || !wire::ParseFreq8(c, 5, b.lower) || c[13] != 'U' ||
        !wire::ParseFreq8(c, 14, b.upper) || c[22] != 'M' || !wire::Digit(c, 23, 2, b.mode) ||
        c[24] != 'S' || !wire::Digit(c, 25, 9, b.step) || c[26] != 'D' ||
        !wire::Digit(c, 27, 1, b.delay) || c[28] != 'F' || !wire::ParseFreq8(c, 29, start) ||
        !ParseDirection(c, 37, upward))
        return Bad;
    StopScan();
    // Edges may arrive in either order; the stored band has the lower one first.
    if (b.upper < b.lower)
        std::swap(b.lower, b.upper);
    scanBand_ = b;
    scanDelay = b.delay != 0;
    frequency = start;
    up = upward;
    scan = ScanKind::Program;
    justStarted_ = true;
    return Ok;
}

std::string Receiver::StartServiceScan(const std::string& c, Us) {
    // "AJ21N" n "D" d dir
    int service = 0;
    int delay = 0;
    bool upward = true;
    if (c.size() != 11 || c[4] != 'N' || !wire::Digit(c, 5, ServiceCount - 1, service) ||
        c[6] != 'D' || !wire::Digit(c, 7, 1, delay) || !ParseDirection(c, 8, upward))
        return Bad;
    StopScan();
    scanService_ = service;
    scanDelay = delay != 0;
    up = upward;
    scan = ScanKind::Service;
    justStarted_ = true;
    // The reply describes the range met first: the first one going up, the last one going down. A
    // service without ranges still starts and is answered with zero frequencies.
    const auto& ranges = services[static_cast<std::size_t>(service)];
    ServiceRange first{};
    if (!ranges.empty())
        first = upward ? ranges.front() : ranges.back();
    // A single frequency has upper 0 and is reported with both edges equal.
    const double upper = first.upper != 0 ? first.upper : first.lower;
    return "BSL" + wire::Freq8(first.lower) + "U" + wire::Freq8(upper) + "M" +
           std::to_string(first.mode);
}

std::string Receiver::StartIntelScan(const std::string& c, Us) {
    // "AJ31D" d dir
    int delay = 0;
    bool upward = true;
    if (c.size() != 9 || c[4] != 'D' || !wire::Digit(c, 5, 1, delay) || !ParseDirection(c, 6, upward))
        return Bad;
    StopScan();
    scanDelay = delay != 0;
    up = upward;
    scan = ScanKind::Intel;
    justStarted_ = true;
    return IntelReply();
}

std::string Receiver::ReadCommand(const std::string& c) const {
    if (c == "AR40")
        return IntelReply();
    int n = 0;
    if (Starts(c, "AR0") && c.size() == 4 && wire::Digit(c, 3, 9, n)) {
        // The reply repeats the page digit under a new prefix: "AR03" is answered with "BW03".
        std::string reply = c.substr(0, 4);
        reply[0] = 'B';
        reply[1] = 'W';
        for (int ch = 1; ch <= ChannelsPerPage; ++ch) {
            const Slot& s = memory[static_cast<std::size_t>(n)][static_cast<std::size_t>(ch)];
            reply += FreqItem(s.freq, s.mode) + "D" + std::to_string(s.delay);
        }
        return reply;
    }
    if (Starts(c, "AR1") && c.size() == 4 && wire::Digit(c, 3, 9, n)) {
        std::string reply = "BW1" + c.substr(3, 1);
        for (int i = 0; i < 10; ++i) {
            // The digit picks a block of ten, so "AR12" reads entries 20 to 29.
            const Slot& s = storedSkip[static_cast<std::size_t>(n * 10 + i)];
            reply += FreqItem(s.freq, s.mode);
        }
        return reply;
    }
    if (Starts(c, "AR3") && c.size() == 7 && wire::Digit(c, 3, ServiceCount - 1, n)) {
        int hundreds = 0;
        int rest = 0;
        if (!wire::Digit(c, 4, 9, hundreds) || !wire::TwoDigits(c, 5, rest))
            return Bad;
        // A range takes two entry numbers (its two edges), a single frequency one.
        const int wanted = hundreds * 100 + rest;
        // Number of the first entry of the range at hand. With a range, a single frequency and
        // another range, the entries are 0-1, 2 and 3-4; asking for 3 passes the first two and
        // finds the third.
        int number = 0;
        for (const ServiceRange& r : services[static_cast<std::size_t>(n)]) {
            const int width = r.upper != 0 ? 2 : 1;
            if (wanted < number + width) {
                std::string reply = "BW3" + c.substr(3, 1) + "L" + wire::Freq8(r.lower);
                if (r.upper != 0)
                    reply += "U" + wire::Freq8(r.upper);
                return reply + "M" + std::to_string(r.mode) + "S" + wire::StepChar(r.step);
            }
            number += width;
        }
        // Past the last entry, or in an empty service, the answer is BF, which keeps the end of
        // the list apart from a malformed request.
        return "BF";
    }
    return Bad;
}

std::string Receiver::WriteCommand(const std::string& c) {
    int n = 0;
    // "AW5" g / "AW1" g + 10 x ("F" f8 "M" m "S" s)
    if ((Starts(c, "AW5") || Starts(c, "AW1")) && c.size() == 134 && wire::Digit(c, 3, 9, n)) {
        // All ten items must parse before the list changes, so a bad block is never half written.
        std::array<Slot, 10> block{};
        for (std::size_t i = 0; i < 10; ++i)
            if (!ParseItem(c, 4 + 13 * i, "S", block[i]))
                return Bad;
        auto& list = c[2] == '5' ? workingSkip : storedSkip;
        // Block 3 fills entries 30 to 39 and leaves the other blocks alone.
        std::copy(block.begin(), block.end(), list.begin() + n * 10);
        return Ok;
    }
    // "AW0" p + 30 x ("F" f8 "M" m "S" s "D" d)
    if (Starts(c, "AW0") && c.size() == 454 && wire::Digit(c, 3, 9, n)) {
        // Items here take 15 characters, as they carry a step besides the delay: 4 + 30 * 15 =
        // 454. The page replaces the stored one whole, and a scan under way keeps its own copy in
        // scanPage_.
        std::array<Slot, ChannelsPerPage + 1> page{};
        for (std::size_t i = 1; i <= ChannelsPerPage; ++i)
            if (!ParseItem(c, 4 + 15 * (i - 1), "SD", page[i]))
                return Bad;
        memory[static_cast<std::size_t>(n)] = page;
        return Ok;
    }
    // "AW20L" f8 "U" f8 "M" m "S" s
    if (Starts(c, "AW20L") && c.size() == 26) {
        // This command has no delay field, so the band's delay stays 0. The edges are kept in the
        // order sent.
        Band b;
        if (!wire::ParseFreq8(c, 5, b.lower) || c[13] != 'U' || !wire::ParseFreq8(c, 14, b.upper) ||
            c[22] != 'M' || !wire::Digit(c, 23, 2, b.mode) || c[24] != 'S' ||
            !wire::Digit(c, 25, 9, b.step))
            return Bad;
        programBand = b;
        return Ok;
    }
    return Bad;
}

} // namespace emulator
