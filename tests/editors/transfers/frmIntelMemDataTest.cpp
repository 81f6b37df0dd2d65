// Tests of the intelligent memory window on an emulated receiver: the read at the first
// activation, the panel's copy in intelligent-memory tune mode, a failed read, and the tab ring.
#include "tests/panel/ScanBench.h"
#include "tests/support/PrintToFile.h"

#include "editors/EditorState.h"
#include "editors/printing/PrinterDevice.h"
#include "editors/printing/frmPrinting.h"
#include "editors/transfers/frmIntelMemData.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using Commands = std::vector<std::string>;

// The bench supplies the receiver and the command log. The window belongs to the fixture, so a
// test can still look at it after it has closed itself, as the failed read does.
class IntelMemWindowTest : public ScanBench {
protected:
    void ResetLayers() override { editors::ResetSharedState(); } // the windows' working copies too
    void TearDown() override {
        // The window goes first, so that it does not outlive the bench it was reading from.
        window.reset();
        ScanBench::TearDown();
    }

    // Shows the window and lets its first activation run.
    void Show() {
        window = std::make_unique<frmIntelMemData>();
        window->show();
        window->activateWindow();
        // Showing and activating a window leaves events in the queue. Several rounds are run
        // because handling one event can post others.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    QStringList Labels() const {
        QStringList texts;
        // Labels count from 1 and the returned list from 0, so the window's first line is
        // Labels().value(0).
        for (int i = 1; i <= IntelMemSize; ++i)
            texts << window->ClblIntelligentFrequency[i]->text();
        return texts;
    }
    void Tab(bool back = false) {
        QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the focus can be checked on the next
        // line. Asking for the focused widget anew lets repeated calls walk along the ring.
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }

    std::unique_ptr<frmIntelMemData> window;
};

TEST_F(IntelMemWindowTest, ReadsTheReceiverAndListsTheStoredEntriesWithoutGaps) {
    StartWith([](LastStatData&) {});
    rx(1).intelMemory[1] = {89'100'000, 1};
    rx(1).intelMemory[4] = {162'550'000, 0};
    const IntelMemData cacheBefore = IntelMemCache;
    Show();
    EXPECT_EQ(Sent(), Commands{"AR40"});
    QStringList want{QStringLiteral(" 2    89.1000      WFM"), QStringLiteral(" 5   162.5500      NFM")};
    // Starting at 2 accounts for the two filled lines; the remaining ones must be blank.
    for (int i = 2; i < IntelMemSize; ++i)
        want << QString();
    EXPECT_EQ(Labels(), want);
    // Data keeps an entry under its own number: number 5 is at Freq[5] although it stands on the
    // second line.
    EXPECT_EQ(window->Data().Freq[5], 162'550'000);
    EXPECT_EQ(IntelMemCache.Freq, cacheBefore.Freq); // the panel's copy stays
    EXPECT_EQ(QApplication::focusWidget(), window->CcmdOk);

    // Later activations read nothing.
    Mark();
    // A made-up activation change stands for the user coming back to the window. The earlier read
    // must be enough.
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(window.get(), &change);
    QApplication::processEvents();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(IntelMemWindowTest, PrintPrintsTheShownLines) {
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("intel.pdf"));
    // Points the settings directory at the temporary one while printing, so the test does not
    // depend on the user's printer settings or change them.
    qputenv("XDG_CONFIG_HOME", out.path().toLocal8Bit());
    ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter().setOutputFileName(pdf);
    StartWith([](LastStatData&) {});
    rx(1).intelMemory[1] = {89'100'000, 1};
    Show();
    QTimer accepter;
    // The click below does not return while the print dialog is open. The timer fires inside the
    // dialog's own event loop and answers it from there.
    QObject::connect(&accepter, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            PrintToFile(*d, pdf);
    });
    accepter.start(0);
    window->CcmdPrint->click();
    accepter.stop();
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(PrintKind, PrintIntelMemory);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Intelligent Memory Scan Data"))) << printed.toStdString();
    // The pattern allows for one or more spaces, because the column widths in the extracted text
    // depend on the page layout.
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("2 +89\\.1000 +WFM")))) << printed.toStdString();
}

TEST_F(IntelMemWindowTest, IntelligentTuneModeShowsThePanelsCopyWithoutSending) {
    StartWith([](LastStatData&) {});
    SetPanelMode(ModeIntelMemTune);
    IntelMemCache = IntelMemData{};
    // Just number 10 is filled, so its appearance on the first line shows that the cached list is
    // closed up in the same way as one read from the receiver.
    IntelMemCache.Freq[10] = 1'295'000'000;
    IntelMemCache.Mode[10] = ModeAM;
    Mark();
    Show();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Labels().value(0), QStringLiteral("10  1295.0000      AM"));
    EXPECT_TRUE(Labels().value(1).isEmpty());
}

TEST_F(IntelMemWindowTest, FailedReadIsReportedAndClosesTheWindow) {
    StartWith([](LastStatData&) {});
    // The receiver stays silent on the window's first read. The window must report this once,
    // close itself and leave its lines blank.
    rx(1).InjectReplyFault(emulator::ReplyFault::NoReply);
    Show();
    ExpectReportedOnce();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(Labels().join(QString()).isEmpty());
}

TEST_F(IntelMemWindowTest, TabTurnsRoundOkHelpAndPrint) {
    StartWith([](LastStatData&) {});
    Show();
    ASSERT_EQ(QApplication::focusWidget(), window->CcmdOk);
    // Three steps from OK lead back to OK, in this order forward and in the reverse order with
    // Shift, so the ring is closed in both directions.
    const QWidget* forward[] = {window->CcmdHelp, window->CcmdPrint, window->CcmdOk};
    for (const QWidget* w : forward) {
        Tab();
        EXPECT_EQ(QApplication::focusWidget(), w);
    }
    const QWidget* backward[] = {window->CcmdPrint, window->CcmdHelp, window->CcmdOk};
    for (const QWidget* w : backward) {
        Tab(true);
        EXPECT_EQ(QApplication::focusWidget(), w);
    }
    EXPECT_GE(window->CpicAfterHelp->x(), 1000);
}

} // namespace
