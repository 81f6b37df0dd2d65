// The two-box frequency entry of the band editor and the send-band window.
#include "editors/bands/BandEntryDialog.h"

#include "link/FreqEntry.h"
#include "link/windows/FreqEntryLists.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/WindowServices.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

// Builds the controls shared by the two-box band windows and runs the checks around them. The
// constructor makes the boxes and lists; the derived window must then make its Cancel button and
// call AttachEntry before anything touches Entry, which is null until then. The hourglass set here
// lasts until the first activation, when event restores the default pointer. OK handlers in
// derived windows go through CheckEdgesForOk before they store anything.
BandEntryDialog::BandEntryDialog(QWidget* parent) : QDialog(parent) {
    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Hourglass);
    platform::forms::SetUpFixedDialogLook(*this);
    for (int i = 0; i < 2; ++i) {
        CtxtFrequency[static_cast<std::size_t>(i)] = new QLineEdit(this);
        auto* spin = new QScrollBar(Qt::Vertical, this);
        spin->setFocusPolicy(Qt::StrongFocus);
        CvsbSpin[static_cast<std::size_t>(i)] = spin;
    }
    CcboMode = new QComboBox(this);
    CcboStep = new EntryComboBox(this);
}

void BandEntryDialog::AttachEntry(QPushButton* cancel, int mode) {
    Entry = new FreqEntryPair(this, {CtxtFrequency, CvsbSpin, CcboStep, CcboMode, cancel});
    // Stays on while the derived window fills its fields; frmProgBand clears it at the end of
    // InitBandEditor.
    Entry->ValidationGuard = true;
    SetComboExtendedUI(CcboMode);
    SetComboExtendedUI(CcboStep);
    // The mode list is filled first because the step list is filled from it.
    FillModeCombo(CcboMode, static_cast<I2>(mode), false);
    FillStepCombo(CcboStep, CcboMode, QString(), false);
}

void BandEntryDialog::AddCheckOnReleaseButton(QPushButton* button) {
    // One button is remembered, so a second call would move the release check to the new button.
    releaseButton_ = button;
    Entry->NoCheckFocusTargets.append(button);
    button->installEventFilter(this);
}

double BandEntryDialog::SelectedStep() const {
    if (CcboStep->currentIndex() < 0)
        return 0;
    return KHzToHz(CcboStep->currentText());
}

bool BandEntryDialog::CheckEdgesForOk() {
    if (!ValidateBothFields())
        return false;
    for (QLineEdit* box : CtxtFrequency) {
        if (box->text().isEmpty()) {
            box->setFocus();
            ShowMsgDialog(FreqRangeMessage, MsgOK, MsgIconExclamation);
            return false;
        }
    }
    // Compared as converted frequencies, so two spellings of one value count as equal.
    if (MHzToHz(CtxtFrequency[0]->text()) == MHzToHz(CtxtFrequency[1]->text())) {
        CtxtFrequency[0]->setFocus();
        ShowMsgDialog(QStringLiteral("Set upper frequency and lower frequency to different figures."), MsgOK,
                      MsgIconExclamation);
        return false;
    }
    return true;
}

// Runs before the button handles the release, so the boxes are checked ahead of its clicked
// signal.
bool BandEntryDialog::eventFilter(QObject* watched, QEvent* e) {
    if (watched == releaseButton_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        ValidateBothFields();
    return QDialog::eventFilter(watched, e);
}

bool BandEntryDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && firstActivate_) {
        firstActivate_ = false;
        platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default);
    }
    return QDialog::event(e);
}
