// The skip frequency new-data window: one frequency typed in MHz with its mode, appended at the
// first free position of the working skip list on OK.
#pragma once

#include <QDialog>
#include <memory>

class EntryComboBox;
class FreqEntryGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class frmSkipPrefData : public QDialog {
    Q_OBJECT
public:
    // rowCount: the rows of the preference window's list; the new entry goes to rowCount + 1.
    explicit frmSkipPrefData(int rowCount, QWidget* parent = nullptr);
    ~frmSkipPrefData() override;

    QLabel* ClblFrequency = nullptr;
    QLineEdit* CtxtFrequency = nullptr;
    QLabel* ClblMHz = nullptr;
    QScrollBar* CvsbSpin = nullptr;
    QLabel* ClblStep = nullptr;
    EntryComboBox* CcboStep = nullptr;
    QLabel* ClblkHz = nullptr;
    QLabel* ClblMode = nullptr;
    QComboBox* CcboMode = nullptr;
    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdCancel = nullptr;
    QPushButton* CcmdHelp = nullptr;

    FreqEntryGroup& Entry() { return *entry_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitSkipData();
    void OkClick();
    void Refuse(const QString& message);

    std::unique_ptr<FreqEntryGroup> entry_;
    int rowCount_;
};
