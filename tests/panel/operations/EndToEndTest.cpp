// The panel against emulated receivers over time: the port search, status lines through the poll,
// link failures with other windows open, and the Power button.
#include "tests/panel/PanelBench.h"

#include "link/LinkErrors.h"
#include "link/MainTimers.h"
#include "panel/operations/ActivationCheck.h"
#include "panel/operations/CommError.h"
#include "panel/operations/Power.h"
#include "panel/window/PanelTimers.h"
#include "support/PaintCounter.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

namespace clk = platform::clock;

// A window that the panel asks to refresh its buttons.
class PrefWindow : public QDialog {
    Q_OBJECT
public:
    // Windows are recognised by object name, so the name given here decides how the panel treats
    // this one. Q_INVOKABLE makes the methods callable by name, which needs the moc file included
    // at the end.
    explicit PrefWindow(const char* name) { setObjectName(QString::fromLatin1(name)); }
    Q_INVOKABLE void SetControlEnabled() { ++refreshed; }
    Q_INVOKABLE void StopButtonDown() {}
    // Counts the calls, so that a test can tell one refresh from none or several.
    int refreshed = 0;
};

class EndToEndTest : public PanelBench {
protected:
    // A tenth of a second and a little more: the time of day is single precision.
    void NextPoll() {
        // In single precision, a count of seconds above 65536 moves in steps of 1/128 s. An
        // advance of exactly 0.1 s could therefore come out short and the poll would collect
        // nothing.
        clk::AdvanceMicroseconds(120'000);
        CheckScannerStatusTick();
    }
    // The port search and the status poll have a timer each. The tests take the active one as the
    // sign of whether the panel is looking for a receiver or talking to one.
    bool SearchOn() { return PanelTimers().CtmrChkCommPort->isActive(); }
    bool PollOn() { return PanelTimers().CtmrChkScannerStatus->isActive(); }
};

TEST_F(EndToEndTest, WithoutAReceiverTheSearchTriesEveryPortInTurn) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_TRUE(SearchOn());
    EXPECT_TRUE(messages.empty());
    // The counter holds the port just tried and goes back to 1 after 4.
    for (const I2 expected : std::initializer_list<I2>{1, 2, 3, 4, 1, 2}) {
        CheckCommPortTick();
        EXPECT_EQ(PortSearchCounter(), expected);
    }
    EXPECT_TRUE(messages.empty());

    // The message dialog holds the search where it is.
    QWidget dialog;
    dialog.setObjectName(QStringLiteral("frmMsgDialog"));
    CheckCommPortTick();
    EXPECT_EQ(PortSearchCounter(), 2);
}

TEST_F(EndToEndTest, SearchGoesOnFromThePortLostLast) {
    UsePorts({2});
    // With DSR off the receiver is there but does not answer, so Start ends in the search and the
    // ticks below can be followed port by port.
    rx(2).SetDsr(false);
    ASSERT_TRUE(Start());
    ASSERT_EQ(CurPanelMode, ModeNoScanner);
    CheckCommPortTick(); // COM1
    rx(2).SetDsr(true);
    CheckCommPortTick(); // COM2 answers
    ASSERT_EQ(PortSearchCounter(), 2);
    ASSERT_NE(CurPanelMode, ModeNoScanner);
    EXPECT_FALSE(SearchOn());
    EXPECT_TRUE(PollOn());

    // State that the loss of the link has to clear, or the panel would still think a button is
    // pressed.
    window->ButtonHeld = window->ButtonArmed = true; // a button held when the link goes
    PriorityDisplay = true;
    rx(2).SetDsr(false); // the link is lost
    NextPoll();
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_FALSE(window->ButtonHeld);
    EXPECT_FALSE(window->ButtonArmed);
    EXPECT_FALSE(PriorityDisplay);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(SearchOn());
    EXPECT_FALSE(PollOn());
    // The search goes on with the port after the lost one, 3, and does not begin again at 1.
    CheckCommPortTick();
    EXPECT_EQ(PortSearchCounter(), 3);
}

TEST_F(EndToEndTest, FailureAfterTheGreetingIsReportedAndTheSearchGoesOn) {
    UsePorts({1});
    rx(1).intelMemory[3] = {10'000'000, 0}; // an entry the program cannot read
    ASSERT_TRUE(Start());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], FailedToConnectText);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_FALSE(rx(1).Attached());
    EXPECT_FALSE(TestMode);
    EXPECT_TRUE(SearchOn());

    // This tick tries the same port, where the greeting works and the bad entry fails again, hence
    // a second message. The tick after it moves on to port 2.
    CheckCommPortTick();
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_TRUE(SearchOn());
    CheckCommPortTick();
    EXPECT_EQ(PortSearchCounter(), 2);
}

TEST_F(EndToEndTest, TimeOutWithDsrOnShowsTheNoBatteryText) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    rx(1).SetNoCts(true);
    ASSERT_FALSE(DoSession(QStringLiteral("AF0")));
    ASSERT_EQ(LinkErrorNo, ErrTimeOut);
    // CommError picks its text from the LinkErrorNo that the failed session left behind, so the
    // session has to come first.
    CommError();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], NoBatteryText);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
}

TEST_F(EndToEndTest, StatusLinesChangeTheMode) {
    UsePorts({1});
    // Stored before Start, which reads the record. Page 1 needs a frequency in channel 5, so that
    // the pause line "BPP05" points to a channel in use.
    StoreRecord([](LastStatData& r) {
        r.Pages[1].Channels[5] = {162'550'000, 0, 0, QString()};
        r.ScanPos.MemScanPage = 1;
    });
    ASSERT_TRUE(Start());
    ASSERT_TRUE(PollOn());
    struct Case {
        const char* name;
        PanelMode before;
        std::string line;
        PanelMode after;
        int error;
    };
    // The cases run in this order on one panel. "BPP31" is refused because a page has 30 channels,
    // and "BIxBR" because the indicator is not a digit.
    const Case cases[] = {
        {"memory scan pauses", ModeMemScanRun, "BPP05", ModeMemScanPause, 0},
        {"memory channel out of range", ModeMemScanRun, "BPP31", ModeNoScanner, ErrNumberRange},
        {"program scan resumes, indicator 7", ModePrgScanPause, "BI7BR", ModePrgScanRun, 0},
        {"indicator letter", ModePrgScanRun, "BIxBR", ModeNoScanner, ErrNumberRange},
        {"priority while the watch is off", ModeMemScanRun, "BO", ModeNoScanner, ErrPriorityOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failing case leaves the panel without a receiver. The search goes on after port 1, so
        // it takes several ticks to come round to it again.
        if (CurPanelMode == ModeNoScanner) {
            CheckCommPortTick();
            while (CurPanelMode == ModeNoScanner)
                CheckCommPortTick();
        }
        SetPanelMode(c.before);
        rx(1).QueueStatusLine(c.line);
        NextPoll();
        EXPECT_EQ(CurPanelMode, c.after);
        EXPECT_EQ(LinkErrorNo, c.error);
    }
    // Checked after all the cases: the refused lines with channel 31 and indicator x must not have
    // replaced the values from the accepted ones.
    EXPECT_EQ(PausedChannel, 5);
    EXPECT_EQ(LastStat.ScanPos.PrgScanIndicator, 7);
}

TEST_F(EndToEndTest, TwoTicksWithinATenthMakeOneCollection) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    // Sets the time of the last collection. The tick below comes with the clock unmoved, so the
    // queued line has to wait until the clock advances.
    NextPoll();
    rx(1).ClearLog();
    rx(1).QueueStatusLine("BR");
    CheckScannerStatusTick();
    EXPECT_EQ(rx(1).PendingStatusLines(), 1u);
    NextPoll();
    EXPECT_EQ(rx(1).PendingStatusLines(), 0u);
}

TEST_F(EndToEndTest, FailureInThePollClosesTheTuneWindowOnly) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    QDialog tune;
    tune.setObjectName(QStringLiteral("frmTune"));
    tune.show();
    rx(1).SetDsr(false);
    NextPoll();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_FALSE(tune.isVisible());
    // The flag has to be cleared on the failure path too, since it separates failures in the poll,
    // which close windows, from those outside it.
    EXPECT_FALSE(InStatusPoll);
}

TEST_F(EndToEndTest, FailureInThePollEndsAModalTuneWindow) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    QDialog tune;
    tune.setObjectName(QStringLiteral("frmTune"));
    rx(1).SetDsr(false);
    // exec() blocks, so the poll is queued first and runs inside the dialog's own event loop.
    QTimer::singleShot(0, [this] { NextPoll(); });
    // If the poll leaves the dialog open, this ends it as Accepted, so the test fails instead of
    // hanging.
    QTimer::singleShot(3000, &tune, &QDialog::accept); // only should the poll not close it
    EXPECT_EQ(tune.exec(), QDialog::Rejected);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
}

TEST_F(EndToEndTest, FailureInThePollLeavesPreferenceWindowsOpen) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    PrefWindow memPref("frmMemPref");
    PrefWindow skipPref("frmSkipPref");
    QDialog question;
    question.setObjectName(QStringLiteral("frmMsgDialog"));
    QDialog memData;
    memData.setObjectName(QStringLiteral("frmMemData"));
    for (QWidget* w : std::initializer_list<QWidget*>{&memPref, &skipPref, &question, &memData})
        w->show();
    // Turns the message box into a pending question, which closes even though preference windows
    // keep the others open.
    TransferQuestionUp = true;
    rx(1).SetDsr(false);
    NextPoll();
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_FALSE(question.isVisible()) << "the pending question is closed";
    EXPECT_TRUE(memPref.isVisible());
    EXPECT_TRUE(skipPref.isVisible());
    EXPECT_TRUE(memData.isVisible());
    EXPECT_EQ(memPref.refreshed, 1);
    EXPECT_EQ(skipPref.refreshed, 1);
}

TEST_F(EndToEndTest, FailureOutsideThePollClosesNoWindow) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    QDialog tune;
    tune.setObjectName(QStringLiteral("frmTune"));
    tune.show();
    // Sets the error by hand, outside a poll tick. The link counts as lost, but the tune window
    // stays.
    LinkErrorNo = ErrReplyCode;
    CommError();
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_TRUE(tune.isVisible());
}

TEST_F(EndToEndTest, PowerOffKeepsTheStopChannelAndWatchesDsr) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    SetPanelMode(ModeMemScanRun);
    // Puts the receiver in a memory scan at channel 9, so that switching off has a stop position
    // to store.
    rx(1).scan = emulator::ScanKind::Memory;
    rx(1).channel = 9;
    ASSERT_TRUE(PushPower());
    EXPECT_EQ(CurPanelMode, ModePowerOff);
    EXPECT_EQ(LastStat.ScanPos.MemScanChannel, 9);
    EXPECT_EQ(rx(1).Commands().back(), "AP0");
    EXPECT_FALSE(rx(1).power);
    EXPECT_TRUE(PollOn());

    // Power on returns to the stored mode.
    ASSERT_TRUE(PushPower());
    const auto sent = rx(1).Commands();
    ASSERT_GE(sent.size(), 2u);
    // Power on is followed by the command that restarts the stored scan, so the last two commands
    // are checked and their order matters.
    EXPECT_EQ(sent[sent.size() - 2], "AP1");
    EXPECT_EQ(sent.back().substr(0, 4), "AJ11") << "the stored program scan starts again";
    EXPECT_TRUE(rx(1).power);
    EXPECT_EQ(CurPanelMode, LastStat.RestoreMode);

    // Off again; DSR drops: the next check, half a second on, reports 2000.
    ASSERT_TRUE(PushPower());
    // This tick takes the time of the last DSR check. The next one comes at the same clock time
    // and so must not notice that DSR has dropped.
    CheckScannerStatusTick();
    rx(1).SetDsr(false);
    CheckScannerStatusTick();
    EXPECT_EQ(CurPanelMode, ModePowerOff) << "DSR is looked at every 0.5 s only";
    clk::AdvanceMicroseconds(510'000);
    CheckScannerStatusTick();
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_EQ(LinkErrorNo, ErrDsrOff);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(EndToEndTest, FailedPowerOffIsReported) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    SetPanelMode(ModeDirectTune);
    // The receiver answers, but wrongly. PushPower has to return false and treat this as a lost
    // link, with one message.
    rx(1).InjectReplyFault(emulator::ReplyFault::Wrong);
    EXPECT_FALSE(PushPower());
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(EndToEndTest, EachReturnToTheFrontRepaintsTheScanKindButtonsOnce) {
    ASSERT_TRUE(Start());
    PaintCounter counter;
    window->CsscMemScan->installEventFilter(&counter);
    // Repaints are delivered through the event loop, so events are processed after the tick. The
    // count is returned and set to zero in one step, ready for the next call.
    const auto tickAndPaint = [&] {
        CheckActiveTick();
        QCoreApplication::processEvents();
        return std::exchange(counter.paints, 0);
    };
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    // Uses up the repaint for the first activation, so that the next tick shows the settled state.
    tickAndPaint();
    counter.paints = 0;
    EXPECT_EQ(tickAndPaint(), 0) << "still in front: nothing more";
    QDialog other;
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_EQ(tickAndPaint(), 0);
    QApplication::setActiveWindow(window.get());
    // At least one, because the window system may split a repaint or add to it. The tick after it
    // must bring none.
    EXPECT_GE(tickAndPaint(), 1);
    EXPECT_EQ(tickAndPaint(), 0);
}

// Runs the event loop, asleep between events, until done holds or ms have passed.
bool RunUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

TEST_F(EndToEndTest, ActivationChangesRepaintTheScanKindButtonsWithoutATimerTick) {
    ASSERT_TRUE(Start());
    // The check's timer is only its switch: its ticks are not what runs the check.
    QObject::disconnect(PanelTimers().CtmrChkActive, &QTimer::timeout, nullptr, nullptr);
    PaintCounter counter;
    window->CsscMemScan->installEventFilter(&counter);
    QDialog other;
    other.show();
    QApplication::setActiveWindow(&other);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool repainted;
    };
    // The steps build on each other and cannot be reordered. Leaving and returning within one
    // pause goes unseen, so resuming repaints nothing. If the other window is still in front on
    // resuming, the check notices it, and the next return repaints.
    const Step steps[] = {
        {"the panel comes to the front", [&] { QApplication::setActiveWindow(window.get()); }, true},
        {"another window comes to the front", [&] { QApplication::setActiveWindow(&other); }, false},
        {"the panel returns to the front", [&] { QApplication::setActiveWindow(window.get()); }, true},
        {"the check paused, another window in front", [&] {
             SuspendMainTimers();
             QApplication::setActiveWindow(&other);
         }, false},
        {"the panel back in front while paused", [&] { QApplication::setActiveWindow(window.get()); }, false},
        {"resumed: it never saw the panel leave", [&] { ResumeMainTimers(); }, false},
        {"paused again, another window in front", [&] {
             SuspendMainTimers();
             QApplication::setActiveWindow(&other);
         }, false},
        {"resumed with the other window still in front", [&] { ResumeMainTimers(); }, false},
        {"the panel returns to the front", [&] { QApplication::setActiveWindow(window.get()); }, true},
    };
    const auto never = [] { return false; };
    // Lets the paints from opening the windows arrive before counting starts.
    RunUntil(never, 50);
    counter.paints = 0;
    for (const Step& step : steps) {
        step.act();
        if (step.repainted) {
            // An expected repaint ends the wait as soon as it comes, so the long limit costs time
            // just when the test fails.
            EXPECT_TRUE(RunUntil([&] { return counter.paints >= 1; }, 5000)) << step.what;
        } else {
            RunUntil(never, 50); // a repaint, had there been one, would have come by now
            EXPECT_EQ(counter.paints, 0) << step.what;
        }
        // Late paints of this step are let through before the reset, or they would be counted for
        // the next step.
        RunUntil(never, 20);
        counter.paints = 0;
    }
}

} // namespace

#include "EndToEndTest.moc"
