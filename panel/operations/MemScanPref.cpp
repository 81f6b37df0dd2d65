// The memory scan preferences and what the panel does after them.
#include "panel/operations/MemScanPref.h"

#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "panel/PanelState.h"
#include "panel/operations/Priority.h"
#include "panel/operations/Tuning.h"
#include "panel/rules/PriorityData.h"
#include "panel/rules/ScanPosition.h"
#include "panel/rules/ScanSelection.h"
#include "panel/window/frmMain.h"

namespace {

bool SameChannel(const MemoryChannel& a, const MemoryChannel& b) {
    return a.Freq == b.Freq && a.Mode == b.Mode && a.Delay == b.Delay && a.Title == b.Title;
}

// DoMemScanPref tests TunePage afterwards, where 0 means there is no channel to tune.
void FirstAvailableIntoTunePosition() {
    GetAvailableMemory(1, 1, false, LastStat.TunePage, LastStat.TuneChannel, LastStat, TestMode);
}

// Memory tune goes on receiving the same frequency in direct tune.
bool ToDirectTune(frmMain& f) {
    // Takes what is being received, not the tune position, which the callers have already moved to
    // another channel.
    return DoDirectTune(f, TuneGiven, RcvFreq, RcvMode,
                        GetDefaultStepIndex(RcvFreq, RcvMode, DefaultBands));
}

} // namespace

// The holder is created at the first call, so it can be filled at any point of the start. The
// reference lets the caller assign to it.
std::function<void()>& MemScanPrefWindow() {
    static std::function<void()> show;
    return show;
}

bool DoMemScanPref(frmMain& f) {
    DebugPrint(QStringLiteral("DoMemScanPref()"));
    // The values below are taken before the window opens, because it commits into LastStat and the
    // old ones could not be read afterwards.
    const PriorityData priorityBefore = GetPriorityData(LastStat, TestMode);
    const I2 tunedPage = LastStat.TunePage;
    const MemoryChannel tunedBefore = ChannelAt(LastStat.TunePage, LastStat.TuneChannel);
    // A page outside 1 to MemoryPageCount, such as 0 for no tune position, gives an empty title
    // instead of an index out of range.
    const QString pageTitleBefore = tunedPage >= 1 && tunedPage <= MemoryPageCount ? LastStat.Pages[tunedPage].Title
                                                                                  : QString();
    const QString fileBefore = LastStat.MemFileName.trimmed();

    if (const auto& show = MemScanPrefWindow())
        show();

    bool result = true;
    const bool inMemoryTune = CurPanelMode == ModeMemoryTune;
    // Trimmed on both sides, so a difference in outer blanks alone does not count as another list.
    if (LastStat.MemFileName.trimmed() != fileBefore) {
        // Another list: nothing of the old selection or tune position applies to it.
        const I2 old = LastStat.TunePage;
        // The old page is saved above because the tune position is overwritten here; the choice
        // below depends on whether there was one.
        ClearMemScanSelection(LastStat);
        FirstAvailableIntoTunePosition();
        InitMemScanPosition(LastStat, TestMode);
        if (inMemoryTune) {
            // A tuned channel belonged to the old list, so its frequency is kept in direct tune.
            // Without one, the first channel of the new list is tuned, if it has any.
            if (old != 0)
                result = ToDirectTune(f);
            else if (LastStat.TunePage != 0)
                result = DoMemoryTune(f, TuneGiven, LastStat.TunePage, LastStat.TuneChannel);
        }
    } else {
        const I2 scanPage = LastStat.ScanPos.MemScanPage;
        // Page 0 means no scan position and is left alone; a page that can still be received keeps
        // its place.
        if (scanPage != 0 && !IsPageReceivable(LastStat.Pages[scanPage], TestMode))
            InitMemScanPosition(LastStat, TestMode);
        if (LastStat.TunePage != 0) {
            const MemoryChannel& now = ChannelAt(LastStat.TunePage, LastStat.TuneChannel);
            if (!IsReceivableFreq(now.Freq, TestMode)) {
                // If the tuned channel was edited to a frequency that can't be received, the
                // position moves to the first available channel while the old frequency goes on in
                // direct tune.
                FirstAvailableIntoTunePosition();
                if (inMemoryTune)
                    result = ToDirectTune(f);
            } else if (inMemoryTune && (!SameChannel(now, tunedBefore) ||
                                        LastStat.Pages[LastStat.TunePage].Title != pageTitleBefore)) {
                // A changed page title is enough to tune again, even when the channel itself is
                // the same.
                result = DoMemoryTune(f, TuneResume);
            }
        } else {
            FirstAvailableIntoTunePosition();
            if (inMemoryTune && LastStat.TunePage != 0)
                result = DoMemoryTune(f, TuneGiven, LastStat.TunePage, LastStat.TuneChannel);
        }
    }

    // Done after either branch, even when a tune command failed. A later success never turns
    // result back to true.
    if (LastStat.PriorityOn == 1) {
        const PriorityData pd = GetPriorityData(LastStat, TestMode);
        // The watch ends when there is no priority frequency or the skip list now holds it.
        // Otherwise it is set again only for a new frequency, mode or delay; a new title alone
        // sends nothing.
        if (pd.Freq == 0 || IsSkipFreq(pd.Freq, LastStat.SkipList)) {
            if (!SetPriority(f, PriorityWatchOff))
                result = false;
        } else if (pd.Freq != priorityBefore.Freq || pd.Mode != priorityBefore.Mode ||
                   pd.Delay != priorityBefore.Delay) {
            if (!SetPriority(f, PriorityWatchOn))
                result = false;
        }
    }
    return result;
}
