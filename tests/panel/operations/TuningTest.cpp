// Direct, memory and intelligent-memory tune through the panel against the emulated receiver:
// steps with Plus and Minus, the wrap, no data, resume, a failed tune command, and the panel after
// the memory scan preferences committed (the window's commit simulated).
#include "tests/panel/ScanBench.h"

#include "link/FreqRules.h"
#include "panel/operations/MemScanPref.h"
#include "panel/operations/Power.h"
#include "panel/operations/ScanDirection.h"
#include "panel/operations/ScannerOnMode.h"
#include "panel/operations/Tuning.h"

using namespace Qt::StringLiterals;

namespace {

using Commands = std::vector<std::string>;

// Each table-driven test below builds a whole panel per case with StartWith and takes it down with
// Restart, so that no case sees the receiver state of the one before.
class TuningTest : public ScanBench {
protected:
    void TearDown() override {
        // The hook outlives the test. A lambda left in it would run at the next DoMemScanPref and
        // change the record of an unrelated test.
        MemScanPrefWindow() = nullptr;
        ScanBench::TearDown();
    }
    // The window goes first, while its port is still open, and the emulated receivers are reset
    // last. Afterwards window is null, so a test has to start a new panel before it uses f()
    // again.
    void Restart() {
        window.reset();
        CloseCommPort();
        emulator::ResetReceivers();
    }
};

TEST_F(TuningTest, DirectTuneStepsAcrossBandsAndBlockedRanges) {
    struct Case {
        const char* name;
        DirectTuneData from;
        bool minus;
        const char* command;
        const char* stepText;
    };
    // The eight digits after ATF are the frequency in units of 100 Hz, and M0, M1 and M2 are NFM,
    // WFM and AM. 162.55 MHz plus 25 kHz is 162.575 MHz, hence 01625750. Where a step enters
    // another band, mode and step text are the new band's: from 107.95 MHz in WFM the panel lands
    // on 108 MHz in AM with a 12.5 kHz step.
    const Case cases[] = {
        {"plus inside a band", {162'550'000, ModeNFM, 3}, false, "ATF01625750M0I1", "25 kHz STEP"},
        {"plus wraps from the top", {1'300'000'000, ModeNFM, 2}, false, "ATF00250000M2I1", "5 kHz STEP"},
        {"minus wraps from the bottom", {25'000'000, ModeAM, 0}, true, "ATF13000000M0I1", "12.5 kHz STEP"},
        {"plus over the blocked range", {823'975'000, ModeNFM, 0}, false, "ATF08490250M0I1", "5 kHz STEP"},
        {"plus into band 7", {107'950'000, ModeWFM, 5}, false, "ATF01080000M2I1", "12.5 kHz STEP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&](LastStatData& r) { r.DirectTunePos = c.from; });
        ASSERT_EQ(CurPanelMode, ModeDirectTune);
        ASSERT_TRUE(c.minus ? DoMinusButtonOn(f()) : DoPlusButtonOn(f()));
        EXPECT_EQ(Sent(), Commands{c.command});
        EXPECT_EQ(Text(f().ClblStepFreq), c.stepText);
        // The label is compared with RcvFreq, not with a literal, so this checks that the display
        // and the panel's own frequency moved together.
        EXPECT_EQ(FormatMHz(RcvFreq), f().ClblRcvFreq->text());
        Restart();
    }
}

TEST_F(TuningTest, DirectTuneResumeLeavesABlockedFrequencyAndMarksSkipFrequencies) {
    StartWith([](LastStatData& r) { r.DirectTunePos = {830'000'000, ModeNFM, 2}; });
    // The start-up resumed direct tune.
    Restart();
    // The start is written out here so that the stored record holds both the blocked position and
    // the skip entry before FormLoad reads them. 830 MHz can't be resumed, so the tune falls to 25
    // MHz in AM, and the position in LastStat follows it.
    StoreRecord([](LastStatData& r) {
        r.RestoreMode = ModeDirectTune;
        r.DirectTunePos = {830'000'000, ModeNFM, 2};
        r.SkipList[1] = {25'005'000, ModeAM};
    });
    UsePorts({1});
    window = std::make_unique<frmMain>();
    AttachMainWindow(*window);
    InstallScanOps();
    ASSERT_TRUE(FormLoad(*window));
    EXPECT_EQ(LastSent(), "ATF00250000M2I1");
    EXPECT_DOUBLE_EQ(LastStat.DirectTunePos.Freq, 25'000'000);
    EXPECT_EQ(LastStat.DirectTunePos.Mode, ModeAM);
    EXPECT_FALSE(Shown(f().CimgSkip));
    // The step at 25 MHz is 5 kHz, so one Plus reaches 25.005 MHz in AM, which is exactly the
    // entry in SkipList.
    ASSERT_TRUE(DoPlusButtonOn(f()));
    EXPECT_TRUE(Shown(f().CimgSkip)) << "25.005 MHz is a skip frequency";
    // A given frequency brings its own mode and step index: WFM is sent as M1 although the panel
    // stood in AM, and the skip mark has to go out again.
    ASSERT_TRUE(DoDirectTune(f(), TuneGiven, 146'520'000, ModeWFM, 1));
    EXPECT_EQ(LastSent(), "ATF01465200M1I1");
    EXPECT_FALSE(Shown(f().CimgSkip));
    EXPECT_EQ(Text(f().ClblStepFreq), "10 kHz STEP");
}

TEST_F(TuningTest, MemoryTuneStepsOverTheReceivableChannelsWithWrap) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> channels;
        int page, channel;
        bool minus;
        I2 toPage, toChannel;
    };
    // Stepping follows page order and then channel order, over gaps and page borders. With a
    // single receivable channel the step comes back to it and still sends its tune command.
    const Case cases[] = {
        {"page 3 channel 30 on to page 4", {{3, 30}, {4, 1}, {4, 9}}, 3, 30, false, 4, 1},
        {"last of the bank wraps to the first", {{1, 2}, {10, 30}}, 10, 30, false, 1, 2},
        {"first wraps back to the last", {{1, 2}, {10, 29}}, 1, 2, true, 10, 29},
        {"one channel: the same again", {{6, 6}}, 6, 6, true, 6, 6},
        {"blocked channels are stepped over", {{2, 1}, {2, 2}, {2, 3}}, 2, 1, false, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&](LastStatData& r) {
            // Each page and channel gets a frequency of its own, since 30 channels span only 375
            // kHz of the 1 MHz between pages. Page 4 channel 1 is 154.0125 MHz, sent as 01540125.
            // Odd channels have the delay on, so the delay mark is tested both ways.
            for (auto [p, ch] : c.channels)
                SetChannel(r, p, ch, 150'000'000 + p * 1e6 + ch * 12'500.0, ModeNFM,
                           static_cast<I2>(ch % 2));
            // This has to follow the loop: in the last case the loop has just given this channel a
            // receivable frequency. In the other cases it adds a channel that the step must not
            // stop on.
            SetChannel(r, 2, 2, 830'000'000); // blocked
            r.RestoreMode = ModeMemoryTune;
            r.TunePage = static_cast<I2>(c.page);
            r.TuneChannel = static_cast<I2>(c.channel);
        });
        ASSERT_EQ(CurPanelMode, ModeMemoryTune);
        // The start itself tuned the receiver. Marking here leaves only the step's command in
        // Sent().
        Mark();
        ASSERT_TRUE(c.minus ? DoMinusButtonOn(f()) : DoPlusButtonOn(f()));
        EXPECT_EQ(LastStat.TunePage, c.toPage);
        EXPECT_EQ(LastStat.TuneChannel, c.toChannel);
        const MemoryChannel& ch = LastStat.Pages[c.toPage].Channels[c.toChannel];
        EXPECT_EQ(Sent(), Commands{(u"ATF"_s + FormatFreq8(ch.Freq) + u"M0I1"_s).toStdString()});
        EXPECT_EQ(Text(f().ClblPresetNo), std::to_string(c.toChannel));
        EXPECT_EQ(Shown(f().CimgDelay), ch.Delay == 1);
        EXPECT_TRUE(Shown(f().CsscNo[c.toPage]));
        EXPECT_FALSE(f().CsscNo[c.toPage]->isEnabled());
        // A step within one page, such as page 2 channel 1 to 3, leaves no other page to switch
        // off.
        if (c.toPage != c.page) {
            EXPECT_FALSE(Shown(f().CsscNo[c.page]));
            EXPECT_TRUE(f().CsscNo[c.page]->isEnabled());
        }
        Restart();
    }
}

TEST_F(TuningTest, MemoryTuneWithAnEmptyBankShowsNoData) {
    StartWith([](LastStatData& r) {
        r.RestoreMode = ModeMemoryTune;
        SetChannel(r, 1, 1, 830'000'000); // blocked: nothing receivable
    });
    EXPECT_EQ(CurPanelMode, ModeMemoryTune);
    EXPECT_TRUE(NoData);
    Mark();
    ASSERT_TRUE(DoPlusButtonOn(f()));
    // Without a receivable channel the step still sends one tune command, with frequency zero.
    // Page and channel become 0, which is no real position because both count from 1.
    EXPECT_EQ(Sent(), Commands{"ATF00000000M0I1"});
    EXPECT_EQ(dialogs, std::vector<QString>{u"There is no data in memory."_s});
    EXPECT_EQ(Text(f().ClblRcvFreq), "NO DATA");
    EXPECT_EQ(LastStat.TunePage, 0);
    EXPECT_EQ(LastStat.TuneChannel, 0);
    EXPECT_FALSE(Shown(f().ClblRcvMHz));
}

TEST_F(TuningTest, IntelligentMemoryTuneStepsResumesAndHasNoData) {
    // The receiver's array counts from 0 and the panel's entries from 1: index 1 is entry 2 and
    // index 6 is entry 7. Entry 5 is blocked, so Plus and Minus both alternate between 2 and 7,
    // wrapping at either end.
    StartWith([](LastStatData& r) { r.RestoreMode = ModeIntelMemTune; },
              [](emulator::Receiver& r) {
                  r.intelMemory[1] = {162'550'000, 0};
                  r.intelMemory[4] = {830'000'000, 0}; // blocked
                  r.intelMemory[6] = {446'012'500, 2};
              });
    // From No Scanner Mode the tune resumes on the first receivable entry.
    EXPECT_EQ(CurPanelMode, ModeIntelMemTune);
    EXPECT_EQ(IntelTuneNo, 2);
    struct Step {
        bool minus;
        I2 entry;
        const char* command;
    };
    const Step steps[] = {
        {false, 7, "ATF04460125M2I0"}, {false, 2, "ATF01625500M0I0"}, {true, 7, "ATF04460125M2I0"},
        {true, 2, "ATF01625500M0I0"},  {true, 7, "ATF04460125M2I0"},
    };
    for (const Step& s : steps) {
        Mark();
        ASSERT_TRUE(s.minus ? DoMinusButtonOn(f()) : DoPlusButtonOn(f()));
        EXPECT_EQ(IntelTuneNo, s.entry);
        EXPECT_EQ(Sent(), Commands{s.command});
        EXPECT_EQ(Text(f().ClblPresetNo), std::to_string(s.entry));
    }
    // The memory emptied (as the tune window may leave it): no data.
    IntelMemCache = IntelMemData{};
    Mark();
    ASSERT_TRUE(DoPlusButtonOn(f()));
    // The tune command is the only thing sent, so the step works on the panel's cached copy and
    // does not read the receiver's memory again.
    EXPECT_EQ(Sent(), Commands{"ATF00000000M0I0"});
    EXPECT_EQ(dialogs, std::vector<QString>{u"There is no Intelligent Memory data."_s});
    EXPECT_TRUE(NoData);
    EXPECT_EQ(Text(f().ClblRcvFreq), "NO DATA");
}

// A tune mode entered during a scan is the mode the receiver comes back to: after power off and
// on, and after an exit and a new start.
TEST_F(TuningTest, AnEnteredTuneModeIsRestoredAfterPowerAndAfterTheNextStart) {
    struct Case {
        const char* name;
        int mode;
        std::function<bool(frmMain&)> enter;
    };
    const Case cases[] = {
        {"direct", ModeDirectTune, [](frmMain& w) { return DoDirectTune(w, TuneGiven, 146'520'000, ModeNFM, 1); }},
        {"memory", ModeMemoryTune, [](frmMain& w) { return DoMemoryTune(w, TuneGiven, 2, 5); }},
        {"intelligent memory", ModeIntelMemTune,
         [](frmMain& w) { return DoIntelMemTune(w, TuneGiven, 162'550'000, ModeNFM); }},
    };
    // The record starts the panel in a program scan, so a restored tune mode can only come from
    // the tune entered later. The channel and the intelligent memory entry give the memory modes
    // something to come back to.
    const auto record = [](LastStatData& r) {
        r.RestoreMode = ModePrgScanRun;
        SetChannel(r, 2, 5, 462'562'500, ModeAM);
    };
    const auto receiver = [](emulator::Receiver& r) { r.intelMemory[0] = {162'550'000, 0}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(record, receiver);
        ASSERT_EQ(CurPanelMode, ModePrgScanRun);
        ASSERT_TRUE(c.enter(f()));
        ASSERT_EQ(CurPanelMode, c.mode);
        ASSERT_TRUE(PushPower());
        ASSERT_EQ(CurPanelMode, ModePowerOff);
        ASSERT_TRUE(PushPower());
        EXPECT_EQ(CurPanelMode, c.mode) << "after power off and on";

        // Closing the window writes the record. The new start below stores none of its own, so
        // FormLoad reads what the close left. Restart has also emptied the receiver, so its
        // intelligent memory must be filled again before FormLoad.
        window->close();
        EXPECT_EQ(StoredRecord().RestoreMode, c.mode);
        Restart();
        UsePorts({1});
        receiver(rx(1));
        window = std::make_unique<frmMain>();
        AttachMainWindow(*window);
        InstallScanOps();
        ASSERT_TRUE(FormLoad(*window));
        EXPECT_EQ(CurPanelMode, c.mode) << "after the exit and a new start";
        Restart();
    }
}

TEST_F(TuningTest, FailedTuneCommandIsReportedOnceAndThePositionStays) {
    StartWith([](LastStatData&) {});
    rx(1).InjectReplyFault(emulator::ReplyFault::Wrong);
    // The wrong reply makes the step return false, and the position must not take over a frequency
    // the receiver did not confirm.
    EXPECT_FALSE(DoPlusButtonOn(f()));
    ExpectReportedOnce();
    EXPECT_DOUBLE_EQ(LastStat.DirectTunePos.Freq, 162'575'000);
    // Plus in No Scanner Mode sends nothing.
    Mark();
    EXPECT_TRUE(DoPlusButtonOn(f()));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(TuningTest, AnotherMemoryListSendsMemoryTuneToDirectTuneOnTheSameFrequency) {
    StartWith([](LastStatData& r) {
        r.RestoreMode = ModeMemoryTune;
        SetChannel(r, 2, 5, 462'562'500, ModeAM);
        r.TunePage = 2;
        r.TuneChannel = 5;
        r.PageSelected[2] = 1;
    });
    ASSERT_EQ(CurPanelMode, ModeMemoryTune);
    // DoMemScanPref runs this in place of the window. The tuned channel, page 2 channel 5, is gone
    // from the new list, so the panel keeps its frequency and mode in direct tune. The memory
    // position moves to the first filled channel, page 7 channel 3, and page 7 becomes the only
    // selected page.
    MemScanPrefWindow() = [] {
        for (int p = 1; p <= 10; ++p)
            LastStat.Pages[p] = MemoryPage{};
        LastStat.Pages[7].Channels[3] = {155'250'000, ModeNFM, 0, QString()};
        LastStat.Pages[9].Channels[1] = {156'800'000, ModeNFM, 0, QString()};
        LastStat.MemFileName = AppPath + QStringLiteral("Memory/other.txt");
    };
    Mark();
    ASSERT_TRUE(DoMemScanPref(f()));
    EXPECT_EQ(Sent(), Commands{"ATF04625625M2I1"});
    EXPECT_EQ(CurPanelMode, ModeDirectTune);
    EXPECT_EQ(LastStat.DirectTunePos.Step, GetDefaultStepIndex(462'562'500, ModeAM, DefaultBands));
    EXPECT_EQ(LastStat.TunePage, 7);
    EXPECT_EQ(LastStat.TuneChannel, 3);
    EXPECT_EQ(LastStat.ScanPos.MemScanPage, 7);
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(LastStat.PageSelected[p], p == 7 ? 1 : 0) << p;
}

TEST_F(TuningTest, AnEditedListRetunesMemoryTuneAndResendsThePriorityChannel) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        Commands sent;
        int mode;
        I2 priorityOn;
    };
    // Each edit touches one thing, so the commands show what reacts to it. A new title alone
    // retunes the channel. An emptied channel leaves the panel in direct tune on the old
    // frequency. Page 10 channel 30 holds the priority channel: a changed delay resends it with
    // D1, and emptying it sends AO0 and clears PriorityOn.
    const Case cases[] = {
        {"nothing changed", [] {}, {}, ModeMemoryTune, 1},
        {"tuned title changed", [] { LastStat.Pages[2].Channels[5].Title = QStringLiteral("new"); },
         {"ATF04625625M2I1"}, ModeMemoryTune, 1},
        {"tuned channel emptied", [] { LastStat.Pages[2].Channels[5].Freq = 0; }, {"ATF04625625M2I1"},
         ModeDirectTune, 1},
        {"priority delay changed", [] { LastStat.Pages[10].Channels[30].Delay = 1; }, {"AO1F01552500M0D1"},
         ModeMemoryTune, 1},
        {"priority emptied", [] { LastStat.Pages[10].Channels[30].Freq = 0; }, {"AO0"}, ModeMemoryTune, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([](LastStatData& r) {
            r.RestoreMode = ModeMemoryTune;
            SetChannel(r, 2, 5, 462'562'500, ModeAM);
            // A second receivable channel on the same page shows that emptying the tuned one leads
            // to direct tune and not to the next channel.
            SetChannel(r, 2, 9, 463'000'000, ModeNFM);
            SetChannel(r, 10, 30, 155'250'000, ModeNFM);
            r.TunePage = 2;
            r.TuneChannel = 5;
            r.PriorityOn = 1;
        });
        // Set after StartWith, and run only inside DoMemScanPref, so the edit changes the loaded
        // LastStat and the panel can compare it with the list from before.
        MemScanPrefWindow() = c.edit;
        Mark();
        ASSERT_TRUE(DoMemScanPref(f()));
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(CurPanelMode, c.mode);
        EXPECT_EQ(LastStat.PriorityOn, c.priorityOn);
        Restart();
    }
}

} // namespace
