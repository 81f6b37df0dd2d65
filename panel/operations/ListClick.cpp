// Selection by the panel's list.
#include "panel/operations/ListClick.h"

#include "link/Debug.h"
#include "link/Globals.h"
#include "link/windows/MsgDialog.h"
#include "panel/operations/ScanControl.h"
#include "panel/rules/ColorPatterns.h"
#include "panel/rules/ListRows.h"
#include "panel/rules/ScanPosition.h"
#include "panel/rules/ScanSelection.h"
#include "panel/window/frmMain.h"

namespace {

// The index is the row number from 1 and is used directly as the array slot, without a range check
// here; DoClickNoTitle checks it first.
void ColourRow(frmMain& f, int index, bool selected) {
    const ListRow look = RowLook(LastStat.Pattern, false, selected);
    f.CsscNo[static_cast<std::size_t>(index)]->SetForeColor(ColorFromRef(look.numberColor));
    f.ClblTitle[static_cast<std::size_t>(index)]->SetForeColor(ColorFromRef(look.titleColor));
}

// Selects an unselected row; deselects a selected one unless it is the only one, and moves the
// scan on when it was the entry being scanned.
template <std::size_t N, typename MoveOn>
bool Toggle(frmMain& f, std::array<I2, N>& flags, int index, int scanned, MoveOn moveOn) {
    // Any flag value other than 1 counts as unselected. Selecting never moves the scan.
    if (flags[static_cast<std::size_t>(index)] != 1) {
        flags[static_cast<std::size_t>(index)] = 1;
        ColourRow(f, index, true);
        return true;
    }
    // Tested before the flag is cleared, so a click can't leave the selection empty.
    if (IsOnlyOneSelected(flags))
        return true;
    // Cleared before moveOn, so the search for the next entry no longer finds this one selected.
    // With pages 2 and 5 selected and 2 being scanned, a click on 2 moves the scan on; a click on
    // 5 only deselects it.
    flags[static_cast<std::size_t>(index)] = 0;
    ColourRow(f, index, false);
    return index == scanned ? moveOn() : true;
}

} // namespace

bool DoClickNoTitle(frmMain& f, int index) {
    DebugPrint(QStringLiteral("DoClickNoTitle()"));
    const ScanPositionData& pos = LastStat.ScanPos;
    switch (CurPanelMode) {
    case ModeMemScanRun:
    case ModeMemScanPause:
        // Rows beyond the last page have nothing to select; the click counts as handled, since
        // false is kept for a failed move.
        if (index < 1 || index > MemoryPageCount)
            return true;
        return Toggle(f, LastStat.PageSelected, index, pos.MemScanPage,
                      [&] { return DoMemScanRun(f, HowNextSelection); });
    case ModeServScanRun:
    case ModeServScanPause:
        if (index < 1 || index > ServiceCount)
            return true;
        return Toggle(f, LastStat.ServiceSelected, index, pos.ServScanService,
                      [&] { return DoServScanRun(f, HowNextSelection); });
    case ModePrgScanRun:
    case ModePrgScanPause:
        if (index < 1 || index > ProgramBandCount)
            return true;
        // Asked only when the click would select the band, so a selected band that has become
        // unusable can still be deselected.
        if (LastStat.BandSelected[static_cast<std::size_t>(index)] != 1 &&
            !IsBandUsable(LastStat.Bands[static_cast<std::size_t>(index)], TestMode)) {
            ShowMsgDialog(QStringLiteral("There are frequencies that can't be received on this band."), MsgOK,
                          MsgIconExclamation);
            return true;
        }
        return Toggle(f, LastStat.BandSelected, index, pos.PrgScanBand,
                      [&] { return DoPrgScanRun(f, HowNextSelection); });
    // Outside the memory, service and program scan modes a click changes nothing and still counts
    // as success.
    default:
        return true;
    }
}
