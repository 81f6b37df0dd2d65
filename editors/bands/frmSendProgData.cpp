// The send programmable band window.
#include "editors/bands/frmSendProgData.h"

#include "editors/bands/BandEntryLayout.h"
#include "editors/bands/BandText.h"
#include "link/FreqEntry.h"
#include "link/Session.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "panel/operations/CommError.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

// Collects one band (two edges, a mode and a step) and turns it into a command for the receiver.
// The constructor lays the entry fields out through BandEntryDialog and adds the three buttons. OK
// then runs a chain that stops at the first refusal: edge check, question, send, close. The edges,
// mode and step are read from the widgets at the moment of sending, so no copy of the band is kept
// here.
frmSendProgData::frmSendProgData(QWidget* parent) : BandEntryDialog(parent) {
    setObjectName(QStringLiteral("frmSendProgData"));
    setWindowTitle(QStringLiteral("Send Programmable Data To Receiver"));
    platform::forms::SetFixedDialogSize(*this, 5520, 2430);
    for (auto [text, x] : {std::pair{QStringLiteral("Preset L"), 80}, std::pair{QStringLiteral("Preset U"), 222}}) {
        auto* l = new QLabel(text, this);
        l->move(x, 10);
    }
    LayOutBandEntry(this, 30);

    CcmdOk = new QPushButton(QStringLiteral("OK"), this);
    CcmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    int left = 98;
    for (QPushButton* b : {CcmdOk, CcmdCancel, CcmdHelp}) {
        b->setGeometry(left, 100, 80, 22);
        // With autoDefault off, a focused Cancel or Help does not take over as the default button,
        // and Enter stays with OK.
        b->setAutoDefault(false);
        left += 88;
    }
    CcmdOk->setDefault(true);
    connect(CcmdOk, &QPushButton::clicked, this, &frmSendProgData::Ok);
    connect(CcmdCancel, &QPushButton::clicked, this, &frmSendProgData::reject);
    connect(CcmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpSendProgBand); });
    AttachEntry(CcmdCancel, ModeNFM);

    QWidget* order[] = {CtxtFrequency[0], CvsbSpin[0], CtxtFrequency[1], CvsbSpin[1],
                        CcboMode,         CcboStep,    CcmdOk,           CcmdCancel,  CcmdHelp};
    // Each call links one neighbouring pair, so the loop starts at 1: nine widgets give eight
    // links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    Entry->ValidationGuard = false;
    CtxtFrequency[0]->setFocus();
    platform::forms::CentreOverActiveWindow(this);
}

// The question opens with its second button, Cancel, as the default. The window closes after the
// send whatever its outcome, since SendPresetBand returns nothing.
void frmSendProgData::Ok() {
    if (!CheckEdgesForOk())
        return;
    if (ShowMsgDialog(QStringLiteral("Do you want to Export?"), MsgOKCancel, MsgIconQuestion, MsgDefault2) !=
        MsgResultOK)
        return;
    // A link failure found by the status poll closes this window under the question.
    if (!isVisible())
        return;
    SendPresetBand();
    accept();
}

// Without TempPowerOn nothing is sent. TempPowerOff follows only a session that succeeded; after a
// failed one CommError takes over instead.
void frmSendProgData::SendPresetBand() {
    if (!TempPowerOn())
        return;
    const double lo = MHzToHz(CtxtFrequency[0]->text());
    const double hi = MHzToHz(CtxtFrequency[1]->text());
    const QString cmd = PresetBandCommand(lo, hi, CcboMode->currentIndex(), GetStepIndex(SelectedStep()));
    if (DoSession(cmd))
        TempPowerOff();
    else
        CommError();
}
