// The skip frequency preferences window.
#include "editors/skip/frmSkipPref.h"

#include "editors/printing/PrinterDevice.h"
#include "editors/printing/frmPrinting.h"
#include "editors/skip/SkipCommands.h"
#include "editors/skip/SkipListFile.h"
#include "editors/skip/SkipPrefRules.h"
#include "editors/skip/SkipWork.h"
#include "editors/skip/frmSkipPrefData.h"
#include "editors/transfers/TransferJobs.h"
#include "editors/transfers/frmReceiving.h"
#include "editors/transfers/frmSending.h"
#include "link/Debug.h"
#include "link/Files.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/MainTimers.h"
#include "link/Session.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/WindowServices.h"
#include "panel/operations/OperationSteps.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// Runs the modal window in which the user edits, files, prints, tunes to and transfers the skip
// list. InitSkipPref copies the committed list and path from LastStat into WorkSkipList and
// WorkSkipFileName; the handlers change those and call RefreshSkipList, which sorts, refills the
// rows and sets the buttons. Only OkClick copies the result back and sends it to the receiver.
// Closing goes through done, where QueryUnload may refuse. While an entry is being listened to,
// SkipTuneOn leaves only the Tune button enabled and holds the selection on the tuned row.
const QString Caption = QStringLiteral("Skip Frequency Preferences");
const QString ListFilter = QStringLiteral("Text (*.txt)|*.txt|All files(*.*)|*.*");

// Shows a question while the panel's poll may close it on a link failure.
I2 AskTransferQuestion(const QString& text, I2 buttons, I2 defaultButton) {
    // The flag must be up for exactly as long as the message is, so it is cleared before the
    // answer is looked at.
    TransferQuestionUp = true;
    const I2 answer = ShowMsgDialog(text, buttons, MsgIconQuestion, defaultButton);
    TransferQuestionUp = false;
    return answer;
}

void Warn(const QString& text) { ShowMsgDialog(text, MsgOK, MsgIconExclamation); }

// The dialog's outcome: true with a path; a cancel is silent, other failures are shown.
bool DialogChose(const platform::forms::CommonDialogError& error, const platform::forms::CommonDialog& dialog,
                 QString& path) {
    // The path is written only on success; after a cancel or an error the caller's value is
    // unchanged.
    if (error.Number == 0) {
        path = dialog.FileName;
        return true;
    }
    if (error.Number != platform::forms::CdlCancel)
        ShowSystemMessage(platform::forms::ErrorMessageText(error), MessageIcon::Exclamation);
    return false;
}

} // namespace

frmSkipPref::frmSkipPref(QWidget* parent) : QDialog(parent) {
    platform::forms::SetUpFixedDialog(*this, QStringLiteral("frmSkipPref"), 4800, 4260);

    // Auto default is turned off so that focus on one of these buttons does not take the Enter key
    // away from OK, the default button.
    auto button = [this](const QString& text, void (frmSkipPref::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    CcmdNewFile = button(QStringLiteral("New File"), &frmSkipPref::NewFileClick);
    CcmdOpen = button(QStringLiteral("Open"), &frmSkipPref::OpenClick);
    CcmdSave = button(QStringLiteral("Save"), &frmSkipPref::SaveClick);
    CcmdSaveAsFile = button(QStringLiteral("Save As File..."), &frmSkipPref::SaveAsFileClick);
    CcmdNew = button(QStringLiteral("New"), &frmSkipPref::NewClick);
    CcmdExport = button(QStringLiteral("Export"), &frmSkipPref::ExportClick);
    CcmdImport = button(QStringLiteral("Import"), &frmSkipPref::ImportClick);
    CcmdDelete = button(QStringLiteral("Delete"), &frmSkipPref::DeleteClick);
    CcmdPrint = button(QStringLiteral("Print"), &frmSkipPref::PrintClick);
    int top = 8;
    for (QPushButton* b : {CcmdNewFile, CcmdOpen, CcmdSave, CcmdSaveAsFile, CcmdNew, CcmdExport, CcmdImport,
                           CcmdDelete, CcmdPrint}) {
        b->setGeometry(8, top, 96, 21);
        top += 23;
    }

    ClblNo = new QLabel(QStringLiteral("No."), this);
    ClblFreq = new QLabel(QStringLiteral("Frequency(MHz)"), this);
    ClblMo = new QLabel(QStringLiteral("Mode"), this);
    ClblNo->setGeometry(116, 8, 28, 15);
    ClblFreq->setGeometry(148, 8, 100, 15);
    ClblMo->setGeometry(262, 8, 40, 15);
    ClinPage[0] = new QFrame(this);
    ClinPage[1] = new QFrame(this);
    ClinPage[0]->setStyleSheet(QStringLiteral("background: black;"));
    ClinPage[1]->setStyleSheet(QStringLiteral("background: white;"));
    ClinPage[0]->setGeometry(114, 25, 192, 1);
    ClinPage[1]->setGeometry(114, 26, 192, 1);

    ClstSkipFrequency = new QListWidget(this);
    ClstSkipFrequency->setFont(platform::forms::ProgramFont(QStringLiteral("Courier New"), 9));
    ClstSkipFrequency->setGeometry(114, 30, 192, 164);
    ClstSkipFrequency->setSelectionMode(QAbstractItemView::SingleSelection);
    ClstSkipFrequency->installEventFilter(this);
    ClstSkipFrequency->viewport()->installEventFilter(this);
    // TuneOnClick is a toggle, so a double click is passed on only while nothing is tuned;
    // otherwise it would switch the tuning off. The button is created further down, before any
    // click can arrive.
    connect(ClstSkipFrequency, &QListWidget::itemDoubleClicked, this, [this] {
        if (CcmdTuneOn->isEnabled() && !SkipTuneOn)
            TuneOnClick();
    });
    CcmdTuneOn = button(QStringLiteral("Tune On"), &frmSkipPref::TuneOnClick);
    CcmdTuneOn->setGeometry(210, 198, 96, 21);

    CcmdOk = button(QStringLiteral("OK"), &frmSkipPref::OkClick);
    CcmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CcmdCancel->setAutoDefault(false);
    // reject ends in done, so Cancel passes the same QueryUnload check as OK.
    connect(CcmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    CcmdHelp->setAutoDefault(false);
    connect(CcmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpSkipPref); });
    CcmdOk->setDefault(true);
    int left = width() - 3 * 68 - 8;
    for (QPushButton* b : {CcmdOk, CcmdCancel, CcmdHelp}) {
        b->setGeometry(left, height() - 8 - 21, 64, 21);
        left += 68;
    }

    // The hourglass set here stays until showEvent takes it back.
    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Hourglass);
    platform::forms::CentreOverActiveWindow(this);
    InitSkipPref();
}

void frmSkipPref::InitSkipPref() {
    DebugPrint(QStringLiteral("InitSkipPref()"));
    DisableCloseMenu(this);
    SkipTuneOn = false;
    okClicked_ = false;
    // From here on edits touch only the working copies; leaving without OK keeps LastStat as it
    // was.
    WorkSkipFileName = LastStat.SkipFileName.trimmed();
    WorkSkipList = LastStat.SkipList;
    RefreshSkipList();
}

void frmSkipPref::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The zero timer fires once control is back in the event loop, so the pointer changes after
    // the showing is done.
    QTimer::singleShot(0, this, [] { platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default); });
}

// To be called after each change of the working list or path. The order is fixed: SkipRows stops
// at the first empty entry, so sorting comes before filling, and SetControlEnabled counts the
// filled rows.
void frmSkipPref::RefreshSkipList() {
    setWindowTitle(Caption + QString(8, QLatin1Char(' ')) + GetPathFileName(WorkSkipFileName));
    SortSkipList(WorkSkipList);
    FillSkipList();
    SetControlEnabled();
}

void frmSkipPref::FillSkipList() {
    ClstSkipFrequency->clear();
    ClstSkipFrequency->addItems(SkipRows(WorkSkipList));
    if (ClstSkipFrequency->count() > 0)
        ClstSkipFrequency->setCurrentRow(0);
}

void frmSkipPref::SetControlEnabled() {
    const SkipButtonStates s = SkipButtonsFor(CurPanelMode, ClstSkipFrequency->count() > 0, SkipTuneOn);
    for (QPushButton* b : {CcmdNewFile, CcmdOpen, CcmdSave, CcmdSaveAsFile, CcmdNew, CcmdPrint, CcmdOk, CcmdCancel,
                           CcmdHelp})
        b->setEnabled(s.Others);
    CcmdDelete->setEnabled(s.Delete);
    CcmdExport->setEnabled(s.Transfer);
    CcmdImport->setEnabled(s.Transfer);
    CcmdTuneOn->setEnabled(s.TuneOn);
    CcmdTuneOn->setText(s.TuneOff ? QStringLiteral("Tune Off") : QStringLiteral("Tune On"));
}

bool frmSkipPref::eventFilter(QObject* watched, QEvent* event) {
    // While an entry is heard the selection stays on it.
    const QEvent::Type t = event->type();
    // The press or key down has already moved the selection, so the release puts it back on the
    // tuned row. The result of the base filter is returned, so the list still gets the event.
    if (SkipTuneOn && tunedRow_ >= 0 &&
        ((watched == ClstSkipFrequency->viewport() && t == QEvent::MouseButtonRelease) ||
         (watched == ClstSkipFrequency && t == QEvent::KeyRelease))) {
        const bool handled = QDialog::eventFilter(watched, event);
        ClstSkipFrequency->setCurrentRow(tunedRow_);
        return handled;
    }
    return QDialog::eventFilter(watched, event);
}

// --- list editing ----------------------------------------------------------------------------

void frmSkipPref::NewClick() {
    // The rows are the used entries, so a full list is refused before the entry window opens.
    if (ClstSkipFrequency->count() >= SkipListSize) {
        Warn(QStringLiteral("100 frequencies are already programmed."));
        return;
    }
    {
        // The block destroys the entry window before the list is refilled.
        frmSkipPrefData data(ClstSkipFrequency->count(), this);
        data.exec();
    }
    RefreshSkipList();
}

void frmSkipPref::DeleteClick() {
    const int row = ClstSkipFrequency->currentRow();
    if (row < 0)
        return;
    // Refilling clears the list and selects row 0, so the scroll position is kept here and
    // restored afterwards.
    const int topRow = ClstSkipFrequency->verticalScrollBar()->value();
    // Emptying the entry leaves a gap, which the sort in RefreshSkipList has to close; until then
    // row and entry numbers do not match.
    WorkSkipList[static_cast<std::size_t>(row + 1)] = SkipFrequency{};
    RefreshSkipList();
    ClstSkipFrequency->verticalScrollBar()->setValue(topRow);
    const int count = ClstSkipFrequency->count();
    // The selection stays at the same row, now the following entry, or moves to the new last one.
    // Deleting row 4 of five rows leaves a count of 4, so row 3 is selected.
    if (count == 0)
        ClstSkipFrequency->setCurrentRow(-1);
    else
        ClstSkipFrequency->setCurrentRow(row < count ? row : count - 1);
}

// --- listening to an entry ---------------------------------------------------------------------

void frmSkipPref::TuneOnClick() {
    // The flag is cleared whether or not the receiver accepts the off command, so the other
    // buttons come back even after a link failure.
    if (SkipTuneOn) {
        SkipTuneOn = false;
        TuneOffSkipFreq();
    } else {
        const int row = ClstSkipFrequency->currentRow();
        if (row < 0)
            return;
        const SkipFrequency& entry = WorkSkipList[static_cast<std::size_t>(row + 1)];
        // TestMode lifts this block. The return leaves the tune state and buttons as they are.
        if (!TestMode && IsBlockedFreq(entry.Freq)) {
            TransferQuestionUp = true;
            Warn(QStringLiteral("823.980-849.020MHz & 868.980-894.020MHz can't be received."));
            TransferQuestionUp = false;
            return;
        }
        // The state changes only after the receiver took the command; tunedRow_ is what
        // eventFilter holds the selection to.
        if (TuneOnSkipFreq()) {
            SkipTuneOn = true;
            tunedRow_ = row;
        }
    }
    SetControlEnabled();
}

bool frmSkipPref::TuneOnSkipFreq() {
    DebugPrint(QStringLiteral("TuneOnSkipFreq()"));
    if (!TempPowerOn())
        return false;
    const int row = ClstSkipFrequency->currentRow();
    return SendOrReport(SkipTuneOnCommand(WorkSkipList[static_cast<std::size_t>(row + 1)]));
}

void frmSkipPref::TuneOffSkipFreq() {
    DebugPrint(QStringLiteral("TuneOffSkipFreq()"));
    if (SendOrReport(SkipTuneOffCommand))
        TempPowerOff();
}

// --- receiver transfers ---------------------------------------------------------------------

bool frmSkipPref::SendSkipDataToRam() { return ::SendSkipDataToRam(); }

void frmSkipPref::ExportClick() {
    if (ClstSkipFrequency->count() == 0) {
        TransferQuestionUp = true;
        Warn(QStringLiteral("There is no SKIP-frequency data."));
        TransferQuestionUp = false;
        return;
    }
    if (AskTransferQuestion(QStringLiteral("Do you want to Export?"), MsgOKCancel, MsgDefault2) != MsgResultOK)
        return;
    // Paints the area the question covered at once, before the next modal window starts.
    repaint();
    // The sending window is given only its parent, so the kind of data is set in this global
    // before it is made.
    ExportKind = TransferSkip;
    {
        frmSending sending(this);
        sending.exec();
    }
    if (ExportResult == -1)
        SetControlEnabled();
}

void frmSkipPref::ImportClick() {
    if (AskTransferQuestion(QStringLiteral("Do you want to Import?"), MsgOKCancel, MsgDefault2) != MsgResultOK)
        return;
    // Unsaved changes are dealt with before the receiving window runs. Cancel in the question or
    // in the file dialog abandons the import.
    if (IsSkipFileChanged(WorkSkipFileName) && !AskToSaveChanges(true))
        return;
    repaint();
    ImportKind = TransferSkip;
    {
        frmReceiving receiving(this);
        receiving.exec();
    }
    // Runs whatever the outcome of the transfer, so the rows again match the working list.
    RefreshSkipList();
}

// --- files ------------------------------------------------------------------------------------

bool frmSkipPref::AskToSaveChanges(bool fromImport) {
    // Returns true when the caller may go on, after Yes or No, and false when it must stop, after
    // Cancel or a save dialog left without a path.
    const QString text = QStringLiteral("Do you want to save the changes you made to ") +
                         GetPathFileName(WorkSkipFileName) + QStringLiteral("?");
    if (fromImport)
        TransferQuestionUp = true;
    const I2 answer = ShowMsgDialog(text, MsgYesNoCancel, MsgIconQuestion, MsgDefault1);
    TransferQuestionUp = false;
    if (answer == MsgResultCancel)
        return false;
    if (answer != MsgResultYes)
        return true;
    QString path = WorkSkipFileName;
    // An existing file is overwritten without a further question. A path with no file yet, such as
    // a fresh name from NewSkipFile, is asked for first.
    if (!FileExists(path)) {
        if (fromImport)
            SuspendMainTimers();
        const bool chosen = SelectSaveSkipFile(path);
        // The timers are resumed before the result is tested, so the early return cannot leave
        // them suspended.
        if (fromImport)
            ResumeMainTimers();
        if (!chosen)
            return false;
    }
    if (fromImport)
        SuspendMainTimers();
    SaveSkipFile(path); // a failure has been shown; the question's answer stands
    if (fromImport)
        ResumeMainTimers();
    return true;
}

bool frmSkipPref::SelectOpenSkipFile(QString& path) {
    platform::forms::CommonDialog dialog;
    dialog.Flags = platform::forms::CdlOFNFileMustExist | platform::forms::CdlOFNHideReadOnly;
    dialog.Filter = ListFilter;
    dialog.InitDir = SkipFolder();
    dialog.FileName.clear();
    const platform::forms::CommonDialogError error = dialog.ShowOpen(this);
    return DialogChose(error, dialog, path);
}

bool frmSkipPref::SelectSaveSkipFile(QString& path) {
    platform::forms::CommonDialog dialog;
    dialog.Flags = platform::forms::CdlOFNOverwritePrompt | platform::forms::CdlOFNHideReadOnly;
    dialog.Filter = ListFilter;
    // The dialog starts from the working file's folder and name; the value passed in path plays no
    // part and is only replaced on success.
    dialog.InitDir = GetPathDir(WorkSkipFileName);
    dialog.FileName = GetPathFileName(WorkSkipFileName);
    const platform::forms::CommonDialogError error = dialog.ShowSave(this);
    return DialogChose(error, dialog, path);
}

void frmSkipPref::NewFileClick() {
    // The question comes first because NewSkipFile replaces both the working path and the list.
    if (IsSkipFileChanged(WorkSkipFileName) && !AskToSaveChanges(false))
        return;
    NewSkipFile();
    RefreshSkipList();
}

void frmSkipPref::OpenClick() {
    if (IsSkipFileChanged(WorkSkipFileName) && !AskToSaveChanges(false))
        return;
    QString path;
    if (!SelectOpenSkipFile(path))
        return;
    // A failed load has shown its message and left the working list as it was, so the refresh then
    // shows the old entries again.
    LoadSkipFile(path);
    RefreshSkipList();
}

void frmSkipPref::SaveClick() {
    QString path = WorkSkipFileName;
    // Only a path without a file opens the dialog; otherwise the file is written straight away.
    if (!FileExists(path) && !SelectSaveSkipFile(path))
        return;
    SaveSkipFile(path);
    // The working path may have changed, and the refresh puts its file name in the title.
    RefreshSkipList();
}

void frmSkipPref::SaveAsFileClick() {
    QString path;
    if (!SelectSaveSkipFile(path))
        return;
    SaveSkipFile(path);
    RefreshSkipList();
}

void frmSkipPref::PrintClick() {
    // Leaving the printer dialog without a choice ends here, before PrintKind is touched.
    if (!ShowPrinterDialog(ProgramPrinter(), this))
        return;
    PrintKind = PrintSkipList;
    ShowPrintingWindow(this);
}

// --- closing ----------------------------------------------------------------------------------

void frmSkipPref::OkClick() {
    DebugPrint(QStringLiteral("frmSkipPref OK"));
    LastStat.SkipFileName = WorkSkipFileName.left(260);
    // Must come before the sending, which reads LastStat.SkipList and not the working list.
    LastStat.SkipList = WorkSkipList;
    // The leading colons pick the free function over the member of the same name. Without a
    // scanner the list is only committed; a failed transfer still closes the window.
    if (CurPanelMode != ModeNoScanner)
        ::SendSkipDataToRam(); // a failure has been reported
    // Set before accept, which calls done and so QueryUnload; otherwise OK could bring up the save
    // question.
    okClicked_ = true;
    accept();
}

bool frmSkipPref::QueryUnload() {
    // Refuses every way of closing while an entry is tuned, so the user has to switch the tuning
    // off first.
    if (SkipTuneOn)
        return false;
    if (okClicked_)
        return true;
    // The question remains for a changed list under a path other than the committed one, for
    // example after Open or New File. There Yes and No close the window and Cancel keeps it open.
    if (!IsSkipFileChanged(WorkSkipFileName))
        return true;
    // Editing the committed file itself: its changes are dropped without a question.
    if (LastStat.SkipFileName.trimmed() == WorkSkipFileName)
        return true;
    return AskToSaveChanges(false);
}

// Both accept and reject arrive here. Returning without the base call leaves the window open and
// exec running.
void frmSkipPref::done(int result) {
    if (!QueryUnload())
        return;
    QDialog::done(result);
}

void ShowSkipPrefWindow() {
    frmSkipPref window(QApplication::activeWindow());
    // The result of exec is not needed, since OkClick has already committed the list by then.
    window.exec();
}
