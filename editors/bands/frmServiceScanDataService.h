// The service entry window: the name, mode and sorted entry lines of the service last read.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class frmServiceScanDataService : public QDialog {
    Q_OBJECT
public:
    explicit frmServiceScanDataService(QWidget* parent = nullptr);

    QLabel* ClblServiceTitle = nullptr;
    QLabel* ClblLabel = nullptr;
    QLabel* ClblMode = nullptr;
    QLabel* ClblFrequency = nullptr;
    QListWidget* ClstServiceFrequency = nullptr;
    QPushButton* CcmdPrint = nullptr;
    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdHelp = nullptr;
    QWidget* CpicKeyInput = nullptr;

    void FillServiceList();
    // The list's first visible line.
    int TopIndex() const;
    void SetTopIndex(int index);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Print();

    bool firstActivate_ = true;
};
