// The exit stops the main window's timers before the receiver is switched off and the port is
// closed, so a tick that comes late can neither poll the closed port nor open it again.
#include "tests/panel/PanelBench.h"

#include "link/windows/frmDebug.h"
#include "panel/operations/CommError.h"
#include "panel/window/PanelTimers.h"

#include <QCheckBox>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

class ExitTest : public PanelBench {
protected:
    // Lets the window's timers fire for a while after the close, as the event loop would.
    static void RunEventsFor(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
    }

    static bool AnyTimerOn() {
        const PanelTimerSet& t = PanelTimers();
        for (QTimer* timer : {t.CtmrChkScannerStatus, t.CtmrChkCommPort, t.CtmrButtonDown, t.CtmrChkActive})
            if (timer && timer->isActive())
                return true;
        return false;
    }
};

TEST_F(ExitTest, LatePollTickAfterTheExitReportsNothing) {
    UsePorts({1});
    ASSERT_TRUE(Start());
    ASSERT_EQ(CurPanelMode, ModePrgScanRun);
    ASSERT_TRUE(PanelTimers().CtmrChkScannerStatus->isActive());
    window->close();
    ASSERT_EQ(rx(1).Commands().back(), "AP0");
    const std::size_t exchanges = rx(1).Log().size();
    RunEventsFor(100);
    EXPECT_FALSE(AnyTimerOn());
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(CurPanelMode, ModePrgScanRun) << "no link failure entered No Scanner Mode";
    EXPECT_EQ(LinkErrorNo, 0);
    EXPECT_EQ(rx(1).Log().size(), exchanges) << "nothing crossed the link after the switch-off";
    EXPECT_FALSE(rx(1).Attached());
}

TEST_F(ExitTest, PortSearchDoesNotReconnectAfterAnExitInNoScannerMode) {
    UsePorts({1});
    rx(1).SetDsr(false);
    ASSERT_TRUE(Start());
    ASSERT_EQ(CurPanelMode, ModeNoScanner);
    ASSERT_TRUE(PanelTimers().CtmrChkCommPort->isActive());
    window->close();
    // The receiver comes back just after the exit: a search tick would find it.
    rx(1).SetDsr(true);
    rx(1).ClearLog();
    RunEventsFor(1200);
    EXPECT_FALSE(AnyTimerOn());
    EXPECT_TRUE(rx(1).Log().empty());
    EXPECT_FALSE(rx(1).Attached());
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
}

// The trace window's "Stop Transaction" holds a poll tick while the event loop runs on. Whatever
// switched the poll off during the hold (the exit, a link failure reported by another operation)
// ends the tick: it neither polls the closed port nor reports a second failure.
TEST_F(ExitTest, PollHeldByTheTraceWindowEndsWhenThePollWasSwitchedOffMeanwhile) {
    const struct {
        const char* name;
        std::function<void(frmMain&)> duringHold;
        std::size_t messages;
        int mode;
    } cases[] = {
        {"exit", [](frmMain& w) { w.close(); }, 0, ModePrgScanRun},
        {"link failure", [](frmMain&) { CommError(); }, 1, ModeNoScanner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UsePorts({1});
        ASSERT_TRUE(Start());
        ASSERT_EQ(CurPanelMode, ModePrgScanRun);
        auto* trace = new frmDebug;
        trace->show();
        trace->CchkStop->setChecked(true);
        bool released = false;
        QTimer::singleShot(20, window.get(), [&] { c.duringHold(*window); });
        QTimer::singleShot(60, trace, [&] {
            trace->CchkStop->setChecked(false);
            released = true;
        });
        RunEventsFor(150);
        EXPECT_TRUE(released);
        EXPECT_EQ(messages.size(), c.messages);
        EXPECT_EQ(CurPanelMode, c.mode);
        EXPECT_FALSE(rx(1).Attached());
        delete trace;
        messages.clear();
        PanelBench::TearDown(); // the next case on a fresh bench
        PanelBench::SetUp();
    }
}

} // namespace
