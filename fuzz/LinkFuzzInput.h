// One arbitrary input run through every reply check, every reply parser and the reply line
// assembly, with the promises each makes about its results. Shared by the libFuzzer target and
// the seeded random test; an empty result means every promise held.
#pragma once

#include "link/Globals.h"
#include "link/LineAssembly.h"
#include "link/LinkErrors.h"
#include "link/Parsers.h"
#include "link/Protocol.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace linkfuzz {

// One command for each row of the check tables, and some the program never sends.
inline const std::array<const char*, 24> Commands = {
    "AA0",  "AC",          "AF0",  "AH",        "AJ00", "AJ01", "AJ10", "AJ11L", "AJ20",
    "AJ21N0D0AS1",         "AJ30", "AJ31D0AS1", "AJ40", "AP0",  "AP1",  "AP2",   "AR03",
    "AR15", "AR30005",     "AR40", "AR5",       "AX",   "",     "A"};

inline QString Latin1(const std::uint8_t* data, std::size_t size) {
    return QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline bool FreqOk(double f) { return f == 0 || (f >= 25e6 && f <= 1300e6); }
inline bool ModeOk(I2 m) { return m >= 0 && m <= 2; }

// Every check in one panel mode and skip-listening state: a pass leaves LinkErrorNo alone, a
// failure leaves it alone or sets one of the two check numbers.
inline std::string CheckInMode(const QString& line, int mode, bool skip) {
    constexpr int Before = 12345;
    SkipTuneOn = skip;
    SetPanelMode(static_cast<PanelMode>(mode));
    std::string fault;
    for (const char* cmd : Commands) {
        LinkErrorNo = Before;
        const bool ok = CheckRcvCmd(QLatin1String(cmd), line);
        if (ok && LinkErrorNo != Before)
            fault = std::string("passed check set an error: ") + cmd;
        else if (!ok && LinkErrorNo != Before && LinkErrorNo != ErrReplyCode && LinkErrorNo != ErrReplyLength)
            fault = std::string("failed check set a stray error: ") + cmd;
        if (!fault.empty())
            break;
    }
    SkipTuneOn = false;
    SetPanelMode(ModeNoScanner);
    return fault;
}

// The same in every panel mode (0 and 14 stand for modes that do not exist), listening or not.
inline std::string CheckEverywhere(const QString& line) {
    for (bool skip : {false, true})
        for (int mode = 0; mode <= 14; ++mode)
            if (std::string fault = CheckInMode(line, mode, skip); !fault.empty())
                return fault;
    return {};
}

// Every parser on the line and on the line after a short prefix; results must lie in range.
inline std::string ParseEverything(const QString& whole) {
    for (int skip = 0; skip < 5; ++skip) {
        const QString line = whole.mid(skip);
        double f = 0, g = 0;
        I2 m = 0, d = 0;
        if (ParseFreqDigits(line, f) && !FreqOk(f))
            return "freq8 out of range";
        if (ParseFreqItem(line, f, &m, &d) && (!FreqOk(f) || !ModeOk(m) || (d != 0 && d != 1)))
            return "frequency item out of range";
        ParseFreqItem(line, f);
        if (ParseRangeItem(line, f, g, m) && (!FreqOk(f) || !FreqOk(g) || !ModeOk(m)))
            return "range item out of range";
        IntelMemData intel;
        if (ParseIntelMemReply(line, intel))
            for (int i = 1; i <= IntelMemSize; ++i)
                if (!FreqOk(intel.Freq[i]) || !ModeOk(intel.Mode[i]))
                    return "intelligent memory out of range";
        SkipBlock block{};
        ParseSkipPageReply(line, block);
        MemoryPage page;
        ParseMemPageReply(line, page);
        ServiceScanEntry entry;
        if (ParseServiceReply(line, entry) &&
            (!FreqOk(entry.Lower) || !FreqOk(entry.Upper) || !ModeOk(entry.Mode) || entry.StepIndex < 0 ||
             entry.StepIndex > 11))
            return "service entry out of range";
        for (PanelMode mode : {ModeMemScanRun, ModeDirectTune}) {
            SetPanelMode(mode);
            double position = -1;
            if (ParseStopPosition(line, position) &&
                (mode == ModeMemScanRun ? position < 1 || position > 30 : !FreqOk(position)))
                return "stop position out of range";
        }
    }
    SetPanelMode(ModeNoScanner);
    return {};
}

// Feeds the bytes in reads of sizes drawn from the input itself, as a port would deliver them.
// Lines never hold a CR, a waiting buffer never holds one nor passes the limit, and what was cut
// out plus what waits is exactly what arrived (up to an overlong give-up, which empties the buffer).
inline std::string AssembleLines(const std::uint8_t* data, std::size_t size) {
    const QString input = Latin1(data, size);
    QString buffer;
    QString delivered; // lines with their CRs, then the buffer, since the last give-up
    qsizetype from = 0;
    qsizetype at = 0;
    std::size_t k = 0;
    while (at < input.size()) {
        const qsizetype read = 1 + (size ? data[k++ % size] : 0) % 1024; // 1 to 1024, the port's largest read
        buffer += input.mid(at, read);
        at = std::min(at + read, input.size());
        for (;;) {
            QString line = QStringLiteral("untouched");
            const LineState state = TakeLine(buffer, line);
            if (state == LineState::Complete) {
                if (line.contains(QChar(13)))
                    return "line holds a CR";
                delivered += line + QChar(13);
                continue;
            }
            if (line != QLatin1String("untouched"))
                return "line written without a CR";
            if (buffer.contains(QChar(13)))
                return "CR left waiting";
            if (state == LineState::Overlong) {
                if (buffer.size() <= MaxReplyLineLength)
                    return "given up within the limit";
                buffer.clear();
                delivered.clear();
                from = at;
            } else if (buffer.size() > MaxReplyLineLength) {
                return "waiting past the limit";
            }
            break;
        }
        if (delivered + buffer != input.mid(from, at - from))
            return "characters lost or changed";
    }
    return {};
}

// Every mode when exhaustive; otherwise the mode and skip state come from the first byte, which
// keeps a fuzzer fast.
inline std::string RunOne(const std::uint8_t* data, std::size_t size, bool exhaustive = true) {
    const QString line = Latin1(data, size);
    const int selector = size ? data[0] : 0;
    std::string fault = exhaustive ? CheckEverywhere(line) : CheckInMode(line, selector % 15, selector & 0x80);
    if (fault.empty())
        fault = ParseEverything(line);
    if (fault.empty())
        fault = AssembleLines(data, size);
    LinkErrorNo = 0;
    return fault;
}

} // namespace linkfuzz
