// The skip frequency new-data window.
#include "editors/skip/frmSkipPrefData.h"

#include "editors/skip/SkipWork.h"
#include "link/Debug.h"
#include "link/windows/FreqEntryGroup.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/WindowServices.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

// Collects one frequency in MHz with its mode and, on OK, writes it into WorkSkipList just after
// the rows the caller already has. The constructor builds the controls, hands the entry ones to a
// FreqEntryGroup and then resets them through InitSkipData, which needs that group to exist.
// OkClick asks the group to validate, refuses an empty or duplicate frequency with the window left
// open, and stores the entry right before accept(), so Cancel leaves the list as it was.
frmSkipPrefData::frmSkipPrefData(int rowCount, QWidget* parent) : QDialog(parent), rowCount_(rowCount) {
    platform::forms::SetUpFixedDialog(*this, QStringLiteral("frmSkipPrefData"), 4890, 2430);
    setWindowTitle(QStringLiteral("Skip Frequency - New Data"));

    ClblFrequency = new QLabel(QStringLiteral("Frequency"), this);
    ClblFrequency->setGeometry(12, 14, 64, 15);
    CtxtFrequency = new QLineEdit(this);
    CtxtFrequency->setMaxLength(9);
    CtxtFrequency->setGeometry(80, 10, 80, 22);
    CvsbSpin = new QScrollBar(Qt::Vertical, this);
    CvsbSpin->setGeometry(160, 10, 16, 22);
    ClblMHz = new QLabel(QStringLiteral("MHz"), this);
    ClblMHz->setGeometry(182, 14, 30, 15);

    ClblStep = new QLabel(QStringLiteral("Step"), this);
    ClblStep->setGeometry(12, 46, 64, 15);
    CcboStep = new EntryComboBox(this);
    CcboStep->setGeometry(80, 42, 96, 22);
    ClblkHz = new QLabel(QStringLiteral("kHz"), this);
    ClblkHz->setGeometry(182, 46, 30, 15);

    ClblMode = new QLabel(QStringLiteral("Mode"), this);
    ClblMode->setGeometry(12, 78, 64, 15);
    CcboMode = new QComboBox(this);
    CcboMode->setGeometry(80, 74, 96, 22);

    CcmdOk = new QPushButton(QStringLiteral("OK"), this);
    CcmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    int top = 10;
    for (QPushButton* b : {CcmdOk, CcmdCancel, CcmdHelp}) {
        // With auto-default on, whichever button has the focus would take Enter; switching it off
        // keeps Enter with OK.
        b->setAutoDefault(false);
        b->setGeometry(width() - 8 - 80, top, 80, 23);
        top += 30;
    }
    CcmdOk->setDefault(true);
    connect(CcmdOk, &QPushButton::clicked, this, &frmSkipPrefData::OkClick);
    connect(CcmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CcmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpSkipNewData); });

    entry_ = std::make_unique<FreqEntryGroup>(
        this, FreqEntryGroup::Controls{CtxtFrequency, CvsbSpin, CcboStep, CcboMode, CcmdCancel}, true);

    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Hourglass);
    platform::forms::CentreOverActiveWindow(this);
    InitSkipData();
}

// Defined here because the header only forward declares FreqEntryGroup, and unique_ptr needs the
// complete type to delete it.
frmSkipPrefData::~frmSkipPrefData() = default;

void frmSkipPrefData::InitSkipData() {
    DebugPrint(QStringLiteral("InitSkipData()"));
    FreqEntryGroup& g = *entry_;
    // The guard stays up while the code itself clears and refills the controls, and comes down
    // once they are all in their starting state.
    g.ValidationGuard = true;
    g.ValidationMessages = true;
    g.ResetSpin(CvsbSpin);
    SetComboExtendedUI(CcboStep);
    SetComboExtendedUI(CcboMode);
    CtxtFrequency->clear();
    FillModeCombo(CcboMode, -1, true);
    // The mode combo is filled first because this call takes it as an argument.
    FillStepCombo(CcboStep, CcboMode, QString(), true);
    g.ValidationGuard = false;
}

void frmSkipPrefData::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The zero delay puts the pointer back when control returns to the event loop, so the
    // hourglass set in the constructor lasts until the window is up.
    QTimer::singleShot(0, this, [] { platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default); });
}

// The focus moves before the message opens, so the user is back in the frequency field when it
// closes. The window stays open.
void frmSkipPrefData::Refuse(const QString& message) {
    CtxtFrequency->setFocus();
    ShowMsgDialog(message, MsgOK, MsgIconExclamation);
}

void frmSkipPrefData::OkClick() {
    if (!entry_->ValidateFrequency())
        return;
    const QString text = CtxtFrequency->text();
    // Empty text gets the range message here, before MHzToHz has to convert it.
    if (text.isEmpty()) {
        Refuse(FreqRangeMessage);
        return;
    }
    const double hz = MHzToHz(text);
    // Compares against the whole list from slot 1, not just the first rowCount_ rows. The match is
    // exact, on the value in Hz.
    for (int i = 1; i <= SkipListSize; ++i) {
        if (WorkSkipList[static_cast<std::size_t>(i)].Freq == hz) {
            Refuse(QStringLiteral("Frequency already in use."));
            return;
        }
    }
    // With 4 rows in the caller's list the entry goes to slot 5. The range test keeps the write
    // inside the list.
    const int slot = rowCount_ + 1;
    if (slot >= 1 && slot <= SkipListSize)
        WorkSkipList[static_cast<std::size_t>(slot)] = {hz, GetComboMode(CcboMode, hz)};
    accept();
}
