// Tests of the skip frequency preferences window and its new-data window on an emulated receiver:
// the list, listening to an entry, deleting, adding, OK, export and import, and the closing rule.
#include "tests/editors/SkipDialogs.h"
#include "tests/panel/ScanBench.h"
#include "tests/support/PrintToFile.h"

#include "editors/EditorState.h"
#include "editors/Install.h"
#include "editors/printing/PrinterDevice.h"
#include "editors/printing/frmPrinting.h"
#include "editors/skip/SkipListFile.h"
#include "editors/skip/SkipWork.h"
#include "editors/skip/frmSkipPref.h"
#include "editors/skip/frmSkipPrefData.h"
#include "editors/transfers/TransferJobs.h"
#include "link/windows/FreqEntryGroup.h"
#include "panel/operations/PanelWindows.h"
#include "panel/operations/StartUp.h"
#include "panel/operations/ConnectionModes.h"
#include "panel/operations/Power.h"

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in the namespace of
// QString. The macros open that namespace where Qt was built inside one and expand to nothing
// otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Commands = std::vector<std::string>;

// Three lists meet in these tests: the committed one in LastStat, the window's working copy in
// WorkSkipList, and the receiver's own lists, stored and working. Open sets the first and shows
// the window, whose buttons edit the second; OK carries it back to LastStat. Sent gives the
// commands since the last Mark, and dialogs_ answers the message boxes from its script and keeps
// their texts.
class SkipPrefTest : public ScanBench {
protected:
    void ResetLayers() override { editors::ResetSharedState(); } // the windows' working copies too
    void SetUp() override {
        ScanBench::SetUp();
        // The bench's own answerer would otherwise compete with dialogs_ for the same boxes. It
        // exists only once the base SetUp has run, so the order matters.
        answerer->stop(); // the dialogs are answered by script here
        ASSERT_TRUE(config.isValid());
        // Keeps the settings of the file dialog in a temporary folder, apart from those of the
        // user running the tests.
        setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        // The window goes first, while the panel and the receiver it works with are still there.
        window.reset();
        unsetenv("XDG_CONFIG_HOME");
        ScanBench::TearDown();
    }

    // Starts the panel with this committed list and path, then opens the window.
    void Open(std::initializer_list<SkipFrequency> list, const QString& fileName = QString()) {
        // The list is put into the saved state before the panel starts, so the window finds it as
        // a committed one. Entries go in from position 1, and a {0, 0} leaves a gap.
        StartWith([&](LastStatData& r) {
            r.SkipList = SkipListData{};
            std::size_t i = 1;
            for (const SkipFrequency& e : list)
                r.SkipList[i++] = e;
            r.SkipFileName = fileName;
        });
        QDir(AppPath).mkpath(QStringLiteral("Skip"));
        window = std::make_unique<frmSkipPref>();
        window->show();
        // Marks last, so that commands from starting the panel and opening the window don't show
        // up in Sent.
        Mark();
    }

    // The rows come with their padding, so comparing them checks the columns as well as the
    // values.
    QStringList Rows() const {
        QStringList rows;
        for (int i = 0; i < window->ClstSkipFrequency->count(); ++i)
            rows << window->ClstSkipFrequency->item(i)->text();
        return rows;
    }
    // Counts from 0, while the numbers shown in the rows count from 1; it is -1 when no row is
    // selected.
    int Selected() const { return window->ClstSkipFrequency->currentRow(); }
    QString SkipPath(const QString& name) const { return AppPath + QStringLiteral("Skip/") + name; }

    // The other buttons than Delete, Export, Import and Tune.
    bool OthersEnabled() const {
        // These stay enabled when the receiver is lost. Delete is left out because it also needs
        // an entry to delete.
        for (QPushButton* b : {window->CcmdNewFile, window->CcmdOpen, window->CcmdSave, window->CcmdSaveAsFile,
                               window->CcmdNew, window->CcmdPrint, window->CcmdOk, window->CcmdCancel,
                               window->CcmdHelp})
            if (!b->isEnabled())
                return false;
        return true;
    }

    // Answers the next new-data window with a frequency, a step item and a mode item (-1 keep);
    // a second appearance of the same window (after a refusal) is cancelled.
    void AddThroughNewData(const QString& text, const QString& step = QString(), int mode = -1) {
        int seen = 0;
        // The handler refers to the local counter, which is sound because the click on New returns
        // only when the modal window is gone. The handler is removed right after that.
        dialogs_.OtherModal = [=, &seen](QWidget* w) mutable {
            auto* d = qobject_cast<frmSkipPrefData*>(w);
            if (!d)
                return;
            // A refused entry brings the new-data window up again. Without this cancel the same
            // text would be entered and refused over and over.
            if (++seen > 1) {
                d->CcmdCancel->click();
                return;
            }
            d->activateWindow();
            d->CtxtFrequency->setText(text);
            if (!step.isEmpty())
                d->CcboStep->setCurrentIndex(d->CcboStep->findText(step));
            if (mode >= 0)
                d->CcboMode->setCurrentIndex(mode);
            // The click comes a little later, once this handler has returned. The timer belongs to
            // the button, so it is dropped if the window goes first.
            QTimer::singleShot(20, d->CcmdOk, [d] {
                d->activateWindow();
                d->CcmdOk->click();
            });
        };
        window->CcmdNew->click();
        dialogs_.OtherModal = nullptr;
    }

    QTemporaryDir config;
    std::unique_ptr<frmSkipPref> window;
    DialogAnswerer dialogs_;
};

TEST_F(SkipPrefTest, ListShowsTheCommittedEntriesCompactAndSorted) {
    // The entries are out of order with a gap between them. The window numbers its rows after
    // sorting and closing the gap, so 150 MHz, committed at position 3, becomes row 1.
    Open({{400'000'000, ModeAM}, {0, 0}, {150'000'000, ModeNFM}}, QStringLiteral("/x/Skip/mine.txt"));
    EXPECT_EQ(Rows(), (QStringList{u"  1    150.0000    NFM"_s, u"  2    400.0000    AM "_s}));
    EXPECT_EQ(Selected(), 0);
    // The title shows only the last part of the path; the working path keeps all of it.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Skip Frequency Preferences        mine.txt"));
    EXPECT_EQ(WorkSkipFileName, QStringLiteral("/x/Skip/mine.txt"));
    EXPECT_TRUE(OthersEnabled());
    EXPECT_TRUE(window->CcmdTuneOn->isEnabled());
    EXPECT_TRUE(window->CcmdExport->isEnabled());
}

TEST_F(SkipPrefTest, ListeningHoldsTheWindowUntilTuneOff) {
    Open({{150'000'000, ModeNFM}, {400'000'000, ModeAM}});
    window->ClstSkipFrequency->setCurrentRow(1);
    window->CcmdTuneOn->click();
    // The frequency goes out as eight digits in units of 100 Hz: 04000000 is 400 MHz. M2 stands
    // for AM, as M0 does for NFM.
    EXPECT_EQ(Sent(), Commands{"AI1F04000000M2"});
    EXPECT_TRUE(SkipTuneOn);
    EXPECT_EQ(window->CcmdTuneOn->text(), QStringLiteral("Tune Off"));
    EXPECT_TRUE(window->CcmdTuneOn->isEnabled());
    // While an entry is being heard, Tune Off is the way out: the list may not be changed, sent or
    // committed under it.
    EXPECT_FALSE(window->CcmdOk->isEnabled());
    EXPECT_FALSE(window->CcmdDelete->isEnabled());
    EXPECT_FALSE(window->CcmdExport->isEnabled());

    // The selection goes back to the row heard, and closing is refused.
    window->ClstSkipFrequency->setCurrentRow(0);
    // Setting the row from code presses no key, so the release that ends an arrow key press is
    // sent by hand. After it the selection must be back on the row heard.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(window->ClstSkipFrequency, &release);
    EXPECT_EQ(Selected(), 1);
    // Closing is refused while listening, since the receiver would otherwise be left tuned to the
    // entry with no window to end it.
    window->reject();
    EXPECT_TRUE(window->isVisible());

    Mark();
    window->CcmdTuneOn->click();
    // The mark set before the click leaves just the command that ends listening.
    EXPECT_EQ(Sent(), Commands{"AI0"});
    EXPECT_FALSE(SkipTuneOn);
    EXPECT_EQ(window->CcmdTuneOn->text(), QStringLiteral("Tune On"));
    EXPECT_TRUE(OthersEnabled());
    window->reject();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs_.texts.empty());
}

TEST_F(SkipPrefTest, BlockedEntryIsHeardOnlyInTestMode) {
    Open({{830'000'000, ModeNFM}});
    window->CcmdTuneOn->click();
    // The refusal comes before anything is sent, so the receiver stays as it was.
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(SkipTuneOn);
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_EQ(dialogs_.texts[0], QStringLiteral("823.980-849.020MHz & 868.980-894.020MHz can't be received."));
    EXPECT_FALSE(TransferQuestionUp);

    // The same entry with the same button: the block is a check made by the program, and test mode
    // lifts it.
    TestMode = true;
    window->CcmdTuneOn->click();
    EXPECT_EQ(Sent(), Commands{"AI1F08300000M0"});
    EXPECT_TRUE(SkipTuneOn);
}

TEST_F(SkipPrefTest, FailedTuneIsReportedAndLeavesTheNoScannerButtons) {
    Open({{150'000'000, ModeNFM}});
    // The receiver leaves a command unanswered, which ends the connection as far as the window is
    // concerned.
    rx(1).InjectReplyFault(emulator::ReplyFault::NoReply);
    window->CcmdTuneOn->click();
    EXPECT_FALSE(SkipTuneOn);
    ExpectReportedOnce();
    EXPECT_TRUE(OthersEnabled());
    // What needs the receiver is off, while the list can still be edited, saved and committed.
    EXPECT_FALSE(window->CcmdTuneOn->isEnabled());
    EXPECT_FALSE(window->CcmdExport->isEnabled());
    EXPECT_FALSE(window->CcmdImport->isEnabled());
    EXPECT_TRUE(window->CcmdDelete->isEnabled());
}

TEST_F(SkipPrefTest, PowerOffModeLeavesTransfersButNotListening) {
    Open({{150'000'000, ModeNFM}});
    ASSERT_TRUE(PushPower());
    ASSERT_EQ(CurPanelMode, ModePowerOff);
    // The open window learns of a new panel mode through this call, and only then sets its buttons
    // again.
    NotifyPrefForms();
    // Listening needs the receiver switched on, while export and import are still offered with the
    // power off.
    EXPECT_FALSE(window->CcmdTuneOn->isEnabled());
    EXPECT_TRUE(window->CcmdExport->isEnabled());
    EXPECT_TRUE(window->CcmdImport->isEnabled());
}

TEST_F(SkipPrefTest, DeleteKeepsTheSelectionInTheList) {
    Open({{150'000'000, ModeNFM}, {400'000'000, ModeAM}, {500'000'000, ModeAM}});
    window->ClstSkipFrequency->setCurrentRow(2);
    // With the last of three rows deleted, row 2 no longer exists, so the selection moves up to
    // row 1. Deleting row 0 instead leaves the selection at 0, on the entry that moved up.
    window->CcmdDelete->click();
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_EQ(Selected(), 1);
    window->ClstSkipFrequency->setCurrentRow(0);
    window->CcmdDelete->click();
    EXPECT_EQ(Rows(), QStringList{u"  1    400.0000    AM "_s});
    EXPECT_EQ(Selected(), 0);
    window->CcmdDelete->click();
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(window->CcmdDelete->isEnabled());
    EXPECT_FALSE(window->CcmdTuneOn->isEnabled());
    // Export stays enabled for an empty list; the refusal comes with a message when it is clicked.
    EXPECT_TRUE(window->CcmdExport->isEnabled());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SkipPrefTest, NewDataAddsOneCheckedEntry) {
    Open({{150'000'000, ModeNFM}});
    // 162.5537 MHz lies between the 12.5 kHz steps 162.55 and 162.5625 and goes to the lower one,
    // 3.7 kHz away. Item 3 of the mode box picks AM, whose number in the commands is 2, so an item
    // is not the mode number itself. A frequency counts as in use whatever its mode, so 150 MHz in
    // AM is refused beside 150 MHz in NFM.
    const struct {
        const char* name;
        QString text;
        QString step;
        int mode;
        double wantFreq; // 0: nothing added
        I2 wantMode;
        const char* message;
    } cases[] = {
        {"snapped to the step", u"162.5537"_s, u"12.5"_s, -1, 162'550'000, ModeNFM, nullptr},
        {"band mode for Default", u"100"_s, QString(), -1, 100'000'000, ModeWFM, nullptr},
        {"chosen mode", u"400"_s, QString(), 3, 400'000'000, ModeAM, nullptr},
        {"empty box", u""_s, QString(), -1, 0, 0, "Frequency must be between 25MHz and 1300MHz."},
        {"in use in another mode", u"150"_s, QString(), 3, 0, 0, "Frequency already in use."},
        {"blocked", u"830"_s, QString(), -1, 0, 0, "823.980-849.020MHz & 868.980-894.020MHz can't be received."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.texts.clear();
        // The cases share one window and their entries add up, so each compares with the count
        // just before it.
        const qsizetype rows = Rows().size();
        AddThroughNewData(c.text, c.step, c.mode);
        if (c.wantFreq == 0) {
            EXPECT_EQ(Rows().size(), rows);
            ASSERT_EQ(dialogs_.texts.size(), 1u);
            EXPECT_EQ(dialogs_.texts[0], QString::fromLatin1(c.message));
            continue;
        }
        EXPECT_TRUE(dialogs_.texts.empty());
        ASSERT_EQ(Rows().size(), rows + 1);
        bool found = false;
        for (int i = 1; i <= SkipListSize; ++i)
            if (WorkSkipList[i].Freq == c.wantFreq) {
                found = true;
                EXPECT_EQ(WorkSkipList[i].Mode, c.wantMode);
            }
        EXPECT_TRUE(found);
        // The selection is on the first row even where the new entry is sorted in further down, as
        // 162.55 MHz is after 150 MHz.
        EXPECT_EQ(Selected(), 0);
    }
    // The blocked frequency is taken in test mode.
    TestMode = true;
    AddThroughNewData(u"830"_s);
    // One entry from the start, three from the accepted cases and this one.
    EXPECT_EQ(Rows().size(), 5);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SkipPrefTest, FullListRefusesNew) {
    StartWith([&](LastStatData& r) {
        // Fills every position with a different frequency, from 100.1 MHz to 110 MHz in steps of
        // 100 kHz, so no slot is free and none is a duplicate.
        for (int i = 1; i <= SkipListSize; ++i)
            r.SkipList[i] = {100'000'000.0 + i * 100'000.0, ModeWFM};
    });
    window = std::make_unique<frmSkipPref>();
    window->show();
    // The refusal must come before the new-data window opens, not after something was typed into
    // it.
    dialogs_.OtherModal = [](QWidget*) { ADD_FAILURE() << "a window opened"; };
    window->CcmdNew->click();
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_EQ(dialogs_.texts[0], QStringLiteral("100 frequencies are already programmed."));
}

TEST_F(SkipPrefTest, OkCommitsAndWritesTheWorkingBlocks) {
    Open({{150'000'000, ModeNFM}, {400'000'000, ModeAM}});
    window->CcmdDelete->click();
    window->CcmdOk->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(LastStat.SkipList[1].Freq, 400'000'000);
    EXPECT_EQ(LastStat.SkipList[2].Freq, 0);
    const Commands sent = Sent();
    // The 100 positions go out in ten blocks of ten, AW50 to AW59, empty positions included, so
    // entries the receiver held before are overwritten.
    ASSERT_EQ(sent.size(), 10u);
    for (int g = 0; g < 10; ++g)
        EXPECT_EQ(sent[g].substr(0, 4), "AW5" + std::to_string(g));
    // Four characters of command and block number, then ten entries of 13 characters each: 4 + 10
    // * 13 = 134.
    EXPECT_EQ(sent[0].size(), 134u);
    EXPECT_EQ(sent[0].substr(0, 16), "AW50F04000000M2S");
    // The emulator counts from 0, so its entry 0 is position 1 of the program's list.
    EXPECT_EQ(rx(1).workingSkip[0].freq, 400'000'000);
    EXPECT_EQ(rx(1).workingSkip[1].freq, 0);
    EXPECT_TRUE(dialogs_.texts.empty());
}

TEST_F(SkipPrefTest, OkInNoScannerModeCommitsWithoutSending) {
    Open({{150'000'000, ModeNFM}});
    SetPanelMode(ModeNoScanner);
    window->CcmdDelete->click();
    window->CcmdOk->click();
    EXPECT_FALSE(window->isVisible());
    // The deletion is committed even though no receiver can take it.
    EXPECT_EQ(LastStat.SkipList[1].Freq, 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SkipPrefTest, ExportSendsTheWorkingListThenTheCommittedOne) {
    Open({{150'000'000, ModeNFM}});
    // The new entry is in the working copy only, as OK has not been clicked. That makes the two
    // lists differ, so the receiver shows which one went where.
    AddThroughNewData(u"162.55"_s);
    ASSERT_EQ(Rows().size(), 2);
    Mark();
    dialogs_.Script({MsgButton::OK});
    window->CcmdExport->click();
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_EQ(dialogs_.texts[0], QStringLiteral("Do you want to Export?"));
    const Commands sent = Sent();
    // Ten AW1 blocks carry the working list into the receiver's stored list, then ten AW5 blocks
    // put the committed list into its working one.
    ASSERT_EQ(sent.size(), 20u);
    EXPECT_EQ(sent[0].substr(0, 4), "AW10");
    EXPECT_EQ(sent[10].substr(0, 4), "AW50");
    EXPECT_EQ(rx(1).storedSkip[1].freq, 162'550'000);
    EXPECT_EQ(rx(1).workingSkip[1].freq, 0); // the committed list has one entry
    EXPECT_EQ(ExportResult, 0);

    // Cancel sends nothing; an empty list is refused first.
    Mark();
    dialogs_.texts.clear();
    dialogs_.Script({MsgButton::Cancel});
    window->CcmdExport->click();
    EXPECT_TRUE(Sent().empty());
    // Two deletions empty the list of two. The message then takes the place of the question, so
    // nothing is asked that could not be done.
    window->CcmdDelete->click();
    window->CcmdDelete->click();
    dialogs_.texts.clear();
    window->CcmdExport->click();
    EXPECT_EQ(dialogs_.texts, std::vector<QString>{QStringLiteral("There is no SKIP-frequency data.")});
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SkipPrefTest, FailureFoundByThePollWhileTheExportQuestionIsUpStopsTheExport) {
    Open({{150'000'000, ModeNFM}});
    // Runs while the question is on the screen. The line drops and the poll finds it, so the panel
    // is already without a scanner when the answer comes back.
    dialogs_.OnMessage = [this](frmMsgDialog*) {
        EXPECT_TRUE(TransferQuestionUp);
        rx(1).SetDsr(false);
        Poll();
        return true;
    };
    window->CcmdExport->click();
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    // The loss is reported once, by the poll; the export that was given up adds no report of its
    // own.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(window->isVisible());
    // The export has to look at the panel mode again after the question, or it would write to a
    // receiver that is gone.
    for (const std::string& c : Sent())
        EXPECT_NE(c.substr(0, 2), "AW");
    EXPECT_FALSE(window->CcmdExport->isEnabled());
    // The flag must be cleared on this way out as well, not only after an export that went
    // through.
    EXPECT_FALSE(TransferQuestionUp);
}

TEST_F(SkipPrefTest, ImportShowsTheReceivedListUnderItsOwnName) {
    Open({{150'000'000, ModeNFM}});
    // The two entries lie in slots 0 and 7 with the higher frequency first, so the rows below show
    // that a received list is sorted and closed up too.
    rx(1).storedSkip[0] = {500'000'000, 2};
    rx(1).storedSkip[7] = {300'000'000, 0};
    // The list has no file, so it counts as changed: the save question comes, answered No.
    dialogs_.Script({MsgButton::OK, MsgButton::No});
    window->CcmdImport->click();
    ASSERT_EQ(dialogs_.texts.size(), 2u);
    EXPECT_EQ(dialogs_.texts[0], QStringLiteral("Do you want to Import?"));
    // The list has no file name, so nothing stands between "to" and the question mark.
    EXPECT_EQ(dialogs_.texts[1], QStringLiteral("Do you want to save the changes you made to ?"));
    EXPECT_FALSE(TransferQuestionUp);
    EXPECT_EQ(Rows(), (QStringList{u"  1    300.0000    NFM"_s, u"  2    500.0000    AM "_s}));
    EXPECT_EQ(WorkSkipFileName, SkipPath(u"received_data"_s));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Skip Frequency Preferences        received_data"));
    // No file of that name exists, and a list with entries counts as changed against a missing
    // file, so it can't be lost without a question.
    EXPECT_TRUE(IsSkipFileChanged(WorkSkipFileName));
    EXPECT_EQ(LastStat.SkipList[1].Freq, 150'000'000); // nothing committed
}

// A list read from the receiver comes in 100 Hz, off the 5 and 12.5 kHz rasters; saved, the file
// counts as unchanged at once and opens as the same list.
TEST_F(SkipPrefTest, AReceivedListSavedAndOpenedIsTheSameList) {
    Open({});
    rx(1).storedSkip[0] = {446'006'200, ModeNFM};
    rx(1).storedSkip[1] = {88'025'000, ModeWFM};
    // One handler serves both Save As and Open, so the file written is also the file read back.
    dialogs_.OtherModal = [&](QWidget* w) {
        if (auto* fd = qobject_cast<QFileDialog*>(w)) {
            fd->selectFile(SkipPath(u"pmr.txt"_s));
            // QFileDialog declares accept as protected while QDialog has it public, hence the call
            // through the base class.
            static_cast<QDialog*>(fd)->accept();
        }
    };
    dialogs_.Script({MsgButton::OK});
    window->CcmdImport->click();
    const QStringList received{u"  1     88.0250    WFM"_s, u"  2    446.0062    NFM"_s};
    ASSERT_EQ(Rows(), received);
    window->CcmdSaveAsFile->click();
    EXPECT_EQ(WorkSkipFileName, SkipPath(u"pmr.txt"_s));
    // The list has to be saved in the order in which the window keeps it; otherwise the comparison
    // by position would find a change at once.
    EXPECT_FALSE(IsSkipFileChanged(WorkSkipFileName));
    window->CcmdOpen->click(); // unchanged: no question before the dialog
    EXPECT_EQ(Rows(), received);
    EXPECT_EQ(WorkSkipList[2].Freq, 446'006'200);
    window->CcmdCancel->click(); // unchanged: no question on closing
    EXPECT_FALSE(window->isVisible());
    // The whole record of messages: no save question at import, since the list was empty and had
    // no file, and none at Open or Cancel.
    EXPECT_EQ(dialogs_.texts, std::vector<QString>{QStringLiteral("Do you want to Import?")});
}

TEST_F(SkipPrefTest, ClosingAsksOnlyForAChangedListOfAnotherFile) {
    // A committed file: its edits are dropped without a question.
    Open({{150'000'000, ModeNFM}});
    WorkSkipFileName = SkipPath(u"mine.txt"_s);
    ASSERT_TRUE(SaveSkipFile(SkipPath(u"mine.txt"_s)));
    // Makes the saved file the committed one as well. Closing asks nothing for that file, whatever
    // was edited.
    LastStat.SkipFileName = SkipPath(u"mine.txt"_s);
    window->CcmdDelete->click();
    window->CcmdCancel->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs_.texts.empty());

    // A new file: New File asks about the changed committed one first.
    window = std::make_unique<frmSkipPref>();
    window->show();
    // The new window starts from the committed list, so the entry deleted in the first window is
    // there again.
    window->CcmdDelete->click();
    dialogs_.Script({MsgButton::No});
    window->CcmdNewFile->click();
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    // New File does ask about the committed file; only closing lets its edits go without a
    // question.
    EXPECT_EQ(dialogs_.texts[0], QStringLiteral("Do you want to save the changes you made to mine.txt?"));
    EXPECT_EQ(WorkSkipFileName, SkipPath(u"untitled_s1.txt"_s));
    EXPECT_TRUE(Rows().isEmpty());

    // Empty and without a file: no question.
    dialogs_.texts.clear();
    AddThroughNewData(u"162.55"_s);
    ASSERT_EQ(Rows().size(), 1);
    // Changed: Cancel keeps the window; Yes with no file asks for a name and saves there.
    dialogs_.Script({MsgButton::Cancel});
    window->CcmdCancel->click();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(dialogs_.texts.size(), 1u);
    EXPECT_EQ(dialogs_.texts[0], QStringLiteral("Do you want to save the changes you made to untitled_s1.txt?"));

    const QString target = SkipPath(u"chosen.txt"_s);
    QString offered;
    dialogs_.OtherModal = [&](QWidget* w) {
        if (auto* fd = qobject_cast<QFileDialog*>(w)) {
            offered = fd->selectedFiles().value(0);
            fd->selectFile(target);
            static_cast<QDialog*>(fd)->accept();
        }
    };
    // The untitled file was never written, so Yes leads on to the file dialog, which offers the
    // untitled name. The window closes once the chosen file is saved.
    dialogs_.Script({MsgButton::Yes});
    window->CcmdCancel->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("untitled_s1.txt"));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(LastStat.SkipList[1].Freq, 150'000'000); // nothing committed
}

TEST_F(SkipPrefTest, OpenLoadsAChosenFileAndAnInvalidOneChangesNothing) {
    Open({});
    QFile bad(SkipPath(u"bad.txt"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The header alone decides here: the file is refused as not valid although it also ends before
    // its first entry.
    bad.write("\"Other\"\r\n");
    bad.close();
    WorkSkipList[1] = {162'550'000, ModeNFM};
    ASSERT_TRUE(SaveSkipFile(SkipPath(u"good.txt"_s)));
    // The entry was there only to write good.txt. Emptying the list and dropping its path lets the
    // next click pass without a question.
    NewSkipFile();
    window->CcmdNewFile->click(); // empty, no file: no question
    EXPECT_TRUE(dialogs_.texts.empty());

    // The handler refers to this variable, so setting it before each click chooses the file for
    // that dialog.
    QString pick;
    dialogs_.OtherModal = [&](QWidget* w) {
        if (auto* fd = qobject_cast<QFileDialog*>(w)) {
            fd->selectFile(pick);
            static_cast<QDialog*>(fd)->accept();
        }
    };
    pick = SkipPath(u"bad.txt"_s);
    window->CcmdOpen->click();
    EXPECT_EQ(dialogs_.texts, std::vector<QString>{QStringLiteral("Cannot load file.\r\nNot a valid file.")});
    // The refused file leaves the rows as they were.
    EXPECT_TRUE(Rows().isEmpty());
    pick = SkipPath(u"good.txt"_s);
    window->CcmdOpen->click();
    EXPECT_EQ(Rows(), QStringList{u"  1    162.5500    NFM"_s});
    EXPECT_EQ(WorkSkipFileName, SkipPath(u"good.txt"_s));
}

TEST_F(SkipPrefTest, PrintPrintsTheWorkingList) {
    const QString pdf = config.filePath(QStringLiteral("skip.pdf"));
    // Printing goes to a PDF file, so the test needs no printer and can read the page back.
    ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter().setOutputFileName(pdf);
    Open({{150'000'000, ModeNFM}, {400'000'000, ModeAM}});
    window->CcmdDelete->click();
    // A value no print job sets here, so finding it unchanged after the cancelled dialog shows
    // that no job was begun.
    PrintKind = -1;
    dialogs_.OtherModal = [](QWidget* w) {
        if (auto* d = qobject_cast<QPrintDialog*>(w))
            d->reject();
    };
    window->CcmdPrint->click();
    EXPECT_EQ(PrintKind, -1);
    EXPECT_FALSE(QFile::exists(pdf));

    dialogs_.OtherModal = [pdf](QWidget* w) {
        if (auto* d = qobject_cast<QPrintDialog*>(w))
            PrintToFile(*d, pdf);
    };
    window->CcmdPrint->click();
    EXPECT_EQ(PrintKind, PrintSkipList);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    // The layout option keeps the columns of a row on one line, which the pattern below relies on.
    // If the tool can't be started, the wait fails and so does the test.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Skip Frequency Data"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("1 +400\\.0000 +AM")))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("150.0000"))) << out.toStdString(); // deleted in the window
    // The page shows the edited list, while the committed one still holds the deleted entry.
    EXPECT_EQ(LastStat.SkipList[1].Freq, 150'000'000);
}

TEST_F(SkipPrefTest, ThePanelOpensTheWindowAndFollowsTheCommittedList) {
    Open({{150'000'000, ModeNFM}});
    // The fixture's own window goes first, so the one found below can only be the one the panel
    // opened.
    window.reset();
    InstallSkipEditors();
    ASSERT_TRUE(PanelWindows().SkipPref);
    bool opened = false;
    // The handler runs inside DoSkipFreqPref, which returns only after the window has closed; the
    // results can be checked right after the call.
    dialogs_.OtherModal = [&](QWidget* w) {
        auto* pref = qobject_cast<frmSkipPref*>(w);
        if (!pref)
            return;
        opened = true;
        EXPECT_EQ(pref->objectName(), QStringLiteral("frmSkipPref"));
        EXPECT_TRUE(IsFormLoaded(QStringLiteral("frmSkipPref")));
        pref->CcmdDelete->click();
        pref->CcmdOk->click();
    };
    DoSkipFreqPref(f());
    EXPECT_TRUE(opened);
    EXPECT_EQ(LastStat.SkipList[1].Freq, 0);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmSkipPref")));
    // The table of window openers is shared by the whole program, so the entry is taken out again
    // for the tests that follow.
    PanelWindows().SkipPref = nullptr;
}

} // namespace
