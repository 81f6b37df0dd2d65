// Grabs the main window in every mode and pattern, with and without no data and the priority
// display, into PNG files for looking at. Runs only when TARNVALE_PANEL_SHOTS names a folder.
#include "link/TextHelpers.h"
#include "tests/panel/PanelFixture.h"

#include "link/FreqRules.h"
#include "panel/rules/ListRows.h"
#include "panel/window/DisplayLayout.h"
#include "panel/window/PanelModes.h"
#include "panel/window/Patterns.h"

#include <QDir>
#include <QPixmap>
#include <cstdlib>

namespace {

// Fills one record for all pictures and then, for each picture, writes the captions that scanning
// or tuning would have left in the labels, since no scanner runs here. The test only produces
// files to look at; it compares no picture.
class Screenshots : public PanelFixture {
protected:
    void FillRecord() {
        LastStat.Pages[1].Title = QStringLiteral("Police");
        SetChannel(1, 1, 154.4150, ModeNFM, 0, QStringLiteral("Dispatch"));
        SetChannel(1, 3, 155.4750, ModeNFM, 1, QStringLiteral("County Sheriff"));
        LastStat.Pages[3].Title = QStringLiteral("Air band");
        SetChannel(3, 1, 118.1000, ModeAM, 0, QStringLiteral("Tower"));
        LastStat.Pages[4].Title = QStringLiteral("Marine");
        SetChannel(4, 16, 156.8000, ModeNFM, 0, QStringLiteral("Channel 16"));
        SetChannel(10, 30, 162.5500, ModeNFM, 1, QStringLiteral("Weather"));
        LastStat.PageSelected[1] = 1;
        LastStat.PageSelected[4] = 1;
        LastStat.ScanPos.MemScanPage = 1;
        LastStat.ScanPos.PrgScanBand = 2;
        LastStat.BandSelected[5] = 1;
        LastStat.ScanPos.ServScanService = 3;
        LastStat.ServiceSelected[5] = 1;
        LastStat.TunePage = 1;
        LastStat.TuneChannel = 3;
        // Page 1, channel 3 is the tuned and the paused channel; WriteCaptions repeats its
        // frequency and title by hand, so the two have to be changed together.
        PausedChannel = 3;
        IntelMemCache.Freq[1] = 146.5200e6;
        IntelMemCache.Freq[2] = 446.0000e6;
        // The same frequency and mode that WriteCaptions receives by default, so those pictures
        // show a frequency that is on the skip list.
        LastStat.SkipList[1] = SkipFrequency{146.5200e6, ModeNFM};
    }

    // What the scan and tune operations write before the layout shows it.
    void WriteCaptions(PanelMode mode) {
        double freq = 146.5200e6;
        int rmode = ModeNFM;
        if (mode == ModeMemScanPause || mode == ModeMemoryTune) {
            freq = 155.4750e6;
            f->ClblPresetNo->SetCaption(QStringLiteral("3"));
            // Padded to 20 characters, the full length of a stored title.
            f->ClblFreqTitle->SetCaption(PanelTitleText(QStringLiteral("County Sheriff      ")));
        }
        if (mode == ModeIntelScanPause || mode == ModeIntelMemTune)
            f->ClblPresetNo->SetCaption(QStringLiteral("1"));
        RcvFreq = freq;
        RcvMode = static_cast<I2>(rmode);
        DispRcvFreq(*f, freq, rmode);
        // This replaces the frequency in the label, so it has to come after DispRcvFreq.
        if (NoData &&
            (mode == ModeMemScanRun || mode == ModePrgScanRun || mode == ModeIntelScanRun ||
             mode == ModeMemoryTune || mode == ModeIntelMemTune))
            f->ClblRcvFreq->SetCaption(QStringLiteral("NO DATA"));
        f->ClblStepFreq->SetCaption(QStringLiteral("12.5 kHz STEP"));
        f->ClblLowerFreq->SetCaption(FormatMHz(144e6));
        f->ClblUpperFreq->SetCaption(FormatMHz(148e6));
        MoveIndicator(*f, 4);
    }
};

TEST_F(Screenshots, EveryModeAndPattern) {
    const char* folder = std::getenv("TARNVALE_PANEL_SHOTS");
    // An unset and an empty variable both skip the test before anything is written to disk.
    if (!folder || !*folder)
        GTEST_SKIP() << "set TARNVALE_PANEL_SHOTS to a folder to write the pictures";
    // Creates missing parent folders too, and an existing folder is no error.
    QDir().mkpath(QString::fromLocal8Bit(folder));
    FillRecord();
    LastStat.PriorityOn = 1;
    // Variant 0 is plain, 1 has no data and 2 the priority display; with four patterns that makes
    // twelve pictures of each mode.
    for (int variant = 0; variant < 3; ++variant) {
        for (int pattern = 1; pattern <= 4; ++pattern) {
            // Counting through the modes needs their values to follow one another without gaps.
            for (int m = ModeNoScanner; m <= ModeIntelMemTune; ++m) {
                // Both flags are set anew for each picture, so a variant leaves nothing behind for
                // the next.
                NoData = variant == 1;
                PriorityDisplay = variant == 2;
                LastStat.Pattern = static_cast<I2>(pattern);
                // Even modes get a pause time of 0 and odd ones 1, so both values appear among the
                // pictures.
                LastStat.PauseTime = static_cast<I2>(m % 2);
                SetPanelMode(static_cast<PanelMode>(m));
                WriteCaptions(static_cast<PanelMode>(m));
                Enter(static_cast<PanelMode>(m));
                // Written once more in the pause modes, so that the picture shows these captions
                // and not what entering the mode put in the labels.
                if (IsScanPauseMode(m)) WriteCaptions(static_cast<PanelMode>(m));
                const char* tag = variant == 0 ? "" : variant == 1 ? "-nodata" : "-priority";
                // Mode 3 in pattern 2 without data becomes mode03-pattern2-nodata.png; the leading
                // zero keeps the files in mode order.
                const QString name = QStringLiteral("%1/mode%2-pattern%3%4.png")
                                         .arg(QString::fromLocal8Bit(folder))
                                         .arg(m, 2, 10, QLatin1Char('0'))
                                         .arg(pattern)
                                         .arg(QString::fromLatin1(tag));
                // A picture that can't be saved is reported by name and the run goes on with the
                // others.
                EXPECT_TRUE(f->grab().save(name)) << name.toStdString();
            }
        }
    }
}

} // namespace
