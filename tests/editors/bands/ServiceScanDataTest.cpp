// The service scan data windows on the emulated receiver: the rows and their keys, a row opened by
// the mouse reading its service, the sorted entry lines, an empty service and a failed read.
#include "tests/editors/bands/BandBench.h"

#include "editors/PressRows.h"
#include "editors/bands/BandGlobals.h"
#include "editors/bands/frmServiceScanData.h"
#include "editors/bands/frmServiceScanDataService.h"
#include "editors/printing/frmPrinting.h"
#include "panel/operations/CommError.h"

#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>

namespace {

using emulator::ServiceRange;

// Drives the two service scan windows against the emulated receiver and checks their texts, their
// focus and the commands sent. A row opened in the list window brings up a second modal window,
// and the opening click returns after that one has closed, so a polling timer in the fixture has
// to handle it. The timer copies the window's texts into members, runs the test's optional script
// and accepts it; tests compare the copies afterwards. A script must therefore be set before the
// row is opened. Service names are compared with no-break spaces (0xA0) in place of blanks.
QString Shown(const QString& text) { return QString(text).replace(QLatin1Char(' '), QChar(0xA0)); }

class ServiceScanDataTest : public BandBench {
protected:
    void SetUp() override {
        BandBench::SetUp();
        StartPanel();
        entryWatch = new QTimer;
        // A zero interval fires whenever an event loop is idle, including the nested loop of the
        // entry window, where the test body itself cannot run.
        entryWatch->setInterval(0);
        QObject::connect(entryWatch, &QTimer::timeout, [this] {
            // Another modal widget, or an entry window that cannot be made active yet, leaves the
            // timer running, so the next tick tries again.
            auto* e = qobject_cast<frmServiceScanDataService*>(QApplication::activeModalWidget());
            if (!e || !MakeActive(e))
                return;
            // Stopped before the script runs, since a script may start a nested event loop and a
            // further tick must not handle the same window twice. Nothing restarts the timer, so a
            // test can open one entry window.
            entryWatch->stop();
            ++entryWindows;
            title = e->windowTitle();
            serviceTitle = e->ClblServiceTitle->text();
            mode = e->ClblMode->text();
            lines.clear();
            for (int i = 0; i < e->ClstServiceFrequency->count(); ++i)
                lines << e->ClstServiceFrequency->item(i)->text();
            // Calling an empty std::function throws, so tests without a script skip this step.
            if (entryScript)
                entryScript(*e);
            e->accept();
        });
        entryWatch->start();
    }
    void TearDown() override {
        // The timer has no parent to delete it, and it goes first so that no tick arrives while
        // the bench is being taken down.
        delete entryWatch;
        BandBench::TearDown();
    }

    // Press and release on a row's title panel; out: the release lies outside the row.
    static void Click(frmServiceScanData& w, int row, bool out = false) {
        QLabel* t = w.CsspTitle[static_cast<std::size_t>(row)];
        QTest::mousePress(t, Qt::LeftButton, {}, QPoint(10, 5));
        // The point is in the title panel's own coordinates, so y = 60 falls below the row
        // although the event still goes to that panel.
        const QPoint at = out ? QPoint(10, 60) : QPoint(10, 5);
        QTest::mouseMove(t, at);
        QTest::mouseRelease(t, Qt::LeftButton, {}, at);
    }
    // The current row moved there with the arrow keys.
    static void GoTo(frmServiceScanData& w, int row) {
        w.CpicKeyInput->setFocus();
        // Counts from row 1, where the window opens: row 5 takes four Down keys. Called with
        // another row current, it would end too far down.
        for (int i = 1; i < row; ++i)
            QTest::keyClick(w.CpicKeyInput, Qt::Key_Down);
        ASSERT_EQ(CurServiceNo, row);
    }
    std::vector<std::string> ServiceReads() {
        std::vector<std::string> out;
        for (const std::string& c : Sent())
            if (c.rfind("AR3", 0) == 0)
                out.push_back(c);
        return out;
    }

    QTimer* entryWatch = nullptr;
    std::function<void(frmServiceScanDataService&)> entryScript;
    int entryWindows = 0;
    QString title, serviceTitle, mode;
    QStringList lines;
};

TEST_F(ServiceScanDataTest, RowsShowTheServicesAndArrowsStopAtTheEnds) {
    frmServiceScanData w;
    RunModal(w, [&] {
        EXPECT_EQ(CurServiceNo, 1);
        EXPECT_EQ(w.CsspTitle[3]->text(), Shown(QStringLiteral(" Fire and Emergency")));
        EXPECT_EQ(w.focusWidget(), w.CcmdOK);
        w.CpicKeyInput->setFocus();
        QTest::keyClick(w.CpicKeyInput, Qt::Key_Up);
        EXPECT_EQ(CurServiceNo, 1);
        // Eight of the ten keys reach row 9 and the other two must be absorbed; the single Up that
        // follows gives 8 only if they were not counted.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(w.CpicKeyInput, Qt::Key_Down);
        EXPECT_EQ(CurServiceNo, 9);
        QTest::keyClick(w.CpicKeyInput, Qt::Key_Up);
        EXPECT_EQ(CurServiceNo, 8);

        // A message box anywhere first pops a held row back, and its release opens nothing.
        Hover(w.CsspPageNo[2], QPoint(3, 3));
        EXPECT_EQ(CurServiceNo, 2) << "the highlight follows the pointer";
        QTest::mousePress(w.CsspPageNo[2], Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(w.Rows().IsDrawnPressed(2));
        StopAllButtonDown();
        EXPECT_FALSE(w.Rows().IsDrawnPressed(2));
        QTest::mouseRelease(w.CsspPageNo[2], Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(CurServiceNo, 2);
    });
    EXPECT_TRUE(ServiceReads().empty());
}

TEST_F(ServiceScanDataTest, ReleaseOutsideReadsNothingReleaseInsideReadsTheService) {
    rx(1).services[3] = {ServiceRange{162.55e6, 0, 0, 0}, ServiceRange{162.40e6, 0, 0, 0},
                         ServiceRange{162.475e6, 0, 0, 0}};
    frmServiceScanData w;
    RunModal(w, [&] {
        Click(w, 4, true);
        EXPECT_EQ(CurServiceNo, 4);
        EXPECT_EQ(entryWindows, 0);
        EXPECT_TRUE(ServiceReads().empty());
        EXPECT_EQ(w.focusWidget(), w.CpicKeyInput);

        ReportLines report;
        entryScript = [&](frmServiceScanDataService&) { EXPECT_TRUE(BuildReport(PrintServiceData, report)); };
        Click(w, 4);
        EXPECT_EQ(entryWindows, 1);
        // The printed report reads the mode and the lines of the entry window.
        EXPECT_TRUE(report.Head.join(QLatin1Char('\n')).contains(QStringLiteral("NFM")));
        EXPECT_EQ(report.Data.size(), 3);
        EXPECT_TRUE(report.Data.join(QLatin1Char('\n')).contains(QStringLiteral("162.4750")));
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(ServiceReads(), (std::vector<std::string>{"AR33000", "AR33001", "AR33002", "AR33003"}));
    EXPECT_EQ(title, QStringLiteral("Service Scan Data   No.4"));
    EXPECT_EQ(serviceTitle, QStringLiteral("Marine"));
    EXPECT_EQ(mode, QStringLiteral("NFM"));
    EXPECT_EQ(lines, QStringList({QStringLiteral(" 162.4000"), QStringLiteral(" 162.4750"), QStringLiteral(" 162.5500")}));
}

TEST_F(ServiceScanDataTest, RangesWithTheirStepsAndTheModeOfTheFirstEntryReceived) {
    rx(1).services[2] = {ServiceRange{460e6, 0, 2, 0}, ServiceRange{25e6, 29e6, 0, 0},
                         ServiceRange{30e6, 50e6, 0, 6}};
    frmServiceScanData w;
    RunModal(w, [&] {
        GoTo(w, 3);
        entryScript = [](frmServiceScanDataService& e) {
            // The list only shows: the key box scrolls it a line at a time and stops at its ends.
            e.CpicKeyInput->setFocus();
            QTest::keyClick(e.CpicKeyInput, Qt::Key_Up);
            EXPECT_EQ(e.TopIndex(), 0);
        };
        QTest::keyClick(&w, Qt::Key_F5);
    });
    EXPECT_EQ(serviceTitle, Shown(QStringLiteral("Fire and Emergency")));
    EXPECT_EQ(mode, QStringLiteral("AM"));
    EXPECT_EQ(lines, QStringList({QStringLiteral("  25.0000 -   29.0000 (5kHz Step)"),
                                  QStringLiteral("  30.0000 -   50.0000 (6000kHz Step)"),
                                  QStringLiteral(" 460.0000")}));
    EXPECT_EQ(ServiceReads(), (std::vector<std::string>{"AR32000", "AR32001", "AR32003", "AR32005"}));
}

TEST_F(ServiceScanDataTest, AServiceWithNoEntriesShowsAnEmptyList) {
    rx(1).services[0].clear();
    frmServiceScanData w;
    RunModal(w, [&] { Click(w, 1); });
    // The copied texts are also empty when no window opened, so this count is what gives the two
    // checks below their meaning.
    EXPECT_EQ(entryWindows, 1);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(mode.isEmpty());
    EXPECT_EQ(ServiceEntryCount, 0);
}

TEST_F(ServiceScanDataTest, AFailedReadIsReportedAndClosesTheWindow) {
    rx(1).InjectReplyFault(emulator::ReplyFault::Wrong);
    bool closed = false;
    frmServiceScanData w;
    RunModal(w, [&] {
        Click(w, 2);
        // Sampled straight after the click, so it shows that the failed read closed the window and
        // not the end of RunModal.
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(entryWindows, 0);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_EQ(messages, std::vector<QString>{FailedToConnectText});
}

TEST_F(ServiceScanDataTest, TheKeyBoxScrollsTheEntryListOneLineAtATime) {
    std::vector<ServiceRange> many;
    for (int i = 0; i < 30; ++i)
        many.push_back(ServiceRange{(100 + i) * 1e6, 0, 0, 0});
    rx(1).services[4] = many;
    // No list position is -1, so the checks at the end fail if the script never ran.
    int top = -1, afterUp = -1, atEnd = -1;
    entryScript = [&](frmServiceScanDataService& e) {
        EXPECT_EQ(e.focusWidget(), e.CpicKeyInput) << "the list passes the focus on";
        QTest::keyClick(e.CpicKeyInput, Qt::Key_Down);
        QTest::keyClick(e.CpicKeyInput, Qt::Key_Down);
        top = e.TopIndex();
        QTest::keyClick(e.CpicKeyInput, Qt::Key_Up);
        afterUp = e.TopIndex();
        // Forty keys are more than the thirty lines can use. Where the list stops depends on how
        // many lines fit, so only bounds are checked below.
        for (int i = 0; i < 40; ++i)
            QTest::keyClick(e.CpicKeyInput, Qt::Key_Down);
        atEnd = e.TopIndex();
        EXPECT_TRUE(e.ClstServiceFrequency->selectedItems().isEmpty());
    };
    frmServiceScanData w;
    RunModal(w, [&] {
        GoTo(w, 5);
        QTest::keyClick(&w, Qt::Key_F5);
    });
    EXPECT_EQ(lines.size(), 30);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(afterUp, 1);
    EXPECT_GT(atEnd, 1);
    EXPECT_LE(atEnd, 29);
}

TEST_F(ServiceScanDataTest, ACancelledPrinterDialogPrintsNothingAndRestoresTheTimers) {
    QTimer* poll = PanelTimers().CtmrChkScannerStatus;
    poll->start();
    bool printerDialog = false, pollStoppedMeanwhile = false;
    QTimer closer;
    closer.setInterval(0);
    // The click on the print button does not return while the printer dialog is open, so this
    // second timer has to find the dialog and reject it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        printerDialog = true;
        // Must be read before the reject, because the poll timer is running again once the dialog
        // has been dealt with.
        pollStoppedMeanwhile = !poll->isActive();
        d->reject();
    });
    closer.start();
    entryScript = [&](frmServiceScanDataService& e) { e.CcmdPrint->click(); };
    frmServiceScanData w;
    RunModal(w, [&] { Click(w, 1); });
    EXPECT_TRUE(printerDialog);
    EXPECT_TRUE(pollStoppedMeanwhile);
    EXPECT_TRUE(poll->isActive());
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmPrinting")));
}

} // namespace
