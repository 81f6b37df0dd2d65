// The exit stops the main window's timers before the receiver is switched off and the port is
// closed, so a tick that comes late can neither poll the closed port nor open it again.
#include "PanelBench.h"

#include "panel/PanelTimers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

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

} // namespace
