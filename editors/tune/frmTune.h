// The tune window: tune to a typed frequency (Direct), a memory channel (Preset) or an entry of the
// receiver's intelligent memory (Intelligent); OK hands the choice to the panel's tune calls.
#pragma once

#include "link/Types.h"

#include <QDialog>
#include <memory>

class EntryComboBox;
class FreqEntryGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTimer;

class frmTune : public QDialog {
    Q_OBJECT
public:
    explicit frmTune(QWidget* parent = nullptr);
    ~frmTune() override;

    QTabWidget* CsstTune = nullptr;
    QLineEdit* CtxtFrequency = nullptr;
    QScrollBar* CvsbSpin = nullptr;
    EntryComboBox* CcboStep = nullptr;
    QComboBox* CcboMode = nullptr;
    QComboBox* CcboMemoryTitle = nullptr;
    QListWidget* ClstMemoryChannel = nullptr;
    QListWidget* ClstIntelligentData = nullptr;
    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdCancel = nullptr;
    QPushButton* CcmdHelp = nullptr;
    QTimer* CtmrInitFocus = nullptr;

    FreqEntryGroup& Entry() { return *entry_; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void TabClick();
    void InitDirectTab();
    void InitPresetTab();
    void InitIntelligentTab();
    void EnableTabControls();
    void FocusTabControl();
    void PageClick();
    void FillChannelList(int pageNo);
    void ChannelClick();
    void OkClick();
    void TuneDirectFrequency();
    void TunePresetChannel();
    void TuneIntelligentEntry();
    void InitFocusTick();
    void Refuse(const QString& message);

    std::unique_ptr<FreqEntryGroup> entry_;
    I2 StartTab = 0;
    bool FirstActivation = true;
    bool TabStripFocused = false;
    bool FocusPending = false;
    bool PageClickPending = false;
    bool ChannelListGuard = false;
    int LastChannelIndex = 0;
    IntelMemData TuneIntelData;
    bool closed_ = false;
};

// Opens the window modally at TuneTabRequest's tab.
void ShowTune();
