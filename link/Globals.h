// The program's shared state: the live record, the current panel mode, the shared flags and tables,
// and the last link error. One thread uses them; the main panel alone sets the mode.
#pragma once

#include "link/LastStatData.h"

#include <QString>
#include <array>
#include <cstdint>

extern LastStatData LastStat;
// The current panel mode; read it here, change it only through SetPanelMode.
extern const PanelMode& CurPanelMode;
void SetPanelMode(PanelMode mode);

// Shared flags.
extern bool TestMode;           // the receiver answered the greeting in test mode
extern bool NoData;             // the current scan or tune kind has nothing receivable
extern bool PriorityDisplay;    // the receiver is on the priority channel
extern bool SkipTuneOn;         // a skip frequency is being listened to
extern int KeyRepeatGuard;      // 0, 1, 2: a held Ctrl shortcut acts once
extern I2 TuneTabRequest;       // the tune window's first tab: 0 Direct, 1 Preset, 2 Intelligent, 3 last shown
extern bool TransferQuestionUp; // an export, import or tune question box is open
extern bool InStatusPoll;       // set for the length of one status poll
extern int PausedChannel;       // channel 1 to 30 on which the memory scan paused

// Last link error number (0 none) and port error mask.
extern int LinkErrorNo;
extern std::uint32_t LinkErrorMask;

// The last copy of the receiver's intelligent memory.
extern IntelMemData IntelMemCache;

// The program folder, always ending in "/".
extern QString AppPath;

// Fixed tables: step sizes in Hz by StepIndex, names by ReceiveMode, delay and service number.
inline constexpr std::array<double, 12> StepTable{5000,    10000, 12500, 25000, 50000, 100000,
                                                  6000000, 15000, 20000, 30000, 40000, 60000};
extern const std::array<QString, 3> ModeNames;
extern const std::array<QString, 2> DelayNames;
extern const std::array<QString, ServiceCount + 1> ServiceNames; // 1 to 9

// Built at start-up by InitBandData.
extern std::array<ProgramBand, ProgramBandCount + 1> DefaultBands; // 1 to 20

// Puts the state above, the session's reply buffer, counters and animation, the trace switch and
// the saved timer states back as they are when the program starts (the fixed and start-up tables
// and AppPath stay).
void ResetSharedState();
