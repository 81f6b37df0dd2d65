// Building the panel's commands to the receiver.
#include "panel/rules/ScanCommands.h"

#include "link/FreqRules.h"

#include <algorithm>

namespace {

// Assembles receiver commands as fixed-layout text from the values passed in, sending nothing
// itself. Letters mark the fields, frequencies go through FormatFreq8, and scan starts end with
// the text of DirectionCommand. Digit does not pad or limit its value, so the stated command
// lengths hold while modes, delays and step indexes are 0 to 9.
QString Digit(int value) { return QString::number(value); }

// Pads with a zero on the left, so channel 7 becomes "07"; a value above 99 would come out wider.
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

} // namespace

// The length is 4 for the prefix, 30 times 13 for the channels, 3 for the start channel and 3 for
// the direction, 400 in all.
QString MemScanStartCommand(const MemoryPage& page, int startChannel, bool down, bool testMode) {
    QString cmd = QStringLiteral("AJ01");
    for (int ch = 1; ch <= ChannelsPerPage; ++ch) {
        const MemoryChannel& c = page.Channels[static_cast<std::size_t>(ch)];
        // A blocked channel is zeroed rather than left out, so later channels keep their places
        // and startChannel still points at the right one.
        const double freq = !testMode && IsBlockedFreq(c.Freq) ? 0.0 : c.Freq;
        cmd += QLatin1Char('F') + FormatFreq8(freq) + QLatin1Char('M') + Digit(c.Mode) +
               QLatin1Char('D') + Digit(c.Delay);
    }
    return cmd + QLatin1Char('P') + TwoDigits(startChannel) + DirectionCommand(down);
}

QString PrgScanStartCommand(const ProgramBand& band, I2 delay, double startFreq, bool down) {
    // The edges are sorted here because a band may be stored with Lower above Upper. startFreq is
    // passed on without being checked against them.
    const double low = std::min(band.Lower, band.Upper);
    const double high = std::max(band.Lower, band.Upper);
    return QStringLiteral("AJ11L") + FormatFreq8(low) + QLatin1Char('U') + FormatFreq8(high) +
           QLatin1Char('M') + Digit(band.Mode) + QLatin1Char('S') + Digit(band.StepIndex) +
           QLatin1Char('D') + Digit(delay) + QLatin1Char('F') + FormatFreq8(startFreq) +
           DirectionCommand(down);
}

// Services count from 1 in the panel but from 0 in the command, so service 1 goes out as "N0" and
// service 9 as "N8".
QString ServScanStartCommand(int service, I2 delay, bool down) {
    return QStringLiteral("AJ21N") + Digit(service - 1) + QLatin1Char('D') + Digit(delay) +
           DirectionCommand(down);
}

QString IntelScanStartCommand(I2 delay) {
    return QStringLiteral("AJ31D") + Digit(delay) + DirectionCommand(false);
}

QString MemScanNoDataCommand() {
    // Repeats an empty channel item so that the command keeps the full layout and length of a real
    // memory scan start.
    return QStringLiteral("AJ01") + QStringLiteral("F00000000M0D0").repeated(ChannelsPerPage) +
           QStringLiteral("P01AS1");
}

// Has the same 40-character layout as PrgScanStartCommand, with zero in the value fields and the
// direction up.
QString PrgScanNoDataCommand() { return QStringLiteral("AJ11L00000000U00000000M0S0D0F00000000AS1"); }

QString DirectionCommand(bool down) { return down ? QStringLiteral("AS0") : QStringLiteral("AS1"); }

// The final flag is inverted: an intelligent-memory entry gives 0, other tuning gives 1.
QString TuneCommand(double freq, I2 mode, bool intelEntry) {
    return QStringLiteral("ATF") + FormatFreq8(freq) + QLatin1Char('M') + Digit(mode) +
           (intelEntry ? QStringLiteral("I0") : QStringLiteral("I1"));
}

QString ChannelDelayCommand(bool on, int channel) {
    return (on ? QStringLiteral("AE1P") : QStringLiteral("AE0P")) + TwoDigits(channel);
}

QString ScanDelayCommand(bool on) { return on ? QStringLiteral("AD1") : QStringLiteral("AD0"); }

QString PriorityOnCommand(double freq, I2 mode, I2 delay) {
    return QStringLiteral("AO1F") + FormatFreq8(freq) + QLatin1Char('M') + Digit(mode) +
           QLatin1Char('D') + Digit(delay);
}

QString SkipCommand(bool add, double freq) {
    return (add ? QStringLiteral("AK1F") : QStringLiteral("AK0F")) + FormatFreq8(freq);
}
