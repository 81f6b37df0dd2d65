// The program's side of the link for emulator tests: both handshakes driven by hand on the
// manual clock, one millisecond per poll.
#pragma once

#include "emulator/Receiver.h"
#include "platform/clock/Clock.h"

#include <string>

namespace hostside {

namespace clk = platform::clock;

inline void Wait(unsigned ms) { clk::AdvanceMicroseconds(std::uint64_t{ms} * 1000); }

// Polls until pred holds or limitMs pass; true when it held.
template <typename Pred> bool WaitFor(Pred pred, unsigned limitMs) {
    for (unsigned i = 0; i <= limitMs; ++i) {
        if (pred())
            return true;
        Wait(1);
    }
    return false;
}

// Reads one line up to CR; what follows it stays in the receiver. Empty text and false after limitMs.
inline bool ReadLine(emulator::Receiver& rx, std::string& line, unsigned limitMs = 2000) {
    std::string got;
    const bool done = WaitFor(
        [&] {
            char c = 0;
            while (rx.Take(&c, 1) == 1) {
                if (c == '\r')
                    return true;
                got += c;
            }
            return false;
        },
        limitMs);
    line = done ? got : std::string();
    return done;
}

// One command session: RTS up, CTS, the command and CR, RTS down, the reply line.
inline std::string Session(emulator::Receiver& rx, const std::string& command) {
    rx.SetRts(true);
    if (!WaitFor([&] { return rx.Cts(); }, 200)) {
        rx.SetRts(false);
        return "<no CTS>";
    }
    const std::string data = command + '\r';
    rx.Receive(data.data(), data.size());
    rx.SetRts(false);
    std::string reply;
    return ReadLine(rx, reply) ? reply : "<no reply>";
}

// One status collection: DTR down, CTS up, DTR up, CTS down, then the line if one is waiting.
inline std::string Status(emulator::Receiver& rx) {
    rx.SetDtr(false);
    if (!WaitFor([&] { return rx.Cts(); }, 200)) {
        rx.SetDtr(true);
        return "<no CTS>";
    }
    rx.SetDtr(true);
    if (!WaitFor([&] { return !rx.Cts(); }, 200))
        return "<CTS stuck>";
    if (rx.Available() == 0)
        return "";
    std::string line;
    return ReadLine(rx, line) ? line : "<no CR>";
}

} // namespace hostside
