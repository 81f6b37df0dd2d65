// The programmable scan preferences window: the 20 bands as pressable rows on two tabs, edited
// through the band editor in a working copy that OK commits into the record.
#pragma once

#include <QDialog>
#include <array>

class PressRowList;
class QLabel;
class QPushButton;
class QTabWidget;

class frmProgPref : public QDialog {
    Q_OBJECT
public:
    explicit frmProgPref(QWidget* parent = nullptr);

    QTabWidget* CsstTab = nullptr;
    std::array<QLabel*, 21> CsspPageNo{}; // 1 to 20
    std::array<QLabel*, 21> CsspTitle{};
    std::array<QLabel*, 21> ClblShadow{};
    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdCancel = nullptr;
    QPushButton* CcmdHelp = nullptr;

    PressRowList& Rows() { return *rows_; }

    void RefreshBandRows();
    void ShowTabRows(int first);
    void SelectRow(int row);
    bool IsRowOnCurrentTab(int row) const;
    void OpenBandEditor();

public slots:
    void StopButtonDown();
    void reject() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildTab(QWidget* page, int first);
    void Ok();
    void Help();

    PressRowList* rows_ = nullptr;
    bool firstActivate_ = true;
};
