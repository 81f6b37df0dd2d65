// Colours and pictures of the display patterns, and the list fills.
#include "panel/window/Patterns.h"

#include "link/Debug.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "panel/rules/ColorPatterns.h"
#include "panel/rules/ListRows.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/frmMain.h"
#include "panel/window/frmMainPicture.h"
#include "panel/window/frmPicture.h"

namespace pp = panelpictures;

namespace {

// Rows count from 1, and rows[i] is taken for every i up to PanelListRows, even past length. Rows
// beyond length are hidden, so a short list leaves nothing behind from a longer one. A hidden row
// keeps its old caption and colours until it is shown again.
void ApplyRows(frmMain& f, const ListRows& rows, int length) {
    for (int i = 1; i <= PanelListRows; ++i) {
        const ListRow& r = rows[i];
        if (i > length || !r.shown) {
            f.CsscNo[i]->hide();
            f.ClblTitle[i]->hide();
            continue;
        }
        f.CsscNo[i]->show();
        f.ClblTitle[i]->show();
        f.ClblTitle[i]->SetCaption(r.caption);
        f.CsscNo[i]->SetForeColor(ColorFromRef(r.numberColor));
        f.ClblTitle[i]->SetForeColor(ColorFromRef(r.titleColor));
        // Both cases are set on each pass, because a label that was opaque for the last list would
        // otherwise keep its background.
        if (r.opaque)
            f.ClblTitle[i]->SetBackColor(ColorFromRef(r.backColor));
        else
            f.ClblTitle[i]->SetTransparent();
    }
}

} // namespace

// Each label has two neighbouring colour slots, the odd one normal and the even one dim, so the
// array must follow the slot order. ClblRcvMode, the third label, gets slot 5, or 6 when dim.
void SetReceiveLabelColors(frmMain& f, bool dim) {
    PanelLabel* labels[] = {f.ClblRcvFreq, f.ClblRcvMHz,   f.ClblRcvMode,  f.ClblStepFreq,
                            f.ClblPreset,  f.ClblPresetNo, f.ClblFreqTitle};
    int slot = dim ? 2 : 1;
    for (PanelLabel* l : labels) {
        l->SetForeColor(PatternColor(LastStat.Pattern, slot));
        slot += 2;
    }
}

// Takes the pattern from LastStat, which must already hold the new one.
void ChangePattern(frmMain& f) {
    DebugPrint(QStringLiteral("ChangePattern()"));
    const int p = LastStat.Pattern;
    frmPicture& pics = f.Picture();
    f.Surface->SetPicture(f.MainPicture().CimlMainPicture(p));
    // isHidden() is about the strip's own state, so a strip not yet visible because its window is
    // not shown still gets its picture. The current animation frame is used, so the movement does
    // not jump.
    if (!f.CpicScanning->isHidden())
        f.CpicScanning->SetPicture(pics.CimlScanning(p, ScanAnimFrame));

    // PriorityDisplay works on both lines in opposite ways: the receive labels go dim while the
    // priority line takes its receiving colour.
    SetReceiveLabelColors(f, PriorityDisplay);
    const QColor priorityLine = PatternColor(p, PriorityDisplay ? ColorSlot::PriorityReceiving
                                                                : ColorSlot::PriorityWatching);
    for (PanelLabel* l : {f.ClblPriorityFreq, f.ClblPriorityMHz, f.ClblPriorityMode})
        l->SetForeColor(priorityLine);

    f.ClblLowerFreq->SetForeColor(PatternColor(p, ColorSlot::SlotLowerFreq));
    f.ClblIndiMHz[0]->SetForeColor(PatternColor(p, ColorSlot::SlotIndiMHz0));
    f.CimgIndicaterFrame->SetPicture(pics.CimgIndicaterFrame(p));
    f.CimgIndicater->SetPicture(pics.CimgIndicater(p));
    f.ClblUpperFreq->SetForeColor(PatternColor(p, ColorSlot::SlotUpperFreq));
    f.ClblIndiMHz[1]->SetForeColor(PatternColor(p, ColorSlot::SlotIndiMHz1));
    f.ClblPriority->SetForeColor(PatternColor(p, ColorSlot::PriorityTitle));
    f.CimgSkip->SetPicture(pics.CimgSkip(p));
    f.CimgDelay->SetPicture(pics.CimgDelay(p));

    DispPauseIcon(f);
    f.CimgNumberTitle->SetPicture(pics.CimgNumberTitle(p));
    ChangeNoTitleColor(f);
}

// In the three scan kinds below the list is filled afresh, captions and visibility included, not
// just recoloured.
void ChangeNoTitleColor(frmMain& f) {
    switch (CurPanelMode) {
    case ModeMemScanRun:
    case ModeMemScanPause:
        DispPageTitles(f);
        break;
    case ModePrgScanRun:
    case ModePrgScanPause:
        DispBandTitles(f);
        break;
    case ModeServScanRun:
    case ModeServScanPause:
        DispServiceTitles(f);
        break;
    case ModeMemoryTune: {
        const int page = LastStat.TunePage;
        // A page outside 1 to MemoryPageCount has no row to mark, and the check keeps it from
        // indexing the row arrays.
        if (page >= 1 && page <= MemoryPageCount) {
            const ListRow look = RowLook(LastStat.Pattern, false, true);
            f.CsscNo[page]->SetForeColor(ColorFromRef(look.numberColor));
            f.ClblTitle[page]->SetForeColor(ColorFromRef(look.titleColor));
        }
        break;
    }
    default:
        break;
    }
}

// This and the two fills below differ in their row source and length; ApplyRows does the showing
// and hiding.
void DispPageTitles(frmMain& f) {
    ApplyRows(f, PageTitleRows(LastStat.Pattern, LastStat, TestMode), MemoryPageCount);
}
void DispBandTitles(frmMain& f) {
    ApplyRows(f, BandTitleRows(LastStat.Pattern, LastStat), ProgramBandCount);
}
void DispServiceTitles(frmMain& f) {
    ApplyRows(f, ServiceTitleRows(LastStat.Pattern, LastStat), ServiceCount);
}

void SetScanButtonPictures(frmMain& f) {
    // The position here is also the number cast to ScanKind, so the order must match that enum.
    ThreeDButton* buttons[] = {f.CsscMemScan, f.CsscPrgScan, f.CsscServScan, f.CsscIntelScan};
    auto picture = [&f](int kind, pp::ScanLook look) {
        return f.Picture().ScanKind(static_cast<pp::ScanKind>(kind), look);
    };
    if (PriorityDisplay || CurPanelMode == ModeNoScanner || CurPanelMode == ModePowerOff) {
        for (int k = 0; k < 4; ++k)
            buttons[k]->SetPicture(picture(k, pp::ScanLook::Disabled));
        return;
    }
    // ScanKind holds a mode value, not a position, so it is translated first. ModeServScanRun
    // gives 2: CsscServScan gets the Select picture, the other three Normal.
    int selected = -1;
    switch (LastStat.ScanKind) {
    case ModeMemScanRun:
        selected = 0;
        break;
    case ModePrgScanRun:
        selected = 1;
        break;
    case ModeServScanRun:
        selected = 2;
        break;
    case ModeIntelScanRun:
        selected = 3;
        break;
    default:
        return; // any other value leaves the pictures as they are
    }
    for (int k = 0; k < 4; ++k)
        buttons[k]->SetPicture(
            picture(k, k == selected ? pp::ScanLook::Select : pp::ScanLook::Normal));
}
