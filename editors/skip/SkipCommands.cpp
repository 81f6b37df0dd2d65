// Builds the skip block and skip tune commands.
#include "editors/skip/SkipCommands.h"

#include "link/FreqRules.h"
#include "link/Globals.h"

QString SkipBlockCommand(const QString& prefix, int block,
                         const std::array<SkipFrequency, SkipListSize + 1>& list) {
    QString cmd = prefix + QString::number(block);
    for (int j = 1; j <= SkipBlockSize; ++j) {
        const SkipFrequency& e = list[static_cast<std::size_t>(block * SkipBlockSize + j)];
        cmd += QStringLiteral("F") + FormatFreq8(e.Freq) + QStringLiteral("M") + QString::number(e.Mode) +
               QStringLiteral("S") +
               QString::number(GetDefaultStepIndex(e.Freq, e.Mode, DefaultBands));
    }
    return cmd;
}

QString SkipTuneOnCommand(const SkipFrequency& entry) {
    return QStringLiteral("AI1F") + FormatFreq8(entry.Freq) + QStringLiteral("M") + QString::number(entry.Mode);
}
