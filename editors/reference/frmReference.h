// The reference window: the loaded reference table as a scrolling grid whose rows the user
// chooses; OK writes the chosen frequencies into the empty channels of the page under edit.
#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;
struct MemoryPage;

class frmReference : public QDialog {
    Q_OBJECT
public:
    frmReference(MemoryPage& page, QWidget* parent = nullptr);

    // Record n's choice flipped when its frequency allows it (else a message); the grid refreshed.
    void ToggleRecordSelection(long n);

    QPushButton* CcmdOk = nullptr;
    QPushButton* CcmdCancel = nullptr;
    QPushButton* CcmdHelp = nullptr;
    QScrollBar* CvsbBase = nullptr;
    QScrollBar* ChsbBase = nullptr;
    std::array<QPushButton*, 10> CsscNo{};
    std::array<QLabel*, 10> ClblFrequency{};
    std::array<QLabel*, 10> ClblFrequency2{};
    QWidget* CpicScroll = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitReferenceGrid();
    void RefreshReferenceRows();
    void OkClick();
    void RowButtonClick(int row);
    long RecordOfRow(int row) const;
    int RowOf(QObject* watched, const std::array<QLabel*, 10>& labels) const;
    void PassFocusFrom(QObject* sink);

    MemoryPage& page_;
    QFrame* CpicFrame = nullptr;
    QLabel* ClblCorner = nullptr;
    QWidget* CpicBase = nullptr;
    QWidget* CpicBeforeOK = nullptr;
    QWidget* CpicAfterHelp = nullptr;
    int lastRowIndex_ = 0;          // the row button that last lost the focus
    Qt::MouseButton pressButton_ = Qt::NoButton;
    bool rowClicksArmed_ = false;   // keyboard clicks of a row button count once the mouse was used
    bool activated_ = false;
};

// Shows the window modally over parent for the page under edit.
void ShowReferenceWindow(MemoryPage& page, QWidget* parent);
