// The memory channel window: fills itself on its first activation, writes one slot on OK.
#include "editors/memory/frmMemPrefDataDetail.h"

#include "editors/TitleBox.h"
#include "editors/memory/MemPageRules.h"
#include "editors/memory/MemoryEditing.h"
#include "link/FreqRules.h"
#include "link/windows/FreqEntryGroup.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/WindowServices.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Places a label at a position given in twips. The label takes its size from its own text, and the
// parent owns it.
QLabel* MakeLabel(const QString& text, QWidget* parent, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    label->move(platform::forms::TwipsToPixels(left), platform::forms::TwipsToPixels(top));
    return label;
}

} // namespace

// Builds and places the controls but leaves them empty. The contents come from InitDetail, which
// event() runs when the window is first activated.
frmMemPrefDataDetail::frmMemPrefDataDetail(int selectedSlot, const QString& pageTitleText, QWidget* parent)
    : QDialog(parent), selectedSlot_(selectedSlot), pageTitleText_(pageTitleText) {
    using platform::forms::TwipsToPixels;
    platform::forms::SetUpFixedDialog(*this, QStringLiteral("frmMemPrefDataDetail"), 5775, 2925);

    ClblNo = MakeLabel(QStringLiteral("No."), this, 315, 300);
    CcboDataNo = new QComboBox(this);
    CcboDataNo->setGeometry(platform::forms::TwipsRect(1635, 240, 1095, 345));

    ClblFrequency = MakeLabel(QStringLiteral("Frequency"), this, 315, 705);
    CtxtFrequency = new QLineEdit(this);
    CtxtFrequency->setGeometry(platform::forms::TwipsRect(1635, 645, 1095, 345));
    CvsbSpin = new QScrollBar(Qt::Vertical, this);
    CvsbSpin->setGeometry(platform::forms::TwipsRect(2730, 645, 240, 330));
    ClblMHz = MakeLabel(QStringLiteral("MHz"), this, 3030, 780);

    Label6 = new QLabel(QStringLiteral("Step"), this);
    Label6->setAlignment(Qt::AlignHCenter);
    Label6->setGeometry(platform::forms::TwipsRect(4080, 405, 1095, 240));
    CcboStep = new EntryComboBox(this);
    CcboStep->setGeometry(platform::forms::TwipsRect(4080, 645, 1095, 345));
    ClblMHz2 = MakeLabel(QStringLiteral("kHz"), this, 5220, 780);

    ClblMode = MakeLabel(QStringLiteral("Mode"), this, 315, 1110);
    CcboMode = new QComboBox(this);
    CcboMode->setGeometry(platform::forms::TwipsRect(1635, 1050, 1095, 345));

    ClblFrequencyTitle = MakeLabel(QStringLiteral("Frequency Title"), this, 315, 1515);
    CtxtFrequencyTitle = new QLineEdit(this);
    SetUpTitleBox(CtxtFrequencyTitle);
    CtxtFrequencyTitle->setGeometry(platform::forms::TwipsRect(1635, 1455, 3540, 345));
    CtxtFrequencyTitle->installEventFilter(this);

    ClblDelay = MakeLabel(QStringLiteral("Delay"), this, 315, 1920);
    CcboDelayOnOff = new QComboBox(this);
    CcboDelayOnOff->setGeometry(platform::forms::TwipsRect(1635, 1860, 1095, 345));

    CcmdOk = new QPushButton(QStringLiteral("OK"), this);
    CcmdOk->setGeometry(platform::forms::TwipsRect(2715, 2475, 900, 300));
    CcmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CcmdCancel->setGeometry(platform::forms::TwipsRect(3675, 2475, 900, 300));
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    CcmdHelp->setGeometry(platform::forms::TwipsRect(4635, 2475, 900, 300));
    // An auto-default button would take over the Enter key while it has the focus. With that off,
    // Enter in the entry fields goes to OK.
    for (QPushButton* b : {CcmdOk, CcmdCancel, CcmdHelp})
        b->setAutoDefault(false);
    CcmdOk->setDefault(true);
    // The designed size counts the caption and frame; the inside still holds the bottom buttons.
    setFixedSize(width(), std::max(height(), CcmdOk->geometry().bottom() + 5));
    // Lets eventFilter note a mouse press on Cancel, which the release check set up below depends
    // on.
    CcmdCancel->installEventFilter(this);
    connect(CcmdOk, &QPushButton::clicked, this, &frmMemPrefDataDetail::OkClick);
    connect(CcmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CcmdHelp, &QPushButton::clicked, this, [] {
        ShowHelpTopic(ChannelEditMode == NewChannel ? HelpMemChannelNew : HelpMemChannelEdit);
    });

    setTabOrder(CcboDataNo, CtxtFrequency);
    setTabOrder(CtxtFrequency, CcboStep);
    setTabOrder(CcboStep, CcboMode);
    setTabOrder(CcboMode, CtxtFrequencyTitle);
    setTabOrder(CtxtFrequencyTitle, CcboDelayOnOff);
    setTabOrder(CcboDelayOnOff, CcmdOk);
    setTabOrder(CcmdOk, CcmdCancel);
    setTabOrder(CcmdCancel, CcmdHelp);

    // What the user did to the frequency, seen before the group's own handlers run.
    connect(CtxtFrequency, &QLineEdit::textEdited, this, [this] { frequencyTyped_ = true; });
    // Qt emits activated and textEdited only for user actions, so filling the controls from code
    // leaves both flags false. Slots run in connection order, so these two connections must stay
    // above the creation of entry_.
    connect(CcboStep, &QComboBox::activated, this, [this] { stepPicked_ = true; });
    // Its 50 ms timer is the window's close-up timer for the mode list.
    entry_ = new FreqEntryGroup(this, {CtxtFrequency, CvsbSpin, CcboStep, CcboMode, CcmdCancel}, true);
    // The check skipped on the way to Cancel runs at the release only after a press seen since filling.
    entry_->CheckOnCancelRelease = [this] { return CancelPressed && !KeepsStoredFrequency(); };
    // A stored frequency the user has not touched is not snapped to the list's "Default" step: the
    // checks that snap it wait until the user types, spins or picks a step.
    entry_->CheckOnLeave = [this] { return !KeepsStoredFrequency(); };
    // The handler already in DropDown is copied and wrapped, not replaced, so this has to come
    // after the code that installs it. An empty handler is allowed for.
    auto dropDown = CcboStep->DropDown;
    CcboStep->DropDown = [this, dropDown] {
        if (!KeepsStoredFrequency() && dropDown)
            dropDown();
    };

    // The hourglass stays up until event() has filled the window and restores the default pointer.
    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Hourglass);
    platform::forms::CentreOverActiveWindow(this);
    FirstActivation = true;
}

// The flag is cleared before InitDetail runs, so a second activation during the fill cannot start
// another. Later activations, such as the return from a message box, leave the user's entries
// alone.
bool frmMemPrefDataDetail::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && FirstActivation) {
        FirstActivation = false;
        InitDetail();
        platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default);
    }
    return handled;
}

// Only observes: each event still goes on to the base class. Selecting the title text waits for a
// zero timer because a mouse click that brings the focus would otherwise place the cursor
// afterwards and drop the selection.
bool frmMemPrefDataDetail::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CcmdCancel && event->type() == QEvent::MouseButtonPress)
        CancelPressed = true;
    else if (watched == CtxtFrequencyTitle && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, CtxtFrequencyTitle, [this] { SelectAllText(CtxtFrequencyTitle); });
    return QDialog::eventFilter(watched, event);
}

// Puts the whole window into its starting state. ValidationGuard is raised first and lowered last,
// so every change made here, including the focus move, happens with it up.
void frmMemPrefDataDetail::InitDetail() {
    FreqEntryGroup& g = *entry_;
    g.ValidationGuard = true;
    CancelPressed = false;
    WrittenChannelNo = 0;
    g.ValidationMessages = true;
    setWindowTitle(QStringLiteral("Page") + QString::number(CurMemPageNo) + QString(5, QLatin1Char(' ')) +
                   pageTitleText_);
    g.ResetSpin(CvsbSpin);
    // With storedFreq_ at 0, KeepsStoredFrequency is false. Only the programmed branch below sets
    // it again.
    storedFreq_ = 0;
    storedFreqText_.clear();
    frequencyTyped_ = false;
    stepPicked_ = false;
    for (QComboBox* list : {CcboDataNo, static_cast<QComboBox*>(CcboStep), CcboMode, CcboDelayOnOff})
        SetComboExtendedUI(list);

    CcboDataNo->clear();
    // A frequency of 0 marks a free slot, and only free slots are offered. With slots 1, 2 and 4
    // in use, the list starts at 3. On a full page it stays empty with index -1, and OkClick then
    // writes nothing.
    if (ChannelEditMode == NewChannel) {
        for (int slot = 1; slot <= ChannelsPerPage; ++slot)
            if (EditPage.Channels[slot].Freq == 0)
                CcboDataNo->addItem(QString::number(slot));
        CcboDataNo->setCurrentIndex(CcboDataNo->count() > 0 ? 0 : -1);
        CcboDataNo->setEnabled(true);
    } else {
        // When editing, the slot is fixed: it is the only entry and the list is disabled, but
        // OkClick still reads the number from it.
        CcboDataNo->addItem(QString::number(selectedSlot_));
        CcboDataNo->setCurrentIndex(0);
        CcboDataNo->setEnabled(false);
    }

    CcboDelayOnOff->clear();
    CcboDelayOnOff->addItem(QStringLiteral("On"));
    CcboDelayOnOff->addItem(QStringLiteral("Off"));
    // The range test comes before selectedSlot_ is used as an index into the channels, which count
    // from 1. Editing an empty slot takes the other branch and starts with blank fields, as a new
    // channel does.
    const bool programmed = ChannelEditMode == EditProgrammed && selectedSlot_ >= 1 &&
                            selectedSlot_ <= ChannelsPerPage;
    if (programmed) {
        const MemoryChannel& ch = EditPage.Channels[selectedSlot_];
        storedFreq_ = ch.Freq;
        // The same formatted text goes into the box and into storedFreqText_, so the later
        // comparison matches until the box changes.
        storedFreqText_ = FormatMHz(ch.Freq);
        CtxtFrequency->setText(storedFreqText_);
        FillModeCombo(CcboMode, ch.Mode, true);
        // The step list is built from the mode list and the frequency text, so both must be filled
        // before it.
        FillStepCombo(CcboStep, CcboMode, CtxtFrequency->text(), true);
        CtxtFrequencyTitle->setText(TitleFromBox(ch.Title));
        // Index 0 is "On" and 1 is "Off", the reverse of the stored values: a Delay of 1 selects
        // index 0. OkClick maps it back the same way.
        CcboDelayOnOff->setCurrentIndex(ch.Delay == 1 ? 0 : 1);
    } else {
        CtxtFrequency->clear();
        FillModeCombo(CcboMode, -1, true);
        FillStepCombo(CcboStep, CcboMode, QString(), true);
        CtxtFrequencyTitle->clear();
        CcboDelayOnOff->setCurrentIndex(0);
    }
    CtxtFrequency->setFocus();
    g.ValidationGuard = false;
}

// The flags catch typing and step choices even when the text ends up as it was. Comparing the text
// catches changes that came without typing, such as spinning. New and empty slots have storedFreq_
// 0 and never qualify.
bool frmMemPrefDataDetail::KeepsStoredFrequency() const {
    return storedFreq_ != 0 && !frequencyTyped_ && !stepPicked_ &&
           CtxtFrequency->text().trimmed() == storedFreqText_;
}

// All checks come before the first write, so a refused OK leaves the slot unchanged and the window
// open.
void frmMemPrefDataDetail::OkClick() {
    const bool keep = KeepsStoredFrequency();
    if (!keep && !entry_->ValidateFrequency())
        return;
    // Read after validation, which may have altered the text. An empty box is refused here even if
    // ValidateFrequency let it through.
    if (CtxtFrequency->text().isEmpty()) {
        CtxtFrequency->setFocus();
        ShowMsgDialog(FreqRangeMessage, MsgOK, MsgIconExclamation);
        return;
    }
    // No selection gives 0, which the range test rejects without a message.
    const int slot = CcboDataNo->currentIndex() >= 0 ? CcboDataNo->currentText().toInt() : 0;
    if (slot < 1 || slot > ChannelsPerPage)
        return;
    // A reference into EditPage, the page window's working copy, so the assignments below change
    // that copy directly.
    MemoryChannel& ch = EditPage.Channels[slot];
    // An untouched frequency is written back as the stored Hz value rather than converted again
    // from the displayed text.
    ch.Freq = keep ? storedFreq_ : MHzToHz(CtxtFrequency->text());
    // GetComboMode takes the new frequency, so Freq must be assigned first.
    ch.Mode = GetComboMode(CcboMode, ch.Freq);
    ch.Delay = CcboDelayOnOff->currentIndex() == 0 ? 1 : 0;
    ch.Title = TitleFromBox(CtxtFrequencyTitle->text());
    // InitDetail set this to 0, so a nonzero value tells that a slot was written. Cancel leaves it
    // at 0.
    WrittenChannelNo = static_cast<I2>(slot);
    accept();
}
