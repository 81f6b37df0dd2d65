// The scan starters, the no-data entries, the Scan button and the intelligent scan's stop.
#include "panel/operations/ScanControl.h"

#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/LinkErrors.h"
#include "link/Parsers.h"
#include "link/TextHelpers.h"
#include "link/windows/MsgDialog.h"
#include "panel/PanelState.h"
#include "panel/operations/ModeRefresh.h"
#include "panel/operations/OperationSteps.h"
#include "panel/operations/Tuning.h"
#include "panel/rules/ScanCommands.h"
#include "panel/rules/ScanPosition.h"
#include "panel/rules/ScanSelection.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/PanelModes.h"
#include "panel/window/Patterns.h"
#include "panel/window/frmMain.h"

#include <algorithm>

namespace {

// Starts the four kinds of scan and stops them again for the Scan button. A starter switches the
// status poll on, settles what to scan, sends the start command and puts the display in the run
// mode. HowSavedPosition starts from the record, HowNextSelection moves to the neighbouring
// selected page, band or service, and HowShowAgain sends no command. PushScan works as a toggle:
// from a scan it asks the receiver where it stopped and enters a tune mode, and from a tune mode
// it restarts the scan named by LastStat.ScanKind.
const MemoryChannel& ScanChannel() {
    return ChannelAt(LastStat.ScanPos.MemScanPage, LastStat.ScanPos.MemScanChannel);
}

const ProgramBand& ScanBand() {
    // Clamped so that a band number from the record cannot index outside Bands; 0 means no band is
    // current.
    const int band = std::clamp<int>(LastStat.ScanPos.PrgScanBand, 0, ProgramBandCount);
    return LastStat.Bands[static_cast<std::size_t>(band)];
}

QString StepText(I2 step) {
    // A step outside the table takes the nearest end, so -1 shows the first step.
    const auto i = static_cast<std::size_t>(std::clamp<int>(step, 0, static_cast<int>(StepTable.size()) - 1));
    return FreqToKHzText(StepTable[i]) + QStringLiteral(" kHz STEP");
}

void ShowRange(frmMain& f, double a, double b, I2 mode) {
    // Edges may be stored in either order: a band entered as 148 to 144 still shows 144 as the
    // lower one.
    f.ClblLowerFreq->SetCaption(FormatMHz(std::min(a, b)));
    f.ClblUpperFreq->SetCaption(FormatMHz(std::max(a, b)));
    f.ClblRcvMode->SetCaption(mode >= 0 && mode <= 2 ? ModeNames[mode] : QString());
}

// The no-data display of a run mode, before its command and message.
void EnterNoDataRunMode(frmMain& f, PanelMode mode) {
    // PushScan reads this flag later, to resume tuning instead of showing a stop frequency.
    NoData = true;
    SetModeAndRestore(mode);
    InitControlsByMode(f);
    SetScanButtonPictures(f);
    f.ClblRcvFreq->SetCaption(QStringLiteral("NO DATA"));
    SetBalloonHelp(f);
    DispMainPicture(f);
}

// The memory and program no-data entries return this answer, so they give true only when the box
// was closed with OK.
bool Exclaim(const QString& text) { return ShowMsgDialog(text, MsgOK, MsgIconExclamation) == MsgResultOK; }

const QString AllSkippedText = QStringLiteral("All Intelligent Memories are designated as SKIP-frequencies.");

} // namespace

bool DoMemScanRun(frmMain& f, I2 how) {
    DebugPrint(QStringLiteral("Memory Scan RUN"));
    StatusPollOn();
    ScanPositionData& pos = LastStat.ScanPos;
    if (how == HowSavedPosition) {
        const I2 remembered = pos.MemScanPage;
        if (remembered == 0 || GetMemScanPageNo(LastStat, TestMode) == 0)
            InitMemScanPosition(LastStat, TestMode);
        // Still 0 after the initialisation means there is no page to scan.
        if (pos.MemScanPage == 0)
            return DoMemScanRunNoData(f);
        // Stands after the check for page 0 because ScanChannel looks the channel up by its page.
        if (!TestMode && IsBlockedFreq(ScanChannel().Freq))
            InitMemScanPosition(LastStat, TestMode);
    } else if (how == HowNextSelection) {
        // Scanning down enters the neighbouring page from its end. With pages 2, 3 and 4 selected,
        // moving on from page 3 gives page 2, channel 30 when scanning down, and page 4, channel 1
        // when scanning up.
        if (pos.MemScanDown == 1) {
            pos.MemScanPage = GetPreviousSelection(LastStat.PageSelected, pos.MemScanPage, MemoryPageCount);
            pos.MemScanChannel = ChannelsPerPage;
        } else {
            pos.MemScanPage = GetNextSelection(LastStat.PageSelected, pos.MemScanPage, MemoryPageCount);
            pos.MemScanChannel = 1;
        }
    }
    // Coming from another kind of scan, the position starts afresh. This must precede
    // EnterRunMode, which sets ScanKind to the memory scan and would make the test fail.
    if (LastStat.ScanKind != ModeMemScanRun)
        InitMemScanPosition(LastStat, TestMode);
    NoData = false;
    // When the memory scan is already running, a change of page needs only the new titles, not the
    // whole redraw.
    if (CurPanelMode != ModeMemScanRun)
        EnterRunMode(f, ModeMemScanRun);
    else if (how == HowNextSelection)
        DispPageTitles(f);
    if (how != HowShowAgain) {
        const int page = std::clamp<int>(pos.MemScanPage, 0, MemoryPageCount);
        if (!SendOrReport(MemScanStartCommand(LastStat.Pages[static_cast<std::size_t>(page)],
                                              pos.MemScanChannel, pos.MemScanDown == 1, TestMode)))
            return false;
    }
    return true;
}

bool DoPrgScanRun(frmMain& f, I2 how) {
    DebugPrint(QStringLiteral("Program Scan RUN"));
    StatusPollOn();
    ScanPositionData& pos = LastStat.ScanPos;
    if (how == HowSavedPosition) {
        const I2 remembered = pos.PrgScanBand;
        if (remembered == 0 || GetLastProgramNo(LastStat, TestMode) == 0)
            InitPrgScanPosition(LastStat, TestMode);
        if (pos.PrgScanBand == 0)
            return DoPrgScanRunNoData(f);
        // Tested before EnterRunMode below changes ScanKind, as in the memory scan.
        if (LastStat.ScanKind != ModePrgScanRun)
            InitPrgScanPosition(LastStat, TestMode);
        const ProgramBand& band = ScanBand();
        if (!TestMode && (IsBlockedFreq(pos.PrgScanFreq) || IsBlockedFreq(band.Lower, band.Upper)))
            InitPrgScanPosition(LastStat, TestMode);
    } else if (how == HowNextSelection) {
        // The start edge follows the direction: for a band of 144 to 148, scanning down starts at
        // 148 with the indicator at 9, and scanning up at 144 with it at 0.
        if (pos.PrgScanDown == 1) {
            pos.PrgScanBand = GetPreviousSelection(LastStat.BandSelected, pos.PrgScanBand, ProgramBandCount);
            pos.PrgScanFreq = std::max(ScanBand().Lower, ScanBand().Upper);
            pos.PrgScanIndicator = 9;
        } else {
            pos.PrgScanBand = GetNextSelection(LastStat.BandSelected, pos.PrgScanBand, ProgramBandCount);
            pos.PrgScanFreq = std::min(ScanBand().Lower, ScanBand().Upper);
            pos.PrgScanIndicator = 0;
        }
    }
    NoData = false;
    if (how == HowSavedPosition || how == HowNextSelection) {
        // Fetched again, because InitPrgScanPosition may have changed the current band since the
        // reference above was bound.
        const ProgramBand& band = ScanBand();
        ShowRange(f, band.Lower, band.Upper, band.Mode);
        f.ClblStepFreq->SetCaption(StepText(band.StepIndex));
        MoveIndicator(f, pos.PrgScanIndicator);
    }
    if (CurPanelMode != ModePrgScanRun)
        EnterRunMode(f, ModePrgScanRun);
    else if (how == HowNextSelection)
        DispBandTitles(f);
    if (how != HowShowAgain && !SendOrReport(PrgScanStartCommand(ScanBand(), LastStat.PrgScanDelay,
                                                                 pos.PrgScanFreq, pos.PrgScanDown == 1)))
        return false;
    return true;
}

// The service's frequency range is known only from the reply to the start command. So the mode is
// set first, the range is shown once the reply has parsed, and the full redraw comes last.
bool DoServScanRun(frmMain& f, I2 how) {
    DebugPrint(QStringLiteral("Service Scan RUN"));
    StatusPollOn();
    ScanPositionData& pos = LastStat.ScanPos;
    if (how == HowSavedPosition) {
        // Does without the remembered-position and blocked-frequency checks that the memory and
        // program scans make.
        InitServScanPosition(LastStat);
    } else if (how == HowNextSelection) {
        if (pos.ServScanDown == 1) {
            pos.ServScanService = GetPreviousSelection(LastStat.ServiceSelected, pos.ServScanService, ServiceCount);
            pos.ServScanIndicator = 9;
        } else {
            pos.ServScanService = GetNextSelection(LastStat.ServiceSelected, pos.ServScanService, ServiceCount);
            pos.ServScanIndicator = 0;
        }
    }
    NoData = false;
    const PanelMode previous = CurPanelMode;
    if (previous != ModeServScanRun) {
        SetModeAndRestore(ModeServScanRun);
    }
    if (how != HowShowAgain) {
        QString reply;
        if (!SendOrReport(ServScanStartCommand(pos.ServScanService, LastStat.ServScanDelay, pos.ServScanDown == 1),
                          reply))
            return false;
        double lower = 0;
        double upper = 0;
        I2 mode = 0;
        // The range item begins at the third character of the reply.
        if (!ParseRangeItem(reply.mid(2), lower, upper, mode))
            return ReportLinkFailure(ErrFreqItem);
        ShowRange(f, lower, upper, mode);
        MoveIndicator(f, pos.ServScanIndicator);
    }
    if (previous != ModeServScanRun)
        RedrawRunMode(f, previous);
    else if (how == HowNextSelection)
        DispServiceTitles(f);
    return true;
}

// This scan has no position to settle, so `how` decides only whether it is started. The reply to
// the start command brings the intelligent memory itself, which must be checked before the normal
// run display appears.
bool DoIntelScanRun(frmMain& f, I2 how) {
    DebugPrint(QStringLiteral("Intelligent Memory Scan RUN"));
    StatusPollOn();
    NoData = false;
    const PanelMode previous = CurPanelMode;
    if (previous != ModeIntelScanRun) {
        SetModeAndRestore(ModeIntelScanRun);
    }
    if (how != HowShowAgain) {
        QString reply;
        if (!SendOrReport(IntelScanStartCommand(LastStat.IntelScanDelay), reply))
            return false;
        IntelMemData read;
        if (!ParseIntelMemReply(reply, read))
            return ReportLinkFailure(ErrFreqItem);
        IntelMemCache = read;
        if (IsIntelMemEmpty(IntelMemCache, TestMode)) {
            DoIntelScanRunNoData(f);
            // Having no entries is not a failure; the no-data entry has already set up the
            // display.
            return true;
        }
        if (IsAllIntelMemSkip()) {
            // The message appears only after a successful stop, so a stop that failed does not
            // bring up a second box. The result is false either way, as no scan is left running.
            if (StopIntelScan(f))
                Exclaim(AllSkippedText);
            return false;
        }
    }
    if (previous != ModeIntelScanRun)
        RedrawRunMode(f, previous);
    return true;
}

// The display and the command come before the message, because the box holds this call until it is
// closed.
bool DoMemScanRunNoData(frmMain& f) {
    DebugPrint(QStringLiteral("Memory Scan RUN - No Memory"));
    EnterNoDataRunMode(f, ModeMemScanRun);
    if (!SendOrReport(MemScanNoDataCommand()))
        return false;
    return Exclaim(QStringLiteral("There is no data in memory."));
}

bool DoPrgScanRunNoData(frmMain& f) {
    DebugPrint(QStringLiteral("Program Scan RUN - No Data"));
    EnterNoDataRunMode(f, ModePrgScanRun);
    if (!SendOrReport(PrgScanNoDataCommand()))
        return false;
    return Exclaim(QStringLiteral("823.980-849.020MHz & 868.980-894.020MHz can't be received."));
}

// Sends no command, unlike the other two no-data entries: DoIntelScanRun gets here after its start
// command has been answered.
void DoIntelScanRunNoData(frmMain& f) {
    DebugPrint(QStringLiteral("DoIntelScanRunNoData()"));
    EnterNoDataRunMode(f, ModeIntelScanRun);
    Exclaim(QStringLiteral("There is no Intelligent Memory data."));
}

bool PushScan(frmMain& f) {
    DebugPrint(QStringLiteral("PushScan()"));
    ScanPositionData& pos = LastStat.ScanPos;
    switch (CurPanelMode) {
    case ModeMemScanRun:
    case ModeMemScanPause: {
        QString reply;
        if (!SendOrReport(QStringLiteral("AJ00"), reply))
            return false;
        // The channel number starts at the fourth character: 07 there gives channel 7, while 0 or
        // 31 is reported as a range error.
        const QString number = reply.mid(3);
        if (!IsNumInRange(number, 1, ChannelsPerPage))
            return ReportLinkFailure(ErrNumberRange);
        const auto channel = static_cast<I2>(number.trimmed().toDouble());
        // Page 0 belongs to the no-data scan and has no channel to look up. On a real page the
        // scan cannot have stopped on an empty channel, so frequency 0 is treated as a bad reply.
        if (pos.MemScanPage != 0 && ChannelAt(pos.MemScanPage, channel).Freq == 0)
            return ReportLinkFailure(ErrFreqZero);
        pos.MemScanChannel = channel;
        return DoMemoryTune(f, TuneShowOnly, pos.MemScanPage, pos.MemScanChannel);
    }
    case ModePrgScanRun:
    case ModePrgScanPause: {
        QString reply;
        if (!SendOrReport(QStringLiteral("AJ10"), reply))
            return false;
        double freq = 0;
        I2 mode = 0;
        if (!ParseFreqItem(reply.mid(2), freq, &mode))
            return ReportLinkFailure(ErrFreqItem);
        // Kept in the record so that the next program scan can go on from here.
        pos.PrgScanFreq = freq;
        if (NoData)
            return DoDirectTune(f, TuneResume);
        return DoDirectTune(f, TuneShowOnly, freq, mode, ScanBand().StepIndex);
    }
    case ModeServScanRun:
    case ModeServScanPause: {
        QString reply;
        if (!SendOrReport(QStringLiteral("AJ20"), reply))
            return false;
        double freq = 0;
        I2 mode = 0;
        if (!ParseFreqItem(reply.mid(2), freq, &mode))
            return ReportLinkFailure(ErrFreqItem);
        if (freq == 0)
            return ReportLinkFailure(ErrFreqZero);
        // A service has no step of its own here, so the step comes from the default bands for this
        // frequency and mode; the program scan uses its band's StepIndex.
        return DoDirectTune(f, TuneShowOnly, freq, mode,
                            GetDefaultStepIndex(freq, mode, DefaultBands));
    }
    case ModeIntelScanRun:
    case ModeIntelScanPause:
        return StopIntelScan(f);
    case ModeDirectTune:
    case ModeMemoryTune:
    case ModeIntelMemTune:
        return DoScanRunMode(f);
    default:
        // Other modes, Power Off among them, do nothing, so this false comes without a failure
        // report.
        return false;
    }
}

// Restarts at the saved position: a program scan stopped at 146.52 left that in PrgScanFreq and
// goes on from there, unless DoPrgScanRun has to initialise the position.
bool DoScanRunMode(frmMain& f) {
    DebugPrint(QStringLiteral("DoScanRunMode()"));
    switch (LastStat.ScanKind) {
    case ModeMemScanRun: return DoMemScanRun(f, HowSavedPosition);
    case ModePrgScanRun: return DoPrgScanRun(f, HowSavedPosition);
    case ModeServScanRun: return DoServScanRun(f, HowSavedPosition);
    case ModeIntelScanRun: return DoIntelScanRun(f, HowSavedPosition);
    default: return false;
    }
}

bool StopIntelScan(frmMain& f) {
    QString reply;
    if (!SendOrReport(QStringLiteral("AJ30"), reply))
        return false;
    double freq = 0;
    I2 mode = 0;
    IntelMemData read;
    // The stop frequency takes the 11 characters from index 2, and the memory list is the rest
    // from index 13. Both must parse before the cache or the received frequency changes.
    if (!ParseFreqItem(reply.mid(2, 11), freq, &mode) || !ParseIntelMemReply(reply.mid(13), read))
        return ReportLinkFailure(ErrFreqItem);
    IntelMemCache = read;
    RcvFreq = freq;
    RcvMode = mode;
    return DoIntelMemTune(f, TuneShowOnly, freq, mode);
}

bool IsAllIntelMemSkip() {
    // Without this test an empty memory would pass through the loop with nothing to check and
    // count as all skipped.
    if (IsIntelMemEmpty(IntelMemCache, TestMode))
        return false;
    for (int i = 1; i <= IntelMemSize; ++i) {
        const double freq = IntelMemCache.Freq[static_cast<std::size_t>(i)];
        // An entry that cannot be received is never scanned, so it does not count against the
        // answer.
        if (!IsReceivableFreq(freq, TestMode))
            continue;
        bool found = false;
        // The skip list ends at its first zero frequency, and matches must be exact. With 145.5
        // and 146 in memory and only 145.5 in the list, 146 is not found and the answer is false.
        for (int s = 1; s <= SkipListSize && LastStat.SkipList[static_cast<std::size_t>(s)].Freq != 0; ++s)
            if (LastStat.SkipList[static_cast<std::size_t>(s)].Freq == freq) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}
