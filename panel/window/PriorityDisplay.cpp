// The priority channel's line and the receive labels' bright or dim colours.
#include "panel/window/PriorityDisplay.h"

#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "panel/rules/ColorPatterns.h"
#include "panel/rules/PriorityData.h"
#include "panel/window/Patterns.h"
#include "panel/window/frmMain.h"

// Captions are set before anything is placed or shown. In state 12 the line turns bright and the
// receive labels dim; state 11 does the reverse.
void DispPriority(frmMain& f, int state, const PriorityData& pd) {
    DebugPrint(QStringLiteral("DispPriority()"));
    const int p = LastStat.Pattern;
    PanelLabel* line[] = {f.ClblPriorityFreq, f.ClblPriorityMHz, f.ClblPriorityMode};
    // Off hides the heading and the line, gives the receive labels back their bright colours and
    // never reads pd.
    if (state == 10) {
        f.ClblPriority->hide();
        for (PanelLabel* l : line)
            l->hide();
        SetReceiveLabelColors(f, false);
        return;
    }
    f.ClblPriorityFreq->SetCaption(FormatMHz(pd.Freq));
    // The frequency label sizes itself to its caption, so the caption must be set first: at x 122
    // and 90 wide, the unit lands at 219.
    f.ClblPriorityMHz->move(f.ClblPriorityFreq->x() + f.ClblPriorityFreq->width() + 7,
                            f.ClblPriorityMHz->y());
    // A mode outside 0 to 2 shows as empty instead of indexing past ModeNames.
    f.ClblPriorityMode->SetCaption(pd.Mode >= 0 && pd.Mode <= 2 ? ModeNames[pd.Mode] : QString());
    const bool receiving = state == 12;
    for (PanelLabel* l : line)
        l->SetForeColor(
            PatternColor(p, receiving ? ColorSlot::PriorityReceiving : ColorSlot::SlotRcvFreqDim));
    if (receiving) {
        // State 11 leaves both pictures alone, as they then belong to the received channel.
        f.CimgDelay->setVisible(pd.Delay == 1);
        f.CimgSkip->hide();
    }
    SetReceiveLabelColors(f, receiving);
    f.ClblPriority->show();
    for (PanelLabel* l : line)
        l->show();
}

void InitDispPriority(frmMain& f) {
    DebugPrint(QStringLiteral("InitDispPriority()"));
    const PriorityData pd = GetPriorityData(LastStat, TestMode);
    // PriorityOn is tested first, so PriorityDisplay counts only while the watch is on.
    const int state = LastStat.PriorityOn != 1 ? 10 : PriorityDisplay ? 12 : 11;
    DispPriority(f, state, pd);
}
