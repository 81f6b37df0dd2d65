// The service scan data window: the 9 services as pressable rows; opening one reads its coverage
// from the receiver and shows it in the service entry window.
#pragma once

#include <QDialog>
#include <array>

class PressRowList;
class QLabel;
class QPushButton;

class frmServiceScanData : public QDialog {
    Q_OBJECT
public:
    explicit frmServiceScanData(QWidget* parent = nullptr);

    std::array<QLabel*, 10> CsspPageNo{}; // 1 to 9
    std::array<QLabel*, 10> CsspTitle{};
    std::array<QLabel*, 10> ClblShadow{};
    QLabel* ClblService = nullptr;
    QPushButton* CcmdOK = nullptr;
    QPushButton* CcmdHelp = nullptr;
    QWidget* CpicKeyInput = nullptr;

    PressRowList& Rows() { return *rows_; }
    void SelectRow(int row);
    void OpenServiceData();

public slots:
    void StopButtonDown();
    void reject() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void InitServiceRows();

    PressRowList* rows_ = nullptr;
    bool firstActivate_ = true;
};
