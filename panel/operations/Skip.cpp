// The Skip button, the skip list order and the re-check after a change.
#include "panel/operations/Skip.h"

#include "link/Clocks.h"
#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/windows/MsgDialog.h"
#include "panel/PanelState.h"
#include "panel/operations/OperationSteps.h"
#include "panel/operations/Priority.h"
#include "panel/operations/ScanControl.h"
#include "panel/rules/PriorityData.h"
#include "panel/rules/ScanCommands.h"
#include "panel/window/PanelModes.h"
#include "panel/window/frmMain.h"

namespace {

// Seconds the Skip mark stays visible before the panel leaves the skipped frequency.
constexpr double MarkSeconds = 0.5;

// The starter of the paused scan kind with how 0: the receiver goes on by itself.
bool BackToRunMode(frmMain& f) {
    switch (CurPanelMode) {
    case ModeMemScanPause: return DoMemScanRun(f, HowShowAgain);
    case ModePrgScanPause: return DoPrgScanRun(f, HowShowAgain);
    case ModeServScanPause: return DoServScanRun(f, HowShowAgain);
    case ModeIntelScanPause: return DoIntelScanRun(f, HowShowAgain);
    default: return true;
    }
}

} // namespace

// A Freq of 0 marks an empty slot, and slots count from 1. Frequencies 300, 0, 0, 100 are first
// closed up to 300, 100, then sorted to 100, 300.
void SortSkipList(SkipListData& list) {
    int used = 0;
    for (int i = 1; i <= SkipListSize; ++i)
        if (list[static_cast<std::size_t>(i)].Freq != 0)
            list[static_cast<std::size_t>(++used)] = list[static_cast<std::size_t>(i)];
    // Closing up copies and does not erase: in the example slot 4 still holds 100, which would
    // stay as a duplicate without this pass.
    for (int i = used + 1; i <= SkipListSize; ++i)
        list[static_cast<std::size_t>(i)] = SkipFrequency{};
    for (int i = 1; i < used; ++i)
        for (int j = i + 1; j <= used; ++j)
            if (list[static_cast<std::size_t>(j)].Freq < list[static_cast<std::size_t>(i)].Freq)
                std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
}

void SortSkipData() { SortSkipList(LastStat.SkipList); }

bool PushSkip(frmMain& f) {
    DebugPrint(QStringLiteral("PushSkip()"));
    double freq = RcvFreq;
    I2 mode = RcvMode;
    if (PriorityDisplay) {
        const PriorityData pd = GetPriorityData(LastStat, TestMode);
        freq = pd.Freq;
        mode = pd.Mode;
    }
    // Slot 0 means not found. Removing returns without CheckSkipStatus, since a shorter list
    // cannot make anything newly skipped.
    if (const int slot = FindSkipFreq(freq, LastStat.SkipList)) {
        LastStat.SkipList[static_cast<std::size_t>(slot)].Freq = 0;
        SortSkipData();
        ShowMarkNow(f.CimgSkip, false);
        SetBalloonHelp(f);
        return SendOrReport(SkipCommand(false, freq));
    }
    // A full list leaves record and receiver unchanged and still returns true, because false
    // stands for a failed exchange.
    const int free = FindFreeSkipSlot(LastStat.SkipList);
    if (free == 0) {
        ShowMsgDialog(QStringLiteral("100 frequencies are already programmed."), MsgOK, MsgIconExclamation);
        return true;
    }
    // The record changes before the command goes out and is not rolled back if sending fails.
    // Sorting may move the entry, so the slot number is stale afterwards.
    LastStat.SkipList[static_cast<std::size_t>(free)] = {freq, mode};
    SortSkipData();
    ShowMarkNow(f.CimgSkip, true);
    SetBalloonHelp(f);
    bool result = SendOrReport(SkipCommand(true, freq));
    // Also after a failure, so the priority watch in the record agrees with the list.
    if (!CheckSkipStatus(f))
        result = false;
    return result;
}

// The steps build on each other: each reads the current mode again, because the one before may
// have changed it. A failure ends the check at once.
bool CheckSkipStatus(frmMain& f) {
    if (LastStat.PriorityOn == 1 &&
        IsSkipFreq(GetPriorityData(LastStat, TestMode).Freq, LastStat.SkipList)) {
        // Only while the priority channel is displayed does the mark belong to it, so it is shown
        // briefly before the watch goes off.
        if (PriorityDisplay) {
            ShowMarkNow(f.CimgSkip, true);
            WaitSeconds(MarkSeconds);
        }
        if (!SetPriority(f, PriorityWatchOff))
            return false;
    }
    // Stopping leads to intelligent-memory tune, so the pause step below no longer applies and the
    // last step refreshes the mark.
    if ((CurPanelMode == ModeIntelScanRun || CurPanelMode == ModeIntelScanPause) && IsAllIntelMemSkip()) {
        if (!StopIntelScan(f))
            return false;
        ShowMsgDialog(QStringLiteral("All Intelligent Memories are designated as SKIP-frequencies."), MsgOK,
                      MsgIconExclamation);
    }
    if (IsScanPauseMode(CurPanelMode) && IsSkipFreq(RcvFreq, LastStat.SkipList)) {
        ShowMarkNow(f.CimgSkip, true);
        WaitSeconds(MarkSeconds);
        if (!BackToRunMode(f))
            return false;
    }
    // On the priority display the mark refers to that channel, not to RcvFreq, and is therefore
    // left alone.
    if (!PriorityDisplay && IsTuneMode(CurPanelMode)) {
        f.CimgSkip->setVisible(IsSkipFreq(RcvFreq, LastStat.SkipList));
        SetBalloonHelp(f);
    }
    return true;
}
