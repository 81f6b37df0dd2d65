// What the status poll makes of one status line: the indicator prefix, the priority step and the
// handling by panel mode, as pure decisions that the poll then carries out on the panel.
#pragma once

#include "link/LinkErrors.h"
#include "link/Types.h"

#include <QString>

// While a skip frequency is listened to, the line from its third character must be a frequency
// item with a mode: 0 when it is, else 3003.
int CheckSkipTuneLine(const QString& line);

// A line that begins "BI" carries an indicator digit 0 to 9 in its third character and the rest
// of the line from the fourth; any other line is all rest.
struct IndicatorSplit {
    int Digit = -1; // -1: no prefix
    QString Rest;
    int Error = 0; // 3002 for a prefix whose digit is not 0 to 9
};
IndicatorSplit SplitIndicator(const QString& line);

// Priority handling of the rest of the line.
enum class PriorityStep { None, Enter, Leave };
struct PriorityDecision {
    PriorityStep Step = PriorityStep::None;
    int Error = 0; // 3007 watch off, 3005 priority channel is a skip frequency
};
// priorityFreq: the priority channel's frequency as GetPriorityData gives it; skips: the
// committed skip list.
PriorityDecision DecidePriority(const QString& rest, bool priorityOn, bool priorityDisplay,
                                double priorityFreq, const SkipListData& skips);

// What the mode table asks of the panel.
enum class PollAction {
    None,
    MemScanPause,   // PausedChannel := Channel, then the memory pause display
    PrgScanPause,   // DoPrgScanPauseMode(Freq, Mode)
    ServScanPause,  // DoServScanPauseMode(Freq, Mode)
    IntelScanPause, // DoIntelScanPauseMode(Freq, Mode)
    MemScanRun,     // DoMemScanRun(How)
    PrgScanRun,
    ServScanRun,
    IntelScanRun,
};

struct PollStep {
    PollAction Action = PollAction::None;
    I2 How = HowShowAgain; // for the run actions: show again or next selection
    int Channel = 0;
    double Freq = 0;
    I2 Mode = 0;
    int Error = 0;
};

// The panel's state that the mode table reads.
struct PollView {
    int Mode = ModeNoScanner;
    bool NoData = false;
    int PausedChannel = 0;
    double RcvFreq = 0;
    I2 RcvMode = 0;
    const MemoryPage* ScanPage = nullptr; // page MemScanPage; none counts as empty
    const SkipListData* Skips = nullptr;  // the committed skip list; none counts as empty
};

// The handling by mode of the rest of a line (after the indicator and priority steps).
PollStep DecideByMode(const QString& rest, const PollView& view);
