// The exit stops the main window's timers before the receiver is switched off and the port is
// closed, so a tick that comes late can neither poll the closed port nor open it again. An ending
// signal or the end of the session runs the same exit as closing the window.
#include "tests/panel/PanelBench.h"

#include "link/windows/frmDebug.h"
#include "panel/operations/CommError.h"
#include "panel/window/PanelTimers.h"

#include <QCheckBox>

#include <QCoreApplication>
#include <QTest>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <functional>

#include <unistd.h>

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

// A trace window that calls back, from the event loop, once the poll first asks it whether to hold.
class HoldingTrace : public frmDebug {
public:
    bool StopTransaction() const override {
        const bool stop = frmDebug::StopTransaction();
        if (stop && onHold) {
            QTimer::singleShot(0, this, std::move(onHold));
            onHold = nullptr;
        }
        return stop;
    }
    mutable std::function<void()> onHold;
};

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
        auto* trace = new HoldingTrace;
        trace->show();
        trace->CchkStop->setChecked(true);
        bool held = false;
        bool released = false;
        trace->onHold = [&] {
            held = true;
            c.duringHold(*window);
            // Released only afterwards: a tick that went on now would use the closed port.
            QTimer::singleShot(0, trace, [&] {
                trace->CchkStop->setChecked(false);
                released = true;
            });
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return released; }, 10000)) << (held ? "never released" : "no tick held");
        EXPECT_EQ(messages.size(), c.messages);
        EXPECT_EQ(CurPanelMode, c.mode);
        EXPECT_FALSE(rx(1).Attached());
        delete trace;
        messages.clear();
        PanelBench::TearDown(); // the next case on a fresh bench
        PanelBench::SetUp();
    }
}

// An end that does not come through the window: an ending signal (logout, shutdown, kill, a closed
// terminal, Ctrl+C), or the session manager's end of the session, which sends the application a
// Quit event. Each runs the exit during a memory scan: the receiver switched off and its stop
// channel kept, the port closed (RTS and DTR low), and the record on disk holding the run's changes.
TEST_F(ExitTest, EndingSignalOrSessionEndRunsTheExit) {
    const struct {
        const char* name;
        std::function<void()> end;
    } cases[] = {
        {"SIGTERM", [] { kill(getpid(), SIGTERM); }},
        {"SIGHUP", [] { kill(getpid(), SIGHUP); }},
        {"SIGINT", [] { kill(getpid(), SIGINT); }},
        {"session end", [] {
             QEvent quit(QEvent::Quit);
             QCoreApplication::sendEvent(qApp, &quit);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRecord([](LastStatData& r) {
            r.RestoreMode = ModeMemScanRun;
            r.Pages[1].Channels[5] = {162'550'000, 0, 0, QString()};
            r.Pages[1].Channels[9] = {163'550'000, 0, 0, QString()};
            r.PageSelected[1] = 1;
            r.ScanPos.MemScanPage = 1;
            r.ScanPos.MemScanChannel = 5;
            r.PriorityOn = 1; // the start switches it off: the priority channel is empty
        });
        UsePorts({1});
        ASSERT_TRUE(Start());
        ASSERT_EQ(CurPanelMode, ModeMemScanRun);
        window->CmnuViewPat[3]->trigger();
        ASSERT_EQ(LastStat.Pattern, 3);
        rx(1).channel = 9; // where the scan has got to

        c.end();
        QElapsedTimer t;
        t.start();
        while (rx(1).Attached() && t.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        EXPECT_FALSE(rx(1).Attached()) << "the port is closed, its lines low";
        ASSERT_FALSE(rx(1).Commands().empty());
        EXPECT_EQ(rx(1).Commands().back(), "AP0");
        EXPECT_FALSE(rx(1).power);
        EXPECT_FALSE(window->isVisible());
        const LastStatData stored = StoredRecord();
        EXPECT_EQ(stored.ScanPos.MemScanChannel, 9);
        EXPECT_EQ(stored.Pattern, 3);
        EXPECT_EQ(stored.PriorityOn, 0);
        EXPECT_TRUE(messages.empty());

        PanelBench::TearDown(); // the next case on a fresh bench
        messages.clear();
        PanelBench::SetUp();
    }
}

} // namespace
