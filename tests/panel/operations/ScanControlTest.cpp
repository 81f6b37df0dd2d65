// The four scan kinds through the panel against the emulated receiver: started, paused on a
// signal, resumed, moved on at an end, stopped by Scan into their tune modes; the no-data starts;
// the stop replies that fail their checks; a failed start reported once.
#include "tests/panel/ScanBench.h"

#include "link/FreqRules.h"
#include "link/LinkErrors.h"
#include "panel/operations/ListClick.h"
#include "panel/operations/ScanControl.h"
#include "panel/operations/ScanDirection.h"
#include "panel/rules/ScanCommands.h"

using namespace Qt::StringLiterals;

namespace {

using Commands = std::vector<std::string>;

// Drives the panel's scan functions against emulated receiver 1 and checks three sides of each
// step: the commands the receiver got, the global panel state (LastStat, CurPanelMode, NoData) and
// the labels. A test first fills a LastStatData record through StartWith, then starts a scan with
// PushScan or DoScanRunMode, and often pushes Scan again to stop it. The state is global, so
// Mark() is called before a step whose commands are to be judged apart from the earlier ones.
class ScanControlTest : public ScanBench {};

TEST_F(ScanControlTest, MemoryScanStartsOnTheFirstUsablePageAndSendsBlockedChannelsAsZero) {
    StartWith([](LastStatData& r) {
        r.ScanKind = ModeMemScanRun;
        // Page 4 holds a blocked and a usable channel, so it counts as usable: one receivable
        // channel is enough. No page is selected here; the start itself has to pick page 4 and
        // leave page 7 alone.
        SetChannel(r, 4, 2, 830'000'000, ModeAM, 1); // blocked
        SetChannel(r, 4, 5, 162'550'000);
        SetChannel(r, 7, 1, 155'250'000);
    });
    ASSERT_EQ(CurPanelMode, ModeDirectTune);
    ASSERT_TRUE(PushScan(f()));
    EXPECT_EQ(LastStat.PageSelected[4], 1);
    EXPECT_EQ(LastStat.PageSelected[7], 0);
    EXPECT_EQ(LastStat.ScanPos.MemScanPage, 4);
    const Commands sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // A memory scan start has a fixed length: 4 characters of prefix, 30 channel items of 13
    // characters, then a tail of 6, so 4 + 390 + 6 = 400. Channel n begins at 4 + 13 * (n - 1),
    // and the tail begins at 394.
    EXPECT_EQ(sent[0].size(), 400u);
    // Channel 2 is blocked, so its frequency goes out as zeros while its mode (M2) and its last
    // digit (D1) are still sent. Frequencies are eight digits in units of 100 Hz: 162,550,000 Hz
    // becomes 01625500 in channel 5's item below.
    EXPECT_EQ(sent[0].substr(4 + 13, 13), "F00000000M2D1");
    EXPECT_EQ(sent[0].substr(4 + 13 * 4, 13), "F01625500M0D0");
    EXPECT_EQ(sent[0].substr(394), "P01AS1");
    EXPECT_EQ(CurPanelMode, ModeMemScanRun);
    // RestoreMode follows the running mode.
    EXPECT_EQ(LastStat.RestoreMode, ModeMemScanRun);
    EXPECT_FALSE(NoData);
    EXPECT_TRUE(PollOn());
    EXPECT_TRUE(Shown(f().CsscNo[4]));
    EXPECT_FALSE(Shown(f().CsscNo[1])) << "the list shows only pages with data";
}

TEST_F(ScanControlTest, MemoryScanPausesResumesMovesOnAndStopsIntoMemoryTune) {
    StartWith([](LastStatData& r) {
        r.ScanKind = ModeMemScanRun;
        r.PageSelected[2] = r.PageSelected[5] = 1;
        SetChannel(r, 2, 3, 151'000'000, ModeNFM, 0, QStringLiteral("Gate"));
        SetChannel(r, 2, 4, 152'000'000);
        // Page 5 is filled completely because the test later stops the scan wherever it happens to
        // be: whichever channel that is, it has data and is AM, as the checks after the stop
        // expect.
        for (int ch = 1; ch <= 30; ++ch)
            SetChannel(r, 5, ch, 453'000'000 + ch * 12'500.0, ModeAM);
        r.ScanPos.MemScanPage = 2;
        r.ScanPos.MemScanChannel = 1;
    });
    // The signal is on before the start, so the scan that begins at channel 1 of page 2 runs into
    // it at channel 3.
    rx(1).SetSignal(151'000'000, true);
    ASSERT_TRUE(DoScanRunMode(f()));
    ASSERT_TRUE(PollUntilMode(ModeMemScanPause));
    EXPECT_EQ(PausedChannel, 3);
    EXPECT_DOUBLE_EQ(RcvFreq, 151'000'000);
    EXPECT_EQ(f().ClblFreqTitle->text().left(4), u"Gate"_s);

    rx(1).SetSignal(151'000'000, false); // the receiver resumes by itself ("BR")
    ASSERT_TRUE(PollUntilMode(ModeMemScanRun));
    Mark();
    // The end of page 2 ("BE"): page 5 from channel 1, upward.
    for (int i = 0; i < 50 && LastStat.ScanPos.MemScanPage != 5; ++i)
        Poll();
    EXPECT_EQ(LastStat.ScanPos.MemScanPage, 5);
    ASSERT_EQ(Sent().size(), 1u);
    // The start command is rebuilt from the stored page with the panel's own rule, so this
    // compares all 30 channels; the tail check after it fixes channel 1 and the upward direction
    // independently of that rule.
    EXPECT_EQ(Sent()[0], MemScanStartCommand(LastStat.Pages[5], 1, false, false).toStdString());
    EXPECT_EQ(Sent()[0].substr(394), "P01AS1");
    EXPECT_EQ(CurPanelMode, ModeMemScanRun);

    // Scan: the panel tunes to the channel the receiver stopped on, without a tune command.
    Mark();
    Poll();
    rx(1).Update();
    // The expected channel is read from the receiver before Scan is pushed. The panel must learn
    // the same number from the reply to its stop command.
    const int stop = rx(1).channel;
    ASSERT_TRUE(PushScan(f()));
    EXPECT_EQ(Sent(), Commands{"AJ00"});
    EXPECT_EQ(CurPanelMode, ModeMemoryTune);
    EXPECT_EQ(LastStat.TunePage, 5);
    EXPECT_EQ(LastStat.TuneChannel, stop);
    EXPECT_EQ(LastStat.ScanPos.MemScanChannel, stop);
    EXPECT_EQ(LastStat.ScanKind, ModeMemScanRun) << "Scan in memory tune starts the memory scan again";
    EXPECT_EQ(Text(f().ClblPresetNo), std::to_string(stop));
    EXPECT_EQ(RcvMode, ModeAM);
    EXPECT_TRUE(Shown(f().CsscNo[5]));
}

TEST_F(ScanControlTest, AnEndMovesToTheNextOrPreviousSelection) {
    struct Case {
        const char* name;
        std::vector<int> selected;
        int current;
        bool down;
        int page;
        const char* tail;
    };
    // Upward scans enter the new page at channel 1 (P01AS1), downward ones at channel 30 (P30AS0).
    // With pages 2, 5 and 9 selected, going up from 9 wraps to 2 and going down from 2 wraps to 9.
    // A single selected page follows itself.
    const Case cases[] = {
        {"next page up", {2, 5, 9}, 5, false, 9, "P01AS1"},
        {"wrap up", {2, 5, 9}, 9, false, 2, "P01AS1"},
        {"previous page down", {2, 5, 9}, 5, true, 2, "P30AS0"},
        {"lowest down wraps to the highest", {2, 5, 9}, 2, true, 9, "P30AS0"},
        {"one page: the same again", {5}, 5, true, 5, "P30AS0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&](LastStatData& r) {
            // Ten pages have data but at most three are selected, so a move that went by data
            // instead of selection would land on the wrong page. The frequency of channel 10 tells
            // the pages apart: page 9 has 159 MHz.
            for (int p = 1; p <= 10; ++p)
                SetChannel(r, p, 10, 150'000'000 + p * 1e6);
            for (int p : c.selected)
                r.PageSelected[p] = 1;
            r.ScanKind = ModeMemScanRun;
            r.ScanPos.MemScanPage = static_cast<I2>(c.current);
            r.ScanPos.MemScanDown = c.down ? 1 : 0;
        });
        ASSERT_TRUE(DoMemScanRun(f(), 1));
        Mark();
        // The first call, with 1, starts on the stored page; this one, with 2, handles the end of
        // that page and moves on.
        ASSERT_TRUE(DoMemScanRun(f(), 2));
        EXPECT_EQ(LastStat.ScanPos.MemScanPage, c.page);
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0].substr(394), c.tail);
        // Channel 10's item starts at 4 + 13 * 9 = 121. For page 9 it must read F01590000M0D0,
        // which proves that the new page's channels were sent and not the old page's.
        EXPECT_EQ(Sent()[0].substr(4 + 13 * 9, 13), FormatFreq8(150'000'000 + c.page * 1e6).prepend(u'F').append(u"M0D0"_s).toStdString());
        // The cases share one fixture, so the window, the port and the emulated receivers are
        // cleared before the next StartWith.
        window.reset();
        CloseCommPort();
        emulator::ResetReceivers();
    }
}

TEST_F(ScanControlTest, MemoryScanWithoutDataShowsNoDataAndScanEndsInMemoryTuneWithoutData) {
    StartWith([](LastStatData& r) {
        r.ScanKind = ModeMemScanRun;
        // 830 MHz lies within the blocked range 823.980-849.020 MHz, so memory is not empty but
        // has nothing to scan.
        SetChannel(r, 3, 1, 830'000'000); // blocked only
    });
    ASSERT_TRUE(DoScanRunMode(f()));
    EXPECT_EQ(Sent(), Commands{MemScanNoDataCommand().toStdString()});
    EXPECT_EQ(dialogs, std::vector<QString>{u"There is no data in memory."_s});
    // The panel enters the scan mode even without data; NoData, not the mode, tells the two
    // situations apart.
    EXPECT_EQ(CurPanelMode, ModeMemScanRun);
    EXPECT_TRUE(NoData);
    EXPECT_EQ(Text(f().ClblRcvFreq), "NO DATA");

    Mark();
    ASSERT_TRUE(PushScan(f()));
    EXPECT_EQ(Sent(), Commands{"AJ00"});
    EXPECT_EQ(CurPanelMode, ModeMemoryTune);
    EXPECT_TRUE(NoData);
    // Page 0 stands for no page, as the real pages count from 1.
    EXPECT_EQ(LastStat.TunePage, 0);
    EXPECT_EQ(Text(f().ClblRcvFreq), "NO DATA");
    EXPECT_EQ(dialogs, std::vector<QString>{u"There is no data in memory."_s});
}

TEST_F(ScanControlTest, ProgramScanPausedMinusResumesDownwardAndTheEndGoesToThePreviousBand) {
    StartWith([](LastStatData& r) {
        r.ScanKind = ModePrgScanRun;
        // The third value is a step index, not a width: index 3 shows as 25 kHz and index 4 as 50
        // kHz in the label checks below.
        r.Bands[3] = {144'000'000, 144'100'000, 3, ModeNFM, QStringLiteral("2m")};
        r.Bands[6] = {430'000'000, 430'200'000, 4, ModeAM, QStringLiteral("70cm")};
        r.BandSelected = {};
        r.BandSelected[3] = r.BandSelected[6] = 1;
        r.ScanPos.PrgScanBand = 6;
        r.ScanPos.PrgScanFreq = 430'000'000;
        r.PrgScanDelay = 0;
    });
    // 430.1 MHz is two 50 kHz steps above the band's lower edge, so the scan lands on it exactly.
    rx(1).SetSignal(430'100'000, true);
    ASSERT_TRUE(PushScan(f()));
    // Read in order: lower edge 430.0 MHz, upper edge 430.2 MHz, mode 2, step index 4, delay 0,
    // start frequency 430.0 MHz, upward (AS1).
    EXPECT_EQ(Sent(), Commands{"AJ11L04300000U04302000M2S4D0F04300000AS1"});
    EXPECT_EQ(Text(f().ClblLowerFreq), "430.0000");
    EXPECT_EQ(Text(f().ClblUpperFreq), "430.2000");
    EXPECT_EQ(Text(f().ClblStepFreq), "50 kHz STEP");
    EXPECT_EQ(Text(f().ClblRcvMode), "AM");
    ASSERT_TRUE(PollUntilMode(ModePrgScanPause));
    EXPECT_DOUBLE_EQ(RcvFreq, 430'100'000);

    Mark();
    ASSERT_TRUE(DoMinusButtonOn(f()));
    EXPECT_EQ(Sent(), Commands{"AS0"}) << "no new start command";
    EXPECT_EQ(LastStat.ScanPos.PrgScanDown, 1);
    EXPECT_EQ(CurPanelMode, ModePrgScanRun);

    rx(1).SetSignal(430'100'000, false);
    Mark();
    for (int i = 0; i < 60 && LastStat.ScanPos.PrgScanBand != 3; ++i)
        Poll();
    ASSERT_EQ(LastStat.ScanPos.PrgScanBand, 3);
    // Going down from band 6, the next selected band is 3. A downward scan enters at the upper
    // edge, hence F01441000 (144.1 MHz) with AS0, where an upward one would enter at the lower
    // edge.
    EXPECT_EQ(Sent(), Commands{"AJ11L01440000U01441000M0S3D0F01441000AS0"});
    EXPECT_EQ(LastStat.ScanPos.PrgScanIndicator, 9);

    // Scan: direct tune on the stop frequency with the band's step, which the next start resumes.
    Mark();
    Poll();
    ASSERT_TRUE(PushScan(f()));
    EXPECT_EQ(Sent(), Commands{"AJ10"});
    EXPECT_EQ(CurPanelMode, ModeDirectTune);
    EXPECT_DOUBLE_EQ(LastStat.DirectTunePos.Freq, rx(1).frequency);
    EXPECT_DOUBLE_EQ(LastStat.ScanPos.PrgScanFreq, rx(1).frequency);
    // The step is that of band 3, where the scan ended, not of band 6, where it began.
    EXPECT_EQ(LastStat.DirectTunePos.Step, 3);
    EXPECT_EQ(Text(f().ClblStepFreq), "25 kHz STEP");
}

TEST_F(ScanControlTest, ProgramScanWithEveryBandBlockedShowsNoData) {
    StartWith([](LastStatData& r) {
        r.ScanKind = ModePrgScanRun;
        // The band runs across both blocked ranges named in the dialog. The stretch between them,
        // 849.020 to 868.980 MHz, could be received, but any overlap with a blocked range makes
        // the whole band unusable.
        for (int b = 1; b <= 20; ++b)
            r.Bands[b] = {824'000'000, 900'000'000, 0, ModeNFM, QString()};
    });
    ASSERT_TRUE(PushScan(f()));
    EXPECT_EQ(Sent(), Commands{PrgScanNoDataCommand().toStdString()});
    EXPECT_EQ(dialogs, std::vector<QString>{u"823.980-849.020MHz & 868.980-894.020MHz can't be received."_s});
    EXPECT_EQ(LastStat.ScanPos.PrgScanBand, 0);
    EXPECT_TRUE(NoData);

    // Scan stops the empty scan and resumes direct tune where it was.
    Mark();
    ASSERT_TRUE(PushScan(f()));
    // Stopping a scan that had data sends AJ10 alone, since the panel takes over the stop
    // frequency. Here there is none to take over, so a tune command for the earlier 162.55 MHz
    // follows.
    EXPECT_EQ(Sent(), (Commands{"AJ10", "ATF01625500M0I1"}));
    EXPECT_EQ(CurPanelMode, ModeDirectTune);
    EXPECT_FALSE(NoData);
}

TEST_F(ScanControlTest, ServiceScanAlwaysStartsUpwardAtTheFirstSelectedServiceAndShowsTheReply) {
    StartWith(
        [](LastStatData& r) {
            r.ScanKind = ModeServScanRun;
            r.ServiceSelected = {};
            r.ServiceSelected[4] = r.ServiceSelected[7] = 1;
            // The stored position, service 7 going down, is there to be ignored: the start must
            // overwrite it with service 4 going up.
            r.ScanPos.ServScanService = 7;
            r.ScanPos.ServScanDown = 1;
            r.ScanPos.ServScanIndicator = 5;
            r.ServScanDelay = 1;
        },
        [](emulator::Receiver& r) {
            r.services[3] = {{156'000'000, 157'000'000, 0, 3}};
        });
    ASSERT_TRUE(PushScan(f()));
    // The command counts services from 0 while the panel's arrays count from 1, so service 4 is
    // sent as N3 and is services[3] in the emulator.
    EXPECT_EQ(Sent(), Commands{"AJ21N3D1AS1"});
    EXPECT_EQ(LastStat.ScanPos.ServScanService, 4);
    EXPECT_EQ(LastStat.ScanPos.ServScanDown, 0);
    EXPECT_EQ(CurPanelMode, ModeServScanRun);
    EXPECT_EQ(Text(f().ClblLowerFreq), "156.0000");
    EXPECT_EQ(Text(f().ClblUpperFreq), "157.0000");
    EXPECT_EQ(Text(f().ClblRcvMode), "NFM");

    // Scan stops it into direct tune with the default step of the stop frequency.
    Poll();
    Mark();
    ASSERT_TRUE(PushScan(f()));
    EXPECT_EQ(Sent(), Commands{"AJ20"});
    EXPECT_EQ(CurPanelMode, ModeDirectTune);
    EXPECT_EQ(LastStat.DirectTunePos.Step, GetDefaultStepIndex(rx(1).frequency, ModeNFM, DefaultBands));
}

TEST_F(ScanControlTest, IntelligentScanEmptyAllSkippedAndStopped) {
    struct Case {
        const char* name;
        std::vector<double> entries;
        std::vector<double> skips;
        Commands sent;
        int mode;
        const char* dialog;
        bool result;
    };
    // An empty memory and a fully skipped one end differently. With nothing usable the scan stays
    // on and PushScan succeeds; when every usable entry is skipped, AJ30 stops it at once and
    // PushScan returns false. Blocked entries do not count: 162.55 MHz skipped plus 830 MHz
    // blocked is still "all skipped".
    const Case cases[] = {
        {"runs", {162'550'000, 155'250'000}, {155'250'000}, {"AJ31D1AS1"}, ModeIntelScanRun, nullptr, true},
        {"empty: no data, the receiver keeps scanning", {}, {}, {"AJ31D1AS1"}, ModeIntelScanRun,
         "There is no Intelligent Memory data.", true},
        {"blocked only is empty", {830'000'000}, {}, {"AJ31D1AS1"}, ModeIntelScanRun,
         "There is no Intelligent Memory data.", true},
        {"all skipped: stopped at once", {162'550'000, 830'000'000}, {162'550'000}, {"AJ31D1AS1", "AJ30"},
         ModeIntelMemTune, "All Intelligent Memories are designated as SKIP-frequencies.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(
            [&](LastStatData& r) {
                r.ScanKind = ModeIntelScanRun;
                // The skip list is filled from index 1, the emulator's memory from index 0.
                for (std::size_t i = 0; i < c.skips.size(); ++i)
                    r.SkipList[i + 1] = {c.skips[i], 0};
            },
            [&](emulator::Receiver& r) {
                for (std::size_t i = 0; i < c.entries.size(); ++i)
                    r.intelMemory[i] = {c.entries[i], 0};
            });
        EXPECT_EQ(PushScan(f()), c.result);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(CurPanelMode, c.mode);
        EXPECT_EQ(dialogs.size(), c.dialog ? 1u : 0u);
        if (c.dialog && !dialogs.empty()) {
            EXPECT_EQ(dialogs[0], QString::fromUtf8(c.dialog));
        }
        // Even the case that returns false is no link error: it shows a dialog but no error
        // message.
        EXPECT_TRUE(messages.empty());
        if (!c.entries.empty()) {
            // The cache counts from 1, so the receiver's entry 0 arrives at index 1. It is stored
            // unfiltered: the blocked 830 MHz is expected there too.
            EXPECT_DOUBLE_EQ(IntelMemCache.Freq[1], c.entries[0]);
        }
        window.reset();
        CloseCommPort();
        emulator::ResetReceivers();
    }
}

TEST_F(ScanControlTest, IntelligentScanStoppedOutsideTheMemoryShowsPresetZero) {
    StartWith([](LastStatData& r) { r.ScanKind = ModeIntelScanRun; },
              [](emulator::Receiver& r) { r.intelMemory[0] = {162'550'000, 0}; });
    ASSERT_TRUE(PushScan(f()));
    // The only memory entry is 162.55 MHz, so 146.52 MHz matches no preset and the panel must show
    // 0 while still taking over frequency and mode from the reply.
    rx(1).frequency = 146'520'000; // as if the receiver had been on another frequency
    rx(1).currentMode = 2;
    Mark();
    ASSERT_TRUE(PushScan(f()));
    EXPECT_EQ(Sent(), Commands{"AJ30"});
    EXPECT_EQ(CurPanelMode, ModeIntelMemTune);
    EXPECT_EQ(Text(f().ClblRcvFreq), "146.5200");
    EXPECT_EQ(Text(f().ClblPresetNo), "0");
    EXPECT_EQ(RcvMode, 2);
}

TEST_F(ScanControlTest, StopRepliesThatFailTheirChecksAreReportedOnce) {
    struct Case {
        const char* name;
        int scanKind;
        std::string reply;
        int error;
    };
    // The memory cases separate a bad number from a bad channel: 31, 00 and xx fail the range 1 to
    // 30, while 09 is in range but has no frequency on page 1.
    const Case cases[] = {
        {"channel 31", ModeMemScanRun, "BCP31\r", ErrNumberRange},
        {"channel 0", ModeMemScanRun, "BCP00\r", ErrNumberRange},
        {"no number", ModeMemScanRun, "BCPxx\r", ErrNumberRange},
        {"empty channel", ModeMemScanRun, "BCP09\r", ErrFreqZero},
        {"bad program item", ModePrgScanRun, "BCF0145X000M0\r", ErrFreqItem},
        {"service at zero", ModeServScanRun, "BCF00000000M0\r", ErrFreqZero},
        {"bad intelligent entry", ModeIntelScanRun,
         "BCF01625500M0BW40F0162X500M0" + [] {
             // The stop item at the front of this reply is good. The fault is in the first of the
             // ten memory entries after it, and nine empty entries fill the list to its full
             // length, so the error can only come from the X.
             std::string rest;
             for (int i = 0; i < 9; ++i)
                 rest += "F00000000M0";
             return rest;
         }() + "\r",
         ErrFreqItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&](LastStatData& r) {
            r.ScanKind = static_cast<I2>(c.scanKind);
            // Only channel 1 of page 1 is filled: enough for the memory scan to start, and it
            // leaves channel 9 empty for the "empty channel" case.
            SetChannel(r, 1, 1, 162'550'000);
            r.PageSelected[1] = 1;
        });
        ASSERT_TRUE(DoScanRunMode(f()));
        Mark();
        // The raw reply is set after the start has had its answer, so it is the stop command that
        // receives it.
        rx(1).SetNextRawReply(c.reply);
        EXPECT_FALSE(PushScan(f()));
        EXPECT_EQ(LinkErrorNo, c.error);
        ExpectReportedOnce();
        window.reset();
        CloseCommPort();
        emulator::ResetReceivers();
    }
}

TEST_F(ScanControlTest, FailedStartIsReportedOnceAndTheModeEntryStays) {
    StartWith([](LastStatData& r) {
        r.ScanKind = ModeMemScanRun;
        SetChannel(r, 2, 1, 162'550'000);
    });
    rx(1).InjectReplyFault(emulator::ReplyFault::NoReply);
    EXPECT_FALSE(PushScan(f()));
    ExpectReportedOnce();
    // The mode and the page are recorded although the receiver never answered, so a failed start
    // does not roll them back.
    EXPECT_EQ(LastStat.RestoreMode, ModeMemScanRun);
    EXPECT_EQ(LastStat.ScanPos.MemScanPage, 2);

    // Scan without a receiver does nothing.
    Mark();
    EXPECT_FALSE(PushScan(f()));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScanControlTest, ServiceStartWithABadRangeIsReportedOnceWithTheModeSet) {
    StartWith([](LastStatData& r) { r.ScanKind = ModeServScanRun; });
    // The X spoils the lower edge of the range, so the start command was sent and answered, and
    // the failure lies in reading the answer.
    rx(1).SetNextRawReply("BSL0156X000U01570000M0\r");
    EXPECT_FALSE(PushScan(f()));
    EXPECT_EQ(LinkErrorNo, ErrFreqItem);
    ExpectReportedOnce();
    EXPECT_EQ(LastStat.RestoreMode, ModeServScanRun);
    EXPECT_EQ(Sent(), Commands{"AJ21N0D1AS1"});
}

TEST_F(ScanControlTest, ListClicksSelectAndDeselectAndMoveTheScanOn) {
    StartWith([](LastStatData& r) {
        r.ScanKind = ModeMemScanRun;
        for (int p : {2, 5, 9})
            SetChannel(r, p, 1, 150'000'000 + p * 1e6);
        // Page 9 has data but starts unselected, so the first click can select it.
        r.PageSelected[2] = r.PageSelected[5] = 1;
        r.ScanPos.MemScanPage = 2;
    });
    ASSERT_TRUE(PushScan(f()));
    Mark();
    ASSERT_TRUE(DoClickNoTitle(f(), 9)); // select
    EXPECT_EQ(LastStat.PageSelected[9], 1);
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(DoClickNoTitle(f(), 5)); // deselect, not scanned
    EXPECT_EQ(LastStat.PageSelected[5], 0);
    EXPECT_TRUE(Sent().empty());
    // Page 5 was deselected just before and page 9 selected, so 9 is the only place left to go.
    // This is the one click of the four that sends a start command.
    ASSERT_TRUE(DoClickNoTitle(f(), 2)); // deselect the scanned page: on to page 9
    EXPECT_EQ(LastStat.PageSelected[2], 0);
    EXPECT_EQ(LastStat.ScanPos.MemScanPage, 9);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].substr(394), "P01AS1");
    Mark();
    // A refused deselection still returns true; the unchanged selection and the absence of
    // commands show the refusal.
    ASSERT_TRUE(DoClickNoTitle(f(), 9)); // the only selected page stays
    EXPECT_EQ(LastStat.PageSelected[9], 1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ScanControlTest, AnUnusableBandCannotBeSelected) {
    StartWith([](LastStatData& r) {
        r.ScanKind = ModePrgScanRun;
        // The band begins in receivable range, but its upper part, from 823.980 MHz on, is
        // blocked; that is enough to refuse the selection.
        r.Bands[4] = {800'000'000, 830'000'000, 2, ModeNFM, QString()};
    });
    ASSERT_TRUE(PushScan(f()));
    Mark();
    ASSERT_TRUE(DoClickNoTitle(f(), 4));
    EXPECT_EQ(LastStat.BandSelected[4], 0);
    EXPECT_EQ(dialogs, std::vector<QString>{u"There are frequencies that can't be received on this band."_s});
    ASSERT_TRUE(DoClickNoTitle(f(), 1)) << "the only selected band";
    EXPECT_EQ(LastStat.BandSelected[1], 1);
    EXPECT_TRUE(Sent().empty());
}

} // namespace
