// The editors' windows that the panel's menus and top row open. The editors sit above the panel
// and fill these in; while one is empty its menu item and button open nothing.
#pragma once

#include <functional>

class frmMain;

struct PanelWindowSet {
    std::function<void()> Tune;            // frmTune, opening at TuneTabRequest's tab
    std::function<void()> ProgPref;        // frmProgPref
    std::function<void()> SkipPref;        // frmSkipPref
    std::function<void()> SendProgData;    // frmSendProgData
    std::function<void()> ServiceScanData; // frmServiceScanData
    std::function<void()> IntelMemData;    // frmIntelMemData
};

PanelWindowSet& PanelWindows();

// The tune window at a tab (0 Direct, 1 Preset, 2 Intelligent, 3 the tab last shown), modal.
void ShowTuneWindow(int tab);

// The programmable scan preferences; when the current band's edges, step or mode changed, the
// program scan starts again from the band's first edge in the scan direction.
void DoPrgScanPref(frmMain& f);
// The skip preferences, then the panel brought in line with the edited skip list.
void DoSkipFreqPref(frmMain& f);

// After the band editor: the program-scan position back to the current band's starting edge unless
// it still equals `before` (the copy taken before the window) in edges, step and mode; none current: nothing.
struct BandCopy {
    double lower = 0, upper = 0;
    int step = 0, mode = 0;
};
void ResetPrgScanPositionIfChanged(const BandCopy& before);
