// The two-box frequency entry of the band windows: lower and upper edge boxes with their spin bars
// and the mode and step lists, wired by the shared entry pair, plus the checks of OK.
#pragma once

#include "link/windows/FreqEntryGroup.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QScrollBar;

class BandEntryDialog : public QDialog {
    Q_OBJECT
public:
    explicit BandEntryDialog(QWidget* parent = nullptr);

    std::array<QLineEdit*, 2> CtxtFrequency{};
    std::array<QScrollBar*, 2> CvsbSpin{};
    QComboBox* CcboMode = nullptr;
    QComboBox* CcboStep = nullptr;
    FreqEntryPair* Entry = nullptr; // made by AttachEntry

    bool ValidateFrequencyField(int index) { return Entry->ValidateFrequencyField(index); }
    bool ValidateBothFields() { return Entry->ValidateBothFields(); }

protected:
    // Wires the entry pair once the window's Cancel button exists; the guards are left on, both
    // lists get the extended keyboard, the mode list holds mode and the step list its steps.
    void AttachEntry(QPushButton* cancel, int mode);
    // A further button that, like Cancel, takes the focus without a check and checks both boxes on
    // a left-button release.
    void AddCheckOnReleaseButton(QPushButton* button);
    // The first failing check of OK: a failed box, an empty box, equal edges. True when all pass.
    bool CheckEdgesForOk();
    double SelectedStep() const; // Hz; 0 when nothing is selected

    bool eventFilter(QObject* watched, QEvent* e) override;
    bool event(QEvent* e) override;

private:
    QPushButton* releaseButton_ = nullptr;
    bool firstActivate_ = true;
};
