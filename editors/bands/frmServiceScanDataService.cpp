// The service entry window.
#include "editors/bands/frmServiceScanDataService.h"

#include "editors/bands/BandGlobals.h"
#include "editors/bands/BandText.h"
#include "editors/printing/PrinterDevice.h"
#include "editors/printing/frmPrinting.h"
#include "link/Globals.h"
#include "link/MainTimers.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/WindowServices.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

// Shows the entries of service CurServiceNo as text lines in a list that is scrolled by keys but
// not selected from. The constructor calls FillServiceList, so ServiceEntries, ServiceEntryCount
// and CurServiceNo must be set before the window is created. Focus that reaches the list is passed
// to CpicKeyInput, whose arrow keys eventFilter turns into scrolling through TopIndex and
// SetTopIndex. Print picks the printer first and then opens the printing window, which finds the
// labels and the list by their object names.
frmServiceScanDataService::frmServiceScanDataService(QWidget* parent) : QDialog(parent) {
    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Hourglass);
    platform::forms::SetUpFixedDialog(*this, QStringLiteral("frmServiceScanDataService"), 4635, 4080);

    ClblServiceTitle = new QLabel(this);
    ClblServiceTitle->setGeometry(16, 10, 260, 18);
    ClblLabel = new QLabel(QStringLiteral("Mode"), this);
    ClblLabel->setGeometry(16, 32, 40, 18);
    ClblMode = new QLabel(this);
    ClblMode->setObjectName(QStringLiteral("ClblMode")); // the printing window reads it
    ClblMode->setGeometry(60, 32, 60, 18);
    ClblFrequency = new QLabel(QStringLiteral("Frequency Coverage(MHz)"), this);
    ClblFrequency->setGeometry(16, 56, 260, 18);
    ClstServiceFrequency = new QListWidget(this);
    ClstServiceFrequency->setObjectName(QStringLiteral("ClstServiceFrequency"));
    // A fixed pitch font gives each character the same width, so the columns of the entry lines
    // can stay aligned.
    ClstServiceFrequency->setFont(platform::forms::ProgramFont(QStringLiteral("Courier New"), 9));
    ClstServiceFrequency->setGeometry(16, 76, 268, 124);
    // Scrolling per item makes the scroll bar count lines and not pixels; TopIndex and SetTopIndex
    // depend on this.
    ClstServiceFrequency->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ClstServiceFrequency->setSelectionMode(QAbstractItemView::SingleSelection);
    ClstServiceFrequency->installEventFilter(this);

    CcmdPrint = new QPushButton(QStringLiteral("Print"), this);
    CcmdOk = new QPushButton(QStringLiteral("OK"), this);
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    int left = 40;
    // The buttons start at 40, 118 and 196, which leaves 8 pixels between neighbours of width 70.
    for (QPushButton* b : {CcmdPrint, CcmdOk, CcmdHelp}) {
        b->setGeometry(left, 212, 70, 22);
        b->setAutoDefault(false);
        left += 78;
    }
    // As the default button, OK also answers Enter while the key box has the focus.
    CcmdOk->setDefault(true);
    connect(CcmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(CcmdPrint, &QPushButton::clicked, this, &frmServiceScanDataService::Print);
    connect(CcmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpServiceScanData); });

    CpicKeyInput = new QWidget(this);
    CpicKeyInput->setFocusPolicy(Qt::StrongFocus);
    CpicKeyInput->resize(19, 22);
    CpicKeyInput->installEventFilter(this);
    setTabOrder(ClstServiceFrequency, CpicKeyInput);
    setTabOrder(CpicKeyInput, CcmdPrint);
    setTabOrder(CcmdPrint, CcmdOk);
    setTabOrder(CcmdOk, CcmdHelp);

    // The printing window finds the mode and the lines by these names.
    ClblServiceTitle->setObjectName(QStringLiteral("ClblServiceTitle"));
    ClblMode->setObjectName(QStringLiteral("ClblMode"));
    ClstServiceFrequency->setObjectName(QStringLiteral("ClstServiceFrequency"));

    FillServiceList();
    // The focus does not stay on the list: its FocusIn makes eventFilter hand it to the key box.
    ClstServiceFrequency->setFocus();
    platform::forms::CentreOverActiveWindow(this);
}

// Needs the list, the labels and the key box to exist already. A service number outside 1 to
// ServiceCount only blanks the title; the entries are still listed.
void frmServiceScanDataService::FillServiceList() {
    CpicKeyInput->move(1000, CpicKeyInput->y());
    const int service = CurServiceNo;
    setWindowTitle(QStringLiteral("Service Scan Data   No.") + QString::number(service));
    const bool known = service >= 1 && service <= ServiceCount;
    ClblServiceTitle->setText(known ? PanelCaption(ServiceNames[static_cast<std::size_t>(service)]) : QString());
    // The count is held within the array, so a count of -1 becomes 0 and gives an empty mode and
    // an empty list, and one that is too large stops at the array's size.
    const int count = std::clamp<int>(ServiceEntryCount, 0, static_cast<int>(ServiceEntries.size()));
    // The mode is that of the first entry as received, before the sort.
    ClblMode->setText(count > 0 ? ModeNameText(ServiceEntries[0].Mode) : QString());
    // Sorts the shared array in place, so the received order is gone afterwards. The mode must
    // therefore be read before this step, and a second fill without a new read would take it from
    // the sorted first entry.
    SortServiceEntries(ServiceEntries, count);
    ClstServiceFrequency->clear();
    for (int i = 0; i < count; ++i)
        ClstServiceFrequency->addItem(ServiceEntryLine(ServiceEntries[static_cast<std::size_t>(i)]));
}

int frmServiceScanDataService::TopIndex() const { return ClstServiceFrequency->verticalScrollBar()->value(); }

// The scroll bar limits the value to its own range, so an index outside it stops at the nearest
// end.
void frmServiceScanDataService::SetTopIndex(int index) { ClstServiceFrequency->verticalScrollBar()->setValue(index); }

void frmServiceScanDataService::Print() {
    SuspendMainTimers();
    const bool confirmed = ShowPrinterDialog(ProgramPrinter(), this);
    // The timers resume before the answer is looked at, so a cancelled printer dialog does not
    // leave them suspended.
    ResumeMainTimers();
    if (!confirmed)
        return;
    // Tells the printing window what to print, so it is set before that window opens.
    PrintKind = PrintServiceData;
    ShowPrintingWindow(this);
}

bool frmServiceScanDataService::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && firstActivate_) {
        firstActivate_ = false;
        platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default);
    }
    return QDialog::event(e);
}

bool frmServiceScanDataService::eventFilter(QObject* watched, QEvent* e) {
    if (watched == ClstServiceFrequency && e->type() == QEvent::FocusIn) {
        // The list only shows; the keys scroll it from the key box.
        ClstServiceFrequency->clearSelection();
        // Clearing the selection still leaves a current row, so that is removed too.
        ClstServiceFrequency->setCurrentRow(-1);
        CpicKeyInput->setFocus();
    } else if (watched == CpicKeyInput && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const int last = ClstServiceFrequency->count() - 1;
        if (key == Qt::Key_Down) {
            // This bound is looser than the scroll bar's. With 20 lines and 8 visible, the bar
            // ends at 12: Down at 12 asks for 13 and the list stays where it is. For an empty list
            // last is -1, so nothing moves.
            if (TopIndex() < last)
                SetTopIndex(TopIndex() + 1);
            return true;
        }
        if (key == Qt::Key_Up) {
            if (TopIndex() > 0)
                SetTopIndex(TopIndex() - 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
