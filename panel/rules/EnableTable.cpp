// The mode enable table as data, and its overrides.
#include "panel/rules/EnableTable.h"

#include <initializer_list>
#include <utility>

namespace {

// A set of modes as a bit mask (bit m for mode m).
constexpr unsigned Modes(std::initializer_list<std::pair<int, int>> ranges) {
    unsigned mask = 0;
    for (const auto& r : ranges)
        for (int m = r.first; m <= r.second; ++m)
            mask |= 1u << m;
    return mask;
}

// Modes in which each row is enabled.
constexpr std::array<unsigned, EnableRowCount + 1> RowModes = {
    0,
    Modes({{3, 13}}),                          // 1 Operations > Tune
    Modes({{3, 13}}),                          // 2 Tune > Direct
    Modes({{3, 13}}),                          // 3 Tune > Preset
    Modes({{11, 13}}),                         // 4 Tune > Intelligent
    Modes({{1, 2}, {5, 13}}),                  // 5 Memory Scan Preferences
    Modes({{1, 4}, {7, 13}}),                  // 6 Programmable Scan Preferences
    Modes({{1, 13}}),                          // 7 Skip Frequency Preferences
    Modes({{2, 13}}),                          // 8 Pause Time
    Modes({{2, 13}}),                          // 9 Until The Signal Stops
    Modes({{2, 13}}),                          // 10 5 Seconds
    Modes({{2, 13}}),                          // 11 Send Programmable Data
    Modes({{2, 13}}),                          // 12 Service Scan Data
    Modes({{2, 2}, {11, 13}}),                 // 13 Intelligent Memory Data
    Modes({{2, 13}}),                          // 14 All Clear
    Modes({{2, 13}}),                          // 15 All Clear > Memory
    Modes({{2, 13}}),                          // 16 All Clear > Skip
    Modes({{1, 2}, {5, 13}}),                  // 17 MEMORY
    Modes({{1, 4}, {7, 13}}),                  // 18 PROGRAM
    Modes({{1, 13}}),                          // 19 SKIP
    Modes({{3, 13}}),                          // 20 TUNE
    Modes({{2, 13}}),                          // 21 Power
    Modes({{4, 10}, {12, 12}}),                // 22 Delay
    Modes({{4, 4}, {6, 6}, {8, 8}, {10, 13}}), // 23 Skip
    Modes({{3, 13}}),                          // 24 Priority
    Modes({{3, 13}}),                          // 25 Minus
    Modes({{3, 13}}),                          // 26 Plus
    Modes({{3, 13}}),                          // 27 Scan
    Modes({{3, 13}}),                          // 28 memory scan kind
    Modes({{3, 13}}),                          // 29 program scan kind
    Modes({{3, 13}}),                          // 30 service scan kind
    Modes({{3, 13}}),                          // 31 intelligent scan kind
};

} // namespace

void SetModeEnabledRow(EnableTableData& table, const EnableFlags& flags, int mode) {
    if (!IsPanelMode(mode)) return;
    for (int row = 1; row <= EnableRowCount; ++row)
        table[row][mode] = flags[row];
}

EnableTableData InitEnableTable() {
    EnableTableData table{};
    for (int mode = FirstPanelMode; mode <= LastPanelMode; ++mode) {
        EnableFlags flags{};
        for (int row = 1; row <= EnableRowCount; ++row)
            flags[row] = (RowModes[row] >> mode) & 1u;
        SetModeEnabledRow(table, flags, mode);
    }
    return table;
}

const EnableTableData ModeEnableTable = InitEnableTable();

EnableFlags EffectiveEnables(int mode, bool priorityDisplay, bool noData) {
    EnableFlags f{};
    if (!IsPanelMode(mode)) return f;
    for (int row = 1; row <= EnableRowCount; ++row)
        f[row] = ModeEnableTable[row][mode];
    if (priorityDisplay) {
        f[RowDelay] = true;
        f[RowSkip] = true;
        f[RowScan] = false;
        for (int row : {RowMemScan, RowPrgScan, RowServScan, RowIntelScan})
            f[row] = false;
    } else if (noData) {
        if (mode == ModeMemoryTune) f[RowDelay] = false;
        if (mode == ModeMemoryTune || mode == ModeIntelMemTune) f[RowSkip] = false;
    }
    return f;
}
