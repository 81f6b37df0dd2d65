// Pure rules of the skip preference window: the text of a list row, the rows the working list
// gives, and which buttons the panel mode, the list and the tune state leave enabled.
#pragma once

#include "panel/operations/Skip.h"

#include <QString>
#include <QStringList>

// Number right-aligned in 3, 3 blanks, "###0.0000" right-aligned in 9, 4 blanks, mode name in 3.
QString SkipRowText(int number, const SkipFrequency& entry);
// One row per entry from position 1 up to the first empty one.
QStringList SkipRows(const SkipListData& list);

struct SkipButtonStates {
    bool Others = false; // New File, Open, Save, Save As File..., New, Print, OK, Cancel, Help
    bool Delete = false;
    bool Transfer = false; // Export and Import
    bool TuneOn = false;
    bool TuneOff = false; // the Tune button reads "Tune Off"
};
SkipButtonStates SkipButtonsFor(int panelMode, bool hasRows, bool tuneOn);
