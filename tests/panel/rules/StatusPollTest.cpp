// The status poll's decisions: indicator prefix, priority step and the handling of every row of
// the table by panel mode.
#include "link/Globals.h"
#include "panel/rules/StatusPollRules.h"

#include <gtest/gtest.h>

namespace {

const QString F1 = QStringLiteral("F01625500M0");  // 162.55 MHz NFM
const QString F2 = QStringLiteral("F04625625M2");  // 462.5625 MHz AM
const QString FSkip = QStringLiteral("F01460000M0"); // 146.0 MHz, on the skip list
const QString FZero = QStringLiteral("F00000000M0");
const QString FBad = QStringLiteral("F016255X0M0");

class StatusPollTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        LastStat.SkipList[1] = {146'000'000, 0};
        page_.Channels[12].Freq = 155'000'000;
        page_.Channels[13].Freq = 146'000'000; // a skip frequency
    }
    void TearDown() override { ResetSharedState(); }
    MemoryPage page_;
};

struct ModeCase {
    const char* name;
    int mode;
    QString rest;
    bool noData;
    int pausedChannel;
    PollAction action;
    I2 how;
    int error;
};

TEST_F(StatusPollTest, EveryRowOfTheModeTable) {
    using A = PollAction;
    const ModeCase cases[] = {
        {"mem run pause", ModeMemScanRun, "BPP12", false, 0, A::MemScanPause, 0, 0},
        {"mem run pause no data", ModeMemScanRun, "BPP12", true, 0, A::None, 0, 3006},
        {"mem run channel 31", ModeMemScanRun, "BPP31", false, 0, A::None, 0, 3002},
        {"mem run channel 0", ModeMemScanRun, "BPP00", false, 0, A::None, 0, 3002},
        {"mem run channel letters", ModeMemScanRun, "BPPxx", false, 0, A::None, 0, 3002},
        {"mem run skip channel", ModeMemScanRun, "BPP13", false, 0, A::None, 0, 3005},
        {"mem run resume", ModeMemScanRun, "BR", false, 0, A::None, 0, 0},
        {"mem run end", ModeMemScanRun, "BE", false, 0, A::MemScanRun, 2, 0},
        {"mem run end no data", ModeMemScanRun, "BE", true, 0, A::None, 0, 3006},
        {"mem pause same channel", ModeMemScanPause, "BPP12", false, 12, A::None, 0, 0},
        {"mem pause other channel", ModeMemScanPause, "BPP13", false, 12, A::None, 0, 3005},
        {"mem pause new channel", ModeMemScanPause, "BPP12", false, 11, A::MemScanPause, 0, 0},
        {"mem pause bad channel", ModeMemScanPause, "BPP99", false, 12, A::None, 0, 3002},
        {"mem pause resume", ModeMemScanPause, "BR", false, 12, A::MemScanRun, 0, 0},
        {"mem pause end", ModeMemScanPause, "BE", true, 12, A::MemScanRun, 2, 0},
        {"prg run pause", ModePrgScanRun, "BP" + F1, false, 0, A::PrgScanPause, 0, 0},
        {"prg run no data", ModePrgScanRun, "BP" + F1, true, 0, A::None, 0, 3006},
        {"prg run bad item", ModePrgScanRun, "BP" + FBad, false, 0, A::None, 0, 3003},
        {"prg run zero", ModePrgScanRun, "BP" + FZero, false, 0, A::None, 0, 3004},
        {"prg run skip", ModePrgScanRun, "BP" + FSkip, false, 0, A::None, 0, 3005},
        {"prg run resume", ModePrgScanRun, "BR", false, 0, A::None, 0, 0},
        {"prg run end", ModePrgScanRun, "BE", false, 0, A::PrgScanRun, 2, 0},
        {"prg run end no data", ModePrgScanRun, "BE", true, 0, A::None, 0, 3006},
        {"prg pause same", ModePrgScanPause, "BP" + F1, false, 0, A::None, 0, 0},
        {"prg pause other", ModePrgScanPause, "BP" + F2, false, 0, A::PrgScanPause, 0, 0},
        {"prg pause zero", ModePrgScanPause, "BP" + FZero, false, 0, A::None, 0, 3004},
        {"prg pause resume", ModePrgScanPause, "BR", false, 0, A::PrgScanRun, 0, 0},
        {"prg pause end", ModePrgScanPause, "BE", false, 0, A::PrgScanRun, 2, 0},
        {"serv run pause", ModeServScanRun, "BP" + F1, true, 0, A::ServScanPause, 0, 0},
        {"serv run skip", ModeServScanRun, "BP" + FSkip, false, 0, A::None, 0, 3005},
        {"serv run resume", ModeServScanRun, "BR", false, 0, A::None, 0, 0},
        {"serv run end", ModeServScanRun, "BE", true, 0, A::ServScanRun, 2, 0},
        {"serv pause same", ModeServScanPause, "BP" + F1, false, 0, A::None, 0, 0},
        {"serv pause other", ModeServScanPause, "BP" + F2, false, 0, A::ServScanPause, 0, 0},
        {"serv pause bad", ModeServScanPause, "BP" + FBad, false, 0, A::None, 0, 3003},
        {"serv pause resume", ModeServScanPause, "BR", false, 0, A::ServScanRun, 0, 0},
        {"serv pause end", ModeServScanPause, "BE", false, 0, A::ServScanRun, 2, 0},
        {"intel run pause", ModeIntelScanRun, "BP" + F1, false, 0, A::IntelScanPause, 0, 0},
        {"intel run no data", ModeIntelScanRun, "BP" + F1, true, 0, A::None, 0, 3006},
        {"intel run resume", ModeIntelScanRun, "BR", false, 0, A::None, 0, 0},
        {"intel run end ignored", ModeIntelScanRun, "BE", true, 0, A::None, 0, 0},
        {"intel pause every line", ModeIntelScanPause, "BP" + F1, false, 0, A::IntelScanPause, 0, 0},
        {"intel pause skip", ModeIntelScanPause, "BP" + FSkip, false, 0, A::None, 0, 3005},
        {"intel pause resume", ModeIntelScanPause, "BR", false, 0, A::IntelScanRun, 0, 0},
        {"intel pause end ignored", ModeIntelScanPause, "BE", false, 0, A::None, 0, 0},
        {"direct tune BC", ModeDirectTune, "BC" + F1, false, 0, A::None, 0, 0},
        {"memory tune bad BC", ModeMemoryTune, "BC" + FBad, false, 0, A::None, 0, 3003},
        {"intel tune other line", ModeIntelMemTune, "BE", false, 0, A::None, 0, 0},
        {"unknown line", ModeMemScanRun, "BX", true, 0, A::None, 0, 0},
        {"power off", ModePowerOff, "BE", false, 0, A::None, 0, 0},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PollView view;
        view.Mode = c.mode;
        view.NoData = c.noData;
        view.PausedChannel = c.pausedChannel;
        view.RcvFreq = 162'550'000;
        view.RcvMode = 0;
        view.ScanPage = &page_;
        const PollStep step = DecideByMode(c.rest, view);
        EXPECT_EQ(step.Action, c.action);
        EXPECT_EQ(step.Error, c.error);
        if (c.action == A::MemScanRun || c.action == A::PrgScanRun || c.action == A::ServScanRun ||
            c.action == A::IntelScanRun) {
            EXPECT_EQ(step.How, c.how);
        }
    }
}

TEST_F(StatusPollTest, PauseStepsCarryChannelOrFrequency) {
    PollView view;
    view.Mode = ModeMemScanRun;
    view.ScanPage = &page_;
    EXPECT_EQ(DecideByMode("BPP12", view).Channel, 12);
    view.Mode = ModePrgScanPause;
    view.RcvFreq = 162'550'000;
    view.RcvMode = 0;
    // Same frequency in another mode is a new pause.
    const PollStep step = DecideByMode("BPF01625500M1", view);
    EXPECT_EQ(step.Action, PollAction::PrgScanPause);
    EXPECT_DOUBLE_EQ(step.Freq, 162'550'000);
    EXPECT_EQ(step.Mode, 1);
}

TEST_F(StatusPollTest, IndicatorPrefix) {
    const IndicatorSplit seven = SplitIndicator("BI7BR");
    EXPECT_EQ(seven.Digit, 7);
    EXPECT_EQ(seven.Rest, "BR");
    EXPECT_EQ(seven.Error, 0);
    EXPECT_EQ(SplitIndicator("BIxBR").Error, 3002);
    EXPECT_EQ(SplitIndicator("BI").Error, 3002);
    const IndicatorSplit none = SplitIndicator("BPP05");
    EXPECT_EQ(none.Digit, -1);
    EXPECT_EQ(none.Rest, "BPP05");
}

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
    const Case cases[] = {
        {"watch off", "BO", false, false, 155e6, PriorityStep::None, 3007},
        {"skip channel", "BO", true, false, 146e6, PriorityStep::None, 3005},
        {"enter", "BO", true, false, 155e6, PriorityStep::Enter, 0},
        {"already shown", "BO", true, true, 155e6, PriorityStep::None, 0},
        {"other line leaves", "BR", true, true, 155e6, PriorityStep::Leave, 0},
        {"other line, not shown", "BR", true, false, 155e6, PriorityStep::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PriorityDecision d = DecidePriority(c.rest, c.on, c.display, c.freq);
        EXPECT_EQ(d.Step, c.step);
        EXPECT_EQ(d.Error, c.error);
    }
}

TEST_F(StatusPollTest, SkipTuneLineMustBeAFrequencyItem) {
    EXPECT_EQ(CheckSkipTuneLine("BC" + F1), 0);
    EXPECT_EQ(CheckSkipTuneLine("BC" + FBad), 3003);
    EXPECT_EQ(CheckSkipTuneLine("BCF01625500"), 3003); // no mode
}

} // namespace
