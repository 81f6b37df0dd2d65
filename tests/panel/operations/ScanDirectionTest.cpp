// Plus and Minus in the scan modes, the Delay button in every mode that has one, and the return to
// the last mode after the receiver came on, through the panel against the emulated receiver.
#include "tests/panel/ScanBench.h"

#include "panel/operations/ScanControl.h"
#include "panel/operations/ScanDirection.h"
#include "panel/operations/ScannerOnMode.h"

namespace {

using Commands = std::vector<std::string>;

// An open preference window that the panel asks to refresh its buttons.
class PrefWindow : public QWidget {
    Q_OBJECT
public:
    // Q_INVOKABLE lets the panel call this by name through Qt's meta-object system. The body is
    // empty because the cases look at the resulting mode and command, not at the window.
    Q_INVOKABLE void SetControlEnabled() {}
};

class ScanDirectionTest : public ScanBench {
protected:
    // Ends one table case so that the next builds its panel and receiver state from nothing. The
    // window goes first, then the port it was using, then the emulated receivers.
    void Restart() {
        window.reset();
        CloseCommPort();
        emulator::ResetReceivers();
    }
    // A scan of the kind with something to pause on: memory page 1 with channels 5 to 9, band 1
    // at 144 MHz, service 1 and intelligent entries at 162.55 MHz.
    void StartScan(int kind, bool pause) {
        // Of the two functions, the first fills the stored record and the second the receiver's
        // own memories.
        StartWith(
            [&](LastStatData& r) {
                r.ScanKind = static_cast<I2>(kind);
                // Channel 5 gets 162'500'000 + 5 * 12'500 = 162'562'500 Hz and channel 9 gets
                // 162'612'500 Hz. The signal set below is therefore on channel 5 and on none of
                // the others.
                for (int ch = 5; ch <= 9; ++ch)
                    SetChannel(r, 1, ch, 162'500'000 + ch * 12'500.0);
                r.PageSelected[1] = 1;
                // The band runs from 162 to 163 MHz and so contains the signal at 162.5625 MHz.
                // The scan starts at its lower edge.
                r.Bands[1] = {162'000'000, 163'000'000, 2, ModeNFM, QString()};
                r.ScanPos.PrgScanFreq = 162'000'000;
                // All three flags start at 0, so the first press of Delay has to send AD1 and the
                // second AD0.
                r.PrgScanDelay = r.ServScanDelay = r.IntelScanDelay = 0;
            },
            [](emulator::Receiver& r) {
                r.services[0] = {{162'000'000, 163'000'000, 0, 2}};
                r.intelMemory[0] = {162'562'500, 0};
                r.intelMemory[1] = {162'575'000, 0};
            });
        if (pause)
            rx(1).SetSignal(162'562'500, true);
        // ASSERT_TRUE leaves the function with a plain return, which is why StartScan must return
        // void.
        ASSERT_TRUE(PushScan(f()));
        if (pause) {
            // The pause mode of each kind is taken to be the run mode's number plus one. The mode
            // values must keep that order.
            ASSERT_TRUE(PollUntilMode(kind + 1));
        }
        // Must come last: the cases compare Sent() with the button's own commands, without those
        // that started the scan.
        Mark();
    }
};

TEST_F(ScanDirectionTest, PlusAndMinusSetTheDirectionAndResumeAPausedScan) {
    const struct {
        const char* name;
        int kind;
        bool pause;
        bool minus;
        // The record's flag for this kind of scan, or null for the intelligent scan, where none of
        // the three flags may change.
        I2 ScanPositionData::*direction;
    } cases[] = {
        {"memory run plus", ModeMemScanRun, false, false, &ScanPositionData::MemScanDown},
        {"memory paused minus", ModeMemScanRun, true, true, &ScanPositionData::MemScanDown},
        {"program run minus", ModePrgScanRun, false, true, &ScanPositionData::PrgScanDown},
        {"program paused plus", ModePrgScanRun, true, false, &ScanPositionData::PrgScanDown},
        {"service paused minus", ModeServScanRun, true, true, &ScanPositionData::ServScanDown},
        {"intelligent run minus", ModeIntelScanRun, false, true, nullptr},
        {"intelligent paused plus", ModeIntelScanRun, true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartScan(c.kind, c.pause);
        // Starts from the opposite direction, so the check below fails if the button leaves the
        // flag alone.
        if (c.direction)
            LastStat.ScanPos.*c.direction = c.minus ? 0 : 1;
        const ScanPositionData before = LastStat.ScanPos;
        ASSERT_TRUE(c.minus ? DoMinusButtonOn(f()) : DoPlusButtonOn(f()));
        // One command is the whole exchange, also from a pause: the direction command itself makes
        // the scan run again.
        EXPECT_EQ(Sent(), Commands{c.minus ? "AS0" : "AS1"});
        // kind is the run mode, so a paused case must have moved back from kind + 1.
        EXPECT_EQ(CurPanelMode, c.kind);
        if (c.direction) {
            // The flag is the inverse of the digit sent: Minus sends AS0 and stores 1, Plus sends
            // AS1 and stores 0.
            EXPECT_EQ(LastStat.ScanPos.*c.direction, c.minus ? 1 : 0);
        } else {
            EXPECT_EQ(LastStat.ScanPos.MemScanDown, before.MemScanDown);
            EXPECT_EQ(LastStat.ScanPos.PrgScanDown, before.PrgScanDown);
            EXPECT_EQ(LastStat.ScanPos.ServScanDown, before.ServScanDown);
        }
        Restart();
    }
}

TEST_F(ScanDirectionTest, FailedDirectionCommandIsReportedBeforeAnythingElse) {
    StartScan(ModeMemScanRun, true);
    // Injected after the scan is running and paused, so that the fault meets the direction command
    // and not the start of the scan.
    rx(1).InjectReplyFault(emulator::ReplyFault::NoReply);
    EXPECT_FALSE(DoMinusButtonOn(f()));
    ExpectReportedOnce();
    // The flag must read 1 after the failure, the same value that a successful Minus leaves.
    EXPECT_EQ(LastStat.ScanPos.MemScanDown, 1);
}

TEST_F(ScanDirectionTest, DelaySwitchesTheFlagOfEachModeAndItsMark) {
    const struct {
        const char* name;
        int kind;
        bool pause;
        // Commands expected from the first and the second press. In the memory scan the command
        // names the channel as well, so AE1P05 switches the delay of channel 5 on, while the other
        // scans have one flag for the whole scan.
        const char* first;
        const char* second;
    } cases[] = {
        {"memory paused on channel 5", ModeMemScanRun, true, "AE1P05", "AE0P05"},
        {"program run", ModePrgScanRun, false, "AD1", "AD0"},
        {"program paused", ModePrgScanRun, true, "AD1", "AD0"},
        {"service run", ModeServScanRun, false, "AD1", "AD0"},
        {"intelligent paused", ModeIntelScanRun, true, "AD1", "AD0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartScan(c.kind, c.pause);
        // The mark is compared with its own earlier state, so the case does not depend on whether
        // it is shown at the start.
        const bool markBefore = Shown(f().CimgDelay);
        ASSERT_TRUE(PushDelay(f()));
        EXPECT_NE(Shown(f().CimgDelay), markBefore);
        ASSERT_TRUE(PushDelay(f()));
        EXPECT_EQ(Shown(f().CimgDelay), markBefore);
        EXPECT_EQ(Sent(), (Commands{c.first, c.second}));
        if (c.kind == ModeMemScanRun) {
            // The signal is on channel 5's frequency, which is where the 05 in the expected
            // commands comes from.
            EXPECT_EQ(PausedChannel, 5);
        }
        Restart();
    }
}

TEST_F(ScanDirectionTest, DelayInMemoryTuneSwitchesTheTunedChannelAndAFailureKeepsIt) {
    StartWith([](LastStatData& r) {
        // The start-up itself enters memory tune through the stored mode, so no button is needed
        // to get there.
        r.RestoreMode = ModeMemoryTune;
        SetChannel(r, 3, 7, 462'562'500, ModeNFM, 0);
        r.TunePage = 3;
        r.TuneChannel = 7;
    });
    ASSERT_EQ(CurPanelMode, ModeMemoryTune);
    ASSERT_TRUE(PushDelay(f()));
    EXPECT_EQ(Sent(), Commands{"AE1P07"});
    EXPECT_EQ(LastStat.Pages[3].Channels[7].Delay, 1);
    EXPECT_TRUE(Shown(f().CimgDelay));

    // The second press gets a wrong reply. It is reported and returns false, yet the flag has gone
    // from 1 to 0 and stays there.
    rx(1).InjectReplyFault(emulator::ReplyFault::Wrong);
    EXPECT_FALSE(PushDelay(f()));
    ExpectReportedOnce();
    EXPECT_EQ(LastStat.Pages[3].Channels[7].Delay, 0);
}

TEST_F(ScanDirectionTest, ReceiverOnAgainReturnsToTheLastMode) {
    const struct {
        const char* name;
        int restore;
        // Object name of a preference window that is open during the return, or null for none.
        // With the matching window open, a scan is not resumed and direct tune is entered instead.
        const char* openWindow;
        int mode;
        const char* command;
    } cases[] = {
        {"memory scan", ModeMemScanRun, nullptr, ModeMemScanRun, "AJ01"},
        {"memory scan with its preferences open", ModeMemScanRun, "frmMemPref", ModeDirectTune, "ATF01625500M0I1"},
        {"program scan with its preferences open", ModePrgScanRun, "frmProgPref", ModeDirectTune, "ATF01625500M0I1"},
        {"program scan", ModePrgScanRun, nullptr, ModePrgScanRun, "AJ11L"},
        {"service scan", ModeServScanRun, nullptr, ModeServScanRun, "AJ21N0"},
        {"memory tune", ModeMemoryTune, nullptr, ModeMemoryTune, "ATF01625625M0I1"},
        {"direct tune", ModeDirectTune, nullptr, ModeDirectTune, "ATF01625500M0I1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&](LastStatData& r) {
            // The memory tune case tunes to this channel. The command carries the frequency in
            // units of 100 Hz with eight digits: 162'562'500 / 100 gives 01625625.
            SetChannel(r, 1, 5, 162'562'500);
            r.TunePage = 1;
            r.TuneChannel = 5;
        });
        // Set only after the start-up has finished, so that DoScannerOnMode alone acts on it.
        LastStat.RestoreMode = static_cast<I2>(c.restore);
        PrefWindow pref;
        if (c.openWindow)
            pref.setObjectName(QString::fromLatin1(c.openWindow));
        ASSERT_TRUE(DoScannerOnMode());
        EXPECT_EQ(CurPanelMode, c.mode);
        // Must be an ASSERT, as the next line reads the first element.
        ASSERT_EQ(Sent().size(), 1u);
        // rfind from position 0 can match only at the very start, so this compares the beginning
        // of the command and leaves its remaining fields open.
        EXPECT_EQ(Sent()[0].rfind(c.command, 0), 0u) << Sent()[0];
        Restart();
    }
}

} // namespace

#include "ScanDirectionTest.moc"
