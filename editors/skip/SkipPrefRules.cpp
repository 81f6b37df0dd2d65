// Row texts and the button table of the skip preference window.
#include "editors/skip/SkipPrefRules.h"

#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"

// Derives the window's row texts and button states from plain values, without touching a widget.
// Row r shows entry r + 1, which holds only while the list has no gap before its last used entry.
QString SkipRowText(int number, const SkipFrequency& entry) {
    const QString mode = IsModeIndex(entry.Mode) ? ModeNames[static_cast<std::size_t>(entry.Mode)] : QString();
    return PadLeft(QString::number(number), 3) + QStringLiteral("   ") + PadLeft(FormatMHz(entry.Freq), 9) +
           QStringLiteral("    ") + PadRight(mode, 3);
}

QStringList SkipRows(const SkipListData& list) {
    QStringList rows;
    for (int i = 1; i <= SkipListSize && list[static_cast<std::size_t>(i)].Freq != 0; ++i)
        rows << SkipRowText(i, list[static_cast<std::size_t>(i)]);
    return rows;
}

// The tests run from strongest to weakest: a missing scanner or power off decides before the rows
// and the tune state are looked at.
SkipButtonStates SkipButtonsFor(int panelMode, bool hasRows, bool tuneOn) {
    if (panelMode == ModeNoScanner)
        return {true, hasRows, false, false, false};
    if (panelMode == ModePowerOff)
        return {true, hasRows, true, false, false};
    if (!hasRows)
        return {true, false, true, false, false};
    if (tuneOn)
        return {false, false, false, true, true};
    return {true, true, true, true, false};
}
