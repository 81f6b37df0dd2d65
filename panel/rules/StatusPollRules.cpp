// The status poll's decisions over one status line.
#include "panel/rules/StatusPollRules.h"

#include "link/FreqRules.h"
#include "link/Parsers.h"
#include "link/TextHelpers.h"

namespace {

// Without a skip list no frequency counts as skipped, so callers need not test the pointer.
bool IsSkipped(double freq, const PollView& view) {
    return view.Skips && IsSkipFreq(freq, *view.Skips);
}

// The frequency item from the third character of the rest: 3003 unparsable, 3004 empty,
// 3005 a skip frequency, in that order.
int ParsePausedFreq(const QString& rest, const PollView& view, double& freq, I2& mode) {
    if (!ParseFreqItem(rest.mid(2), freq, &mode))
        return ErrFreqItem;
    // Tested before the skip list, so an empty frequency is reported as 3004 whatever the list
    // holds.
    if (freq == 0)
        return ErrFreqZero;
    if (IsSkipped(freq, view))
        return ErrSkipFreq;
    return 0;
}

// On an error the action stays None, but Freq and Mode keep whatever the parse left in them, so a
// caller has to look at Error first.
PollStep PauseStep(PollAction action, const QString& rest, const PollView& view) {
    PollStep step;
    step.Error = ParsePausedFreq(rest, view, step.Freq, step.Mode);
    if (step.Error == 0)
        step.Action = action;
    return step;
}

PollStep RunStep(PollAction action, I2 how) {
    PollStep step;
    step.Action = action;
    step.How = how;
    return step;
}

PollStep ErrorStep(int error) {
    PollStep step;
    step.Error = error;
    return step;
}

// The channel of a memory scan pause ("BPP" nn): 1 to 30 (3002), not a skip frequency (3005).
PollStep MemPauseStep(const QString& rest, const PollView& view) {
    // The number starts one character later than a frequency item does: "BPP12" gives "12".
    const QString text = rest.mid(3);
    if (!IsNumInRange(text, 1, ChannelsPerPage))
        return ErrorStep(ErrNumberRange);
    // The range test comes first because this number indexes the page's channels, which count from
    // 1.
    const int channel = static_cast<int>(text.trimmed().toDouble());
    // With no scan page the channel is treated as empty, frequency 0, and still goes through the
    // skip test.
    const double freq = view.ScanPage ? view.ScanPage->Channels[channel].Freq : 0;
    if (IsSkipped(freq, view))
        return ErrorStep(ErrSkipFreq);
    PollStep step;
    step.Channel = channel;
    step.Action = PollAction::MemScanPause;
    return step;
}

// The tune modes never ask for an action: a "BC" line is only checked for a readable frequency
// item, and other lines pass without error.
PollStep TuneModeStep(const QString& rest) {
    if (!rest.startsWith(QLatin1String("BC")))
        return {};
    double freq = 0;
    I2 mode = 0;
    return ParseFreqItem(rest.mid(2), freq, &mode) ? PollStep{} : ErrorStep(ErrFreqItem);
}

} // namespace

int CheckSkipTuneLine(const QString& line) {
    double freq = 0;
    I2 mode = 0;
    return ParseFreqItem(line.mid(2), freq, &mode) ? 0 : ErrFreqItem;
}

// "BI3BPP12" splits into digit 3 and rest "BPP12". On an error Digit stays -1 and Rest stays
// empty, so the remainder of such a line is not handed on.
IndicatorSplit SplitIndicator(const QString& line) {
    IndicatorSplit split;
    if (!line.startsWith(QLatin1String("BI"))) {
        split.Rest = line;
        return split;
    }
    const QString digit = line.mid(2, 1);
    if (!IsNumInRange(digit, 0, 9)) {
        split.Error = ErrNumberRange;
        return split;
    }
    split.Digit = digit.toInt();
    split.Rest = line.mid(3);
    return split;
}

// The tests run in a fixed order: a "BO" with the watch off gives 3007 before the skip list is
// looked at. If the priority display is already on, a valid "BO" changes nothing; the first line
// without "BO" then asks to leave it.
PriorityDecision DecidePriority(const QString& rest, bool priorityOn, bool priorityDisplay,
                                double priorityFreq, const SkipListData& skips) {
    PriorityDecision decision;
    if (rest.startsWith(QLatin1String("BO"))) {
        if (!priorityOn)
            decision.Error = ErrPriorityOff;
        else if (IsSkipFreq(priorityFreq, skips))
            decision.Error = ErrSkipFreq;
        else if (!priorityDisplay)
            decision.Step = PriorityStep::Enter;
    } else if (priorityDisplay) {
        decision.Step = PriorityStep::Leave;
    }
    return decision;
}

// Works from the two-letter head and the panel mode alone. A head that a mode does not list gives
// an empty step, with no action and no error, so unexpected lines are ignored.
PollStep DecideByMode(const QString& rest, const PollView& view) {
    const QString head = rest.left(2);
    const bool bp = head == QLatin1String("BP");
    const bool br = head == QLatin1String("BR");
    const bool be = head == QLatin1String("BE");

    switch (view.Mode) {
    case ModeMemScanRun:
        // Comes before the parsing, so with no data the line gives this error whatever follows its
        // head.
        if ((bp || be) && view.NoData)
            return ErrorStep(ErrNoDataStatus);
        if (bp)
            return MemPauseStep(rest, view);
        if (be)
            return RunStep(PollAction::MemScanRun, HowNextSelection);
        return {};
    case ModeMemScanPause:
        if (bp) {
            PollStep step = MemPauseStep(rest, view);
            // The poll sees the same pause again and again; only a change of channel asks for a
            // new display. An error is returned as it is, without this comparison.
            if (step.Error == 0 && step.Channel == view.PausedChannel)
                step.Action = PollAction::None;
            return step;
        }
        if (br)
            return RunStep(PollAction::MemScanRun, HowShowAgain);
        if (be)
            return RunStep(PollAction::MemScanRun, HowNextSelection);
        return {};
    case ModePrgScanRun:
        if ((bp || be) && view.NoData)
            return ErrorStep(ErrNoDataStatus);
        if (bp)
            return PauseStep(PollAction::PrgScanPause, rest, view);
        if (be)
            return RunStep(PollAction::PrgScanRun, HowNextSelection);
        return {};
    // Both pause modes follow the same rules and differ only in the actions they ask for, which
    // prg selects.
    case ModePrgScanPause:
    case ModeServScanPause: {
        const bool prg = view.Mode == ModePrgScanPause;
        if (bp) {
            const PollAction pause = prg ? PollAction::PrgScanPause : PollAction::ServScanPause;
            PollStep step = PauseStep(pause, rest, view);
            // Frequency and mode must both match for the line to count as already shown; a change
            // of mode alone still gives the pause action.
            if (step.Error == 0 && step.Freq == view.RcvFreq && step.Mode == view.RcvMode)
                step.Action = PollAction::None;
            return step;
        }
        const PollAction run = prg ? PollAction::PrgScanRun : PollAction::ServScanRun;
        if (br)
            return RunStep(run, HowShowAgain);
        if (be)
            return RunStep(run, HowNextSelection);
        return {};
    }
    // Unlike the memory and program scans, this mode does not consult NoData.
    case ModeServScanRun:
        if (bp)
            return PauseStep(PollAction::ServScanPause, rest, view);
        if (be)
            return RunStep(PollAction::ServScanRun, HowNextSelection);
        return {};
    // A "BE" has no effect in this scan, neither here nor in its pause.
    case ModeIntelScanRun:
        if (bp && view.NoData)
            return ErrorStep(ErrNoDataStatus);
        if (bp)
            return PauseStep(PollAction::IntelScanPause, rest, view);
        return {};
    case ModeIntelScanPause:
        // No comparison with the received frequency here: each valid "BP" gives the pause action
        // again.
        if (bp)
            return PauseStep(PollAction::IntelScanPause, rest, view);
        if (br)
            return RunStep(PollAction::IntelScanRun, HowShowAgain);
        return {};
    case ModeDirectTune:
    case ModeMemoryTune:
    case ModeIntelMemTune:
        return TuneModeStep(rest);
    default:
        return {};
    }
}
