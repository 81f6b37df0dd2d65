// Builds the intelligent memory window's lines.
#include "editors/transfers/IntelMemLines.h"

#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"

// Turns stored intelligent memory entries into fixed-column text, with a mode outside the name
// table leaving its column blank instead of indexing past the names.
QString IntelMemLine(int entry, double freq, I2 mode) {
    const QString name = IsModeIndex(mode) ? ModeNames[static_cast<std::size_t>(mode)] : QString();
    return PadLeft(QString::number(entry), 2) + QStringLiteral("  ") + FormatMHzAligned(freq) +
           QString(6, QLatin1Char(' ')) + name;
}

QStringList IntelMemLines(const IntelMemData& data) {
    QStringList lines;
    for (int i = 1; i <= IntelMemSize; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Zero marks an unused slot, so entries 1 and 3 alone give two lines.
        if (data.Freq[k] != 0)
            lines << IntelMemLine(i, data.Freq[k], data.Mode[k]);
    }
    return lines;
}
