// The tune window on an emulated receiver: the tab it opens with, the three tabs' lists, the
// refusals that keep it open, the tune calls of OK and the tab it remembers.
#include "tests/panel/ScanBench.h"

#include "editors/EditorState.h"
#include "editors/Install.h"
#include "editors/tune/TuneLists.h"
#include "editors/tune/frmTune.h"
#include "link/FreqRules.h"
#include "link/windows/FreqEntryGroup.h"
#include "panel/operations/PanelWindows.h"
#include "panel/operations/ScanControl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

TEST(TuneLists, StartTabFollowsRequestRecordAndScanModes) {
    // A request of 0 to 2 names a tab and 3 asks for the stored one. A stored 9 is out of range
    // and gives tab 0. In the scan modes tab 2 gives way to 0, whether it was requested or stored:
    // {3, 2, ModeMemScanRun} gives 0, while {3, 2, ModeDirectTune} gives 2.
    struct Case {
        I2 request, stored;
        PanelMode mode;
        I2 expected;
    } cases[] = {
        {1, 2, ModeMemScanRun, 1},  {3, 2, ModeMemScanRun, 0},   {2, 0, ModePrgScanPause, 0},
        {3, 2, ModeDirectTune, 2},  {3, 1, ModeMemoryTune, 1},   {0, 2, ModeIntelMemTune, 0},
        {3, 9, ModeDirectTune, 0},  {2, 0, ModePowerOff, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.request << " " << c.stored << " " << c.mode);
        EXPECT_EQ(TuneStartTab(c.request, c.stored, c.mode), c.expected);
    }
}

TEST(TuneLists, LinesOfThePageChannelAndIntelligentLists) {
    EXPECT_EQ(TunePageItem(10, QStringLiteral("Fire")), QStringLiteral("    10      Fire                "));
    // A channel without a frequency shows its number alone, with no mode or delay that could pass
    // for stored data.
    EXPECT_EQ(TuneChannelLine(3, MemoryChannel{}), QStringLiteral(" 3"));
    EXPECT_EQ(TuneChannelLine(12, MemoryChannel{162.55e6, ModeWFM, 1, QStringLiteral("Weather")}),
              QStringLiteral("12   162.5500   WFM  Weather              On "));
    const QString intel = TuneIntelLine(10, 1295.5e6, ModeAM);
    EXPECT_EQ(intel.left(4), QStringLiteral("10  "));
    EXPECT_TRUE(intel.endsWith(QStringLiteral("      AM")));
    // Reads the entry number back from the text of a line, which is needed because gaps are left
    // out and the row does not tell the number. Text without a number gives 0, which is no entry,
    // since entries count from 1.
    EXPECT_EQ(TuneIntelLineNo(intel), 10);
    EXPECT_EQ(TuneIntelLineNo(QStringLiteral(" 7  x")), 7);
    EXPECT_EQ(TuneIntelLineNo(QStringLiteral("xx")), 0);
}

// ShowTuneWindow does not return until the window has closed, so the tests hand their checks to
// Open as a function that runs while the window is up.
class TuneWindowTest : public ScanBench {
protected:
    void ResetLayers() override { editors::ResetSharedState(); } // the windows' working copies too
    void SetUp() override {
        ScanBench::SetUp();
        InstallTuneAndReference();
    }

    // Opens the window at tab as the panel does and runs act on it once it has appeared and filled
    // itself; the window may close itself first, and then act does not run.
    void Open(int tab, const std::function<void(frmTune&)>& act) {
        // Some tests call Open more than once, so the flag of the earlier window must not count
        // for this one.
        ran = false;
        QTimer poll;
        poll.setInterval(5);
        // The timer is set going before the blocking call and fires inside the window's event
        // loop. It waits for a visible modal window of the right type and stops itself, so that
        // act is queued once.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* w = qobject_cast<frmTune*>(QApplication::activeModalWidget());
            if (w == nullptr || !w->isVisible())
                return;
            poll.stop();
            // The short delay lets the window finish filling itself. With w as the context object
            // the call is dropped if the window is destroyed before then, and ran stays false.
            QTimer::singleShot(20, w, [&, w] {
                // Set before act, because an ASSERT that fails inside act returns from act alone;
                // the window was reached all the same.
                ran = true;
                act(*w);
                // A window left open would keep ShowTuneWindow from returning and the test would
                // hang. If act has closed it already, there is nothing to cancel.
                if (w->isVisible())
                    w->CcmdCancel->click();
            });
        });
        poll.start();
        ShowTuneWindow(tab);
    }
    bool ran = false;
};

TEST_F(TuneWindowTest, DirectTabShowsTheLastFrequencyRefusesAnEmptyBoxAndTunes) {
    StartWith([](LastStatData& r) { r.DirectTunePos = {145'500'000, ModeAM, 4}; });
    Mark();
    Open(0, [&](frmTune& w) {
        EXPECT_EQ(w.CsstTune->currentIndex(), 0);
        EXPECT_EQ(w.CtxtFrequency->text(), QStringLiteral("145.5000"));
        EXPECT_EQ(w.CcboMode->currentText(), QStringLiteral("Default"));
        EXPECT_EQ(w.CcboStep->currentText(), QStringLiteral("Default"));
        EXPECT_FALSE(w.ClstMemoryChannel->isEnabled());
        w.CtxtFrequency->clear();
        w.CcmdOk->click();
        EXPECT_TRUE(w.isVisible());
        // Comparing the whole list shows that the empty box brought up one message and no other.
        EXPECT_EQ(dialogs, std::vector<QString>{QStringLiteral("Frequency must be between 25MHz and 1300MHz.")});
        w.CtxtFrequency->setText(QStringLiteral("146.52"));
        w.CcboMode->setCurrentIndex(2); // WFM
        QApplication::setActiveWindow(&w); // the message box took the activation
        w.CcmdOk->click();
        EXPECT_FALSE(w.isVisible());
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(CurPanelMode, ModeDirectTune);
    // 146.52 MHz is 2930.4 steps of 50 kHz; the nearest whole number, 2930, gives 146.5 MHz.
    EXPECT_EQ(LastStat.DirectTunePos.Freq, 146'500'000); // snapped to the 50 kHz of WFM
    EXPECT_EQ(LastStat.DirectTunePos.Mode, ModeWFM);
    EXPECT_EQ(LastStat.TuneTab, 0);
    EXPECT_FALSE(Sent().empty());
}

TEST_F(TuneWindowTest, ScanModesDisableTheIntelligentTab) {
    StartWith([](LastStatData& r) {
        r.TuneTab = 2;
        // One channel with a frequency and ten selected pages give the memory scan something to
        // run on.
        SetChannel(r, 1, 1, 150'000'000);
        for (int p = 1; p <= 10; ++p)
            r.PageSelected[p] = 1;
    });
    ASSERT_TRUE(DoMemScanRun(f(), 1));
    ASSERT_TRUE(IsScanMode(CurPanelMode));
    struct Case {
        int request;
        int tab;
    } cases[] = {{1, 1}, {3, 0}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // Closing the window stores the tab it was on, so the record is put back to the
        // intelligent tab before the next case. Without this the request 3 would find the tab left
        // by the case before it.
        LastStat.TuneTab = 2;
        Open(c.request, [&](frmTune& w) {
            EXPECT_EQ(w.CsstTune->currentIndex(), c.tab);
            EXPECT_FALSE(w.CsstTune->isTabEnabled(2));
        });
        EXPECT_TRUE(ran);
    }
}

TEST_F(TuneWindowTest, PresetTabSkipsEmptyChannelsAndTunesTheChosenOne) {
    StartWith([](LastStatData& r) {
        r.TunePage = 0;
        r.Pages[4].Title = QStringLiteral("Marine");
        // Channels 2 and 4 are filled and the rest of page 1 is empty. Rows count from 0, so these
        // two are rows 1 and 3.
        SetChannel(r, 1, 2, 156'800'000, ModeNFM, 0, QStringLiteral("Ch 16"));
        SetChannel(r, 1, 4, 835'000'000); // blocked
    });
    LastStat.TunePage = 0; // no channel tuned yet
    Open(3, [&](frmTune& w) {
        w.CsstTune->setCurrentIndex(1);
        EXPECT_EQ(w.CcboMemoryTitle->count(), 10);
        // The box counts from 0 and the pages from 1, so the title given to page 4 is at index 3.
        EXPECT_EQ(w.CcboMemoryTitle->itemText(3), QStringLiteral("     4      Marine              "));
        EXPECT_EQ(w.CcboMemoryTitle->currentIndex(), 0);
        EXPECT_TRUE(w.ClstMemoryChannel->selectedItems().isEmpty());
        EXPECT_FALSE(w.CcmdOk->isEnabled());
        // The first Down reaches channel 2 and enables OK. The second disables it again, as there
        // is no frequency to tune there, and the third reaches channel 4.
        QTest::keyClick(w.ClstMemoryChannel, Qt::Key_Down);
        EXPECT_EQ(w.ClstMemoryChannel->currentRow(), 1);
        EXPECT_TRUE(w.CcmdOk->isEnabled());
        QTest::keyClick(w.ClstMemoryChannel, Qt::Key_Down);
        EXPECT_FALSE(w.CcmdOk->isEnabled());
        QTest::keyClick(w.ClstMemoryChannel, Qt::Key_Down);
        EXPECT_EQ(w.ClstMemoryChannel->currentRow(), 3);
        // 835 MHz lies between 823.980 and 849.020 MHz. OK is enabled for it because the channel
        // is not empty; the refusal comes on the click, and the window stays open for another
        // choice.
        w.CcmdOk->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(dialogs.back(), QStringLiteral("823.980-849.020MHz & 868.980-894.020MHz can't be received."));
        QTest::keyClick(w.ClstMemoryChannel, Qt::Key_Up);
        QTest::keyClick(w.ClstMemoryChannel, Qt::Key_Up);
        EXPECT_EQ(w.ClstMemoryChannel->currentRow(), 1);
        w.CcmdOk->click();
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(CurPanelMode, ModeMemoryTune);
    // Index 0 in the box and row 1 in the list go into the record as page 1 and channel 2, both
    // counted from 1.
    EXPECT_EQ(LastStat.TunePage, 1);
    EXPECT_EQ(LastStat.TuneChannel, 2);
    EXPECT_EQ(LastStat.TuneTab, 1);
}

TEST_F(TuneWindowTest, PresetTabOpensOnTheStoredChannel) {
    StartWith([](LastStatData& r) {
        SetChannel(r, 3, 7, 460'000'000);
        r.TunePage = 3;
        r.TuneChannel = 7;
    });
    Open(1, [&](frmTune& w) {
        // Page 3 is index 2 and channel 7 is row 6. The stored channel is selected at once, so OK
        // is enabled without a key press.
        EXPECT_EQ(w.CcboMemoryTitle->currentIndex(), 2);
        EXPECT_EQ(w.ClstMemoryChannel->currentRow(), 6);
        EXPECT_TRUE(w.CcmdOk->isEnabled());
        EXPECT_EQ(w.ClstMemoryChannel->item(6)->text().left(15), QStringLiteral(" 7   460.0000  "));
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(LastStat.TuneTab, 1); // Cancel keeps the tab too
}

TEST_F(TuneWindowTest, IntelligentTabReadsTheReceiverOrTheCache) {
    StartWith([](LastStatData&) {},
              [](emulator::Receiver& r) {
                  r.intelMemory[0] = {162'550'000, 0};
                  // The receiver's index 3 is entry number 4. It is listed on the second row,
                  // since the empty entries between the two are left out.
                  r.intelMemory[3] = {446'012'500, 2};
              });
    Mark();
    Open(2, [&](frmTune& w) {
        EXPECT_EQ(w.CsstTune->currentIndex(), 2);
        ASSERT_EQ(w.ClstIntelligentData->count(), 2);
        EXPECT_EQ(w.ClstIntelligentData->item(1)->text().left(4), QStringLiteral(" 4  "));
        EXPECT_EQ(w.ClstIntelligentData->currentRow(), 0);
        w.ClstIntelligentData->setCurrentRow(1);
        w.CcmdOk->click();
    });
    ASSERT_TRUE(ran);
    // Opening the window asks for the stored entries before the tune call sends its own commands,
    // so this is the first command in the log.
    EXPECT_EQ(Sent().front(), "AR40");
    EXPECT_EQ(CurPanelMode, ModeIntelMemTune);
    // After OK the panel's copy holds the entry under its number 4 and not under its row, which
    // shows that the number was taken back from the chosen line.
    EXPECT_EQ(IntelMemCache.Freq[4], 446'012'500);
    EXPECT_EQ(LastStat.TuneTab, 2);

    // In intelligent-memory tune the list comes from the cache, without an exchange.
    IntelMemCache = IntelMemData{};
    // The panel is still in intelligent-memory tune from the first part. The one cached entry is a
    // blocked frequency, so OK is refused, and the empty log below covers both the listing and the
    // refusal.
    IntelMemCache.Freq[9] = 835'000'000;
    Mark();
    Open(3, [&](frmTune& w) {
        ASSERT_EQ(w.ClstIntelligentData->count(), 1);
        w.CcmdOk->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(dialogs.back(), QStringLiteral("823.980-849.020MHz & 868.980-894.020MHz can't be received."));
    });
    ASSERT_TRUE(ran);
    EXPECT_TRUE(Sent().empty());

    // An empty cache is no failure: the window stays open with an empty list, and OK is disabled
    // because there is no line to choose.
    IntelMemCache = IntelMemData{};
    Open(2, [&](frmTune& w) {
        EXPECT_EQ(w.ClstIntelligentData->count(), 0);
        EXPECT_FALSE(w.CcmdOk->isEnabled());
    });
    EXPECT_TRUE(ran);
}

TEST_F(TuneWindowTest, AFailedReadOfTheIntelligentMemoryClosesTheWindow) {
    StartWith([](LastStatData&) {});
    // The fault hits the window's read of the entries. The window closes before the delayed call
    // can run act, so ran stays false, and the last check makes sure that no modal window was left
    // behind.
    rx(1).InjectReplyFault(emulator::ReplyFault::Wrong);
    Open(2, [](frmTune&) {});
    EXPECT_FALSE(ran);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
