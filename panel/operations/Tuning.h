// The three tune modes of the panel: direct tune, memory tune and intelligent-memory tune, with
// their displays and no-data paths. Every tune_mode but TuneShowOnly ends with one tune command.
// The results are false only after a reported link failure.
#pragma once

#include "link/Types.h"
#include "panel/PanelState.h"

#include <optional>

class frmMain;

// TuneShowOnly stores the given values, TuneGiven all three; TuneResume leaves a blocked stored
// frequency for 25 MHz AM; TuneUp and TuneDown step across the band plan.
bool DoDirectTune(frmMain& f, I2 tuneMode, std::optional<double> freq = {}, std::optional<I2> mode = {},
                  std::optional<I2> step = {});
void DispDirectTune(frmMain& f);

// The channel of the bank: given, resumed or stepped over the receivable channels of all pages.
bool DoMemoryTune(frmMain& f, I2 tuneMode, std::optional<I2> pageNo = {}, std::optional<I2> chNo = {});
void DispMemoryTune(frmMain& f);
bool DoMemoryTuneNoData(frmMain& f, I2 tuneMode);

// An entry of IntelMemCache, found by its frequency or stepped over the receivable entries.
// mode is accepted for the callers' sake and not used.
bool DoIntelMemTune(frmMain& f, I2 tuneMode, std::optional<double> freq = {}, std::optional<I2> mode = {});
void DispIntelMemTune(frmMain& f, int n);
bool DoIntelMemTuneNoData(frmMain& f, I2 tuneMode);

// From start inclusive, up (10 wraps to 1) or down (1 wraps to 10), the first entry of
// IntelMemCache that is receivable; 0 when there is none.
int GetNextIntelMemNo(int start, bool down);
