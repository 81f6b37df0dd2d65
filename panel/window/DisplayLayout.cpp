// Applies the visibility table and the display's run-time placements to the main window.
#include "panel/window/DisplayLayout.h"

#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"
#include "panel/PanelState.h"
#include "panel/rules/ColorPatterns.h"
#include "panel/rules/DisplayTable.h"
#include "panel/rules/IntelMemLookup.h"
#include "panel/rules/ListRows.h"
#include "panel/window/Patterns.h"
#include "panel/window/PriorityDisplay.h"
#include "panel/window/frmMain.h"
#include "panel/window/frmMainPicture.h"
#include "panel/window/frmPicture.h"

#include <QWidget>

namespace {

// Keep leaves the controls as the previous mode had them; only On and Off touch them.
void Apply(Vis v, std::initializer_list<QWidget*> controls) {
    if (v == Vis::Keep) return;
    for (QWidget* w : controls)
        w->setVisible(v == Vis::On);
}

// Rows count from 1, as everywhere in this code.
void HideList(frmMain& f) {
    for (int i = 1; i <= PanelListRows; ++i) {
        f.CsscNo[i]->hide();
        f.ClblTitle[i]->hide();
    }
}

// Memory tune shows only the tuned page's row, as selected, with its number button disabled.
void ShowTunedPageRow(frmMain& f) {
    const int page = LastStat.TunePage;
    for (int i = 1; i <= PanelListRows; ++i) {
        // Done for every row, including the tuned one, before the others are hidden.
        f.ClblTitle[i]->SetTransparent();
        if (NoData || i != page) {
            f.CsscNo[i]->hide();
            f.ClblTitle[i]->hide();
        }
    }
    // TunePage may be 0 when no page is tuned, so the range is tested before it serves as an
    // index.
    if (NoData || page < 1 || page > MemoryPageCount) return;
    const ListRow look = RowLook(LastStat.Pattern, false, true);
    f.CsscNo[page]->SetForeColor(ColorFromRef(look.numberColor));
    f.ClblTitle[page]->SetForeColor(ColorFromRef(look.titleColor));
    f.ClblTitle[page]->SetCaption(ListTitleCaption(StoredTitle(LastStat.Pages[page].Title)));
    f.SetNoButtonEnabled(page, false);
    f.CsscNo[page]->show();
    f.ClblTitle[page]->show();
}

} // namespace

// Runs in a set order: list buttons first, then captions and pictures, the visibility table, the
// list, and last the pause icon and priority labels, which decide their own visibility.
void InitDispByMode(frmMain& f) {
    DebugPrint(QStringLiteral("InitDispByMode()"));
    const int mode = CurPanelMode;

    // Undoes the disabled number button that ShowTunedPageRow leaves behind when the panel goes
    // from memory tune to another mode.
    if (mode != ModeMemoryTune)
        for (int i = 1; i <= MemoryPageCount; ++i)
            if (!f.CsscNo[i]->isEnabled()) f.SetNoButtonEnabled(i, true);
    // With no scanner the list buttons cannot take the focus at all.
    for (int i = 1; i <= PanelListRows; ++i)
        f.CsscNo[i]->setFocusPolicy(mode == ModeNoScanner ? Qt::NoFocus : Qt::StrongFocus);

    // The table gets its facts from the globals here, so RcvFreq, NoData and the record must be up
    // to date before the call.
    DispFacts facts;
    facts.noData = NoData;
    facts.known = GetIntelMemNo(RcvFreq, IntelMemCache) != 0;
    facts.skipped = IsSkipFreq(RcvFreq, LastStat.SkipList);
    facts.delayOn = ModeDelayFlag(mode);
    const auto v = DisplayVisibility(mode, facts);
    auto at = [&v](DispItem item) { return v[static_cast<int>(item)]; };

    // The same mode range guards the picture index here and the priority display at the end;
    // outside it the old title picture stays.
    if (mode >= ModeMemScanRun && mode <= ModeIntelMemTune)
        f.CimgModeTitle->SetPicture(f.Picture().CimlModeTitles(mode - 2));
    // A mode without a preset caption gives null, and the label's text and the number's place are
    // left alone.
    if (const char* caption = PresetCaption(mode)) {
        f.ClblPreset->SetCaption(QString::fromLatin1(caption));
        // Measured from the text just set, so the number can follow captions of different widths;
        // it moves only sideways.
        const int captionRight =
            f.ClblPreset->x() + f.ClblPreset->fontMetrics().horizontalAdvance(f.ClblPreset->Caption());
        f.ClblPresetNo->move(PresetNoLeft(mode, captionRight), f.ClblPresetNo->y());
    }

    Apply(at(DispItem::ModeTitle), {f.CimgModeTitle});
    Apply(at(DispItem::Scanning), {f.CpicScanning});
    Apply(at(DispItem::RcvFreq), {f.ClblRcvFreq});
    Apply(at(DispItem::RcvMHz), {f.ClblRcvMHz});
    Apply(at(DispItem::RcvMode), {f.ClblRcvMode});
    Apply(at(DispItem::StepFreq), {f.ClblStepFreq});
    Apply(at(DispItem::Preset), {f.ClblPreset, f.ClblPresetNo});
    Apply(at(DispItem::FreqTitle), {f.ClblFreqTitle});
    Apply(at(DispItem::BandLimits), {f.ClblLowerFreq, f.ClblIndiMHz[0], f.ClblUpperFreq,
                                     f.ClblIndiMHz[1], f.CimgIndicaterFrame, f.CimgIndicater});
    Apply(at(DispItem::SkipMark), {f.CimgSkip});
    Apply(at(DispItem::DelayMark), {f.CimgDelay});
    Apply(at(DispItem::NumberTitle), {f.CimgNumberTitle});
    Apply(at(DispItem::PauseIcon), {f.CimgPauseIcon});

    // ListKindOf picks one way to fill the list rows, each handled by its own function.
    switch (ListKindOf(mode)) {
    case ListKind::Pages:
        DispPageTitles(f);
        break;
    case ListKind::Bands:
        DispBandTitles(f);
        break;
    case ListKind::Services:
        DispServiceTitles(f);
        break;
    case ListKind::TunedPage:
        ShowTunedPageRow(f);
        break;
    case ListKind::Hidden:
        HideList(f);
        break;
    }

    // Follows the table's own setting for the icon, so the scan mode test in DispPauseIcon has the
    // last word.
    DispPauseIcon(f);

    // Hidden in every mode first, so no priority label is left over when InitDispPriority is not
    // called.
    for (PanelLabel* l :
         {f.ClblPriority, f.ClblPriorityFreq, f.ClblPriorityMHz, f.ClblPriorityMode})
        l->hide();
    if (mode >= ModeMemScanRun && mode <= ModeIntelMemTune) InitDispPriority(f);
}

void DispRcvFreq(frmMain& f, double freq, int mode) {
    f.ClblRcvFreq->SetCaption(FormatMHz(freq));
    // Placed after the caption is set, since it reads the number label's current width.
    f.ClblRcvMHz->move(f.ClblRcvFreq->x() + f.ClblRcvFreq->width() + 7, f.ClblRcvMHz->y());
    // Guards the index into ModeNames: a mode outside 0 to 2 shows an empty text.
    f.ClblRcvMode->SetCaption(mode >= 0 && mode <= 2 ? ModeNames[mode] : QString());
}

void MoveIndicator(frmMain& f, int position) {
    if (position == f.LastIndicatorPos) return;
    // Steps of 12 pixels: position 0 lies at x = 180, position 9 at 288.
    f.CimgIndicater->move(12 * position + 180, f.CimgIndicater->y());
    f.LastIndicatorPos = position;
}

void DispPauseIcon(frmMain& f) {
    if (!IsScanMode(CurPanelMode)) {
        f.CimgPauseIcon->hide();
        return;
    }
    // The icon depends on both the pattern and the pause time, so it must be redrawn after either
    // changes.
    const int p = LastStat.Pattern;
    f.CimgPauseIcon->SetPicture(LastStat.PauseTime != 0 ? f.Picture().CimgPauseIcon5Sec(p)
                                                        : f.Picture().CimgPauseIconUss(p));
    f.CimgPauseIcon->show();
}

void DispMainPicture(frmMain& f) {
    if (CurPanelMode == ModeNoScanner || CurPanelMode == ModePowerOff) {
        f.Surface->SetPicture(
            f.MainPicture().CimlMainPicture(CurPanelMode == ModeNoScanner ? 5 : 6));
        RefreshPalette(f);
        // Forgets the applied pattern, because this picture has replaced its background; the next
        // mode with a nonzero pattern then applies it again, even if the number is unchanged.
        f.LastPattern = 0;
    } else if (f.LastPattern != LastStat.Pattern) {
        ChangePattern(f);
        RefreshPalette(f);
        f.LastPattern = LastStat.Pattern;
    }
    if (!f.isVisible()) f.show();
    // Paints at once instead of waiting for the event loop.
    f.repaint();
}

void RefreshPalette(frmMain&) {}
