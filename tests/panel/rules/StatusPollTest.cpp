// The status poll's decisions: indicator prefix, priority step and the handling of every row of
// the table by panel mode.
#include "panel/rules/StatusPollRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Feeds lines to the decision functions and compares the step they return, without a panel or a
// receiver. An indicator prefix is split off a line, the priority decision looks at the rest, and
// DecideByMode chooses an action from the line and a PollView that describes the current state.
// The error numbers are part of the result: a refused line gives no action and a number that names
// the reason. The strings here are the frequency and mode items shared by the cases.
const QString F1 = QStringLiteral("F01625500M0");  // 162.55 MHz NFM
const QString F2 = QStringLiteral("F04625625M2");  // 462.5625 MHz AM
// Well formed and not zero, so only the skip list set up by the fixture can make it fail.
const QString FSkip = QStringLiteral("F01460000M0"); // 146.0 MHz, on the skip list
const QString FZero = QStringLiteral("F00000000M0");
// The letter among the digits makes the item malformed, which is error 3003, unlike the readable
// zero frequency of FZero with 3004.
const QString FBad = QStringLiteral("F016255X0M0");

class StatusPollTest : public ::testing::Test {
protected:
    // The skip frequency 146 MHz is entered twice, in the list and as channel 13. A memory scan
    // line names only a channel, so the skip check has to look up its frequency in the page: BPP13
    // is refused and BPP12 is not.
    void SetUp() override {
        skips_[1] = {146'000'000, 0};
        page_.Channels[12].Freq = 155'000'000;
        page_.Channels[13].Freq = 146'000'000; // a skip frequency
    }
    SkipListData skips_{};
    MemoryPage page_;
};

// One row of the mode table: the state before the line, the line itself and the expected step.
struct ModeCase {
    const char* name;
    int mode;
    QString rest;
    // Matters for only some of the lines: a memory, program or intelligent scan that is running
    // refuses a pause with 3006, while a service scan accepts one.
    bool noData;
    // Used by the memory pause rows, where a line that names this channel again is no new pause.
    int pausedChannel;
    PollAction action;
    // Tells a restart after the end of a scan, 2, from a resume after a pause, 0. It is compared
    // only for the four run actions.
    I2 how;
    int error;
};

TEST_F(StatusPollTest, EveryRowOfTheModeTable) {
    using A = PollAction;
    // A resume line matters only while paused; in a running scan it is neither a step nor an
    // error. An end line restarts the memory, program and service scans but is ignored by the
    // intelligent one. A repeated pause on the same frequency and mode is dropped, except in the
    // intelligent scan, where every valid pause line gives a new step. Lines that are not known,
    // and any line with the power off, do nothing.
    const ModeCase cases[] = {
        {"mem run pause", ModeMemScanRun, u"BPP12"_s, false, 0, A::MemScanPause, 0, 0},
        {"mem run pause no data", ModeMemScanRun, u"BPP12"_s, true, 0, A::None, 0, 3006},
        {"mem run channel 31", ModeMemScanRun, u"BPP31"_s, false, 0, A::None, 0, 3002},
        {"mem run channel 0", ModeMemScanRun, u"BPP00"_s, false, 0, A::None, 0, 3002},
        {"mem run channel letters", ModeMemScanRun, u"BPPxx"_s, false, 0, A::None, 0, 3002},
        {"mem run skip channel", ModeMemScanRun, u"BPP13"_s, false, 0, A::None, 0, 3005},
        {"mem run resume", ModeMemScanRun, u"BR"_s, false, 0, A::None, 0, 0},
        {"mem run end", ModeMemScanRun, u"BE"_s, false, 0, A::MemScanRun, 2, 0},
        {"mem run end no data", ModeMemScanRun, u"BE"_s, true, 0, A::None, 0, 3006},
        {"mem pause same channel", ModeMemScanPause, u"BPP12"_s, false, 12, A::None, 0, 0},
        {"mem pause other channel", ModeMemScanPause, u"BPP13"_s, false, 12, A::None, 0, 3005},
        {"mem pause new channel", ModeMemScanPause, u"BPP12"_s, false, 11, A::MemScanPause, 0, 0},
        {"mem pause bad channel", ModeMemScanPause, u"BPP99"_s, false, 12, A::None, 0, 3002},
        {"mem pause resume", ModeMemScanPause, u"BR"_s, false, 12, A::MemScanRun, 0, 0},
        {"mem pause end", ModeMemScanPause, u"BE"_s, true, 12, A::MemScanRun, 2, 0},
        {"prg run pause", ModePrgScanRun, u"BP"_s + F1, false, 0, A::PrgScanPause, 0, 0},
        {"prg run no data", ModePrgScanRun, u"BP"_s + F1, true, 0, A::None, 0, 3006},
        {"prg run bad item", ModePrgScanRun, u"BP"_s + FBad, false, 0, A::None, 0, 3003},
        {"prg run zero", ModePrgScanRun, u"BP"_s + FZero, false, 0, A::None, 0, 3004},
        {"prg run skip", ModePrgScanRun, u"BP"_s + FSkip, false, 0, A::None, 0, 3005},
        {"prg run resume", ModePrgScanRun, u"BR"_s, false, 0, A::None, 0, 0},
        {"prg run end", ModePrgScanRun, u"BE"_s, false, 0, A::PrgScanRun, 2, 0},
        {"prg run end no data", ModePrgScanRun, u"BE"_s, true, 0, A::None, 0, 3006},
        {"prg pause same", ModePrgScanPause, u"BP"_s + F1, false, 0, A::None, 0, 0},
        {"prg pause other", ModePrgScanPause, u"BP"_s + F2, false, 0, A::PrgScanPause, 0, 0},
        {"prg pause zero", ModePrgScanPause, u"BP"_s + FZero, false, 0, A::None, 0, 3004},
        {"prg pause resume", ModePrgScanPause, u"BR"_s, false, 0, A::PrgScanRun, 0, 0},
        {"prg pause end", ModePrgScanPause, u"BE"_s, false, 0, A::PrgScanRun, 2, 0},
        {"serv run pause", ModeServScanRun, u"BP"_s + F1, true, 0, A::ServScanPause, 0, 0},
        {"serv run skip", ModeServScanRun, u"BP"_s + FSkip, false, 0, A::None, 0, 3005},
        {"serv run resume", ModeServScanRun, u"BR"_s, false, 0, A::None, 0, 0},
        {"serv run end", ModeServScanRun, u"BE"_s, true, 0, A::ServScanRun, 2, 0},
        {"serv pause same", ModeServScanPause, u"BP"_s + F1, false, 0, A::None, 0, 0},
        {"serv pause other", ModeServScanPause, u"BP"_s + F2, false, 0, A::ServScanPause, 0, 0},
        {"serv pause bad", ModeServScanPause, u"BP"_s + FBad, false, 0, A::None, 0, 3003},
        {"serv pause resume", ModeServScanPause, u"BR"_s, false, 0, A::ServScanRun, 0, 0},
        {"serv pause end", ModeServScanPause, u"BE"_s, false, 0, A::ServScanRun, 2, 0},
        {"intel run pause", ModeIntelScanRun, u"BP"_s + F1, false, 0, A::IntelScanPause, 0, 0},
        {"intel run no data", ModeIntelScanRun, u"BP"_s + F1, true, 0, A::None, 0, 3006},
        {"intel run resume", ModeIntelScanRun, u"BR"_s, false, 0, A::None, 0, 0},
        {"intel run end ignored", ModeIntelScanRun, u"BE"_s, true, 0, A::None, 0, 0},
        {"intel pause every line", ModeIntelScanPause, u"BP"_s + F1, false, 0, A::IntelScanPause, 0, 0},
        {"intel pause skip", ModeIntelScanPause, u"BP"_s + FSkip, false, 0, A::None, 0, 3005},
        {"intel pause resume", ModeIntelScanPause, u"BR"_s, false, 0, A::IntelScanRun, 0, 0},
        {"intel pause end ignored", ModeIntelScanPause, u"BE"_s, false, 0, A::None, 0, 0},
        {"direct tune BC", ModeDirectTune, u"BC"_s + F1, false, 0, A::None, 0, 0},
        {"memory tune bad BC", ModeMemoryTune, u"BC"_s + FBad, false, 0, A::None, 0, 3003},
        {"intel tune other line", ModeIntelMemTune, u"BE"_s, false, 0, A::None, 0, 0},
        {"unknown line", ModeMemScanRun, u"BX"_s, true, 0, A::None, 0, 0},
        {"power off", ModePowerOff, u"BE"_s, false, 0, A::None, 0, 0},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PollView view;
        view.Mode = c.mode;
        view.NoData = c.noData;
        view.PausedChannel = c.pausedChannel;
        // The received frequency and mode equal F1, so in the pause modes F1 is the same stop
        // again and F2 is a new one.
        view.RcvFreq = 162'550'000;
        view.RcvMode = 0;
        // The view points to the fixture's page and list and does not own them, so both have to
        // outlive the call.
        view.ScanPage = &page_;
        view.Skips = &skips_;
        const PollStep step = DecideByMode(c.rest, view);
        EXPECT_EQ(step.Action, c.action);
        EXPECT_EQ(step.Error, c.error);
        // Only run steps have a meaningful How here; for the other rows the 0 in the table is a
        // filler.
        if (c.action == A::MemScanRun || c.action == A::PrgScanRun || c.action == A::ServScanRun ||
            c.action == A::IntelScanRun) {
            EXPECT_EQ(step.How, c.how);
        }
    }
}

// The step also carries what the pause display needs: the channel number in a memory scan, the
// frequency and mode in the others.
TEST_F(StatusPollTest, PauseStepsCarryChannelOrFrequency) {
    PollView view;
    view.Mode = ModeMemScanRun;
    view.ScanPage = &page_;
    EXPECT_EQ(DecideByMode(u"BPP12"_s, view).Channel, 12);
    view.Mode = ModePrgScanPause;
    view.RcvFreq = 162'550'000;
    view.RcvMode = 0;
    // Same frequency in another mode is a new pause.
    const PollStep step = DecideByMode(u"BPF01625500M1"_s, view);
    EXPECT_EQ(step.Action, PollAction::PrgScanPause);
    // Eight digits in units of 100 Hz: 1'625'500 times 100 is 162'550'000 Hz.
    EXPECT_DOUBLE_EQ(step.Freq, 162'550'000);
    EXPECT_EQ(step.Mode, 1);
}

// An optional BI and one digit stand in front of the real line and are cut off, leaving BR from
// BI7BR for the later decisions.
TEST_F(StatusPollTest, IndicatorPrefix) {
    const IndicatorSplit seven = SplitIndicator(u"BI7BR"_s);
    EXPECT_EQ(seven.Digit, 7);
    EXPECT_EQ(seven.Rest, u"BR"_s);
    EXPECT_EQ(seven.Error, 0);
    // A prefix with a letter or with nothing after it gives the same error as a bad channel
    // number.
    EXPECT_EQ(SplitIndicator(u"BIxBR"_s).Error, 3002);
    EXPECT_EQ(SplitIndicator(u"BI"_s).Error, 3002);
    const IndicatorSplit none = SplitIndicator(u"BPP05"_s);
    // -1 means that the line had no prefix, so it cannot be mistaken for a digit, and the line
    // comes back whole.
    EXPECT_EQ(none.Digit, -1);
    EXPECT_EQ(none.Rest, u"BPP05"_s);
}

// BO asks for the priority channel to be shown, and while it is shown any other line means leaving
// it.
TEST_F(StatusPollTest, PriorityStep) {
    struct Case {
        const char* name;
        QString rest;
        bool on;
        bool display;
        double freq;
        PriorityStep step;
        int error;
    };
    // The first two rows show the refusals: BO with the watch off gives 3007, and with a priority
    // frequency on the skip list 3005. The display flag then makes enter and leave happen once, as
    // a second BO gives no step.
    const Case cases[] = {
        {"watch off", u"BO"_s, false, false, 155e6, PriorityStep::None, 3007},
        {"skip channel", u"BO"_s, true, false, 146e6, PriorityStep::None, 3005},
        {"enter", u"BO"_s, true, false, 155e6, PriorityStep::Enter, 0},
        {"already shown", u"BO"_s, true, true, 155e6, PriorityStep::None, 0},
        {"other line leaves", u"BR"_s, true, true, 155e6, PriorityStep::Leave, 0},
        {"other line, not shown", u"BR"_s, true, false, 155e6, PriorityStep::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PriorityDecision d = DecidePriority(c.rest, c.on, c.display, c.freq, skips_);
        EXPECT_EQ(d.Step, c.step);
        EXPECT_EQ(d.Error, c.error);
    }
}

// The result is just an error number, 0 for a valid line. The item has to be complete: a frequency
// without its mode digit is refused like one with a bad digit.
TEST_F(StatusPollTest, SkipTuneLineMustBeAFrequencyItem) {
    EXPECT_EQ(CheckSkipTuneLine(u"BC"_s + F1), 0);
    EXPECT_EQ(CheckSkipTuneLine(u"BC"_s + FBad), 3003);
    EXPECT_EQ(CheckSkipTuneLine(u"BCF01625500"_s), 3003); // no mode
}

} // namespace
