// The send programmable band window on the emulated receiver: its checks before the question, the
// question, the command with the lower edge first, the power wrap in Power Off Mode and a failure.
#include "tests/editors/bands/BandBench.h"

#include "editors/bands/frmSendProgData.h"
#include "panel/operations/CommError.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Runs the send window against the emulated receiver and compares two records: Dialogs, with what
// the user was told or asked, and Sent, with the commands that reached the receiver. OK leads
// through the checks of the boxes, the question and then the send, and the tests stop that path at
// different points. The answerer of BandBench replies to the question while the click on OK is
// still running, so when the click returns the whole path is done.
class SendProgDataTest : public BandBench {
protected:
    void SetUp() override {
        BandBench::SetUp();
        StartPanel();
    }
    static void Fill(frmSendProgData& w, const char* low, const char* high, int mode, const char* step) {
        w.CtxtFrequency[0]->setText(QString::fromLatin1(low));
        w.CtxtFrequency[1]->setText(QString::fromLatin1(high));
        w.CcboMode->setCurrentIndex(mode);
        // The mode comes before the step because activated rebuilds the list of steps; a step
        // chosen earlier could be lost. The signal is emitted by hand, as setCurrentIndex does not
        // send it.
        emit w.CcboMode->activated(mode);
        w.CcboStep->setCurrentIndex(w.CcboStep->findText(QString::fromLatin1(step)));
    }
};

TEST_F(SendProgDataTest, OpensEmptyOnNfmWithTheNarrowSteps) {
    frmSendProgData w;
    RunModal(w, [&] {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Send Programmable Data To Receiver"));
        EXPECT_TRUE(w.CtxtFrequency[0]->text().isEmpty());
        EXPECT_TRUE(w.CtxtFrequency[1]->text().isEmpty());
        EXPECT_EQ(w.CcboMode->currentText(), QStringLiteral("NFM"));
        QStringList steps;
        for (int i = 0; i < w.CcboStep->count(); ++i)
            steps << w.CcboStep->itemText(i);
        EXPECT_EQ(steps, QStringList({u"5"_s, u"10"_s, u"12.5"_s, u"25"_s, u"50"_s, u"100"_s}));
        EXPECT_EQ(w.CcboStep->currentText(), QStringLiteral("5"));
        EXPECT_EQ(w.focusWidget(), w.CtxtFrequency[0]);
    });
}

TEST_F(SendProgDataTest, RefusalsComeBeforeTheQuestionAndSendNothing) {
    // Each case fails a different check: both boxes empty, only the second empty, equal edges, and
    // 830 inside the blocked range 823.980-849.020. The focus lands on the box to correct, which
    // is the first one for equal edges.
    struct Case {
        const char *low, *high, *message;
        int focus;
    } cases[] = {
        {"", "", "Frequency must be between 25MHz and 1300MHz.", 0},
        {"144", "", "Frequency must be between 25MHz and 1300MHz.", 1},
        {"144", "144", "Set upper frequency and lower frequency to different figures.", 0},
        {"144", "830", "823.980-849.020MHz & 868.980-894.020MHz can't be received.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + "|" + c.high);
        dialogs.clear();
        frmSendProgData w;
        RunModal(w, [&] {
            Fill(w, c.low, c.high, ModeNFM, "5");
            w.CcmdOk->click();
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.focusWidget(), w.CtxtFrequency[static_cast<std::size_t>(c.focus)]);
        });
        EXPECT_EQ(Dialogs(), std::vector<std::string>{c.message});
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(SendProgDataTest, CancelInTheQuestionKeepsTheWindowAsTyped) {
    answerCancel = true;
    frmSendProgData w;
    RunModal(w, [&] {
        Fill(w, "450", "420", ModeWFM, "100");
        w.CcmdOk->click();
        EXPECT_TRUE(w.isVisible());
        // The check before the question has put both boxes into the four-decimal form but has not
        // swapped them: 450 stays above 420.
        EXPECT_EQ(w.CtxtFrequency[0]->text(), QStringLiteral("450.0000"));
        EXPECT_EQ(w.CtxtFrequency[1]->text(), QStringLiteral("420.0000"));
        EXPECT_EQ(w.CcboMode->currentText(), QStringLiteral("WFM"));
        EXPECT_EQ(w.CcboStep->currentText(), QStringLiteral("100"));
    });
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Do you want to Export?"});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SendProgDataTest, SendsTheBandLowestEdgeFirstAndCloses) {
    // For 450 and 420 in WFM with 100 kHz the command starts at 04200000, with M1 for the mode and
    // S5 for the step. The third case lies in the blocked range and passes only with TestMode on.
    // In the last one the command is wrapped in AP1 and AP0.
    struct Case {
        const char *low, *high;
        int mode;
        const char* step;
        bool testMode;
        PanelMode panel;
        std::vector<std::string> sent;
    } cases[] = {
        {"450", "420", ModeWFM, "100", false, ModeDirectTune, {"AW20L04200000U04500000M1S5"}},
        {"144", "148", ModeNFM, "12.5", false, ModeDirectTune, {"AW20L01440000U01480000M0S2"}},
        {"840", "830", ModeAM, "25", true, ModeDirectTune, {"AW20L08300000U08400000M2S3"}},
        {"148", "144", ModeNFM, "12.5", false, ModePowerOff, {"AP1", "AW20L01440000U01480000M0S2", "AP0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + "|" + c.high);
        dialogs.clear();
        // The receiver's log runs on from case to case, so it is cleared for Sent to show this
        // case alone.
        rx(1).ClearLog();
        TestMode = c.testMode;
        SetPanelMode(c.panel);
        // The emulated receiver must be off when the panel is in Power Off Mode, so that the two
        // agree before the send.
        rx(1).power = c.panel != ModePowerOff;
        bool closed = false;
        frmSendProgData w;
        RunModal(w, [&] {
            Fill(w, c.low, c.high, c.mode, c.step);
            w.CcmdOk->click();
            closed = !w.isVisible();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{"Do you want to Export?"});
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(CurPanelMode, c.panel);
        EXPECT_TRUE(messages.empty());
    }
    TestMode = false;
}

TEST_F(SendProgDataTest, AFailedSendIsReportedAndTheWindowClosesAllTheSame) {
    // The receiver answers with a wrong reply, which counts as a lost connection: the panel goes
    // to ModeNoScanner and the failure text is reported.
    rx(1).InjectReplyFault(emulator::ReplyFault::Wrong);
    bool closed = false;
    frmSendProgData w;
    RunModal(w, [&] {
        Fill(w, "144", "148", ModeNFM, "5");
        w.CcmdOk->click();
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_EQ(messages, std::vector<QString>{FailedToConnectText});
}

TEST_F(SendProgDataTest, AWindowClosedUnderTheQuestionSendsNothing) {
    frmSendProgData w;
    // The window closes while the question is still up, and the question is then answered with OK.
    // Nothing may be sent, so a yes alone is not enough: the window must still be open.
    beforeAnswer = [&] { w.close(); };
    RunModal(w, [&] {
        Fill(w, "144", "148", ModeNFM, "5");
        w.CcmdOk->click();
    });
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Do you want to Export?"});
    EXPECT_TRUE(Sent().empty());
}

} // namespace
