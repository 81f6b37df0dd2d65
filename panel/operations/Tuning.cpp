// Direct, memory and intelligent-memory tune on the panel.
#include "panel/operations/Tuning.h"

#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"
#include "link/windows/MsgDialog.h"
#include "panel/PanelState.h"
#include "panel/operations/ModeRefresh.h"
#include "panel/operations/OperationSteps.h"
#include "panel/rules/BandEdges.h"
#include "panel/rules/ColorPatterns.h"
#include "panel/rules/IntelMemLookup.h"
#include "panel/rules/ListRows.h"
#include "panel/rules/ScanCommands.h"
#include "panel/rules/ScanSelection.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/PanelModes.h"
#include "panel/window/frmMain.h"

#include <algorithm>

namespace {

// TunePage when DoMemoryTune was last entered: the list row to move away from.
I2 PrevTunePage = 0;

constexpr double ResumeFreq = 25'000'000;

// Reads the page and channel as they stand at the call, so call it again after a search has moved
// them.
const MemoryChannel& TunedChannel() { return ChannelAt(LastStat.TunePage, LastStat.TuneChannel); }

// Page 0 stands for no page. The test also guards the indexing of the stored pages and of the
// panel's list rows.
bool IsListPage(int page) { return page >= 1 && page <= MemoryPageCount; }

// The result goes straight into LastStat, and page 0 there means that nothing was found. The
// callers step by one without wrapping, so channel can lie just outside its page; carrying on from
// there is left to GetAvailableMemory.
bool Search(int page, int channel, bool down) {
    GetAvailableMemory(page, channel, down, LastStat.TunePage, LastStat.TuneChannel, LastStat,
                       TestMode);
    return LastStat.TunePage != 0;
}

} // namespace

// The stored position is changed first, then displayed, then sent. After a failed command the new
// position therefore stays stored and on the panel.
bool DoDirectTune(frmMain& f, I2 tuneMode, std::optional<double> freq, std::optional<I2> mode,
                  std::optional<I2> step) {
    DebugPrint(QStringLiteral("DoDirectTune()"));
    StatusPollOn();
    DirectTuneData& pos = LastStat.DirectTunePos;
    switch (tuneMode) {
    case TuneShowOnly:
    case TuneGiven:
        // A value that was not given keeps what is stored, so a caller can change the frequency
        // alone.
        if (freq)
            pos.Freq = *freq;
        if (mode)
            pos.Mode = *mode;
        if (step)
            pos.Step = *step;
        break;
    case TuneResume:
        // All three fields are replaced together, so that the mode and step of the blocked
        // position do not linger. In test mode the position is kept as it is.
        if (!TestMode && IsBlockedFreq(pos.Freq))
            pos = {ResumeFreq, ModeAM, 0};
        break;
    case TuneUp:
    case TuneDown:
        StepDirectTuneFreq(pos, tuneMode == TuneDown, TestMode);
        break;
    default:
        break;
    }
    // An earlier memory tune may have left this set. It is cleared before the display, which may
    // enter a new panel mode.
    NoData = false;
    DispDirectTune(f);
    if (tuneMode != TuneShowOnly && !SendOrReport(TuneCommand(pos.Freq, pos.Mode, false)))
        return false;
    return true;
}

void DispDirectTune(frmMain& f) {
    const DirectTuneData& pos = LastStat.DirectTunePos;
    DispRcvFreq(f, pos.Freq, pos.Mode);
    RcvFreq = pos.Freq;
    RcvMode = pos.Mode;
    // The index is held to the table, so a step below 0 shows the first entry and one past the end
    // shows the last.
    const auto step = static_cast<std::size_t>(std::clamp<int>(pos.Step, 0, static_cast<int>(StepTable.size()) - 1));
    f.ClblStepFreq->SetCaption(FreqToKHzText(StepTable[step]) + QStringLiteral(" kHz STEP"));
    // With the panel already in this mode only the parts that depend on the frequency are renewed;
    // otherwise the whole mode is entered.
    if (CurPanelMode == ModeDirectTune) {
        f.CimgSkip->setVisible(IsSkipFreq(RcvFreq, LastStat.SkipList));
        SetBalloonHelp(f);
    } else {
        EnterPanelMode(f, ModeDirectTune);
    }
}

bool DoMemoryTune(frmMain& f, I2 tuneMode, std::optional<I2> pageNo, std::optional<I2> chNo) {
    DebugPrint(QStringLiteral("DoMemoryTune()"));
    StatusPollOn();
    // Has to be saved before the given page or a search overwrites TunePage, since DispMemoryTune
    // compares the two to find the row to hide.
    PrevTunePage = LastStat.TunePage;
    if (pageNo)
        LastStat.TunePage = *pageNo;
    if (chNo)
        LastStat.TuneChannel = *chNo;
    // Copies, taken after the given values are stored: Search writes its result into these same
    // LastStat fields, and the copies keep the starting point apart from it.
    const I2 page = LastStat.TunePage;
    const I2 channel = LastStat.TuneChannel;
    switch (tuneMode) {
    case TuneShowOnly:
        // A scan without data stops on no page at all: that is the no-data display too.
        if (AreAllPagesEmpty(LastStat.Pages, TestMode) || !IsListPage(page))
            return DoMemoryTuneNoData(f, tuneMode);
        break;
    case TuneResume:
        // Page 0 is tested first, so no channel is looked up for it. A stored channel that is
        // still receivable is resumed without a search; otherwise the search starts at the very
        // first channel.
        if ((page == 0 || !IsReceivableFreq(TunedChannel().Freq, TestMode)) && !Search(1, 1, false))
            return DoMemoryTuneNoData(f, tuneMode);
        break;
    case TuneUp:
        // The search starts one past the current channel, so that it does not find the same one at
        // once: from page 2, channel 7 it begins at channel 8. With no page it begins at the first
        // channel of the bank.
        if (!(page == 0 ? Search(1, 1, false) : Search(page, channel + 1, false)))
            return DoMemoryTuneNoData(f, tuneMode);
        break;
    case TuneDown:
        // The mirror of TuneUp: one channel back, or from the last channel of the last page when
        // there is no page.
        if (!(page == 0 ? Search(MemoryPageCount, ChannelsPerPage, true) : Search(page, channel - 1, true)))
            return DoMemoryTuneNoData(f, tuneMode);
        break;
    // TuneGiven ends up here: the page and channel stored above are used as they are, without a
    // search.
    default:
        break;
    }
    NoData = false;
    DispMemoryTune(f);
    if (tuneMode != TuneShowOnly) {
        // Fetched only now, because the search may have moved the page and channel since the
        // copies were taken.
        const MemoryChannel& ch = TunedChannel();
        if (!SendOrReport(TuneCommand(ch.Freq, ch.Mode, false)))
            return false;
    }
    return true;
}

void DispMemoryTune(frmMain& f) {
    const int page = LastStat.TunePage;
    const MemoryChannel& ch = TunedChannel();
    if (NoData) {
        f.ClblRcvFreq->SetCaption(QStringLiteral("NO DATA"));
    } else {
        DispRcvFreq(f, ch.Freq, ch.Mode);
        RcvFreq = ch.Freq;
        RcvMode = ch.Mode;
        QString title = ch.Title;
        while (title.endsWith(QLatin1Char(' ')))
            title.chop(1);
        f.ClblFreqTitle->SetCaption(PanelTitleText(title));
        f.ClblPresetNo->SetCaption(QString::number(LastStat.TuneChannel));
        if (IsListPage(page))
            f.ClblTitle[static_cast<std::size_t>(page)]->SetCaption(
                ListTitleCaption(StoredTitle(LastStat.Pages[static_cast<std::size_t>(page)].Title)));
    }
    // The code below touches only what differs between two channels, so it needs a panel already
    // laid out for memory tune. A hidden MHz label counts as a panel that is not.
    if (CurPanelMode != ModeMemoryTune || NoData || !IsShown(f.ClblRcvMHz)) {
        EnterPanelMode(f, ModeMemoryTune);
        return;
    }
    // On the same page the list row stays as it is. Going from page 2 to page 3 hides row 2 and
    // enables its button again, then disables button 3 and shows row 3.
    if (page != PrevTunePage) {
        if (IsListPage(PrevTunePage)) {
            f.CsscNo[static_cast<std::size_t>(PrevTunePage)]->hide();
            f.ClblTitle[static_cast<std::size_t>(PrevTunePage)]->hide();
            f.SetNoButtonEnabled(PrevTunePage, true);
        }
        if (IsListPage(page)) {
            const auto row = static_cast<std::size_t>(page);
            f.SetNoButtonEnabled(page, false);
            // The colours are set while the row is still hidden, so it does not appear in its old
            // ones.
            const ListRow look = RowLook(LastStat.Pattern, false, true);
            f.CsscNo[row]->SetForeColor(ColorFromRef(look.numberColor));
            f.ClblTitle[row]->SetForeColor(ColorFromRef(look.titleColor));
            f.CsscNo[row]->show();
            f.ClblTitle[row]->show();
        }
    }
    f.CimgSkip->setVisible(IsSkipFreq(RcvFreq, LastStat.SkipList));
    f.CimgDelay->setVisible(ch.Delay == 1);
    SetBalloonHelp(f);
}

// NoData must be set before the display, which then writes NO DATA and leaves RcvFreq and RcvMode
// alone. With the page at 0, the next resume or step starts from an end of the bank.
bool DoMemoryTuneNoData(frmMain& f, I2 tuneMode) {
    DebugPrint(QStringLiteral("Memory TUNE - No Memory"));
    NoData = true;
    LastStat.TunePage = 0;
    LastStat.TuneChannel = 0;
    DispMemoryTune(f);
    // The command goes out with frequency 0 before the message; if it fails, the link failure is
    // reported and this message is left out.
    if (tuneMode != TuneShowOnly && !SendOrReport(TuneCommand(0, 0, false)))
        return false;
    return ShowMsgDialog(QStringLiteral("There is no data in memory."), MsgOK, MsgIconExclamation) == MsgResultOK;
}

bool DoIntelMemTune(frmMain& f, I2 tuneMode, std::optional<double> freq, std::optional<I2>) {
    StatusPollOn();
    switch (tuneMode) {
    case TuneShowOnly:
        // The lookup runs before the test for an empty memory, which then overrides its result
        // with 0.
        IntelTuneNo = static_cast<I2>(GetIntelMemNo(freq.value_or(0), IntelMemCache));
        if (IsIntelMemEmpty(IntelMemCache, TestMode)) {
            IntelTuneNo = 0;
            return DoIntelMemTuneNoData(f, tuneMode);
        }
        break;
    case TuneGiven:
        IntelTuneNo = static_cast<I2>(GetIntelMemNo(freq.value_or(0), IntelMemCache));
        break;
    case TuneResume:
        // From No Scanner Mode the memory has just been read again: the old entry means nothing.
        if (CurPanelMode == ModeNoScanner)
            IntelTuneNo = 0;
        // An entry other than 0 is resumed without a search.
        if (IntelTuneNo == 0) {
            IntelTuneNo = static_cast<I2>(GetNextIntelMemNo(1, false));
            if (IntelTuneNo == 0)
                return DoIntelMemTuneNoData(f, tuneMode);
        }
        break;
    case TuneUp: {
        // Starts past the current entry: from 4 at 5, from the last entry or from none at 1. As
        // the search goes full circle, a sole receivable entry is found again and tuned once more.
        const int start = (IntelTuneNo == 0 || IntelTuneNo == IntelMemSize) ? 1 : IntelTuneNo + 1;
        IntelTuneNo = static_cast<I2>(GetNextIntelMemNo(start, false));
        if (IntelTuneNo == 0)
            return DoIntelMemTuneNoData(f, tuneMode);
        break;
    }
    case TuneDown: {
        // From 1 or from none the search starts at the last entry, otherwise one below the current
        // one.
        const int start = IntelTuneNo > 1 ? IntelTuneNo - 1 : IntelMemSize;
        IntelTuneNo = static_cast<I2>(GetNextIntelMemNo(start, true));
        if (IntelTuneNo == 0)
            return DoIntelMemTuneNoData(f, tuneMode);
        break;
    }
    default:
        break;
    }
    NoData = false;
    DispIntelMemTune(f, IntelTuneNo);
    if (tuneMode != TuneShowOnly) {
        const auto n = static_cast<std::size_t>(std::clamp<int>(IntelTuneNo, 0, IntelMemSize));
        if (!SendOrReport(TuneCommand(IntelMemCache.Freq[n], IntelMemCache.Mode[n], true)))
            return false;
    }
    return true;
}

int GetNextIntelMemNo(int start, bool down) {
    // Besides keeping the index in range, this lets the loop end: started at 0 or past the last
    // entry and going up, n would never come back to start.
    if (start < 1 || start > IntelMemSize)
        return 0;
    int n = start;
    do {
        if (IsReceivableFreq(IntelMemCache.Freq[static_cast<std::size_t>(n)], TestMode))
            return n;
        // Going up from 9 the order is 9, 10, 1 and so on to 8; back at 9 the loop ends, each
        // entry having been tested once.
        n = down ? (n == 1 ? IntelMemSize : n - 1) : (n == IntelMemSize ? 1 : n + 1);
    } while (n != start);
    return 0;
}

void DispIntelMemTune(frmMain& f, int n) {
    if (NoData) {
        f.ClblRcvFreq->SetCaption(QStringLiteral("NO DATA"));
    } else {
        if (n >= 1 && n <= IntelMemSize) {
            const auto i = static_cast<std::size_t>(n);
            DispRcvFreq(f, IntelMemCache.Freq[i], IntelMemCache.Mode[i]);
            RcvFreq = IntelMemCache.Freq[i];
            RcvMode = IntelMemCache.Mode[i];
        } else {
            // The stop frequency of an intelligent scan that is not in the memory.
            DispRcvFreq(f, RcvFreq, RcvMode);
        }
        f.ClblPresetNo->SetCaption(QString::number(n));
    }
    // The quick update also needs the preset label in view; without it the whole mode is entered
    // again.
    if (CurPanelMode == ModeIntelMemTune && !NoData && IsShown(f.ClblRcvMHz) && IsShown(f.ClblPreset)) {
        f.CimgSkip->setVisible(IsSkipFreq(RcvFreq, LastStat.SkipList));
        SetBalloonHelp(f);
    } else {
        EnterPanelMode(f, ModeIntelMemTune);
    }
}

// DoIntelMemTune comes here with IntelTuneNo already 0, so only NoData is set before the display.
bool DoIntelMemTuneNoData(frmMain& f, I2 tuneMode) {
    DebugPrint(QStringLiteral("DoIntelMemTuneNoData()"));
    NoData = true;
    DispIntelMemTune(f, 0);
    if (tuneMode != TuneShowOnly && !SendOrReport(TuneCommand(0, 0, true)))
        return false;
    return ShowMsgDialog(QStringLiteral("There is no Intelligent Memory data."), MsgOK, MsgIconExclamation) ==
           MsgResultOK;
}
