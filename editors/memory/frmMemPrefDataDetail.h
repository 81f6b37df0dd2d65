// The memory channel window: one slot of the page under edit with its frequency, mode, title and
// delay, and a step that governs spinning and snapping but is not stored.
#pragma once

#include <QDialog>

class EntryComboBox;
class FreqEntryGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class frmMemPrefDataDetail : public QDialog {
    Q_OBJECT
public:
    // selectedSlot: the slot selected in the page data window's list (edited for ChannelEditMode
    // 1 and 2); pageTitleText: its page title box as now typed, for the caption.
    frmMemPrefDataDetail(int selectedSlot, const QString& pageTitleText, QWidget* parent = nullptr);

    QLabel* ClblNo = nullptr;
    QComboBox* CcboDataNo = nullptr;
    QLabel* ClblFrequency = nullptr;
    QLineEdit* CtxtFrequency = nullptr;
    QScrollBar* CvsbSpin = nullptr;
    QLabel* ClblMHz = nullptr;
    QLabel* Label6 = nullptr;
    EntryComboBox* CcboStep = nullptr;
    QLabel* ClblMHz2 = nullptr;
    QLabel* ClblMode = nullptr;
    QComboBox* CcboMode = nullptr;
    QLabel* ClblFrequencyTitle = nullptr;
    QLineEdit* CtxtFrequencyTitle = nullptr;
    QLabel* ClblDelay = nullptr;
    QComboBox* CcboDelayOnOff = nullptr;
    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdCancel = nullptr;
    QPushButton* CcmdHelp = nullptr;

    FreqEntryGroup& Entry() { return *entry_; }
    bool FirstActivation = true;
    bool CancelPressed = false;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitDetail();
    void OkClick();
    // A programmed channel's frequency still as stored: the box shows it, untyped, and no step was
    // picked. OK then writes it back unsnapped.
    bool KeepsStoredFrequency() const;

    FreqEntryGroup* entry_ = nullptr;
    int selectedSlot_;
    QString pageTitleText_;
    double storedFreq_ = 0; // Hz, 0 unless a programmed channel is edited
    QString storedFreqText_;
    bool frequencyTyped_ = false;
    bool stepPicked_ = false;
};
