// The editors' windows as the panel opens them, and the two preference wrappers.
#include "panel/operations/PanelWindows.h"

#include "link/Debug.h"
#include "link/Globals.h"
#include "panel/operations/Skip.h"
#include "panel/window/frmMain.h"

#include <QApplication>
#include <QTimer>

// Opens the editors through one shared set of callbacks and brings the panel in line after the
// preference windows close. For the programmable scan, a copy of the current band is taken first
// and compared afterwards, so that an unchanged band keeps its scan position.
PanelWindowSet& PanelWindows() {
    static PanelWindowSet windows;
    return windows;
}

namespace {

void Open(const std::function<void()>& window) {
    if (window)
        window();
}

BandCopy CopyOf(const ProgramBand& b) { return {b.Lower, b.Upper, b.StepIndex, b.Mode}; }

// Exact comparison of the edges is enough, because an untouched band gives back the same stored
// values.
bool SameBand(const BandCopy& a, const BandCopy& b) {
    return a.lower == b.lower && a.upper == b.upper && a.step == b.step && a.mode == b.mode;
}

bool IsBandIndex(int band) { return band >= 1 && band <= ProgramBandCount; }

} // namespace

void ShowTuneWindow(int tab) {
    // Set before the window opens, since the callback takes no argument.
    TuneTabRequest = static_cast<I2>(tab);
    Open(PanelWindows().Tune);
}

void ResetPrgScanPositionIfChanged(const BandCopy& before) {
    const int band = LastStat.ScanPos.PrgScanBand;
    if (!IsBandIndex(band))
        return;
    const ProgramBand& now = LastStat.Bands[static_cast<std::size_t>(band)];
    if (SameBand(before, CopyOf(now)))
        return;
    if (LastStat.ScanPos.PrgScanDown != 0) {
        // The edges may be stored in either order. For a band stored as 160 and 150, a downward
        // scan restarts at 160 with the indicator at 9, an upward one at 150 with 0.
        LastStat.ScanPos.PrgScanFreq = now.Lower > now.Upper ? now.Lower : now.Upper;
        LastStat.ScanPos.PrgScanIndicator = 9;
    } else {
        LastStat.ScanPos.PrgScanFreq = now.Lower < now.Upper ? now.Lower : now.Upper;
        LastStat.ScanPos.PrgScanIndicator = 0;
    }
}

void DoPrgScanPref(frmMain&) {
    DebugPrint(QStringLiteral("DoPrgScanPref()"));
    const int band = LastStat.ScanPos.PrgScanBand;
    BandCopy before;
    if (IsBandIndex(band))
        before = CopyOf(LastStat.Bands[static_cast<std::size_t>(band)]);
    // The hourglass covers the window's loading; it goes once the window's own loop runs.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The zero timer fires at the next event loop, which is the modal window's own, or the main
    // one when no window is installed.
    QTimer::singleShot(0, [] { QApplication::restoreOverrideCursor(); });
    Open(PanelWindows().ProgPref);
    ResetPrgScanPositionIfChanged(before);
}

void DoSkipFreqPref(frmMain& f) {
    DebugPrint(QStringLiteral("DoSkipFreqPref()"));
    Open(PanelWindows().SkipPref);
    CheckSkipStatus(f);
}
