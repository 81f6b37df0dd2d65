// Tests of the memory scan preferences window: the page rows under the mouse and keys, the
// transfer buttons, the file commands with their questions, and what OK and Cancel keep.
#include "tests/editors/MemoryBench.h"

#include "editors/Install.h"
#include "editors/memory/MemFileCommands.h"
#include "editors/memory/MemListFile.h"
#include "editors/memory/frmMemPref.h"
#include "panel/operations/MemScanPref.h"
#include "panel/operations/StartUp.h"
#include "platform/text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

namespace {

// Runs the memory scan preferences window against a started panel and an emulated receiver. Four
// places hold a bank: LastStat is the committed one, WorkMemPages and WorkMemFileName are the
// working copy, and the Memory folder and the receiver hold the others. A test calls StartWithFile
// before it builds the window, then does its steps inside RunModal while the window is open.
// Message boxes take their answers from answers->Script and are checked through Texts(), and file
// dialogs take theirs from dialogAnswer. The page data window is replaced by a counter.
class MemPrefWindow : public MemoryBench {
protected:
    void SetUp() override {
        MemoryBench::SetUp();
        ASSERT_TRUE(config.isValid());
        // Configuration goes to a scratch directory of this test, set before any panel is started.
        setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
        opened = 0;
        // Opening a page just counts here, so the rows can be tested without a second modal window
        // to close.
        MemPageDataWindow() = [this](QWidget*) { ++opened; };
        answers->OtherModal = [this](QWidget* w) {
            // Acts on file dialogs only; any other modal window that arrives here is left alone.
            if (auto* fd = qobject_cast<QFileDialog*>(w)) {
                ++fileDialogs;
                if (dialogAnswer.isEmpty()) {
                    fd->reject();
                } else {
                    fd->selectFile(dialogAnswer);
                    // QFileDialog declares accept() protected, while it is public in QDialog. The
                    // call is virtual, so the file dialog's own version still runs.
                    static_cast<QDialog*>(fd)->accept();
                }
            }
        };
    }
    // The page window function captures this fixture and must be emptied before the fixture goes.
    void TearDown() override {
        MemPageDataWindow() = {};
        unsetenv("XDG_CONFIG_HOME");
        MemoryBench::TearDown();
    }

    // The panel started with a bank whose file is `file` in the Memory folder.
    void StartWithFile(const QString& file, const std::function<void(LastStatData&)>& edit = {}) {
        // The name goes into the status record before the panel starts, and edit runs after it, so
        // a test can change anything in the record, the name included.
        StartPanel([&](LastStatData& r) {
            r.MemFileName = AppPath + QStringLiteral("Memory/") + file;
            if (edit)
                edit(r);
        });
        // Makes the folder but not the file. Until a test calls WriteBank or saves, the bank has a
        // name with nothing on disk behind it, and several tests depend on that.
        QDir().mkpath(AppPath + QStringLiteral("Memory"));
    }
    QString MemoryPath(const QString& file) const { return AppPath + QStringLiteral("Memory/") + file; }
    void WriteBank(const QString& path, const MemoryBank& bank) {
        ListFileError error;
        // A failed ASSERT leaves only this helper; the calling test goes on with the file
        // unwritten.
        ASSERT_TRUE(WriteMemFile(path, bank, error));
    }
    // Pages count from 1 to 10. The result is a copy, so it still shows the earlier state after a
    // later commit.
    static MemoryBank CommittedBank() {
        MemoryBank bank;
        for (int p = 1; p <= 10; ++p)
            bank[p] = LastStat.Pages[p];
        return bank;
    }
    static void Press(QWidget* panel, QPoint at) { QTest::mousePress(panel, Qt::LeftButton, {}, at); }
    static void Release(QWidget* panel, QPoint at) { QTest::mouseRelease(panel, Qt::LeftButton, {}, at); }
    // Sent directly to the given panel with coordinates relative to it. A point outside therefore
    // still reaches it, as it would while a pressed panel holds the mouse.
    static void Move(QWidget* panel, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), panel->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
    }
    static void Key(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }

    QTemporaryDir config;
    int opened = 0;
    // Counts each file dialog, cancelled ones too, so a test can prove that a command asked for no
    // name.
    int fileDialogs = 0;
    // The path the next file dialogs choose; while it is empty they are cancelled. It stays in
    // force until changed, so one value can serve a save and the open after it.
    QString dialogAnswer;
};

TEST_F(MemPrefWindow, OpensOnTheCommittedBankWithPageOneSelected) {
    StartWithFile(QStringLiteral("bank.txt"), [](LastStatData& r) {
        r.Pages[2].Title = QStringLiteral("Air & Sea");
        r.Pages[3].Title = QStringLiteral("  lead");
    });
    // Never shown: everything checked here must already be in place when the constructor returns.
    frmMemPref w;
    EXPECT_EQ(w.objectName(), QStringLiteral("frmMemPref"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Memory Scan Preferences") + QString(25, QLatin1Char(' ')) +
                                   QStringLiteral("bank.txt"));
    EXPECT_EQ(CurMemPageNo, 1);
    const QChar nb(0xA0);
    // "&" shows as it stands; every blank, the leading one too, is a no-break space.
    EXPECT_EQ(w.CsspTitle[2]->text(), QString(nb) + QStringLiteral("Air") + nb + QStringLiteral("&") + nb +
                                          QStringLiteral("Sea") + QString(11, nb));
    // Each text is one blank followed by the title filled up to 20 characters. "  lead" gives 1 +
    // 2 blanks, 4 letters and 14 blanks, 21 in all.
    EXPECT_EQ(w.CsspTitle[3]->text(), QString(3, nb) + QStringLiteral("lead") + QString(14, nb));
    // The rows' geometry comes from the panels: 121, 30, pitch 22, 32 x 18 and 231 wide.
    const PressRowGeometry& g = w.Rows->Geometry();
    EXPECT_EQ(QRect(g.RowLeft, g.RowTop, g.NumberWidth, g.NumberHeight), QRect(121, 30, 32, 18));
    EXPECT_EQ(g.RowPitch, 22);
    // Row n starts at 30 + (n - 1) * 22, so row 5 is at 118. The title panel begins at 152, one
    // pixel inside the number panel, which covers 121 to 152.
    EXPECT_EQ(w.CsspTitle[5]->pos(), QPoint(152, 30 + 4 * 22));
    // Selected: the shadow shows 2 pixels right and below.
    EXPECT_EQ(w.ClblShadow[1]->pos(), QPoint(123, 32));
    // An unselected shadow sits at the row's own corner, 121 and 30 + 22, hidden behind the
    // panels.
    EXPECT_EQ(w.ClblShadow[2]->pos(), QPoint(121, 52));
    EXPECT_TRUE(w.CcmdExport->isEnabled());
    // The widget that takes the keys lies beyond the right edge, so it can have the focus without
    // being seen.
    EXPECT_GT(w.CpicKeyInput->x(), w.width());
}

TEST_F(MemPrefWindow, APressReleasedInsideOpensThePageAndOutsideOnlySelects) {
    StartWithFile(QStringLiteral("bank.txt"));
    frmMemPref w;
    RunModal(w, [&] {
        QLabel* title = w.CsspTitle[4];
        Press(title, {50, 5});
        EXPECT_TRUE(w.Rows->IsDrawnPressed(4));
        // A pressed row moves 2 pixels right and down, number panel included, even when the press
        // was on the title.
        EXPECT_EQ(w.CsspPageNo[4]->pos(), QPoint(123, 30 + 3 * 22 + 2));
        EXPECT_EQ(CurMemPageNo, 1); // a press does not change the page
        // Out of the row (the pointer stays reported to the pressed panel), back in, released inside.
        Move(title, {50, 40});
        EXPECT_FALSE(w.Rows->IsDrawnPressed(4));
        // Leaving the row selects the row that was pressed, not one further down where the pointer
        // now is.
        EXPECT_EQ(CurMemPageNo, 4);
        // The title panel starts at 152, so -20 is 132 in the window, inside the number panel.
        // Both panels count as one row.
        Move(title, {-20, 3}); // over the number panel's part of the row
        EXPECT_TRUE(w.Rows->IsDrawnPressed(4));
        Release(title, {-20, 3});
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(w.Rows->IsDrawnPressed(4));

        // Pressed on the number panel, moved out and released outside: nothing opens.
        QLabel* number = w.CsspPageNo[7];
        Press(number, {5, 5});
        Move(number, {300, 5});
        // 121 + 300 is 421, past the row's right end at 152 + 231 = 383, so this release is
        // outside.
        Release(number, {300, 5});
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(CurMemPageNo, 7);
        EXPECT_EQ(w.ClblShadow[7]->pos(), QPoint(123, 30 + 6 * 22 + 2));
        // The focus has to be back here after the mouse work, or the Up key below would not move
        // the selection from 7 to 6.
        EXPECT_TRUE(w.CpicKeyInput->hasFocus());
        Key(w.CpicKeyInput, Qt::Key_Up);
        EXPECT_EQ(CurMemPageNo, 6);
        EXPECT_EQ(w.ClblShadow[7]->pos(), QPoint(121, 30 + 6 * 22)); // back behind the panels
    });
}

TEST_F(MemPrefWindow, MovingOverTheRowsSelectsAndTheArrowsStopAtTheEnds) {
    StartWithFile(QStringLiteral("bank.txt"));
    frmMemPref w;
    RunModal(w, [&] {
        Move(w.CsspTitle[9], {10, 10});
        EXPECT_EQ(CurMemPageNo, 9);
        // No button is down in these moves: passing over either panel of a row is enough to select
        // its page.
        Move(w.CsspPageNo[2], {10, 10});
        EXPECT_EQ(CurMemPageNo, 2);
        w.CpicKeyInput->setFocus();
        // From page 2 the first Up reaches page 1 and the second must change nothing.
        Key(w.CpicKeyInput, Qt::Key_Up);
        Key(w.CpicKeyInput, Qt::Key_Up);
        EXPECT_EQ(CurMemPageNo, 1);
        // Nine steps lead from page 1 to page 10; the other three check that the selection neither
        // wraps nor runs past the end.
        for (int i = 0; i < 12; ++i)
            Key(w.CpicKeyInput, Qt::Key_Down);
        EXPECT_EQ(CurMemPageNo, 10);
        EXPECT_TRUE(w.CpicKeyInput->hasFocus()); // the keys were swallowed, also at the ends
        // F5 opens the selected page, as a click on its row does.
        Key(w.CpicKeyInput, Qt::Key_F5);
        EXPECT_EQ(opened, 1);
    });
}

TEST_F(MemPrefWindow, TheRowsIgnoreTheMouseWhileAnotherWindowIsActive) {
    StartWithFile(QStringLiteral("bank.txt"));
    frmMemPref w;
    // show() without RunModal leaves the window inactive, the one difference from the tests where
    // the same press and move take effect.
    w.show(); // not activated
    Press(w.CsspTitle[3], {10, 5});
    Move(w.CsspTitle[5], {10, 5});
    EXPECT_FALSE(w.Rows->IsDrawnPressed(3));
    EXPECT_EQ(CurMemPageNo, 1);
    w.hide();
}

TEST_F(MemPrefWindow, AnEmptyBankIsNotExportedWhateverItsTitles) {
    // Only a title is set and no channel has a frequency, so the bank still counts as empty.
    StartWithFile(QStringLiteral("bank.txt"), [](LastStatData& r) { r.Pages[1].Title = QStringLiteral("Named"); });
    frmMemPref w;
    RunModal(w, [&] { w.CcmdExport->click(); });
    EXPECT_EQ(Texts(), (std::vector<std::string>{"There is no data in memory."}));
    // The refusal comes before the link is used: not one command went to the receiver.
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(TransferQuestionUp);
}

TEST_F(MemPrefWindow, ExportSendsTheWorkingCopyAfterTheQuestion) {
    StartWithFile(QStringLiteral("bank.txt"), [](LastStatData& r) { r.Pages[4].Channels[2] = {156'800'000, 0, 0, {}}; });
    frmMemPref w;
    RunModal(w, [&] {
        // The first pass answers Cancel and must send nothing; the second answers OK to the same
        // question.
        answers->Script({MsgButton::Cancel});
        w.CcmdExport->click();
        EXPECT_TRUE(Sent().empty());
        answers->Script({MsgButton::OK});
        w.CcmdExport->click();
    });
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Do you want to Export?", "Do you want to Export?"}));
    // The emulator counts pages from 0 and channels from 1, so page 4 slot 2 is memory[3][2].
    EXPECT_EQ(rx(1).memory[3][2].freq, 156'800'000);
}

TEST_F(MemPrefWindow, ALinkFailureFoundByThePollCancelsTheImportQuestion) {
    StartWithFile(QStringLiteral("bank.txt"));
    frmMemPref w;
    RunModal(w, [&] {
        // Runs while the import question is on screen, to let the periodic status check find the
        // lost link at that moment.
        answers->OnMessage = [this](frmMsgDialog*) {
            EXPECT_TRUE(TransferQuestionUp);
            rx(1).SetDsr(false);
            // Moves the program's clock on by a tenth of a second without waiting, then calls the
            // check by hand.
            platform::clock::AdvanceMicroseconds(100'000);
            CheckScannerStatusTick();
            return true;
        };
        w.CcmdImport->click();
        EXPECT_TRUE(w.isVisible()); // the window stays, only its buttons follow
        EXPECT_FALSE(w.CcmdImport->isEnabled());
    });
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    EXPECT_EQ(messages.size(), 1u);
    for (const std::string& c : Sent())
        EXPECT_NE(c.substr(0, 3), "AR0");
    // A completed import would have renamed the bank to received_data; the old name shows that it
    // never took place.
    EXPECT_EQ(WorkMemFileName, MemoryPath(QStringLiteral("bank.txt")));
    EXPECT_FALSE(TransferQuestionUp);
}

TEST_F(MemPrefWindow, TheTransferButtonsFollowTheReceiver) {
    StartWithFile(QStringLiteral("bank.txt"));
    // Set before the window is built, so the constructor itself has to disable the buttons.
    SetPanelMode(ModeNoScanner);
    frmMemPref w;
    EXPECT_FALSE(w.CcmdExport->isEnabled());
    EXPECT_FALSE(w.CcmdImport->isEnabled());
    SetPanelMode(ModeDirectTune);
    // The slot is looked up by its name at run time. If it is renamed, this still compiles and the
    // buttons stay disabled. The direct connection makes the call finish before the next line.
    QMetaObject::invokeMethod(&w, "SetControlEnabled", Qt::DirectConnection); // as the panel calls it
    EXPECT_TRUE(w.CcmdExport->isEnabled());
    EXPECT_TRUE(w.CcmdImport->isEnabled());
}

TEST_F(MemPrefWindow, AFailedExportGreysTheTransferButtons) {
    StartWithFile(QStringLiteral("bank.txt"), [](LastStatData& r) { r.Pages[1].Channels[1] = {156'800'000, 0, 0, {}}; });
    frmMemPref w;
    RunModal(w, [&] {
        // The receiver answers wrongly during the export, which puts the panel into ModeNoScanner
        // while the window is still open.
        rx(1).InjectReplyFault(emulator::ReplyFault::Wrong);
        w.CcmdExport->click();
        EXPECT_EQ(CurPanelMode, ModeNoScanner);
        EXPECT_FALSE(w.CcmdExport->isEnabled());
        EXPECT_FALSE(w.CcmdImport->isEnabled());
    });
    // The export question accounts for the single message; the failure adds none of its own.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(MemPrefWindow, OkAfterAnImportCommitsTheReceivedBank) {
    StartWithFile(QStringLiteral("bank.txt"));
    // Page 1 channel 1 in the emulator's numbering.
    rx(1).memory[0][1] = {446'012'500, ModeAM, 1, 0};
    frmMemPref w;
    RunModal(w, [&] {
        answers->Script({MsgButton::OK});
        w.CcmdImport->click();
        EXPECT_EQ(w.windowTitle().right(13), QStringLiteral("received_data"));
        w.CcmdOk->click();
    });
    EXPECT_EQ(LastStat.MemFileName, MemoryPath(QStringLiteral("received_data")));
    EXPECT_EQ(LastStat.Pages[1].Channels[1].Freq, 446'012'500);
    EXPECT_EQ(LastStat.Pages[1].Title, QStringLiteral("Page1"));
    // An import only gives the bank a name. OK commits that name and the contents without creating
    // the file.
    EXPECT_FALSE(QFile::exists(MemoryPath(QStringLiteral("received_data"))));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Do you want to Import?"}));
}

// A page read from the receiver comes in 100 Hz, off the 5 and 12.5 kHz rasters; saved with a
// title holding double quotes, the file counts as unchanged at once and opens as the same bank.
TEST_F(MemPrefWindow, AReceivedPageSavedAndOpenedIsTheSameBank) {
    StartWithFile(QStringLiteral("bank.txt"));
    rx(1).memory[0][1] = {446'006'200, ModeNFM, 1};
    rx(1).memory[0][2] = {100'025'000, ModeWFM, 0};
    // The last slot of the last page, so a loop that stops one short on import, save or open shows
    // up.
    rx(1).memory[9][30] = {1'299'999'900, ModeAM, 1};
    dialogAnswer = MemoryPath(QStringLiteral("pmr.txt"));
    frmMemPref w;
    RunModal(w, [&] {
        answers->Script({MsgButton::OK});
        w.CcmdImport->click();
        ASSERT_EQ(WorkMemPages[1].Channels[1].Freq, 446'006'200);
        // Titles are typed in after the import; the quotes and the comma are characters a list
        // file could confuse with its own punctuation.
        WorkMemPages[1].Title = QStringLiteral("PMR \"446\"");
        WorkMemPages[1].Channels[1].Title = QStringLiteral("Tower \"A\", north");
        // A copy, not a reference, because Open fills WorkMemPages again and the comparison would
        // otherwise be with itself.
        const MemoryBank saved = WorkMemPages;
        w.CcmdSaveAsFile->click();
        EXPECT_EQ(WorkMemFileName, dialogAnswer);
        EXPECT_FALSE(IsMemFileChanged(WorkMemFileName));
        w.CcmdOpen->click(); // unchanged: no question before the dialog
        EXPECT_TRUE(SameBank(WorkMemPages, saved));
        EXPECT_EQ(WorkMemPages[1].Channels[1].Title.trimmed(), QStringLiteral("Tower \"A\", north"));
        EXPECT_EQ(WorkMemPages[10].Channels[30].Freq, 1'299'999'900);
        w.CcmdCancel->click(); // and none on closing
        EXPECT_FALSE(w.isVisible());
    });
    // One for Save As and one for Open.
    EXPECT_EQ(fileDialogs, 2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Do you want to Import?"}));
}

TEST_F(MemPrefWindow, ImportOffersToSaveAChangedBankToItsFileFirst) {
    StartWithFile(QStringLiteral("bank.txt"));
    MemoryBank onDisk = DefaultBank();
    // Puts the default bank on disk, so the edit below makes the working bank differ from its
    // file.
    WriteBank(MemoryPath(QStringLiteral("bank.txt")), onDisk);
    frmMemPref w;
    RunModal(w, [&] {
        WorkMemPages[2].Channels[5] = {145'500'000, ModeNFM, 0, QStringLiteral("edit")};
        // Answers in the order asked: OK to the import, then Yes to saving the changes.
        answers->Script({MsgButton::OK, MsgButton::Yes});
        w.CcmdImport->click();
    });
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Do you want to Import?",
                                                 "Do you want to save the changes you made to bank.txt?"}));
    MemoryBank saved;
    ASSERT_EQ(ReadMemFile(MemoryPath(QStringLiteral("bank.txt")), saved).Status, MemFileRead::Ok);
    // The edit must reach the disk before the import replaces the working bank, or it would be
    // lost.
    EXPECT_EQ(saved[2].Channels[5].Freq, 145'500'000);
    EXPECT_EQ(WorkMemFileName, MemoryPath(QStringLiteral("received_data")));
    EXPECT_FALSE(TransferQuestionUp);
}

TEST_F(MemPrefWindow, CancelDropsEditsOfTheCommittedFileWithoutAsking) {
    StartWithFile(QStringLiteral("bank.txt"));
    // The file exists and equals the committed bank, so the edit below is the only change.
    WriteBank(MemoryPath(QStringLiteral("bank.txt")), CommittedBank());
    const MemoryBank before = CommittedBank();
    frmMemPref w;
    RunModal(w, [&] {
        WorkMemPages[1].Channels[1] = {145'500'000, ModeNFM, 0, {}};
        // The working file is still the committed one, and for that Cancel drops the edit without
        // a question. After New the same button asks.
        w.CcmdCancel->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(SameBank(CommittedBank(), before));
}

TEST_F(MemPrefWindow, ADefaultBankWithNoFileCountsAsUnchanged) {
    StartWithFile(QStringLiteral("untitled_m1.txt"));
    frmMemPref w;
    RunModal(w, [&] {
        // The first name is still free because no such file exists, so New arrives at
        // untitled_m1.txt again.
        w.CcmdNewFile->click(); // nothing to save: no question
        EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("untitled_m1.txt")));
        w.CcmdCancel->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(Texts().empty());
}

TEST_F(MemPrefWindow, NewFileTakesTheNextFreeNameAndItsEditsBringTheQuestion) {
    StartWithFile(QStringLiteral("bank.txt"));
    WriteBank(MemoryPath(QStringLiteral("bank.txt")), CommittedBank());
    // Takes the first name, so New has to move on to untitled_m2.txt.
    WriteBank(MemoryPath(QStringLiteral("untitled_m1.txt")), DefaultBank());
    frmMemPref w;
    RunModal(w, [&] {
        w.CcmdNewFile->click();
        EXPECT_EQ(WorkMemFileName, MemoryPath(QStringLiteral("untitled_m2.txt")));
        EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("untitled_m2.txt")));
        // New only picks a name; nothing is written until a save.
        EXPECT_FALSE(QFile::exists(WorkMemFileName));
        WorkMemPages[1].Channels[1] = {145'500'000, ModeNFM, 0, {}};
        answers->Script({MsgButton::Cancel});
        w.CcmdCancel->click();
        EXPECT_TRUE(w.isVisible()); // Cancel in the question keeps the window
        // No closes the window and drops the new bank; the committed file name stays bank.txt.
        answers->Script({MsgButton::No});
        w.CcmdCancel->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Do you want to save the changes you made to untitled_m2.txt?",
                                                 "Do you want to save the changes you made to untitled_m2.txt?"}));
    EXPECT_EQ(LastStat.MemFileName.trimmed(), MemoryPath(QStringLiteral("bank.txt")));
}

TEST_F(MemPrefWindow, YesToTheCloseQuestionSavesUnderAChosenNameAndACancelledDialogKeepsTheWindow) {
    StartWithFile(QStringLiteral("bank.txt"));
    frmMemPref w;
    RunModal(w, [&] {
        w.CcmdNewFile->click();
        WorkMemPages[3].Channels[3] = {145'500'000, ModeNFM, 0, {}};
        answers->Script({MsgButton::Yes});
        // Yes leads to a file dialog, as the new bank has no file yet. Cancelling that dialog must
        // count as not closing, or the edit would be gone.
        dialogAnswer.clear();
        w.CcmdCancel->click();
        EXPECT_TRUE(w.isVisible());
        answers->Script({MsgButton::Yes});
        dialogAnswer = MemoryPath(QStringLiteral("kept.txt"));
        w.CcmdCancel->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(fileDialogs, 2);
    MemoryBank saved;
    ASSERT_EQ(ReadMemFile(MemoryPath(QStringLiteral("kept.txt")), saved).Status, MemFileRead::Ok);
    EXPECT_EQ(saved[3].Channels[3].Freq, 145'500'000);
    EXPECT_EQ(LastStat.Pages[3].Channels[3].Freq, 0); // Cancel commits nothing
}

TEST_F(MemPrefWindow, SaveAsksForANameOnlyWhenTheFileIsMissingAndOpenLoadsOrRefuses) {
    StartWithFile(QStringLiteral("untitled_m1.txt"), [](LastStatData& r) {
        r.Pages[6].Channels[9] = {433'500'000, ModeNFM, 1, QStringLiteral("  spaced")};
    });
    QFile bad(MemoryPath(QStringLiteral("bad.txt")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A file with this single line is one that Open must refuse.
    bad.write(platform::text::ToCp1252(QStringLiteral("\"tarn vale ver1.0 memory scan\"\r\n")));
    bad.close();
    frmMemPref w;
    RunModal(w, [&] {
        dialogAnswer = MemoryPath(QStringLiteral("mine.txt"));
        w.CcmdSave->click();
        // The bank has a name but no file, so even plain Save asks for one.
        EXPECT_EQ(fileDialogs, 1);
        EXPECT_EQ(WorkMemFileName, dialogAnswer);
        EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("mine.txt")));
        w.CcmdSave->click(); // the file exists now: saved again without a dialog
        EXPECT_EQ(fileDialogs, 1);

        dialogAnswer = MemoryPath(QStringLiteral("bad.txt"));
        w.CcmdOpen->click();
        // A refused file leaves the working bank under its old name. No save question came first,
        // since the bank had just been saved.
        EXPECT_EQ(WorkMemFileName, MemoryPath(QStringLiteral("mine.txt")));

        // Changes the working bank only. After No, the old frequency can come back only by reading
        // mine.txt again, although it is already the current file.
        WorkMemPages[6].Channels[9].Freq = 0;
        dialogAnswer = MemoryPath(QStringLiteral("mine.txt"));
        answers->Script({MsgButton::No});
        w.CcmdOpen->click();
        EXPECT_EQ(WorkMemPages[6].Channels[9].Freq, 433'500'000);
        // The two leading blanks survive saving and loading.
        EXPECT_EQ(WorkMemPages[6].Channels[9].Title, QStringLiteral("  spaced"));
        dialogAnswer.clear();
        w.CcmdSaveAsFile->click(); // cancelled: silent
    });
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Cannot load file.\r\nNot a valid file.",
                                                 "Do you want to save the changes you made to mine.txt?"}));
}

TEST_F(MemPrefWindow, OkCommitsTheWorkingBankAndWritesNoFile) {
    StartWithFile(QStringLiteral("bank.txt"));
    frmMemPref w;
    RunModal(w, [&] {
        WorkMemPages[8].Title = QStringLiteral("Edited");
        w.CcmdOk->click();
    });
    // OK commits to LastStat and stops there: the edit is not written to bank.txt and no question
    // asks about it.
    EXPECT_EQ(LastStat.Pages[8].Title, QStringLiteral("Edited"));
    EXPECT_FALSE(QFile::exists(MemoryPath(QStringLiteral("bank.txt"))));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(MemPrefWindow, ThePanelOpensTheWindowThroughItsSlotAndOkCommits) {
    StartWithFile(QStringLiteral("bank.txt"));
    // Registers the real windows, replacing the counter set up earlier, so it has to come before
    // the panel's command.
    InstallMemoryEditors();
    bool shown = false;
    // Replaces the file dialog handler for this test. It may refer to the local flag because
    // DoMemScanPref returns only after the window has closed.
    answers->OtherModal = [&](QWidget* modal) {
        auto* w = qobject_cast<frmMemPref*>(modal);
        if (!w)
            return;
        shown = true;
        WorkMemPages[2].Channels[4] = {145'500'000, ModeNFM, 0, QStringLiteral("new")};
        w->CcmdOk->click();
    };
    EXPECT_TRUE(DoMemScanPref(*window));
    // These functions outlive the test, and TearDown here empties only the second, so the first
    // has to be cleared by hand.
    MemScanPrefWindow() = {};
    MemPageDataWindow() = {};
    EXPECT_TRUE(shown);
    EXPECT_EQ(LastStat.Pages[2].Channels[4].Freq, 145'500'000);
    EXPECT_EQ(LastStat.MemFileName.trimmed(), MemoryPath(QStringLiteral("bank.txt")));
}

} // namespace
