// The record's part of the start-up dialogue.
#include "panel/rules/StartUpCommands.h"

#include "link/FreqRules.h"

// Turns the record and the priority data into command strings, without sending them or changing
// the record. StartUpCommands sets the order and calls the other three functions, so its list
// holds twelve strings. The band table serves only to work out the steps of the skip entries.
QString PauseTimeCommand(const LastStatData& record) {
    return QStringLiteral("AF") + QString::number(record.PauseTime);
}

QString SkipBlockCommand(const LastStatData& record, int block, const BandTable& bands) {
    QString cmd = QStringLiteral("AW5") + QString::number(block);
    // Entries count from 1: block 0 covers 1 to 10, block 9 covers 91 to 100.
    for (int i = 10 * block + 1; i <= 10 * block + 10; ++i) {
        const SkipFrequency& entry = record.SkipList[i];
        // The step is derived from the entry's frequency and mode; the skip entry supplies only
        // those two.
        cmd += QStringLiteral("F") + FormatFreq8(entry.Freq) + QStringLiteral("M") +
               QString::number(entry.Mode) + QStringLiteral("S") +
               QString::number(GetDefaultStepIndex(entry.Freq, entry.Mode, bands));
    }
    return cmd;
}

QString PriorityCommand(const LastStatData& record, const PriorityData& priority) {
    if (record.PriorityOn == 1 && priority.Freq != 0)
        return QStringLiteral("AO1F") + FormatFreq8(priority.Freq) + QStringLiteral("M") +
               QString::number(priority.Mode) + QStringLiteral("D") + QString::number(priority.Delay);
    return QStringLiteral("AO0");
}

QStringList StartUpCommands(const LastStatData& record, const PriorityData& priority,
                            const BandTable& bands) {
    QStringList commands{PauseTimeCommand(record)};
    for (int block = 0; block <= 9; ++block)
        commands << SkipBlockCommand(record, block, bands);
    commands << PriorityCommand(record, priority);
    return commands;
}
