// The priority watch and the skip list through the panel against the emulated receiver: watch on
// and off, the receiver onto and off the priority channel, its delay, Power Off Mode; skip added
// and removed in tune, in a paused scan and on the priority channel; a full list; the list order.
#include "tests/panel/ScanBench.h"

#include "panel/operations/Power.h"
#include "panel/operations/Priority.h"
#include "panel/operations/ScanControl.h"
#include "panel/operations/ScanDirection.h"
#include "panel/operations/Skip.h"

using namespace Qt::StringLiterals;

namespace {

using Commands = std::vector<std::string>;

// Commands carry a frequency in hundreds of hertz as eight digits: 155,250,000 Hz / 100 =
// 1,552,500, which the expected strings below show as F01552500.
constexpr double PriorityHz = 155'250'000;

class PrioritySkipTest : public ScanBench {
protected:
    // Lets one test start the panel several times. The window goes before the port is closed, so
    // no panel is left that could still use it; the receivers are reset last, so the next start
    // meets fresh ones.
    void Restart() {
        window.reset();
        CloseCommPort();
        emulator::ResetReceivers();
    }
    // Polls until the receiver is, or is no longer, on the priority channel.
    bool PollUntilPriorityDisplay(bool on, int n = 100) {
        // The state is checked before each poll, so nothing is polled when it already holds. The
        // limit n counts polls, not time.
        for (int i = 0; i < n && PriorityDisplay != on; ++i)
            Poll();
        // Compared once more, so a change brought by the very last poll still counts.
        return PriorityDisplay == on;
    }
};

// The watch takes its frequency from channel 30 of page 10. A frequency of 0 and a blocked one get
// the same text; a usable one that is also in the skip list gets its own.
TEST_F(PrioritySkipTest, WatchOnIsRefusedForAMissingBlockedOrSkippedChannel) {
    struct Case {
        const char* name;
        double freq;
        bool skipped;
        const char* dialog;
    };
    const Case cases[] = {
        {"empty", 0, false, "Priority frequency is not programmed."},
        {"blocked", 830'000'000, false, "Priority frequency is not programmed."},
        {"skipped", PriorityHz, true, "Priority frequency is programmed as a skip frequency."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&](LastStatData& r) {
            SetChannel(r, 10, 30, c.freq);
            if (c.skipped)
                r.SkipList[1] = {c.freq, 0};
        });
        // A refusal still returns true: the user was told and no command failed. False is kept for
        // a failed command, as in the test of the missing reply below.
        EXPECT_TRUE(PushPriority(f()));
        EXPECT_EQ(dialogs, std::vector<QString>{QString::fromUtf8(c.dialog)});
        EXPECT_EQ(LastStat.PriorityOn, 0);
        EXPECT_TRUE(Sent().empty());
        Restart();
    }
}

TEST_F(PrioritySkipTest, WatchOnReceiverOnTheChannelDelayAndWatchOff) {
    StartWith([](LastStatData& r) { SetChannel(r, 10, 30, PriorityHz, ModeNFM, 0, QStringLiteral("prio")); });
    ASSERT_TRUE(PushPriority(f()));
    // M and D carry the channel's mode and delay, here 0 and 0; with ModeWFM and delay 1 the same
    // command ends in M1D1.
    EXPECT_EQ(Sent(), Commands{"AO1F01552500M0D0"});
    EXPECT_EQ(LastStat.PriorityOn, 1);
    EXPECT_TRUE(Shown(f().ClblPriority));
    EXPECT_EQ(Text(f().ClblPriorityFreq), "155.2500");

    rx(1).SetSignal(PriorityHz, true);
    ASSERT_TRUE(PollUntilPriorityDisplay(true));
    EXPECT_FALSE(Shown(f().CimgDelay));

    // From here Sent() holds only what follows; without the mark the watch-on command above would
    // be in the comparison too.
    Mark();
    ASSERT_TRUE(PushDelay(f()));
    // The delay travels inside the watch command, so changing it on the priority channel sends the
    // whole command again, and the stored channel changes only in its delay.
    EXPECT_EQ(Sent(), Commands{"AO1F01552500M0D1"});
    EXPECT_EQ(LastStat.Pages[10].Channels[30].Delay, 1);
    EXPECT_EQ(LastStat.Pages[10].Channels[30].Title, u"prio"_s);
    EXPECT_TRUE(Shown(f().CimgDelay));

    rx(1).SetSignal(PriorityHz, false);
    ASSERT_TRUE(PollUntilPriorityDisplay(false));
    EXPECT_EQ(CurPanelMode, ModeDirectTune);
    EXPECT_TRUE(messages.empty());

    Mark();
    ASSERT_TRUE(PushPriority(f()));
    EXPECT_EQ(Sent(), Commands{"AO0"});
    EXPECT_EQ(LastStat.PriorityOn, 0);
    EXPECT_FALSE(Shown(f().ClblPriority));
}

TEST_F(PrioritySkipTest, LeavingThePriorityChannelInAnIntelligentScanReadsTheMemoryAgain) {
    StartWith(
        [](LastStatData& r) {
            r.ScanKind = ModeIntelScanRun;
            SetChannel(r, 10, 30, PriorityHz);
            r.PriorityOn = 1;
        },
        [](emulator::Receiver& r) { r.intelMemory[0] = {162'550'000, 0}; });
    ASSERT_TRUE(PushScan(f()));
    rx(1).SetSignal(PriorityHz, true);
    ASSERT_TRUE(PollUntilPriorityDisplay(true));
    EXPECT_EQ(CurPanelMode, ModeIntelScanRun);
    // Changed in the receiver only, so the panel can learn of it solely by reading the memory
    // again. The emulator counts entries from 0 and the panel's cache from 1: intelMemory[3]
    // arrives as Freq[4].
    rx(1).intelMemory[3] = {446'012'500, 2}; // learnt meanwhile
    Mark();
    rx(1).SetSignal(PriorityHz, false);
    ASSERT_TRUE(PollUntilPriorityDisplay(false));
    EXPECT_EQ(Sent(), Commands{"AR40"});
    EXPECT_DOUBLE_EQ(IntelMemCache.Freq[4], 446'012'500);
    EXPECT_FALSE(NoData);

    // The watch off while on the channel reads it again too.
    rx(1).SetSignal(PriorityHz, true);
    ASSERT_TRUE(PollUntilPriorityDisplay(true));
    Mark();
    ASSERT_TRUE(PushPriority(f()));
    // Order matters in this comparison: the watch goes off first, then the memory is read.
    EXPECT_EQ(Sent(), (Commands{"AO0", "AR40"}));
    EXPECT_FALSE(PriorityDisplay);
}

TEST_F(PrioritySkipTest, WatchOnInPowerOffModeIsSentBetweenPowerOnAndOff) {
    StartWith([](LastStatData& r) { SetChannel(r, 10, 30, PriorityHz, ModeWFM, 1); });
    ASSERT_TRUE(PushPower());
    ASSERT_EQ(CurPanelMode, ModePowerOff);
    Mark();
    ASSERT_TRUE(PushPriority(f()));
    // The receiver is switched on just for the watch command and off again after it, so the panel
    // can stay in Power Off Mode.
    EXPECT_EQ(Sent(), (Commands{"AP1", "AO1F01552500M1D1", "AP0"}));
    EXPECT_EQ(LastStat.PriorityOn, 1);
    Mark();
    ASSERT_TRUE(PushPriority(f()));
    EXPECT_EQ(Sent(), (Commands{"AP1", "AO0", "AP0"}));
}

TEST_F(PrioritySkipTest, FailedWatchCommandIsReportedOnceAndTheRecordKeepsTheChange) {
    StartWith([](LastStatData& r) { SetChannel(r, 10, 30, PriorityHz); });
    rx(1).InjectReplyFault(emulator::ReplyFault::NoReply);
    EXPECT_FALSE(PushPriority(f()));
    ExpectReportedOnce();
    // The record was changed although no reply came, so the next push switches the watch off, from
    // 1 to 0.
    EXPECT_EQ(LastStat.PriorityOn, 1);
    // In No Scanner Mode the watch changes in the record only.
    Mark();
    EXPECT_TRUE(PushPriority(f()));
    EXPECT_EQ(LastStat.PriorityOn, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrioritySkipTest, SkipAddsAndRemovesTheShownFrequency) {
    StartWith([](LastStatData& r) {
        r.SkipList[1] = {120'000'000, 2};
        r.SkipList[2] = {440'000'000, 0};
    });
    ASSERT_TRUE(PushSkip(f()));
    EXPECT_EQ(Sent(), Commands{"AK1F01625500"});
    // The list stays sorted by frequency: 162.55 MHz goes between 120 and 440 MHz, which moves the
    // latter from slot 2 to 3.
    EXPECT_DOUBLE_EQ(LastStat.SkipList[2].Freq, 162'550'000);
    EXPECT_DOUBLE_EQ(LastStat.SkipList[3].Freq, 440'000'000);
    EXPECT_TRUE(Shown(f().CimgSkip));

    Mark();
    ASSERT_TRUE(PushSkip(f()));
    EXPECT_EQ(Sent(), Commands{"AK0F01625500"});
    // A second push on the same frequency removes it and closes the gap: 440 MHz returns to slot 2
    // and slot 3 becomes 0, the sign of a free slot.
    EXPECT_DOUBLE_EQ(LastStat.SkipList[1].Freq, 120'000'000);
    EXPECT_DOUBLE_EQ(LastStat.SkipList[2].Freq, 440'000'000);
    EXPECT_DOUBLE_EQ(LastStat.SkipList[3].Freq, 0);
    EXPECT_FALSE(Shown(f().CimgSkip));
}

TEST_F(PrioritySkipTest, AFullListRefusesAndAFailedCommandKeepsTheList) {
    StartWith([](LastStatData& r) {
        for (int i = 1; i <= 100; ++i)
            r.SkipList[i] = {200'000'000 + i * 25'000.0, 0};
    });
    ASSERT_TRUE(PushSkip(f()));
    EXPECT_EQ(dialogs, std::vector<QString>{u"100 frequencies are already programmed."_s});
    EXPECT_TRUE(Sent().empty());

    // Frees one slot, so the next push gets past the check for a full list and reaches the
    // command.
    LastStat.SkipList[100] = SkipFrequency{};
    rx(1).InjectReplyFault(emulator::ReplyFault::Wrong);
    EXPECT_FALSE(PushSkip(f()));
    ExpectReportedOnce();
    // The new entry stays in the record despite the wrong reply. It sorts to slot 1, below the
    // lowest filler at 200.025 MHz.
    EXPECT_DOUBLE_EQ(LastStat.SkipList[1].Freq, 162'550'000);
}

TEST_F(PrioritySkipTest, SkipInAPausedScanSendsTheScanOnWithoutAStart) {
    StartWith([](LastStatData& r) {
        r.ScanKind = ModePrgScanRun;
        r.Bands[1] = {144'000'000, 146'000'000, 3, ModeNFM, QString()};
        r.PrgScanDelay = 0;
    });
    rx(1).SetSignal(144'500'000, true);
    ASSERT_TRUE(PushScan(f()));
    ASSERT_TRUE(PollUntilMode(ModePrgScanPause));
    Mark();
    ASSERT_TRUE(PushSkip(f()));
    // The skip command alone is expected; a scan start sent after it would fail this comparison.
    EXPECT_EQ(Sent(), Commands{"AK1F01445000"});
    EXPECT_EQ(CurPanelMode, ModePrgScanRun);
    EXPECT_DOUBLE_EQ(LastStat.SkipList[1].Freq, 144'500'000);
}

TEST_F(PrioritySkipTest, SkipOnThePriorityChannelSwitchesTheWatchOff) {
    StartWith([](LastStatData& r) {
        SetChannel(r, 10, 30, PriorityHz);
        r.PriorityOn = 1;
    });
    // The start switches the watch off when the priority channel is empty, so this makes sure the
    // record's setting survived.
    ASSERT_EQ(LastStat.PriorityOn, 1);
    rx(1).SetSignal(PriorityHz, true);
    ASSERT_TRUE(PollUntilPriorityDisplay(true));
    Mark();
    const double before = platform::clock::TickCount();
    ASSERT_TRUE(PushSkip(f()));
    // The skip goes out before the watch is ended. The entry stays in the list, so switching the
    // watch on again would be refused as for a skipped channel.
    EXPECT_EQ(Sent(), (Commands{"AK1F01552500", "AO0"}));
    EXPECT_GE(platform::clock::TickCount() - before, 500u) << "the skip mark shows for half a second";
    EXPECT_EQ(LastStat.PriorityOn, 0);
    EXPECT_FALSE(PriorityDisplay);
    EXPECT_DOUBLE_EQ(LastStat.SkipList[1].Freq, PriorityHz);
}

TEST_F(PrioritySkipTest, SkippingTheLastIntelligentEntryStopsTheScan) {
    StartWith([](LastStatData& r) { r.ScanKind = ModeIntelScanRun; },
              [](emulator::Receiver& r) { r.intelMemory[2] = {162'550'000, 0}; });
    ASSERT_TRUE(PushScan(f()));
    ASSERT_EQ(CurPanelMode, ModeIntelScanRun);
    // Skip acts on the shown frequency. No signal has paused this scan, so the reading is set by
    // hand to the memory's only entry; skipping it leaves nothing to scan.
    RcvFreq = 162'550'000; // as a pause would have shown it
    RcvMode = 0;
    Mark();
    ASSERT_TRUE(PushSkip(f()));
    EXPECT_EQ(Sent(), (Commands{"AK1F01625500", "AJ30"}));
    EXPECT_EQ(CurPanelMode, ModeIntelMemTune);
    EXPECT_EQ(dialogs, std::vector<QString>{u"All Intelligent Memories are designated as SKIP-frequencies."_s});
}

TEST(SkipOrder, UsedSlotsFirstSortedEmptiesCleared) {
    SkipListData list{};
    list[3] = {150'000'000, 1};
    list[7] = {120'000'000, 2};
    list[50] = {440'000'000, 0};
    list[60] = {0, 2}; // an empty slot with a stray mode
    // Traced: slots 3, 7 and 50 hold 150, 120 and 440 MHz, which become slots 1 to 3 in the order
    // 120, 150, 440, each mode moving with its frequency.
    SortSkipList(list);
    EXPECT_DOUBLE_EQ(list[1].Freq, 120'000'000);
    EXPECT_EQ(list[1].Mode, 2);
    EXPECT_DOUBLE_EQ(list[2].Freq, 150'000'000);
    EXPECT_DOUBLE_EQ(list[3].Freq, 440'000'000);
    // Slots count from 1 to 100. The old places 7 and 50 must be emptied, and slot 60 must lose
    // its mode as well, since a frequency of 0 alone marks it unused.
    for (int i = 4; i <= 100; ++i) {
        EXPECT_DOUBLE_EQ(list[i].Freq, 0) << i;
        EXPECT_EQ(list[i].Mode, 0) << i;
    }
}

} // namespace
