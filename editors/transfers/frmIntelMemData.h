// The intelligent memory window: lists the receiver's up to ten intelligent memory entries, read
// from the receiver when it first activates (the panel's copy in intelligent-memory tune mode), and
// offers printing them.
#pragma once

#include "link/Types.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

class frmIntelMemData : public QDialog {
    Q_OBJECT
public:
    explicit frmIntelMemData(QWidget* parent = nullptr);

    QFrame* CpicFrame = nullptr;
    std::array<QLabel*, IntelMemSize + 1> ClblIntelligentFrequency{}; // 1 to 10; the printing window reads them
    QPushButton* CcmdPrint = nullptr;
    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdHelp = nullptr;
    QWidget* CpicBeforePrint = nullptr;
    QWidget* CpicAfterHelp = nullptr;

    // The window's own copy of the memory; the panel's copy is never written.
    const IntelMemData& Data() const { return data_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void ShowIntelMemData();
    void PrintClick();

    IntelMemData data_;
};

// Opens the window modally over the active window.
void ShowIntelMemWindow();
