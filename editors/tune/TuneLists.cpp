// Start tab and list lines of the tune window.
#include "editors/tune/TuneLists.h"

#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"

namespace {

// A mode outside 0 to 2 gives an empty name instead of an index past the table; PadRight in the
// channel line then fills the column.
QString ModeName(I2 mode) { return mode >= 0 && mode < 3 ? ModeNames[static_cast<std::size_t>(mode)] : QString(); }
QString DelayName(I2 delay) { return delay >= 0 && delay < 2 ? DelayNames[static_cast<std::size_t>(delay)] : QString(); }

QString TrimmedRight(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace

I2 TuneStartTab(I2 request, I2 storedTab, int panelMode) {
    // The stored tab is substituted first so that it passes the same checks as a direct request:
    // request 3 with stored tab 2 in a scan mode ends as 0.
    I2 tab = request == TuneTabLastShown ? storedTab : request;
    if (tab < TuneTabDirect || tab > TuneTabIntelligent)
        tab = TuneTabDirect; // a record from elsewhere may hold anything
    if (IsScanMode(panelMode) && tab == TuneTabIntelligent)
        tab = TuneTabDirect;
    return tab;
}

QString TunePageItem(int pageNo, const QString& title) {
    return PadLeft(QString::number(pageNo), 6) + QString(6, QLatin1Char(' ')) + PadRight(title, TitleLength);
}

QString TuneChannelLine(int channelNo, const MemoryChannel& channel) {
    QString line = PadLeft(QString::number(channelNo), 2);
    // A channel with frequency 0 is empty and shows its number alone, so channel 7 gives " 7".
    if (channel.Freq != 0)
        line += QStringLiteral("  ") + PadLeft(FormatMHz(channel.Freq), 9) + QStringLiteral("   ") +
                PadRight(ModeName(channel.Mode), 3) + QStringLiteral("  ") +
                PadRight(TrimmedRight(channel.Title), TitleLength) + QStringLiteral(" ") + PadRight(DelayName(channel.Delay), 3);
    return line;
}

// The number must stay within the first four characters, because TuneIntelLineNo reads it back
// from there.
QString TuneIntelLine(int entryNo, double freq, I2 mode) {
    return PadLeft(QString::number(entryNo), 2) + QStringLiteral("  ") + FormatMHzAligned(freq) +
           QString(6, QLatin1Char(' ')) + ModeName(mode);
}

int TuneIntelLineNo(const QString& line) {
    bool ok = false;
    // " 3  " trims to 3 and "10  " to 10; text that is no number, or one outside the memory, gives
    // 0.
    const int n = line.left(4).trimmed().toInt(&ok);
    return ok && n >= 1 && n <= IntelMemSize ? n : 0;
}
