// Row lines, the preset band command and service entry lines.
#include "editors/bands/BandText.h"

#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"

#include <utility>

// Builds the text of band rows and service entries, and the command that presets a band.
// StepKHzText and ModeNameText supply the step and mode fields and return an empty string for an
// unknown index, so a bad index leaves a blank field. SortServiceEntries works in place; nothing
// else here changes its input.
QString StepKHzText(int stepIndex) {
    if (stepIndex < 0 || stepIndex >= static_cast<int>(StepTable.size()))
        return QString();
    return FreqToKHzText(StepTable[static_cast<std::size_t>(stepIndex)]);
}

QString ModeNameText(int mode) {
    if (!IsModeIndex(mode))
        return QString();
    return ModeNames[static_cast<std::size_t>(mode)];
}

// The widths must add up to BandRowColumn: 1 + 9 + 1 + 9 + 2 = 22 for the mode, 22 + 3 + 2 = 27
// for the step, 27 + 4 + 1 = 32 for the title. Otherwise the headings no longer stand over their
// fields.
QString BandRowLine(const ProgramBand& band) {
    return QStringLiteral(" ") + PadLeft(FormatMHz(band.Lower), 9) + QStringLiteral("-") +
           PadLeft(FormatMHz(band.Upper), 9) + QStringLiteral("  ") +
           PadRight(ModeNameText(band.Mode), 3) + QStringLiteral("  ") +
           PadRight(StepKHzText(band.StepIndex), 4) + QStringLiteral(" ") + PadRight(band.Title, TitleLength);
}

QString PresetBandCommand(double lo, double hi, int mode, int stepIndex) {
    const double low = lo < hi ? lo : hi;
    const double high = lo < hi ? hi : lo;
    return QStringLiteral("AW20L") + FormatFreq8(low) + QStringLiteral("U") + FormatFreq8(high) +
           QStringLiteral("M") + QString::number(mode) + QStringLiteral("S") +
           QString::number(stepIndex);
}

void SortServiceEntries(std::vector<ServiceScanEntry>& entries, int count) {
    // A count of 0 or 1 leaves the loops without a comparison.
    if (count > static_cast<int>(entries.size()))
        count = static_cast<int>(entries.size());
    // A bubble sort: it swaps only strictly greater neighbours, so equal edges stay in received order.
    for (int i = 1; i <= count - 1; ++i)
        for (int j = 0; j <= count - i - 1; ++j)
            if (entries[static_cast<std::size_t>(j)].Lower > entries[static_cast<std::size_t>(j + 1)].Lower)
                std::swap(entries[static_cast<std::size_t>(j)], entries[static_cast<std::size_t>(j + 1)]);
}

QString ServiceEntryLine(const ServiceScanEntry& entry) {
    // An Upper of 0 marks a single frequency, which has no step to show.
    if (entry.Upper == 0)
        return FormatMHzAligned(entry.Lower);
    return FormatMHzAligned(entry.Lower) + QStringLiteral(" - ") + FormatMHzAligned(entry.Upper) +
           QStringLiteral(" (") + StepKHzText(entry.StepIndex) + QStringLiteral("kHz Step)");
}

QString PanelCaption(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char(' '), QChar(0xA0));
    return out;
}
