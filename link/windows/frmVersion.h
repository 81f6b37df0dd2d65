// The about window: the program icon, its name and version, and OK.
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

class frmVersion : public QDialog {
    Q_OBJECT
public:
    // Shows the hourglass and centres itself over the active window while it loads.
    explicit frmVersion(QWidget* parent = nullptr);
    ~frmVersion() override;

    QLabel* CimgIcon;
    std::array<QLabel*, 2> ClblTitle;
    QPushButton* CcmdOk;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};
