// The hint texts of the seven front-panel hot areas, by mode and button state.
#pragma once

#include "link/Types.h"

#include <QString>
#include <array>

// What the hints depend on, gathered by the caller.
struct HintState {
    int mode = ModeNoScanner;
    bool guide = false;
    std::array<bool, 7> buttonEnabled{}; // by PanelButton
    bool priorityOn = false;             // the priority watch is on
    bool priorityDisplay = false;        // the receiver is on the priority channel
    bool shownFreqSkipped = false;       // the shown frequency is in the skip list
    bool delayOn = false;                // the delay flag of the current state
};

// Hint of each hot area, indexed by PanelButton. All empty when the guide is off.
std::array<QString, 7> HintTexts(const HintState& s);
