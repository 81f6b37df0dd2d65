// The panel's scan, tune and priority operations as the start-up, the Power button and the status
// poll reach them. The scan and tune code of the panel fills these in; while one is empty, the
// fallback below keeps the panel usable.
#pragma once

#include "link/Types.h"

#include <functional>

struct ScanOpSet {
    // how: 0 show the running scan again, 1 start at the saved position, 2 next selection.
    std::function<bool(I2 how)> DoMemScanRun;
    std::function<bool(I2 how)> DoPrgScanRun;
    std::function<bool(I2 how)> DoServScanRun;
    std::function<bool(I2 how)> DoIntelScanRun;
    std::function<bool(I2 tuneMode)> DoDirectTune;
    std::function<bool(I2 tuneMode)> DoMemoryTune;
    std::function<bool(I2 tuneMode)> DoIntelMemTune;
    // action 3 enters the priority display, 4 leaves it.
    std::function<bool(int action)> SetPriority;
};

ScanOpSet& ScanOps();

// Runs a run or tune operation of the set; an empty one enters the mode on the panel with the
// status poll on and sends nothing.
bool RunScanOp(const std::function<bool(I2)>& op, PanelMode mode, I2 argument);
