// The programmable scan preferences window and its band editor: rows, tabs, keys, the pressed-row
// mouse rules, the commit on OK and the drop on Cancel, and the editor's checks, Default and writes.
#include "tests/editors/bands/BandBench.h"

#include "editors/Install.h"
#include "editors/PressRows.h"
#include "editors/bands/BandGlobals.h"
#include "editors/bands/frmProgBand.h"
#include "editors/bands/frmProgPref.h"
#include "panel/operations/PanelWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Drives the preferences window and its band editor as real modal windows and reads the results
// from the widgets and from three globals: LastStat.Bands with the stored bands, WorkProgBands
// with the working copy, and CurProgBandNo with the selected band. The editor opens in an event
// loop nested inside the test's script, so a timer has to find it and run the script left by
// WhenEditorOpens. That script must therefore be armed before the key or release that opens the
// editor. Shown turns blanks into no-break spaces, which is how the row labels hold them.
QString Shown(const QString& line) { return QString(line).replace(QLatin1Char(' '), QChar(0xA0)); }

class ProgPrefTest : public BandBench {
protected:
    void SetUp() override {
        BandBench::SetUp();
        StartPanel();
        // An interval of 0 lets the timer fire in whichever event loop is running, also in the
        // editor's own loop while the test's script is blocked waiting for the editor to close.
        editorWatch = new QTimer;
        editorWatch->setInterval(0);
        QObject::connect(editorWatch, &QTimer::timeout, [this] {
            auto* e = qobject_cast<frmProgBand*>(QApplication::activeModalWidget());
            if (!e || !MakeActive(e))
                return;
            // The watch stops before the script runs, so one arming serves one editor. An editor
            // the script leaves open is rejected afterwards, or the blocked caller would never get
            // control back.
            editorWatch->stop();
            editorSeen = true;
            editorScript(*e);
            if (e->isVisible())
                e->reject();
        });
    }
    void TearDown() override {
        // The timer has no parent, so nothing else deletes it, and its handler uses members of
        // this fixture.
        delete editorWatch;
        BandBench::TearDown();
    }

    // Runs the script while the band editor that the preferences window opens is active.
    void WhenEditorOpens(const std::function<void(frmProgBand&)>& script) {
        editorScript = script;
        // Clearing the flag lets a test arm the watch several times and ask after each action
        // whether an editor came up.
        editorSeen = false;
        editorWatch->start();
    }

    static void KeyOnTab(frmProgPref& w, int key) { QTest::keyClick(w.CsstTab->tabBar(), static_cast<Qt::Key>(key)); }

    QTimer* editorWatch = nullptr;
    std::function<void(frmProgBand&)> editorScript;
    bool editorSeen = false;
};

TEST_F(ProgPrefTest, OpensOnBandOneWithTheRowsOfTheWorkingCopy) {
    // The window takes its working copy when it opens, so the title has to be stored first. It has
    // 14 characters, which leaves six blanks of padding up to the 20 of the title column.
    LastStat.Bands[3].Title = QStringLiteral("Tom & Jerry  x");
    frmProgPref w;
    RunModal(w, [&] {
        EXPECT_EQ(CurProgBandNo, 1);
        EXPECT_EQ(w.CsstTab->currentIndex(), 0);
        EXPECT_EQ(w.CsstTab->tabText(0), QStringLiteral("1 -10"));
        EXPECT_EQ(w.CsstTab->tabText(1), QStringLiteral("11 -20"));
        EXPECT_EQ(w.CsspTitle[1]->text(), Shown(QStringLiteral("   25.0000-  29.0000  AM   5    Band1               ")));
        EXPECT_EQ(w.CsspTitle[18]->text(),
                  Shown(QStringLiteral("   50.0000-  54.0000  NFM  5    Amateur_band1       ")));
        // One "&", and the blanks keep their width.
        EXPECT_TRUE(w.CsspTitle[3]->text().endsWith(Shown(QStringLiteral(" Tom & Jerry  x      "))));
        EXPECT_EQ(WorkProgBands[18].Title, QStringLiteral("Amateur_band1"));
        EXPECT_EQ(w.focusWidget(), w.CsstTab->tabBar());
    });
}

TEST_F(ProgPrefTest, TabsSelectTheirFirstBandAndArrowsStayOnTheTab) {
    frmProgPref w;
    RunModal(w, [&] {
        KeyOnTab(w, Qt::Key_Up); // at band 1
        EXPECT_EQ(CurProgBandNo, 1);
        // Twelve steps from band 1 would reach 13, but the selection stops at 10, the last row of
        // this tab, and the tab does not change.
        for (int i = 0; i < 12; ++i)
            KeyOnTab(w, Qt::Key_Down);
        EXPECT_EQ(CurProgBandNo, 10);
        EXPECT_EQ(w.CsstTab->currentIndex(), 0);

        // A change of tab selects the first band of the new tab. Up then has no effect, although
        // band 10 exists on the other tab.
        w.CsstTab->setCurrentIndex(1);
        EXPECT_EQ(CurProgBandNo, 11);
        KeyOnTab(w, Qt::Key_Up);
        EXPECT_EQ(CurProgBandNo, 11);
        KeyOnTab(w, Qt::Key_Down);
        EXPECT_EQ(CurProgBandNo, 12);
        // From band 12 twelve more steps would give 24; the selection stops at 20.
        for (int i = 0; i < 12; ++i)
            KeyOnTab(w, Qt::Key_Down);
        EXPECT_EQ(CurProgBandNo, 20);
        EXPECT_EQ(w.CsstTab->currentIndex(), 1);

        // Going back does not return to band 10, where this tab was left, but to its first band.
        w.CsstTab->setCurrentIndex(0);
        EXPECT_EQ(CurProgBandNo, 1);
        // Only the first row of the tab shows selected.
        EXPECT_EQ(w.ClblShadow[1]->pos(), w.Rows().Geometry().ShadowSelected(1));
        // Row 10 was the last one selected on this tab, so its shadow at the rest position shows
        // that the old highlight was taken away.
        EXPECT_EQ(w.ClblShadow[10]->pos(), w.Rows().Geometry().NumberRest(10));
    });
}

TEST_F(ProgPrefTest, ReleaseOutsideSelectsAndOpensNothingReleaseInsideOpensTheEditor) {
    frmProgPref w;
    RunModal(w, [&] {
        // Armed although no editor is expected: if one did open, the watch would close it and set
        // editorSeen, and the test would fail instead of hanging in the editor's loop.
        WhenEditorOpens([](frmProgBand&) {});
        QTest::mousePress(w.CsspTitle[4], Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(w.Rows().IsDrawnPressed(4));
        // The point 40 pixels down lies outside the row, so the release there counts as outside,
        // even though the events still go to the panel that was pressed.
        QTest::mouseMove(w.CsspTitle[4], QPoint(5, 40));
        QTest::mouseRelease(w.CsspTitle[4], Qt::LeftButton, {}, QPoint(5, 40));
        EXPECT_FALSE(editorSeen);
        // The watch stops itself only when an editor appears, so it is stopped by hand here.
        editorWatch->stop();
        EXPECT_EQ(CurProgBandNo, 4);
        EXPECT_FALSE(w.Rows().IsDrawnPressed(4));
        EXPECT_EQ(w.focusWidget(), w.CsstTab->tabBar());

        // Out and back in, released inside: the editor opens on the band of the number panel.
        QTest::mousePress(w.CsspPageNo[6], Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseMove(w.CsspPageNo[6], QPoint(3, 60));
        QTest::mouseMove(w.CsspPageNo[6], QPoint(3, 3));
        int editedBand = 0;
        WhenEditorOpens([&](frmProgBand& e) {
            // The band is read while the editor is up, because CurProgBandNo is what tells the
            // editor which band it works on.
            editedBand = CurProgBandNo;
            EXPECT_EQ(e.windowTitle(), QStringLiteral("Band   No.6"));
        });
        // This call returns only after the editor has been opened, scripted and closed, so the
        // checks can follow directly.
        QTest::mouseRelease(w.CsspPageNo[6], Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(editorSeen);
        EXPECT_EQ(editedBand, 6);

        // A message box anywhere first pops a held row back to the selected look.
        ASSERT_TRUE(MakeActive(&w));
        WhenEditorOpens([](frmProgBand&) {});
        Hover(w.CsspTitle[5], QPoint(5, 5));
        EXPECT_EQ(CurProgBandNo, 5) << "the highlight follows the pointer";
        QTest::mousePress(w.CsspTitle[5], Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(w.Rows().IsDrawnPressed(5));
        StopAllButtonDown();
        EXPECT_FALSE(w.Rows().IsDrawnPressed(5));
        EXPECT_FALSE(w.Rows().RowHeld);
        // The row is no longer held after StopAllButtonDown, so this release must not open the
        // editor, although it falls inside the row.
        QTest::mouseRelease(w.CsspTitle[5], Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(editorSeen);
        editorWatch->stop();

        // Rows of the hidden tab take no mouse.
        QTest::mousePress(w.CsspTitle[14], Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(w.Rows().IsDrawnPressed(14));
    });
}

TEST_F(ProgPrefTest, OkCommitsTheEditorsWritesAndCancelDropsThem) {
    // A copy, used to put the bands back for the second case and to compare with after Cancel.
    const auto before = LastStat.Bands;
    struct Case {
        bool ok;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ok ? "OK" : "Cancel");
        LastStat.Bands = before;
        frmProgPref w;
        RunModal(w, [&] {
            KeyOnTab(w, Qt::Key_Down);
            // The editor's OK writes to the working copy only. Whether the change reaches LastStat
            // is decided later, by the button pressed in the preferences window.
            WhenEditorOpens([](frmProgBand& e) {
                e.CtxtFrequencyTitle->setText(QStringLiteral("Pager"));
                e.CtxtFrequency[0]->setText(QStringLiteral("300"));
                e.CtxtFrequency[1]->setText(QStringLiteral("200"));
                EXPECT_EQ(QApplication::activeWindow(), &e);
                e.CcmdOk->click();
                EXPECT_FALSE(e.isVisible());
            });
            // F5 opens the editor on the selected band, here band 2 after one Down.
            QTest::keyClick(&w, Qt::Key_F5);
            EXPECT_TRUE(editorSeen);
            EXPECT_EQ(CurProgBandNo, 2);
            // The row shows the new edges in both cases, as it is drawn from the working copy
            // before OK or Cancel is pressed.
            EXPECT_TRUE(w.CsspTitle[2]->text().startsWith(Shown(QStringLiteral("  300.0000- 200.0000"))));
            (c.ok ? w.CcmdOk : w.CcmdCancel)->click();
        });
        const ProgramBand& b = LastStat.Bands[2];
        if (c.ok) {
            EXPECT_EQ(b.Lower, 300e6);
            EXPECT_EQ(b.Upper, 200e6);
            EXPECT_EQ(b.Title, QStringLiteral("Pager"));
        } else {
            EXPECT_EQ(b.Lower, before[2].Lower);
            EXPECT_EQ(b.Title, before[2].Title);
        }
    }
}

TEST_F(ProgPrefTest, ThePanelOpensTheWindowThroughItsSlot) {
    InstallBandEditors();
    ASSERT_TRUE(PanelWindows().ProgPref);
    bool seen = false;
    // Queued before DoPrgScanPref, because that call blocks in the window's modal loop and the
    // timer can only fire inside it. The assertion leaves just this lambda, so the flag tells the
    // test whether the window was found.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmProgPref*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        seen = true;
        // Written straight into the working copy in place of an edit; OK must carry it into
        // LastStat.
        WorkProgBands[1].Title = QStringLiteral("Committed");
        w->CcmdOk->click();
    });
    DoPrgScanPref(*window);
    EXPECT_TRUE(seen);
    EXPECT_EQ(LastStat.Bands[1].Title, QStringLiteral("Committed"));
    // The window slots are global, so they are emptied again for the tests that follow.
    PanelWindows() = PanelWindowSet{};
}

// --- the band editor ------------------------------------------------------------------------

class ProgBandTest : public ProgPrefTest {
protected:
    // Opens the editor without the preferences window. It therefore does that window's part first:
    // the working copy is filled from index 1 and the band number set before the editor is built,
    // since the editor reads both.
    void Edit(int band, const std::function<void(frmProgBand&)>& script) {
        for (int i = 1; i <= ProgramBandCount; ++i)
            WorkProgBands[static_cast<std::size_t>(i)] = LastStat.Bands[static_cast<std::size_t>(i)];
        CurProgBandNo = static_cast<I2>(band);
        frmProgBand e;
        RunModal(e, [&] { script(e); });
    }
    static void SelectStep(frmProgBand& e, const QString& khz) {
        // findText gives -1 for a step the current mode does not offer, and the assertion catches
        // that before the index is used.
        const int i = e.CcboStep->findText(khz);
        ASSERT_GE(i, 0);
        e.CcboStep->setCurrentIndex(i);
    }
};

TEST_F(ProgBandTest, OpensWithTheWorkingBand) {
    Edit(18, [&](frmProgBand& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Band   No.18"));
        EXPECT_EQ(e.CtxtFrequencyTitle->text(), QStringLiteral("Amateur_band1"));
        EXPECT_EQ(e.CtxtFrequency[0]->text(), QStringLiteral("50.0000"));
        EXPECT_EQ(e.CtxtFrequency[1]->text(), QStringLiteral("54.0000"));
        EXPECT_EQ(e.CcboMode->currentText(), QStringLiteral("NFM"));
        EXPECT_EQ(e.CcboStep->count(), 6);
        EXPECT_EQ(e.CcboStep->currentText(), QStringLiteral("5"));
        EXPECT_EQ(e.focusWidget(), e.CtxtFrequencyTitle);
        EXPECT_EQ(e.CtxtFrequencyTitle->maxLength(), 20);
    });
}

TEST_F(ProgBandTest, ChecksSnapAndRefuse) {
    // Snapping goes down, not to the nearest step: 100.0123 is 12.3 kHz above 100.0000, just short
    // of a 12.5 kHz step, and still becomes 100.0000. On 5 kHz it becomes 100.0100. An empty box
    // passes this check, and 1e3 is refused for its form although 1000 MHz would be in range. 830
    // is put into the four-decimal form before it is refused, and TestMode lifts that refusal.
    struct Case {
        const char* typed;
        const char* step;
        bool testMode;
        const char* shown;   // the box afterwards
        const char* message; // empty: accepted
    } cases[] = {
        {"100.0123", "12.5", false, "100.0000", ""},
        {"100.0123", "5", false, "100.0100", ""},
        {"  150 ", "5", false, "150.0000", ""},
        {"", "5", false, "", ""},
        {"1e3", "5", false, "1e3", "Frequency must be between 25MHz and 1300MHz."},
        {"12.5.3", "5", false, "12.5.3", "Frequency must be between 25MHz and 1300MHz."},
        {"1300.0001", "5", false, "1300.0001", "Frequency must be between 25MHz and 1300MHz."},
        {"830", "5", false, "830.0000", "823.980-849.020MHz & 868.980-894.020MHz can't be received."},
        {"830", "5", true, "830.0000", ""},
    };
    Edit(1, [&](frmProgBand& e) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // A refusal in the case before brought up a message dialog, which took the activation
            // from the editor.
            ASSERT_TRUE(MakeActive(&e));
            dialogs.clear();
            TestMode = c.testMode;
            SelectStep(e, QString::fromLatin1(c.step));
            e.CtxtFrequency[1]->setText(QString::fromLatin1(c.typed));
            const bool ok = e.ValidateFrequencyField(1);
            EXPECT_EQ(ok, *c.message == 0);
            EXPECT_EQ(e.CtxtFrequency[1]->text(), QString::fromLatin1(c.shown));
            if (*c.message) {
                ASSERT_EQ(dialogs.size(), 1u);
                EXPECT_EQ(dialogs[0], QString::fromLatin1(c.message));
                // A refusal puts the focus back into the box at fault.
                EXPECT_EQ(e.focusWidget(), e.CtxtFrequency[1]);
            } else {
                EXPECT_TRUE(dialogs.empty());
            }
        }
        TestMode = false;
    });
}

TEST_F(ProgBandTest, OkRefusesEmptyAndEqualEdgesAndStoresNothing) {
    const ProgramBand before = LastStat.Bands[5];
    // The empty boxes that the field check lets through are refused by OK, with the focus on the
    // first empty one. 150 and 150.0000 differ as text but count as equal, so the edges are
    // compared as frequencies.
    struct Case {
        const char* low;
        const char* high;
        const char* message;
        int focus;
    } cases[] = {
        {"", "", "Frequency must be between 25MHz and 1300MHz.", 0},
        {"150", "", "Frequency must be between 25MHz and 1300MHz.", 1},
        {"150", "150.0000", "Set upper frequency and lower frequency to different figures.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + "|" + c.high);
        dialogs.clear();
        // Starts as true so that the test also fails if the script never ran.
        bool closed = true;
        Edit(5, [&](frmProgBand& e) {
            e.CtxtFrequency[0]->setText(QString::fromLatin1(c.low));
            e.CtxtFrequency[1]->setText(QString::fromLatin1(c.high));
            e.CcmdOk->click();
            closed = !e.isVisible();
            EXPECT_EQ(e.focusWidget(), e.CtxtFrequency[static_cast<std::size_t>(c.focus)]);
        });
        EXPECT_FALSE(closed);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{c.message});
        EXPECT_EQ(WorkProgBands[5].Lower, before.Lower);
        EXPECT_EQ(WorkProgBands[5].Title, before.Title);
    }
}

TEST_F(ProgBandTest, OkWritesTheEdgesAsTypedWithModeStepAndTitle) {
    Edit(7, [&](frmProgBand& e) {
        e.CtxtFrequencyTitle->setText(QStringLiteral(" Airband"));
        e.CtxtFrequency[0]->setText(QStringLiteral("300"));
        e.CtxtFrequency[1]->setText(QStringLiteral("200"));
        e.CcboMode->setCurrentIndex(ModeAM);
        // Setting the index in code does not emit activated, which Qt sends only for a user's
        // choice, so the test emits it to make the editor react to the mode.
        emit e.CcboMode->activated(ModeAM);
        SelectStep(e, QStringLiteral("12.5"));
        e.CcmdOk->click();
        EXPECT_FALSE(e.isVisible());
    });
    const ProgramBand& b = WorkProgBands[7];
    // The edges stay in the order typed, even with the higher one first; PresetBandCommand is what
    // puts them in order for the receiver.
    EXPECT_EQ(b.Lower, 300e6);
    EXPECT_EQ(b.Upper, 200e6);
    EXPECT_EQ(b.Mode, ModeAM);
    // 12.5 is the third step after 5 and 10, hence index 2.
    EXPECT_EQ(b.StepIndex, 2);
    EXPECT_EQ(b.Title, QStringLiteral(" Airband"));
    EXPECT_TRUE(dialogs.empty());
}

// The 12.5 kHz step is not offered in WFM, so the first remaining one, 50, is selected and both
// boxes are snapped to it. 101.0375 is 37.5 kHz above 101.0000 and goes down to it, although
// 101.0500 is nearer.
TEST_F(ProgBandTest, WfmNarrowsTheStepsAndResnapsBothBoxes) {
    Edit(1, [&](frmProgBand& e) {
        SelectStep(e, QStringLiteral("12.5"));
        e.CtxtFrequency[0]->setText(QStringLiteral("100.0125"));
        e.CtxtFrequency[1]->setText(QStringLiteral("101.0375"));
        e.CcboMode->setCurrentIndex(ModeWFM);
        emit e.CcboMode->activated(ModeWFM);
        ASSERT_EQ(e.CcboStep->count(), 2);
        EXPECT_EQ(e.CcboStep->itemText(0), QStringLiteral("50"));
        EXPECT_EQ(e.CcboStep->itemText(1), QStringLiteral("100"));
        EXPECT_EQ(e.CcboStep->currentText(), QStringLiteral("50"));
        EXPECT_EQ(e.CtxtFrequency[0]->text(), QStringLiteral("100.0000"));
        EXPECT_EQ(e.CtxtFrequency[1]->text(), QStringLiteral("101.0000"));
    });
}

TEST_F(ProgBandTest, DefaultFillsTheBandPlanRowAndStoresNothing) {
    struct Case {
        int band;
        const char *title, *low, *high, *mode, *step;
    } cases[] = {
        {18, "Amateur_band1", "50.0000", "54.0000", "NFM", "5"},
        {1, "Band1", "25.0000", "29.0000", "AM", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        // The stored band differs from the band plan in every field, so the values expected after
        // Default cannot come from the stored record.
        LastStat.Bands[static_cast<std::size_t>(c.band)] = ProgramBand{144e6, 148e6, 5, ModeWFM, QStringLiteral("x")};
        Edit(c.band, [&](frmProgBand& e) {
            e.CcmdDefault->click();
            EXPECT_EQ(e.CtxtFrequencyTitle->text(), QString::fromLatin1(c.title));
            EXPECT_EQ(e.CtxtFrequency[0]->text(), QString::fromLatin1(c.low));
            EXPECT_EQ(e.CtxtFrequency[1]->text(), QString::fromLatin1(c.high));
            EXPECT_EQ(e.CcboMode->currentText(), QString::fromLatin1(c.mode));
            EXPECT_EQ(e.CcboStep->currentText(), QString::fromLatin1(c.step));
        });
        // Default fills only the boxes; the working copy keeps its title because the editor is
        // then closed without OK.
        EXPECT_EQ(WorkProgBands[static_cast<std::size_t>(c.band)].Title, QStringLiteral("x"));
    }
}

TEST_F(ProgBandTest, SpinStepsTheBoxOnTheSelectedStep) {
    Edit(1, [&](frmProgBand& e) {
        SelectStep(e, QStringLiteral("100"));
        // One 100 kHz step below the top: the first Up reaches 1300, the second wraps to 25, and
        // Down wraps back to 1300.
        e.CtxtFrequency[1]->setText(QStringLiteral("1299.9000"));
        e.CtxtFrequency[1]->setFocus();
        QTest::keyClick(e.CtxtFrequency[1], Qt::Key_Up);
        EXPECT_EQ(e.CtxtFrequency[1]->text(), QStringLiteral("1300.0000"));
        QTest::keyClick(e.CtxtFrequency[1], Qt::Key_Up);
        EXPECT_EQ(e.CtxtFrequency[1]->text(), QStringLiteral("25.0000"));
        QTest::keyClick(e.CtxtFrequency[1], Qt::Key_Down);
        EXPECT_EQ(e.CtxtFrequency[1]->text(), QStringLiteral("1300.0000"));
        EXPECT_EQ(e.CvsbSpin[1]->value(), 16000);
        // A spin refused by the other box's check changes nothing.
        e.CtxtFrequency[0]->setText(QStringLiteral("abc"));
        // Spinning the upper box also checks the lower one, whose bad text stops the step and
        // brings the only message of this test.
        QTest::keyClick(e.CtxtFrequency[1], Qt::Key_Up);
        EXPECT_EQ(e.CtxtFrequency[1]->text(), QStringLiteral("1300.0000"));
        EXPECT_EQ(e.CvsbSpin[1]->value(), 16000);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{"Frequency must be between 25MHz and 1300MHz."});
    });
}

TEST_F(ProgBandTest, ReleaseOnCancelChecksBothBoxesAndLeavingTowardsCancelDoesNot) {
    Edit(1, [&](frmProgBand& e) {
        e.CtxtFrequency[0]->setText(QStringLiteral("abc"));
        e.CtxtFrequency[0]->setFocus();
        // The box holds bad text all through this test. Moving the focus to Cancel or Default must
        // stay silent, so that a user can leave the window or reset it without first correcting
        // the box.
        e.CcmdCancel->setFocus(Qt::TabFocusReason);
        e.CtxtFrequency[0]->setFocus(Qt::TabFocusReason);
        e.CcmdDefault->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(dialogs.empty());
        // Pressed on Cancel and released outside: the window stays and the bad box is reported.
        QTest::mousePress(e.CcmdCancel, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(e.CcmdCancel, Qt::LeftButton, {}, QPoint(-50, -50));
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(Dialogs(), std::vector<std::string>{"Frequency must be between 25MHz and 1300MHz."});
        // The same on Default.
        ASSERT_TRUE(MakeActive(&e));
        dialogs.clear();
        QTest::mousePress(e.CcmdDefault, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(e.CcmdDefault, Qt::LeftButton, {}, QPoint(-50, -50));
        EXPECT_EQ(Dialogs(), std::vector<std::string>{"Frequency must be between 25MHz and 1300MHz."});
        // Towards any other control the box is checked as it is left.
        ASSERT_TRUE(MakeActive(&e));
        dialogs.clear();
        e.CtxtFrequency[0]->setFocus(Qt::TabFocusReason);
        // The mode box is neither Cancel nor Default, so leaving for it runs the check at once.
        e.CcboMode->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{"Frequency must be between 25MHz and 1300MHz."});
    });
}

} // namespace
