// The four scan-pause entries of the status poll: what they show, and that each enters its mode
// once, the intelligent scan's again while "INTELLIGENT" is to show or hide.
#include "tests/panel/PanelFixture.h"

#include "panel/operations/PauseModes.h"
#include "panel/rules/DisplayTable.h"
#include "panel/rules/ListRows.h"
#include "panel/window/PanelModes.h"

namespace {

using PauseModes = PanelFixture;

TEST_F(PauseModes, SecondMemoryPauseOnTheSamePageUpdatesOnlyTheReading) {
    SetChannel(2, 4, 155.475, ModeNFM, 1, QStringLiteral("County"));
    SetChannel(2, 9, 460.1, ModeAM, 0, QStringLiteral("Fire"));
    LastStat.ScanPos.MemScanPage = 2;
    Enter(ModeMemScanRun);
    PausedChannel = 4;
    DoMemScanPauseMode(*f);
    EXPECT_EQ(CurPanelMode, ModeMemScanPause);
    EXPECT_TRUE(Shown(f->CimgDelay));
    EXPECT_EQ(f->ClblFreqTitle->Caption(), PanelTitleText(QStringLiteral("County              ")));

    // Marks that a redraw would reset.
    f->ClblTitle[2]->SetCaption(QStringLiteral("untouched"));
    f->CimgDelay->show();
    ChangeToDownPicture(*f, ButtonSkip);
    PausedChannel = 9;
    DoMemScanPauseMode(*f);
    EXPECT_EQ(RcvFreq, 460.1e6);
    EXPECT_EQ(RcvMode, ModeAM);
    EXPECT_EQ(f->ClblRcvFreq->Caption(), QStringLiteral("460.1000"));
    EXPECT_EQ(f->ClblRcvMode->Caption(), QStringLiteral("AM"));
    EXPECT_EQ(f->ClblPresetNo->Caption(), QStringLiteral("9"));
    EXPECT_EQ(f->ClblFreqTitle->Caption(), PanelTitleText(QStringLiteral("Fire                ")));
    EXPECT_EQ(f->ClblTitle[2]->Caption(), QStringLiteral("untouched"));
    EXPECT_TRUE(f->ButtonShownDown[ButtonSkip]);
    EXPECT_TRUE(Shown(f->CimgDelay)); // layout not redone for channel 9's delay
}

TEST_F(PauseModes, PauseEntriesEnterTheirModeOnce) {
    struct Case {
        PanelMode run, pause;
        void (*entry)(frmMain&, double, int);
    };
    const Case cases[] = {{ModePrgScanRun, ModePrgScanPause, DoPrgScanPauseMode},
                          {ModeServScanRun, ModeServScanPause, DoServScanPauseMode}};
    for (const Case& c : cases) {
        Enter(c.run);
        c.entry(*f, 162.4e6, ModeNFM);
        EXPECT_EQ(CurPanelMode, c.pause);
        EXPECT_EQ(LastStat.RestoreMode, c.run); // a pause is not a mode to restore
        EXPECT_TRUE(Shown(f->ClblRcvMHz));
        ChangeToDownPicture(*f, ButtonPlus);
        c.entry(*f, 162.5e6, ModeAM);
        EXPECT_EQ(RcvFreq, 162.5e6);
        EXPECT_EQ(f->ClblRcvMode->Caption(), QStringLiteral("AM"));
        EXPECT_TRUE(f->ButtonShownDown[ButtonPlus]); // no second layout
    }
}

TEST_F(PauseModes, IntelligentLabelOnlyForStoredEntries) {
    IntelMemCache.Freq[4] = 446.0e6;
    Enter(ModeIntelScanRun);
    DoIntelScanPauseMode(*f, 151.0e6, ModeNFM);
    EXPECT_EQ(CurPanelMode, ModeIntelScanPause);
    EXPECT_FALSE(Shown(f->ClblPreset));
    EXPECT_FALSE(Shown(f->ClblPresetNo));
    EXPECT_EQ(f->ClblPresetNo->Caption(), QStringLiteral("0"));

    DoIntelScanPauseMode(*f, 446.0e6, ModeNFM);
    EXPECT_TRUE(Shown(f->ClblPreset));
    EXPECT_EQ(f->ClblPreset->Caption(), QStringLiteral("INTELLIGENT"));
    EXPECT_TRUE(Shown(f->ClblPresetNo));
    EXPECT_EQ(f->ClblPresetNo->Caption(), QStringLiteral("4"));
    // At 241, or behind the word where the face draws it wider than its place.
    EXPECT_GE(f->ClblPresetNo->x(), 241);
    EXPECT_GE(f->ClblPresetNo->x(),
              f->ClblPreset->x() + f->ClblPreset->fontMetrics().horizontalAdvance(
                                       QStringLiteral("INTELLIGENT")) + PresetNoGap);

    // Again on a stored entry: only the reading changes.
    IntelMemCache.Freq[5] = 447.0e6;
    ChangeToDownPicture(*f, ButtonMinus);
    DoIntelScanPauseMode(*f, 447.0e6, ModeNFM);
    EXPECT_EQ(f->ClblPresetNo->Caption(), QStringLiteral("5"));
    EXPECT_TRUE(f->ButtonShownDown[ButtonMinus]);
    // Off the memory again: laid out anew, the label goes.
    DoIntelScanPauseMode(*f, 151.0e6, ModeNFM);
    EXPECT_FALSE(Shown(f->ClblPreset));
    EXPECT_FALSE(f->ButtonShownDown[ButtonMinus]);
}

} // namespace
