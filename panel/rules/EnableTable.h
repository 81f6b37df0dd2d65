// The fixed table of which menu items, top-row buttons and front-panel buttons each panel mode
// enables, and the two run-time overrides (priority display, no data) applied on top of it.
#pragma once

#include "link/Types.h"

#include <array>

// Rows of the table, in its order; [0] unused.
enum EnableRow : int {
    RowOperationsTune = 1,
    RowOperationsTuneDirect = 2,
    RowOperationsTunePreset = 3,
    RowOperationsTuneIntel = 4,
    RowPrefMemScan = 5,
    RowPrefPrgScan = 6,
    RowPrefSkipFreq = 7,
    RowPrefPause = 8,
    RowPrefPauseUSS = 9,
    RowPrefPause5sec = 10,
    RowOptSendPrgData = 11,
    RowOptServScan = 12,
    RowOptIntelMem = 13,
    RowOptAllClear = 14,
    RowOptAllClearMem = 15,
    RowOptAllClearSkip = 16,
    RowMemPref = 17,
    RowPrgPref = 18,
    RowSkipPref = 19,
    RowTune = 20,
    RowPower = 21,
    RowDelay = 22,
    RowSkip = 23,
    RowPriority = 24,
    RowMinus = 25,
    RowPlus = 26,
    RowScan = 27,
    RowMemScan = 28,
    RowPrgScan = 29,
    RowServScan = 30,
    RowIntelScan = 31,
};
constexpr int EnableRowCount = 31;
constexpr int PanelModeCount = LastPanelMode;

using EnableFlags = std::array<bool, EnableRowCount + 1>; // one per row, [0] unused

// table[row][mode], FirstPanelMode to LastPanelMode.
using EnableTableData = std::array<std::array<bool, PanelModeCount + 1>, EnableRowCount + 1>;

// Built once by InitEnableTable when the program loads; never changed.
extern const EnableTableData ModeEnableTable;

EnableTableData InitEnableTable();
// Stores the row values of one mode.
void SetModeEnabledRow(EnableTableData& table, const EnableFlags& flags, int mode);

// The table's row values for a mode, with the overrides: during the priority display Delay and
// Skip are on and Scan and the four scan-kind buttons off; with no data Delay is off in memory
// tune and Skip off in memory and intelligent-memory tune.
EnableFlags EffectiveEnables(int mode, bool priorityDisplay, bool noData);
