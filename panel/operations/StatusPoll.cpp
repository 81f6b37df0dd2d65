// The status poll.
#include "panel/operations/StatusPoll.h"

#include "link/Clocks.h"
#include "link/CommPort.h"
#include "link/Debug.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "link/SessionClock.h"
#include "panel/PanelState.h"
#include "panel/operations/CommError.h"
#include "panel/operations/OperationSteps.h"
#include "panel/operations/PauseModes.h"
#include "panel/operations/ScanOps.h"
#include "panel/rules/PriorityData.h"
#include "panel/rules/StatusPollRules.h"
#include "panel/rules/StatusPollSchedule.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"

#include "platform/clock/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

constexpr double DsrCheckSeconds = 0.5;
constexpr double CollectSeconds = 0.1;
constexpr double Unset = -1;

double lastDsrCheck = Unset;
double lastCollection = Unset;
// The last collection on the exact time of day: the single-precision clock moves in steps of up
// to 8 ms, so on it alone two collections could come 94 ms apart.
double lastCollectionExact = Unset;

double ExactSince(double last) {
    double now = platform::clock::SecondsSinceMidnight();
    if (now < last)
        now += 86400;
    return now - last;
}

bool Due(double last, double limit) { return last == Unset || TimerElapsed(last) >= limit; }

void Fail(int error) { ReportLinkFailure(error); }

void CheckDsr() {
    if (!Due(lastDsrCheck, DsrCheckSeconds))
        return;
    lastDsrCheck = SecondsClock();
    I2 dsr = 0;
    LinkErrorNo = GetDSR(dsr);
    if (LinkErrorNo != 0) {
        CommError();
    } else if (dsr == 0) {
        DebugPrint(QStringLiteral("Check DSR: DSR OFF"), 1);
        Fail(ErrDsrOff);
    } else {
        DebugPrint(QStringLiteral("Check DSR: DSR ON"), 1);
    }
}

void Carry(frmMain& f, const PollStep& step) {
    ScanOpSet& ops = ScanOps();
    switch (step.Action) {
    case PollAction::None:
        break;
    case PollAction::MemScanPause:
        PausedChannel = step.Channel;
        DoMemScanPauseMode(f);
        break;
    case PollAction::PrgScanPause:
        DoPrgScanPauseMode(f, step.Freq, step.Mode);
        break;
    case PollAction::ServScanPause:
        DoServScanPauseMode(f, step.Freq, step.Mode);
        break;
    case PollAction::IntelScanPause:
        DoIntelScanPauseMode(f, step.Freq, step.Mode);
        break;
    case PollAction::MemScanRun:
        RunScanOp(ops.DoMemScanRun, ModeMemScanRun, step.How);
        break;
    case PollAction::PrgScanRun:
        RunScanOp(ops.DoPrgScanRun, ModePrgScanRun, step.How);
        break;
    case PollAction::ServScanRun:
        RunScanOp(ops.DoServScanRun, ModeServScanRun, step.How);
        break;
    case PollAction::IntelScanRun:
        RunScanOp(ops.DoIntelScanRun, ModeIntelScanRun, step.How);
        break;
    }
}

bool SetPriorityStep(int action) {
    const auto& op = ScanOps().SetPriority;
    return op ? op(action) : true;
}

void HandleLine(frmMain& f, const QString& line) {
    if (SkipTuneOn) {
        if (const int error = CheckSkipTuneLine(line))
            Fail(error);
        return;
    }
    const IndicatorSplit split = SplitIndicator(line);
    if (split.Error != 0)
        return Fail(split.Error);
    if (split.Digit >= 0) {
        if (CurPanelMode == ModePrgScanRun || CurPanelMode == ModePrgScanPause)
            LastStat.ScanPos.PrgScanIndicator = static_cast<I2>(split.Digit);
        else if (CurPanelMode == ModeServScanRun || CurPanelMode == ModeServScanPause)
            LastStat.ScanPos.ServScanIndicator = static_cast<I2>(split.Digit);
        MoveIndicator(f, split.Digit);
    }

    const PriorityDecision priority =
        DecidePriority(split.Rest, LastStat.PriorityOn != 0, PriorityDisplay,
                       GetPriorityData(LastStat, TestMode).Freq, LastStat.SkipList);
    if (priority.Error != 0)
        return Fail(priority.Error);
    if (priority.Step == PriorityStep::Enter && !SetPriorityStep(3))
        return;
    if (priority.Step == PriorityStep::Leave && !SetPriorityStep(4))
        return;

    PollView view;
    view.Mode = CurPanelMode;
    view.NoData = NoData;
    view.PausedChannel = PausedChannel;
    view.RcvFreq = RcvFreq;
    view.RcvMode = RcvMode;
    view.Skips = &LastStat.SkipList;
    const int page = LastStat.ScanPos.MemScanPage;
    if (page >= 1 && page <= MemoryPageCount)
        view.ScanPage = &LastStat.Pages[page];
    const PollStep step = DecideByMode(split.Rest, view);
    if (step.Error != 0)
        return Fail(step.Error);
    Carry(f, step);
}

// Holds the tick while the trace window's "Stop Transaction" is ticked, the developer's window
// staying usable meanwhile. False when the poll was switched off during the hold (the exit, a link
// failure, a transfer's pause): the port may be closed, so the tick must not go on.
bool HoldWhileTraceStops() {
    const QPointer<QTimer> poll = PanelTimers().CtmrChkScannerStatus;
    const bool pollWasOn = poll && poll->isActive();
    if (!TraceStopTransaction())
        return true;
    // The switch and the poll change only through events: sleep until one comes, with a look
    // now and then all the same.
    QTimer look;
    look.start(50);
    while (TraceStopTransaction()) {
        if (pollWasOn && (!poll || !poll->isActive()))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return !pollWasOn || (poll && poll->isActive());
}

// Seconds until a limit read by Due passes (0 when there was no check yet).
double Until(double last, double limit) { return last == Unset ? 0 : SecondsUntilElapsed(last, limit, false); }

bool CollectionDue() {
    return Due(lastCollection, CollectSeconds) &&
           (lastCollectionExact == Unset || ExactSince(lastCollectionExact) >= CollectSeconds - 1e-6);
}

double UntilCollection() {
    const double exact = lastCollectionExact == Unset ? 0 : CollectSeconds - ExactSince(lastCollectionExact);
    return std::max(Until(lastCollection, CollectSeconds), exact);
}

// The timer fires again when the poll next has something to do.
void ScheduleNextTick() {
    QTimer* poll = PanelTimers().CtmrChkScannerStatus;
    if (!poll || !poll->isActive())
        return;
    const bool powerOff = CurPanelMode == ModePowerOff;
    const int ms = StatusPollDelayMs(powerOff ? Until(lastDsrCheck, DsrCheckSeconds) : UntilCollection(),
                                     powerOff ? -1 : ScanAnimationDueIn());
    // Counted from now, after the tick's own work.
    poll->start(ms);
}

void PollOnce() {
    // No port is open in No Scanner Mode, where the poll's timer is meant to be off.
    if (!MainForm() || CurPanelMode == ModeNoScanner || !HoldWhileTraceStops())
        return;
    frmMain* f = MainForm();
    if (!f || CurPanelMode == ModeNoScanner)
        return;
    if (CurPanelMode == ModePowerOff)
        return CheckDsr();

    StepScanAnimation();
    if (!CollectionDue())
        return;
    lastCollection = SecondsClock();
    lastCollectionExact = platform::clock::SecondsSinceMidnight();
    QString line;
    if (!GetScannerStatus(line))
        return CommError();
    if (!line.isEmpty())
        HandleLine(*f, line);
}

} // namespace

void ResetStatusPollClocks() {
    lastDsrCheck = Unset;
    lastCollection = Unset;
    lastCollectionExact = Unset;
}

void CheckScannerStatus() {
    PollOnce();
    ScheduleNextTick();
}
