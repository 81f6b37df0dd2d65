// Wiring of the frequency entry group: key, focus, spin, list and Cancel events to the checks.
#include "link/windows/FreqEntryGroup.h"

#include "link/windows/MsgDialog.h"
#include "link/windows/WindowServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

// The hook runs before the list opens, so entries it refills are the ones shown. Without a hook
// this is a plain combo box.
void EntryComboBox::showPopup() {
    if (DropDown)
        DropDown();
    QComboBox::showPopup();
}

// --- common ------------------------------------------------------------------------------------

FreqEntryBase::FreqEntryBase(QWidget* window, QComboBox* step, QComboBox* mode, QAbstractButton* cancel)
    : QObject(window), Window(window), Step(step), Mode(mode), Cancel(cancel) {
    // Cancel may be null. When present, moving the focus to it skips the check on leaving, and the
    // event filter runs the check on the mouse release instead.
    if (Cancel) {
        NoCheckFocusTargets.append(Cancel);
        Cancel->installEventFilter(this);
    }
    // activated comes from a user's choice, not from a change made in code, so refilling a list
    // does not lead back into these handlers.
    connect(Step, &QComboBox::activated, this, [this](int) { OnStepClick(); });
    connect(Mode, &QComboBox::activated, this, [this](int) { OnModeClick(); });
    Mode->installEventFilter(this);
    Closeup.setInterval(50);
    connect(&Closeup, &QTimer::timeout, this, &FreqEntryBase::OnCloseupTimer);
    Closeup.start();
}

// The bar must already be in Spins, since its index is looked up there; otherwise it would be
// taken for index 0. SpinGuard and the late connect keep the first positioning from counting as a
// spin.
void FreqEntryBase::SetUpSpin(QScrollBar* spin) {
    SpinGuard = true;
    spin->setRange(0, 32767);
    spin->setSingleStep(1);
    spin->setPageStep(1);
    spin->setValue(SpinRestValue);
    SpinGuard = false;
    const int index = spin == Spins[1] ? 1 : 0;
    connect(spin, &QScrollBar::valueChanged, this, [this, index](int) { OnSpinChange(index); });
}

void FreqEntryBase::SetUpBox(QLineEdit* box) {
    box->setMaxLength(9);
    box->installEventFilter(this);
}

// The earlier guard state is put back rather than cleared, so a caller that already holds the
// guard keeps it. OnSpinChange ignores the change made here.
void FreqEntryBase::ResetSpin(QScrollBar* spin) {
    const bool old = SpinGuard;
    SpinGuard = true;
    spin->setValue(SpinRestValue);
    SpinGuard = old;
}

// This is false while a message box or another window is active, which keeps validation from
// starting again behind an open message.
bool FreqEntryBase::IsWindowActive() const { return QApplication::activeWindow() == Window->window(); }

bool FreqEntryBase::LeavesWithoutCheck() const {
    QWidget* now = QApplication::focusWidget();
    for (const QPointer<QWidget>& target : NoCheckFocusTargets)
        if (target && target == now)
            return true;
    return false;
}

// Swallows the mouse press that moved the focus to target, so it does not also operate that widget
// after a failed check. The filter sits on the application to see the press before the widget
// does.
void FreqEntryBase::DropPressOn(QWidget* target) {
    if (!target)
        return;
    DroppedPressTarget = target;
    qApp->installEventFilter(this);
    // The press that moved the focus is delivered before the event loop runs again.
    QTimer::singleShot(0, this, [this] {
        DroppedPressTarget = nullptr;
        qApp->removeEventFilter(this);
    });
}

int FreqEntryBase::BoxIndex(QObject* watched) const {
    for (int i = 0; i < 2; ++i)
        if (Boxes[i] && watched == Boxes[i])
            return i;
    return -1;
}

bool FreqEntryBase::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (DroppedPressTarget && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A press on a child of the target counts as well. Both the target and the filter are
        // cleared at once, so a single press is dropped.
        if (widget && (widget == DroppedPressTarget || DroppedPressTarget->isAncestorOf(widget))) {
            DroppedPressTarget = nullptr;
            qApp->removeEventFilter(this);
            return true;
        }
    }
    if (watched == qApp)
        return false;

    const int box = BoxIndex(watched);
    if (box >= 0) {
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                QScrollBar* spin = Spins[box];
                // The arrow keys act through the scroll bar: Up lowers its value by one, as its
                // upper arrow does, and OnSpinChange does the rest. Returning true keeps the key
                // from the edit box.
                spin->setValue(spin->value() + (key == Qt::Key_Up ? -1 : 1));
                return true;
            }
        } else if (type == QEvent::FocusIn) {
            QLineEdit* edit = Boxes[box];
            // A mouse press would place the cursor after a selection made now.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, edit, [edit] { SelectAllText(edit); });
            else
                SelectAllText(edit);
        } else if (type == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Another window coming to the front or a list dropping is no move inside this window.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                OnBoxLeft(box);
        }
        return false;
    }
    if (watched == Mode && type == QEvent::FocusOut) {
        // Opening the Mode list takes the focus for a popup and must not count as leaving. A real
        // move away runs a waiting mode change now instead of at the next timer tick.
        if (ModeClickPending && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            ModeClickWork();
        return false;
    }
    if (watched == Cancel && type == QEvent::MouseButtonRelease) {
        // An unset CheckOnCancelRelease means the check runs. It finishes before the button
        // handles the release, which still reaches it because the filter returns false.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            (!CheckOnCancelRelease || CheckOnCancelRelease()))
            OnCancelRelease();
        return false;
    }
    return false;
}

void FreqEntryBase::OnModeClick() {
    // The work can open a message box, so it waits until the list has closed; OnCloseupTimer looks
    // for that every 50 ms.
    if (IsComboDropped(Mode)) {
        ModeClickPending = true;
        return;
    }
    ModeClickWork();
}

void FreqEntryBase::OnCloseupTimer() {
    if (ModeClickPending && !IsComboDropped(Mode))
        ModeClickWork();
}

// --- one box -----------------------------------------------------------------------------------

FreqEntryGroup::FreqEntryGroup(QWidget* window, const Controls& controls, bool withDefault)
    : FreqEntryBase(window, controls.Step, controls.Mode, controls.Cancel), WithDefault(withDefault) {
    // Boxes and Spins are filled before the set-up calls, because SetUpSpin looks the bar up in
    // Spins.
    Boxes[0] = controls.Box;
    Spins[0] = controls.Spin;
    SetUpBox(controls.Box);
    SetUpSpin(controls.Spin);
    if (auto* dropping = qobject_cast<EntryComboBox*>(Step))
        dropping->DropDown = [this] { OnStepDropDown(); };
}

// The result is always false, so callers can return it directly. With ValidationMessages off
// nothing visible happens and MessageShown stays false, which OnBoxLeft uses to tell a silent
// failure from a reported one.
bool FreqEntryGroup::Fail(FreqCheck check) {
    if (!ValidationMessages)
        return false;
    // Toggling the bar ends the repeat of a held spin arrow.
    Spins[0]->setEnabled(false);
    Spins[0]->setEnabled(true);
    Boxes[0]->setFocus();
    MessageShown = true;
    ShowMsgDialog(FreqCheckMessage(check), MsgOK, MsgIconExclamation);
    return false;
}

// True means an empty box or a valid frequency. False can also mean that no check ran, because the
// guard was set or the window was not active.
bool FreqEntryGroup::ValidateFrequency() {
    MessageShown = false;
    if (ValidationGuard || !IsWindowActive())
        return false;
    QLineEdit* box = Boxes[0];
    const QString text = box->text().trimmed();
    if (text != box->text())
        box->setText(text);
    if (text.isEmpty())
        return true;
    const FreqCheck range = CheckFreqTextRange(text);
    if (range != FreqCheck::Valid)
        return Fail(range);
    // The step list is refilled for the typed frequency first, since the snapping below uses the
    // step selected in it. The guard turns away any validation that the refill sets off.
    ValidationGuard = true;
    FillStepCombo(Step, Mode, text, WithDefault);
    ValidationGuard = false;
    const double f = MHzToHz(text);
    QString snapped;
    const FreqCheck check = SnapFreqText(text, GetComboStep(Mode, Step, f), &snapped);
    // The snapped text goes into the box before the result is judged, so it stands there even when
    // the check fails.
    if (snapped != box->text())
        box->setText(snapped);
    if (check != FreqCheck::Valid)
        return Fail(check);
    return true;
}

void FreqEntryGroup::ModeClickWork() {
    // Cleared first, so that a timer tick during a message box does not start the same work again.
    ModeClickPending = false;
    const bool old = ValidationGuard;
    ValidationGuard = true;
    FillStepCombo(Step, Mode, Boxes[0]->text(), WithDefault);
    // The guard has to be released before the next call, which would otherwise return at once
    // without checking.
    ValidationGuard = old;
    ValidateFrequency();
}

void FreqEntryGroup::OnSpinChange(int) {
    if (SpinGuard)
        return;
    QScrollBar* spin = Spins[0];
    QLineEdit* box = Boxes[0];
    if (!ValidateFrequency()) {
        ResetSpin(spin);
        return;
    }
    // The bar's value grows downwards: one below the rest value is the upper arrow and steps up,
    // one above it steps down.
    const bool up = spin->value() < SpinRestValue + 1;
    double step = 0;
    if (!box->text().isEmpty()) {
        const double f = MHzToHz(box->text());
        // For a step down the step size is looked up at the frequency GetStepDownBandFreq gives,
        // not at f itself.
        step = GetComboStep(Mode, Step, up ? f : GetStepDownBandFreq(f));
    }
    if (up)
        StepFreqBoxUp(box, step);
    else
        StepFreqBoxDown(box, step);
    ResetSpin(spin);
    // The new frequency may call for another step list, so the check that refills it runs once
    // more.
    ValidateFrequency();
}

void FreqEntryGroup::OnBoxLeft(int) {
    if (CheckOnLeave && !CheckOnLeave())
        return;
    if (LeavesWithoutCheck())
        return;
    // The new focus holder is noted before the check, because Fail moves the focus back to the
    // box. Its press is dropped only if a message was really shown.
    QWidget* target = QApplication::focusWidget();
    if (!ValidateFrequency() && MessageShown && target && target != Boxes[0])
        DropPressOn(target);
}

void FreqEntryGroup::OnCancelRelease() { ValidateFrequency(); }

void FreqEntryGroup::OnStepClick() { ValidateFrequency(); }

void FreqEntryGroup::OnStepDropDown() {
    if (Boxes[0]->text().trimmed().isEmpty()) {
        const bool old = ValidationGuard;
        ValidationGuard = true;
        FillStepCombo(Step, Mode, QString(), WithDefault);
        ValidationGuard = old;
        return;
    }
    // Opening the list still snaps the frequency and refills the steps, but an invalid entry must
    // not raise a message box at that moment.
    const bool old = ValidationMessages;
    ValidationMessages = false;
    ValidateFrequency();
    ValidationMessages = old;
}

// --- two boxes ---------------------------------------------------------------------------------

FreqEntryPair::FreqEntryPair(QWidget* window, const Controls& controls)
    : FreqEntryBase(window, controls.Step, controls.Mode, controls.Cancel) {
    Boxes = controls.Boxes;
    Spins = controls.Spins;
    for (int i = 0; i < 2; ++i) {
        SetUpBox(Boxes[i]);
        SetUpSpin(Spins[i]);
    }
}

// Both boxes share the one step chosen in Step, and the list is not refilled here as
// FreqEntryGroup does. With no step selected the snapping gets 0.
bool FreqEntryPair::ValidateFrequencyField(int i) {
    MessageShown = false;
    if (i < 0 || i > 1 || ValidationGuard || !IsWindowActive())
        return false;
    QLineEdit* box = Boxes[i];
    const QString text = box->text().trimmed();
    if (text != box->text())
        box->setText(text);
    if (text.isEmpty())
        return true;
    FreqCheck check = CheckFreqTextRange(text);
    if (check == FreqCheck::Valid) {
        const double step = Step->currentIndex() >= 0 ? KHzToHz(Step->currentText()) : 0;
        QString snapped;
        check = SnapFreqText(text, step, &snapped);
        if (snapped != box->text())
            box->setText(snapped);
        if (check == FreqCheck::Valid)
            return true;
    }
    // Both bars are toggled, since a spin on either one checks both boxes and the failing box need
    // not belong to the arrow being held.
    for (QScrollBar* spin : Spins) {
        spin->setEnabled(false);
        spin->setEnabled(true);
    }
    box->setFocus();
    MessageShown = true;
    ShowMsgDialog(FreqCheckMessage(check), MsgOK, MsgIconExclamation);
    return false;
}

// The second box is not checked once the first fails, so at most one message appears.
bool FreqEntryPair::ValidateBothFields() { return ValidateFrequencyField(0) && ValidateFrequencyField(1); }

void FreqEntryPair::ModeClickWork() {
    ModeClickPending = false;
    const bool old = ValidationGuard;
    ValidationGuard = true;
    // The empty text makes the step list depend on the mode alone, as two boxes may hold
    // frequencies from different bands.
    FillStepCombo(Step, Mode, QString(), false);
    ValidationGuard = old;
    ValidateBothFields();
}

void FreqEntryPair::OnSpinChange(int index) {
    if (SpinGuard)
        return;
    QScrollBar* spin = Spins[index];
    // Both boxes must pass before either is stepped; otherwise the bar just returns to rest. After
    // the step only the changed box is checked again.
    if (!ValidateBothFields()) {
        ResetSpin(spin);
        return;
    }
    const double step = Step->currentIndex() >= 0 ? KHzToHz(Step->currentText()) : 0;
    if (spin->value() < SpinRestValue + 1)
        StepFreqBoxUp(Boxes[index], step);
    else
        StepFreqBoxDown(Boxes[index], step);
    ResetSpin(spin);
    ValidateFrequencyField(index);
}

void FreqEntryPair::OnBoxLeft(int index) {
    if (CheckOnLeave && !CheckOnLeave())
        return;
    if (LeavesWithoutCheck())
        return;
    // Noted before the check for the same reason as in FreqEntryGroup: a failure gives the focus
    // back to the box that was left.
    QWidget* target = QApplication::focusWidget();
    if (!ValidateFrequencyField(index) && MessageShown && target && target != Boxes[index])
        DropPressOn(target);
}

void FreqEntryPair::OnCancelRelease() { ValidateBothFields(); }

void FreqEntryPair::OnStepClick() { ValidateBothFields(); }
