// The frequency entry group of a window: a frequency box with its spin bar resting at 16000, a
// step list and a mode list, wired to check, snap and step the frequency as the user types, spins,
// leaves the box, drops or clicks the lists and presses Cancel.
//
// How a window embeds it (one box: tune window, channel window, skip new-data window):
//   - make CtxtFrequency (QLineEdit, max 9), CvsbSpin (vertical QScrollBar), CcboStep (an
//     EntryComboBox, so the group sees its list drop down), CcboMode (QComboBox) and Cancel;
//   - construct FreqEntryGroup(this, {box, spin, step, mode, cancel}, withDefault) after them;
//     the group puts the spin bar's range round 16000, filters the controls' events and runs its
//     own 50 ms timer for a mode-list click that arrived while the list was dropped;
//   - fill the lists with FillModeCombo / FillStepCombo under ValidationGuard, set
//     ValidationMessages when the window fills itself, and call ValidateFrequency() in OK;
//   - where the window narrows a rule, set CheckOnLeave (box losing the focus) or
//     CheckOnCancelRelease (left release on Cancel); NoCheckFocusTargets lists the buttons that
//     take the focus without a check (Cancel by default).
// Two boxes (band editor, send-band window): FreqEntryPair with both boxes and spin bars; its
// lists have no "Default", its failures always show their message, and ValidateFrequencyField(i)
// checks box i.
#pragma once

#include "link/FreqEntry.h"
#include "link/windows/FreqEntryLists.h"

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QScrollBar;

// A drop-down list that reports its list dropping down before it shows.
class EntryComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> DropDown;
    void showPopup() override;
};

inline constexpr int SpinRestValue = 16000;

// Shared by both group kinds: guards, the spin bar reset and the swallowed press after a failed
// check on leaving a box (the click that moved the focus is lost, as a check message takes it).
class FreqEntryBase : public QObject {
    Q_OBJECT
public:
    bool ValidationGuard = false;
    bool SpinGuard = false;
    bool ModeClickPending = false;
    // Buttons that take the focus from a box without its check.
    QList<QPointer<QWidget>> NoCheckFocusTargets;
    // The box losing the focus is checked only while this answers true (unset: always).
    std::function<bool()> CheckOnLeave;
    // A left release on Cancel checks the box only while this answers true (unset: always).
    std::function<bool()> CheckOnCancelRelease;

    // Puts a spin bar back to rest under SpinGuard.
    void ResetSpin(QScrollBar* spin);
    // The mode list's click work: refill the step list for the new mode, then check.
    virtual void ModeClickWork() = 0;

protected:
    FreqEntryBase(QWidget* window, QComboBox* step, QComboBox* mode, QAbstractButton* cancel);
    void SetUpSpin(QScrollBar* spin);
    void SetUpBox(QLineEdit* box);
    bool IsWindowActive() const;
    bool LeavesWithoutCheck() const;
    // After a failed check on leaving a box, the press that moved the focus is dropped.
    void DropPressOn(QWidget* target);
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void OnSpinChange(int index) = 0;
    virtual void OnBoxLeft(int index) = 0;
    virtual void OnCancelRelease() = 0;
    virtual void OnStepClick() = 0;
    int BoxIndex(QObject* watched) const;

    QWidget* Window;
    QComboBox* Step;
    QComboBox* Mode;
    QAbstractButton* Cancel;
    QTimer Closeup;
    std::array<QLineEdit*, 2> Boxes{};
    std::array<QScrollBar*, 2> Spins{};
    QPointer<QWidget> DroppedPressTarget;
    bool MessageShown = false; // the last check showed its message

private:
    void OnModeClick();
    void OnCloseupTimer();
};

class FreqEntryGroup : public FreqEntryBase {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit* Box;
        QScrollBar* Spin;
        QComboBox* Step; // an EntryComboBox for the drop-down rule
        QComboBox* Mode;
        QAbstractButton* Cancel;
    };
    FreqEntryGroup(QWidget* window, const Controls& controls, bool withDefault = true);

    // A failed check shows its message while set.
    bool ValidationMessages = false;

    // Checks, snaps and formats the box; false (after its message while ValidationMessages) when
    // the text is not a frequency of 25 to 1300 MHz or is not receivable.
    bool ValidateFrequency();
    void ModeClickWork() override;

private:
    void OnSpinChange(int index) override;
    void OnBoxLeft(int index) override;
    void OnCancelRelease() override;
    void OnStepClick() override;
    void OnStepDropDown();
    bool Fail(FreqCheck check);
    bool WithDefault;
};

class FreqEntryPair : public FreqEntryBase {
    Q_OBJECT
public:
    struct Controls {
        std::array<QLineEdit*, 2> Boxes; // 0 lower, 1 upper
        std::array<QScrollBar*, 2> Spins;
        QComboBox* Step;
        QComboBox* Mode;
        QAbstractButton* Cancel;
    };
    FreqEntryPair(QWidget* window, const Controls& controls);

    // The check of box i (0 lower, 1 upper), with the step list's kHz step; always shows its message.
    bool ValidateFrequencyField(int i);
    // Box 0, then box 1, until one fails.
    bool ValidateBothFields();
    void ModeClickWork() override;

private:
    void OnSpinChange(int index) override;
    void OnBoxLeft(int index) override;
    void OnCancelRelease() override;
    void OnStepClick() override;
};
