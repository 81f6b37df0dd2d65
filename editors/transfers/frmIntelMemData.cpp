// The intelligent memory window.
#include "editors/transfers/frmIntelMemData.h"

#include "editors/OnScreen.h"
#include "editors/printing/PrinterDevice.h"
#include "editors/printing/frmPrinting.h"
#include "editors/transfers/IntelMemLines.h"
#include "link/Debug.h"
#include "link/Globals.h"
#include "link/MainTimers.h"
#include "link/Session.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/WindowServices.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int LineHeight = 15;
constexpr int Margin = 8;       // round the list and below the buttons
constexpr int ButtonGap = 6;    // between the buttons, and between the list and them
constexpr int ButtonHeight = 20; // 300 twips, as the other windows' buttons

} // namespace

frmIntelMemData::frmIntelMemData(QWidget* parent) : QDialog(parent) {
    platform::forms::SetUpFixedDialog(*this, QStringLiteral("frmIntelMemData"), 3735, 3285);
    setWindowTitle(QStringLiteral("Intelligent Memory Data"));

    // The buttons along the bottom, the list's frame above them in what the window's height leaves.
    const int buttonTop = height() - Margin - ButtonHeight;
    CpicFrame = platform::forms::NewWhiteBoxFrame(this);
    CpicFrame->setGeometry(Margin, Margin, width() - 2 * Margin, buttonTop - ButtonGap - Margin);
    CpicFrame->setFocusPolicy(Qt::NoFocus);
    for (int i = 1; i <= IntelMemSize; ++i) {
        auto* l = new QLabel(CpicFrame);
        l->setFont(platform::forms::ProgramFont(QStringLiteral("Courier New"), 9));
        l->setTextFormat(Qt::PlainText);
        l->setObjectName(QStringLiteral("ClblIntelligentFrequency%1").arg(i));
        l->setGeometry(4, 1 + (i - 1) * LineHeight, CpicFrame->width() - 8, LineHeight);
        ClblIntelligentFrequency[static_cast<std::size_t>(i)] = l;
    }

    CcmdPrint = new QPushButton(QStringLiteral("Print"), this);
    CcmdOk = new QPushButton(QStringLiteral("OK"), this);
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    int left = Margin;
    const int buttonWidth = (width() - 2 * Margin - 2 * ButtonGap) / 3;
    for (QPushButton* b : {CcmdPrint, CcmdOk, CcmdHelp}) {
        b->setAutoDefault(false);
        b->setGeometry(left, buttonTop, buttonWidth, ButtonHeight);
        left += buttonWidth + ButtonGap;
    }
    // OK is both the default and the cancel button: Enter and Esc close the window.
    CcmdOk->setDefault(true);
    connect(CcmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(CcmdPrint, &QPushButton::clicked, this, &frmIntelMemData::PrintClick);
    connect(CcmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpIntelMemory); });

    CpicBeforePrint = new QWidget(this);
    CpicAfterHelp = new QWidget(this);
    for (QWidget* sink : {CpicBeforePrint, CpicAfterHelp}) {
        sink->setFocusPolicy(Qt::TabFocus);
        sink->setGeometry(0, 0, 2, 2);
        sink->installEventFilter(this);
    }
    // The sinks turn Tab round to Print and Shift+Tab round to Help.
    setTabOrder(CcmdOk, CcmdHelp);
    setTabOrder(CcmdHelp, CpicAfterHelp);
    setTabOrder(CpicAfterHelp, CpicBeforePrint);
    setTabOrder(CpicBeforePrint, CcmdPrint);

    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Hourglass);
    platform::forms::CentreOverActiveWindow(this);
    // The read holds the thread: the window is on the screen first.
    new FirstShowing(this, [this] { FormActivate(); });
}

void frmIntelMemData::FormActivate() {
    if (isVisible()) // not closed while it waited
        ShowIntelMemData();
    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default);
}

void frmIntelMemData::ShowIntelMemData() {
    DebugPrint(QStringLiteral("ShowIntelMemData()"));
    // The sinks are moved out of sight instead of hidden, because a hidden widget cannot take the
    // focus and the Tab wrap would stop working.
    CpicBeforePrint->move(1000, 0);
    CpicAfterHelp->move(1000, 0);
    // In this mode the panel's copy is used and no session is run.
    if (CurPanelMode == ModeIntelMemTune) {
        data_ = IntelMemCache;
    } else if (!ReadIntelMemory(data_)) {
        // Ends exec(); FormActivate still restores the pointer after this returns.
        reject(); // the link failure has been reported
        return;
    }
    const QStringList lines = IntelMemLines(data_);
    // Goes through all the labels, so rows past the last line are blanked. Labels count from 1 and
    // lines from 0: label 1 shows lines[0].
    for (int i = 1; i <= IntelMemSize; ++i)
        ClblIntelligentFrequency[static_cast<std::size_t>(i)]->setText(
            i <= lines.size() ? lines[i - 1] : QString());
    CcmdOk->setFocus();
}

// Sends the focus on as soon as a sink receives it, so neither sink keeps it. Returning true stops
// the sink from handling the event itself.
bool frmIntelMemData::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == CpicAfterHelp) {
            CcmdPrint->setFocus();
            return true;
        }
        if (watched == CpicBeforePrint) {
            CcmdHelp->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmIntelMemData::PrintClick() {
    SuspendMainTimers();
    const bool confirmed = ShowPrinterDialog(ProgramPrinter(), this);
    // Resumed before the answer is tested, so cancelling the printer dialog also gives the timers
    // back.
    ResumeMainTimers();
    if (!confirmed)
        return;
    // Set before the printing window opens, as the call passes only the parent and not what to
    // print.
    PrintKind = PrintIntelMemory;
    ShowPrintingWindow(this);
}

void ShowIntelMemWindow() {
    // Without an active window the parent is null and the dialog stands alone. It lives on the
    // stack, which works because exec() returns only after it has closed.
    frmIntelMemData window(QApplication::activeWindow());
    window.exec();
}
