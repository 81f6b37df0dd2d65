// The memory scan preferences window.
#include "editors/memory/frmMemPref.h"

#include "editors/memory/MemFileCommands.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/transfers/TransferJobs.h"
#include "editors/transfers/frmReceiving.h"
#include "editors/transfers/frmSending.h"
#include "link/Files.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/RuleLine.h"
#include "platform/forms/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace forms = platform::forms;
using forms::TwipsToPixels;

// Lets the user work on the ten pages of a memory bank without touching the committed record until
// OK. The constructor copies LastStat into WorkMemPages and WorkMemFileName; the file commands,
// the import and the page data window are followed by RefreshPageList, which redraws the rows from
// that working bank. OkClick alone copies the bank back, while Cancel, Esc and the title bar's
// close go through QueryUnload and leave LastStat as it was. Each button handler first calls
// StopButtonDown on the rows. The page data window is reached through a replaceable function,
// which may be empty.
std::function<void(QWidget* owner)>& MemPageDataWindow() {
    static std::function<void(QWidget*)> show;
    return show;
}

// A key the handler does not take goes to the QWidget version, which ignores it, so Qt passes it
// on to the dialog. That is how F5, Enter and Esc still work while this widget has the focus.
void MemPrefKeyInput::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown && OnKeyDown(event->key()))
        return;
    QWidget::keyPressEvent(event);
}

frmMemPref::frmMemPref(QWidget* parent) : QDialog(parent) {
    forms::SetFixedDialogFrame(*this);
    setObjectName(QStringLiteral("frmMemPref"));
    setModal(true);
    setFont(QFont(QStringLiteral("Arial"), 9));

    auto button = [this](const QString& name, const QString& text, int left, int top, int width) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(forms::TwipsRect(left, top, width, 300));
        // Without this, a focused button would become the default one and take Enter away from OK.
        b->setAutoDefault(false);
        return b;
    };
    CcmdNewFile = button(QStringLiteral("CcmdNewFile"), QStringLiteral("New File"), 255, 465, 1320);
    CcmdOpen = button(QStringLiteral("CcmdOpen"), QStringLiteral("Open"), 255, 885, 1320);
    CcmdSave = button(QStringLiteral("CcmdSave"), QStringLiteral("Save"), 255, 1305, 1320);
    CcmdSaveAsFile = button(QStringLiteral("CcmdSaveAsFile"), QStringLiteral("Save As File..."), 255, 1725, 1320);
    CcmdExport = button(QStringLiteral("CcmdExport"), QStringLiteral("Export"), 255, 2970, 1320);
    CcmdImport = button(QStringLiteral("CcmdImport"), QStringLiteral("Import"), 255, 3390, 1320);
    CcmdOk = button(QStringLiteral("CcmdOk"), QStringLiteral("OK"), 2925, 3915, 900);
    CcmdCancel = button(QStringLiteral("CcmdCancel"), QStringLiteral("Cancel"), 3885, 3915, 900);
    CcmdHelp = button(QStringLiteral("CcmdHelp"), QStringLiteral("Help"), 4845, 3915, 900);
    CcmdOk->setDefault(true);

    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    ClblPage = new QLabel(QStringLiteral("Page"), this);
    ClblTitle = new QLabel(QStringLiteral("Title"), this);
    for (QLabel* l : {ClblPage, ClblTitle}) {
        l->setFont(bold);
        l->adjustSize();
    }
    ClblPage->move(TwipsToPixels(1845), TwipsToPixels(120));
    ClblTitle->move(TwipsToPixels(2400), TwipsToPixels(120));
    // Each rule is a black line with a white one 15 twips below it, one pixel at 96 dots per inch,
    // which looks engraved.
    ClinPage[0] = forms::NewRuleLine(this, 1830, 2250, 360, Qt::black);
    ClinPage[1] = forms::NewRuleLine(this, 1830, 2250, 375, Qt::white);
    ClinPage[2] = forms::NewRuleLine(this, 2325, 5730, 360, Qt::black);
    ClinPage[3] = forms::NewRuleLine(this, 2325, 5730, 375, Qt::white);

    std::vector<PressRowWidgets> rows;
    for (int i = 1; i <= MemoryPageCount; ++i) {
        // Rows are 330 twips apart and 270 high: page 1 starts at 450 and page 10 at 3420, ending
        // at 3690, above the bottom buttons at 3915.
        const int top = 450 + 330 * (i - 1);
        PressRowWidgets w = MakePressRow(this, QString::number(i), forms::TwipsRect(1815, top, 480, 270),
                                         TwipsToPixels(2280), TwipsToPixels(3465));
        w.Shadow->setGeometry(forms::TwipsRect(1815, top, 3930, 270));
        // The arrays are indexed by page number, so element 0 stays null and must not be used.
        CsspPageNo[static_cast<std::size_t>(i)] = w.Number;
        CsspTitle[static_cast<std::size_t>(i)] = w.Title;
        ClblShadow[static_cast<std::size_t>(i)] = w.Shadow;
        rows.push_back(w);
    }
    Rows = new PressRowList(this, CurMemPageNo, std::move(rows));
    Rows->OnOpen = [this](int) { OpenPageData(); };
    // CpicKeyInput is created further down. The lambda reads the member only when it runs, so this
    // order does no harm as long as no release is handled before then.
    Rows->OnReleasedOutside = [this] { CpicKeyInput->setFocus(); };

    CpicKeyInput = new MemPrefKeyInput(this);
    CpicKeyInput->setObjectName(QStringLiteral("CpicKeyInput"));
    CpicKeyInput->setGeometry(forms::TwipsRect(0, 0, 285, 330));
    CpicKeyInput->OnKeyDown = [this](int key) {
        if (key == Qt::Key_Up) {
            // At page 1 the key is still swallowed, so the selection stops there instead of
            // wrapping round, and the dialog does not see the key. Down does the same at page 10.
            if (CurMemPageNo > 1)
                SelectPage(CurMemPageNo - 1);
            return true;
        }
        if (key == Qt::Key_Down) {
            if (CurMemPageNo < MemoryPageCount)
                SelectPage(CurMemPageNo + 1);
            return true;
        }
        return false;
    };

    // The designed outer size, made tall enough for the bottom row of buttons inside Qt's frame.
    const int innerHeight = std::max(TwipsToPixels(4410) - forms::DialogFrameHeightPx, CcmdOk->geometry().bottom() + 5);
    // Qt's fixed size excludes the window frame, so the frame's width is taken off the designed
    // outer width.
    setFixedSize(TwipsToPixels(6165) - forms::DialogFrameWidthPx, innerHeight);

    connect(CcmdNewFile, &QPushButton::clicked, this, &frmMemPref::NewFileClick);
    connect(CcmdOpen, &QPushButton::clicked, this, &frmMemPref::OpenClick);
    connect(CcmdSave, &QPushButton::clicked, this, &frmMemPref::SaveClick);
    connect(CcmdSaveAsFile, &QPushButton::clicked, this, &frmMemPref::SaveAsFileClick);
    connect(CcmdExport, &QPushButton::clicked, this, &frmMemPref::ExportClick);
    connect(CcmdImport, &QPushButton::clicked, this, &frmMemPref::ImportClick);
    connect(CcmdOk, &QPushButton::clicked, this, &frmMemPref::OkClick);
    connect(CcmdCancel, &QPushButton::clicked, this, &frmMemPref::CancelClick);
    connect(CcmdHelp, &QPushButton::clicked, this, &frmMemPref::HelpClick);

    // Load.
    forms::SetScreenPointer(forms::ScreenPointer::Hourglass);
    forms::CentreOverActiveWindow(this);
    // This must come before RefreshPageList, which reads the working pages and the file name
    // filled here.
    InitMemPref();
    RefreshPageList();
    // The page number is shared and outlives the window, so it may still hold the page of an
    // earlier opening.
    CurMemPageNo = 1;
    SelectPage(1);
}

void frmMemPref::InitMemPref() {
    // Out of sight but still able to hold the focus.
    CpicKeyInput->move(1000, CpicKeyInput->y());
    Rows->InitLayout();
    OkPressed = false;
    // QueryUnload compares this name with the trimmed committed name, so it has to be trimmed here
    // as well; otherwise blanks around the name would make an untouched file look like a different
    // one.
    WorkMemFileName = LastStat.MemFileName.trimmed();
    for (int i = 1; i <= MemoryPageCount; ++i)
        WorkMemPages[static_cast<std::size_t>(i)] = LastStat.Pages[static_cast<std::size_t>(i)];
}

// Ends the hourglass that the constructor switched on for the loading.
void frmMemPref::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    forms::SetScreenPointer(forms::ScreenPointer::Default);
}

// Activation changes are reported on loss as well as on gain. The isActiveWindow test limits the
// pointer reset to the moment this window comes back to the front, for instance after a modal
// window closes.
void frmMemPref::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::SetScreenPointer(forms::ScreenPointer::Default);
}

void frmMemPref::RefreshPageList() {
    setWindowTitle(QStringLiteral("Memory Scan Preferences") + QString(25, QLatin1Char(' ')) +
                   GetPathFileName(WorkMemFileName));
    for (int i = 1; i <= MemoryPageCount; ++i) {
        const QString title = PadRight(WorkMemPages[static_cast<std::size_t>(i)].Title, TitleLength);
        SetRowCaption(CsspTitle[static_cast<std::size_t>(i)], ToLabelText(QStringLiteral(" ") + title));
    }
    // Refreshing the rows also brings Export and Import in line with the current panel mode, so
    // callers of RefreshPageList need not do it.
    SetControlEnabled();
}

void frmMemPref::SelectPage(int page) {
    Rows->SelectRow(page);
}

void frmMemPref::StopButtonDown() {
    Rows->StopButtonDown();
}

void frmMemPref::SetControlEnabled() {
    const bool on = CurPanelMode != ModeNoScanner;
    CcmdExport->setEnabled(on);
    CcmdImport->setEnabled(on);
}

void frmMemPref::OpenPageData() {
    // An empty std::function throws when called, hence the test. The page window is modal, so the
    // refresh below runs after it has closed and shows a title changed there.
    if (const auto& show = MemPageDataWindow())
        show(this);
    RefreshPageList();
}

// Only frequencies count. A bank with edited page titles but no programmed channel is still empty,
// and ExportClick then refuses it. The scan covers the working bank, not the committed one.
bool frmMemPref::IsMemoryEmpty() const {
    for (int p = 1; p <= MemoryPageCount; ++p)
        for (int c = 1; c <= ChannelsPerPage; ++c)
            if (WorkMemPages[static_cast<std::size_t>(p)].Channels[static_cast<std::size_t>(c)].Freq != 0)
                return false;
    return true;
}

void frmMemPref::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        // F5 opens the selected page as a press on its row does, but no mouse release ends the
        // row's pressed state, so that is done here.
        StopButtonDown();
        OpenPageData();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMemPref::NewFileClick() {
    StopButtonDown();
    // The question has to come before NewMemFile, which replaces the working bank. It is put only
    // when the bank has changed, and a false answer leaves everything as it is.
    if (IsMemFileChanged(WorkMemFileName) && !AskSaveMemChanges(this))
        return;
    NewMemFile();
    RefreshPageList();
    SelectPage(1);
}

void frmMemPref::OpenClick() {
    StopButtonDown();
    if (IsMemFileChanged(WorkMemFileName) && !AskSaveMemChanges(this))
        return;
    QString path;
    // The order of the two calls matters: loading is tried only with a chosen path. A cancelled
    // choice or a failed load returns before the refresh and keeps the selected page.
    if (!SelectOpenFile(this, path) || !LoadMemFile(path))
        return;
    RefreshPageList();
    SelectPage(1);
}

void frmMemPref::SaveClick() {
    StopButtonDown();
    // A local copy is offered to the file dialog, so cancelling it leaves WorkMemFileName alone.
    // The dialog appears only when the working file does not exist on disk.
    QString target = WorkMemFileName;
    if (!FileExists(target) && !SelectSaveFile(this, target))
        return;
    SaveMemFile(target);
    RefreshPageList();
}

// Unlike SaveClick, this asks for a name even when the working file exists.
void frmMemPref::SaveAsFileClick() {
    StopButtonDown();
    QString path;
    if (!SelectSaveFile(this, path))
        return;
    SaveMemFile(path);
    RefreshPageList();
}

void frmMemPref::ExportClick() {
    StopButtonDown();
    if (IsMemoryEmpty()) {
        TransferQuestionUp = true;
        ShowMsgDialog(QStringLiteral("There is no data in memory."), MsgOK, MsgIconExclamation);
        TransferQuestionUp = false;
        return;
    }
    TransferQuestionUp = true;
    const I2 answer = ShowMsgDialog(QStringLiteral("Do you want to Export?"), MsgOKCancel, MsgIconQuestion, MsgDefault2);
    // The flag is lowered before the answer is tested, so the return on Cancel cannot leave it up.
    TransferQuestionUp = false;
    if (answer != MsgResultOK)
        return;
    // Paints at once, so the area the question covered is redrawn before the banner starts its own
    // modal loop.
    repaint();
    // The kind is shared state and must be set before the banner is built and run.
    ExportKind = TransferMemory;
    {
        frmSending banner(this);
        banner.exec();
    }
    // The panel mode may have changed during the transfer, so the two buttons are set again from
    // it.
    if (ExportResult == -1)
        SetControlEnabled();
}

void frmMemPref::ImportClick() {
    StopButtonDown();
    TransferQuestionUp = true;
    const I2 answer = ShowMsgDialog(QStringLiteral("Do you want to Import?"), MsgOKCancel, MsgIconQuestion, MsgDefault2);
    TransferQuestionUp = false;
    if (answer != MsgResultOK)
        return;
    // Asked only after the import is confirmed, so a user who backs out at the first question is
    // not troubled with saving.
    if (IsMemFileChanged(WorkMemFileName) && !AskSaveMemChanges(this, true))
        return;
    repaint();
    ImportKind = TransferMemory;
    {
        frmReceiving banner(this);
        banner.exec();
    }
    // Runs whatever the outcome of the import, as the rows are simply read again from the working
    // bank.
    RefreshPageList();
}

void frmMemPref::OkClick() {
    StopButtonDown();
    LastStat.MemFileName = WorkMemFileName;
    for (int i = 1; i <= MemoryPageCount; ++i)
        LastStat.Pages[static_cast<std::size_t>(i)] = WorkMemPages[static_cast<std::size_t>(i)];
    // Must be set before Unload, which derives the dialog's result from it. No file is written
    // here and no question is asked: OK commits the bank to LastStat even when the list file
    // differs from it.
    OkPressed = true;
    Unload();
}

void frmMemPref::CancelClick() {
    StopButtonDown();
    if (QueryUnload())
        Unload();
}

void frmMemPref::HelpClick() {
    StopButtonDown();
    ShowHelpTopic(HelpMemPref);
}

// Esc and the title bar's close (the dialog's close event rejects) take the Cancel road.
void frmMemPref::reject() {
    // CancelClick ends in done(), not in reject(), so this does not call itself. When the question
    // is declined the window stays visible, and Qt then ignores the close event.
    CancelClick();
}

bool frmMemPref::QueryUnload() {
    if (OkPressed)
        return true;
    if (!IsMemFileChanged(WorkMemFileName))
        return true;
    if (LastStat.MemFileName.trimmed() == WorkMemFileName)
        return true;
    // A false answer keeps the window open with the working bank as it stands.
    return AskSaveMemChanges(this);
}

void frmMemPref::Unload() {
    done(OkPressed ? Accepted : Rejected);
}
