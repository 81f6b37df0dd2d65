// The service scan data window.
#include "editors/bands/frmServiceScanData.h"

#include "editors/PressRows.h"
#include "editors/bands/BandGlobals.h"
#include "editors/bands/BandText.h"
#include "editors/bands/frmServiceScanDataService.h"
#include "editors/transfers/TransferJobs.h"
#include "editors/transfers/frmReceiving.h"
#include "link/Globals.h"
#include "link/windows/HelpTopic.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

using platform::forms::TwipsToPixels;

// Builds a fixed window with one pressable row for each service and turns opening a row, or
// pressing F5, into a read from the receiver followed by the entry window. CurServiceNo holds the
// selected row and is shared with PressRowList and the entry window. The constructor makes the row
// widgets first, then rows_, and only then calls InitServiceRows and SelectRow, which both go
// through rows_. Arrow keys arrive at CpicKeyInput, and eventFilter turns them into row changes.
// OpenServiceData runs its two modal windows in turn, with globals carrying the request and the
// outcome.
frmServiceScanData::frmServiceScanData(QWidget* parent) : QDialog(parent) {
    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Hourglass);
    platform::forms::SetUpFixedDialog(*this, QStringLiteral("frmServiceScanData"), 3870, 4455);
    setWindowTitle(QStringLiteral("Service Scan Data"));

    ClblService = new QLabel(QStringLiteral("Service"), this);
    QFont bold = font();
    bold.setBold(true);
    ClblService->setFont(bold);
    ClblService->adjustSize();
    ClblService->move(TwipsToPixels(690), TwipsToPixels(165));
    auto* rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(TwipsToPixels(345), TwipsToPixels(450), TwipsToPixels(3555 - 345), 2);

    std::vector<PressRowWidgets> widgets;
    for (int i = 1; i <= ServiceCount; ++i) {
        // Rows are 345 twips apart: row 1 starts at 600 and row 9 at 600 + 345 * 8 = 3360, so with
        // a height of 270 it ends at 3630, just above the buttons at 3720.
        const QRect numberRect(TwipsToPixels(345), TwipsToPixels(600 + 345 * (i - 1)), TwipsToPixels(330),
                               TwipsToPixels(270));
        PressRowWidgets w = MakePressRow(this, QString::number(i), numberRect,
                                         numberRect.left() + numberRect.width() - 1, TwipsToPixels(2895));
        // These arrays are indexed by service number and slot 0 stays null, while the widgets
        // vector counts from 0, so service 1 is widgets[0].
        CsspPageNo[static_cast<std::size_t>(i)] = w.Number;
        CsspTitle[static_cast<std::size_t>(i)] = w.Title;
        ClblShadow[static_cast<std::size_t>(i)] = w.Shadow;
        widgets.push_back(w);
    }

    CcmdOK = new QPushButton(QStringLiteral("OK"), this);
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    CcmdOK->setGeometry(TwipsToPixels(1200), TwipsToPixels(3720), 60, 20);
    CcmdHelp->setGeometry(TwipsToPixels(2280), TwipsToPixels(3720), 60, 20);
    // With auto default off and no default button set, Enter pressed in the key box does not click
    // a button.
    CcmdOK->setAutoDefault(false);
    CcmdHelp->setAutoDefault(false);
    // There is nothing to accept here, so OK leaves through reject like Escape does, and a held
    // row is released on either way out.
    connect(CcmdOK, &QPushButton::clicked, this, &frmServiceScanData::reject);
    connect(CcmdHelp, &QPushButton::clicked, this, [this] {
        StopButtonDown();
        ShowHelpTopic(HelpServiceScanData);
    });

    CpicKeyInput = new QWidget(this);
    CpicKeyInput->setFocusPolicy(Qt::StrongFocus);
    CpicKeyInput->resize(19, 22);
    CpicKeyInput->installEventFilter(this);
    setTabOrder(CcmdOK, CcmdHelp);
    setTabOrder(CcmdHelp, CpicKeyInput);

    rows_ = new PressRowList(this, CurServiceNo, std::move(widgets));
    rows_->OnOpen = [this](int) { OpenServiceData(); };
    rows_->OnReleasedOutside = [this] { CpicKeyInput->setFocus(); };
    InitServiceRows();
    CurServiceNo = 1;
    SelectRow(1);

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // A row may still be held down when F5 arrives, so the press is ended before the modal windows
    // open.
    connect(f5, &QShortcut::activated, this, [this] {
        StopButtonDown();
        OpenServiceData();
    });
    CcmdOK->setFocus();
    platform::forms::CentreOverActiveWindow(this);
}

// The key box is moved away and not hidden, because Qt gives no keyboard focus to a hidden widget.
void frmServiceScanData::InitServiceRows() {
    // Out of sight, it still takes the keys of the row list.
    CpicKeyInput->move(1000, CpicKeyInput->y());
    rows_->InitLayout();
    for (int i = 1; i <= ServiceCount; ++i)
        CsspTitle[static_cast<std::size_t>(i)]->setText(
            PanelCaption(QStringLiteral(" ") + ServiceNames[static_cast<std::size_t>(i)]));
}

void frmServiceScanData::SelectRow(int row) { rows_->SelectRow(row); }

void frmServiceScanData::StopButtonDown() { rows_->StopButtonDown(); }

void frmServiceScanData::reject() {
    StopButtonDown();
    QDialog::reject();
}

void frmServiceScanData::OpenServiceData() {
    ImportKind = TransferService;
    {
        // The inner block destroys the receiving window before the entry window is built, so the
        // two are never up together. ImportKind has to be set before the banner runs, and
        // ImportResult is read only after it has closed; -1 means failure.
        frmReceiving banner;
        banner.exec();
    }
    if (ImportResult != -1) {
        frmServiceScanDataService entries;
        entries.exec();
    } else {
        // The failure has been reported; there is nothing to show.
        QDialog::reject();
    }
}

// The hourglass set in the constructor stays until the window is first activated. The flag keeps
// later activations, such as the return from the entry window, from touching the pointer again.
bool frmServiceScanData::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && firstActivate_) {
        firstActivate_ = false;
        platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default);
    }
    return QDialog::event(e);
}

bool frmServiceScanData::eventFilter(QObject* watched, QEvent* e) {
    if (watched == CpicKeyInput && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up) {
            if (CurServiceNo > 1)
                SelectRow(CurServiceNo - 1);
            // The key is consumed even at the end of the list: Down on row 9 selects nothing, but
            // it does not travel on to the dialog either.
            return true;
        }
        if (key == Qt::Key_Down) {
            if (CurServiceNo < ServiceCount)
                SelectRow(CurServiceNo + 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
