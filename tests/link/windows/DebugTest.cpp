// The trace window: lines newest first, the Debug Mode switch, Clear, the two switches the link
// reads, and a DebugPrint that touches nothing while the window is not loaded.
#include "link/Debug.h"
#include "link/Globals.h"
#include "link/windows/frmDebug.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Tracing hangs on one shared window and one shared flag, so a test must leave neither behind for
// the next.
class TraceWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Deleting null does nothing, so this also serves a test that opened no window or whose
        // window has already deleted itself.
        delete frmDebug::Loaded();
        ResetSharedState();
    }
    // The caller gets a plain pointer that it must not delete after close(), because closing
    // deletes the window. TearDown removes one that is still open.
    static frmDebug* Open() {
        auto* window = new frmDebug;
        window->show();
        return window;
    }
};

TEST_F(TraceWindowTest, WithoutTheWindowNothingIsWritten) {
    EXPECT_FALSE(TraceOn);
    // The count of top-level widgets shows whether DebugPrint created a window on its own.
    const auto before = QApplication::topLevelWidgets().size();
    DebugPrint(QStringLiteral("Main: Form_Load()"), 0);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
    EXPECT_FALSE(TraceErrorOnNextSession());
    EXPECT_FALSE(TraceStopTransaction());
    // Even with the flag forced on, no window means no write and no crash.
    TraceOn = true;
    DebugPrint(QStringLiteral("x"), 1);
    TraceOn = false;
}

TEST_F(TraceWindowTest, LoadTurnsTracingOnAndUnloadOff) {
    frmDebug* window = Open();
    EXPECT_TRUE(TraceOn);
    EXPECT_TRUE(window->CchkDebugMode->isChecked());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Debug"));
    EXPECT_EQ(window->x(), 0);
    window->close(); // deletes itself
    // The event loop gets a turn before Loaded() is asked. From here on the window pointer must
    // not be used.
    QApplication::processEvents();
    EXPECT_EQ(frmDebug::Loaded(), nullptr);
    EXPECT_FALSE(TraceOn);
}

TEST_F(TraceWindowTest, NewestLineFirstInTheChosenBox) {
    frmDebug* window = Open();
    DebugPrint(QStringLiteral("first"), 0);
    DebugPrint(QStringLiteral("second"), 0);
    DebugPrint(QStringLiteral("AC"), 4);
    // Box numbers run from 0 to 5, so 6 and -1 lie just outside at either end and their text is
    // dropped.
    DebugPrint(QStringLiteral("ignored"), 6);
    DebugPrint(QStringLiteral("ignored"), -1);
    // The stored text ends its lines with CR LF, while the edit control reports the same lines
    // with a bare LF. A new line goes in front, with its own line end.
    EXPECT_EQ(window->BoxText(0), QStringLiteral("second\r\nfirst\r\n"));
    EXPECT_EQ(window->CtxtProcedure->toPlainText(), QStringLiteral("second\nfirst\n"));
    EXPECT_EQ(window->BoxText(4), QStringLiteral("AC\r\n"));
    EXPECT_TRUE(window->CtxtSndData->toPlainText().startsWith(QStringLiteral("AC")));
    for (int box : {1, 2, 3, 5})
        EXPECT_TRUE(window->BoxText(box).isEmpty()) << box;
}

TEST_F(TraceWindowTest, DebugModeSwitchAndClear) {
    frmDebug* window = Open();
    window->CchkDebugMode->click(); // unticked
    EXPECT_FALSE(TraceOn);
    // Written while tracing is off: the line is dropped, not held back until the switch is ticked
    // again.
    DebugPrint(QStringLiteral("lost"), 0);
    EXPECT_TRUE(window->BoxText(0).isEmpty());
    window->CchkDebugMode->click();
    EXPECT_TRUE(TraceOn);
    // Box 2 is the one shown in CtxtCommError, so the stored text and the control are both checked
    // after Clear.
    DebugPrint(QStringLiteral("kept"), 2);
    window->CcmdClear->click();
    EXPECT_TRUE(window->BoxText(2).isEmpty());
    EXPECT_TRUE(window->CtxtCommError->toPlainText().isEmpty());
    EXPECT_TRUE(TraceOn); // Clear leaves tracing as it was
}

// A window left open while the receiver scans for days: each box keeps its newest lines, newest
// first as ever, and its text stops growing.
TEST_F(TraceWindowTest, EachBoxKeepsItsNewestLinesNewestFirst) {
    frmDebug* window = Open();
    const int limit = static_cast<int>(frmDebug::BoxLineLimit);
    // Raw reads as they come: some end in CR, some hold a CR LF, so a line may take more than one
    // line of the box.
    const auto line = [](int i) {
        const char* tails[] = {"", "\r", "\r\nBR"};
        return QStringLiteral("L%1:OK").arg(i) + QLatin1String(tails[i % 3]);
    };
    const auto feed = [&line](int from, int to) {
        for (int i = from; i < to; ++i)
            DebugPrint(line(i), 5);
    };
    const auto kept = [&line, limit](int end) {
        QString text;
        for (int i = end - 1; i >= end - limit; --i)
            text += line(i) + QStringLiteral("\r\n");
        return text;
    };
    DebugPrint(QStringLiteral("first"), 0);
    DebugPrint(QStringLiteral("second"), 0);
    QTextDocument* shown = window->CtxtRawRcvData->document();

    int end = limit + 30;
    feed(0, end);
    EXPECT_EQ(window->BoxText(5), kept(end));
    const QString plain = shown->toPlainText();
    EXPECT_TRUE(plain.startsWith(QStringLiteral("L%1:OK").arg(end - 1)))
        << qPrintable(plain.left(40));
    EXPECT_TRUE(plain.contains(QStringLiteral("\nL%1:OK").arg(end - limit)));
    EXPECT_FALSE(plain.contains(QStringLiteral("\nL%1:OK").arg(end - limit - 1)));
    EXPECT_FALSE(plain.contains(QStringLiteral("\nL0:OK")));
    const int blocks = shown->blockCount();

    feed(end, end + 3 * limit);
    end += 3 * limit;
    EXPECT_EQ(window->BoxText(5), kept(end));
    EXPECT_TRUE(shown->toPlainText().startsWith(QStringLiteral("L%1:OK").arg(end - 1)));
    EXPECT_EQ(shown->blockCount(), blocks);
    EXPECT_EQ(shown->availableUndoSteps(), 0);
    // The other boxes keep what they had.
    EXPECT_EQ(window->BoxText(0), QStringLiteral("second\r\nfirst\r\n"));
    EXPECT_EQ(window->CtxtProcedure->toPlainText(), QStringLiteral("second\nfirst\n"));
}

TEST_F(TraceWindowTest, SwitchesAndStatusLabels) {
    frmDebug* window = Open();
    EXPECT_FALSE(TraceErrorOnNextSession());
    window->CchkErrorSession->setChecked(true);
    window->CchkStop->setChecked(true);
    EXPECT_TRUE(TraceErrorOnNextSession());
    EXPECT_TRUE(TraceStopTransaction());

    // Called directly, so the test need not wait for the clock. A tick reads TestMode afresh,
    // which is why the label changes after the second call.
    window->Timer1_Timer();
    EXPECT_EQ(window->ClblEtc->text(), QStringLiteral("NOT TEST MODE"));
    TestMode = true;
    window->Timer1_Timer();
    EXPECT_EQ(window->ClblEtc->text(), QStringLiteral("TEST MODE"));
}

TEST_F(TraceWindowTest, OpenedOnlyWhenAsked) {
    char program[] = "Tarnvale";
    char trace[] = "--trace";
    char* plain[] = {program};
    char* asked[] = {program, trace};
    // The variable may be set where the tests run; without this the plain start could open the
    // window.
    qunsetenv("TARNVALE_TRACE");
    EXPECT_FALSE(ShowTraceWindowIfAsked(1, plain));
    EXPECT_EQ(frmDebug::Loaded(), nullptr);
    EXPECT_TRUE(ShowTraceWindowIfAsked(2, asked));
    EXPECT_NE(frmDebug::Loaded(), nullptr);
    // The next case must begin without a window, or a window left from this one could stand in for
    // a new one.
    delete frmDebug::Loaded();
    qputenv("TARNVALE_TRACE", "1");
    EXPECT_TRUE(ShowTraceWindowIfAsked(1, plain));
    qunsetenv("TARNVALE_TRACE");
}

} // namespace
