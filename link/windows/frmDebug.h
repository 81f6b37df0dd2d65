// The trace window: six scrolling boxes of trace lines and three switches for the link's developer.
#pragma once

#include "link/Debug.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstddef>
#include <deque>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class frmDebug : public QDialog, public TraceSink {
    Q_OBJECT

public:
    explicit frmDebug(QWidget* parent = nullptr);
    ~frmDebug() override;

    // The one loaded trace window, or null.
    static frmDebug* Loaded();

    // Lines each box keeps, the oldest dropped first. A box shows about a dozen; this many keep
    // some three minutes of the status poll's ten lines a second, and six full boxes of
    // 50-character lines take about 10 MB however long the window stays open.
    static constexpr std::size_t BoxLineLimit = 2000;

    // Puts a line in front of the box's text and redraws the box at once.
    void PrintLine(int box, const QString& text) override;
    // A box's text as written, its kept lines separated by CR LF, newest first.
    QString BoxText(int box) const;
    // The "Error on next Session" and "Stop Transaction" boxes.
    bool ErrorOnNextSession() const override;
    bool StopTransaction() const override;

    QPlainTextEdit* CtxtProcedure = nullptr;
    QPlainTextEdit* CtxtCommStatus = nullptr;
    QPlainTextEdit* CtxtCommError = nullptr;
    QPlainTextEdit* CtxtRcvData = nullptr;
    QPlainTextEdit* CtxtSndData = nullptr;
    QPlainTextEdit* CtxtRawRcvData = nullptr;
    QCheckBox* CchkDebugMode = nullptr;
    QCheckBox* CchkErrorSession = nullptr;
    QCheckBox* CchkStop = nullptr;
    QPushButton* CcmdClear = nullptr;
    QLabel* ClblActiveControl = nullptr;
    QLabel* ClblEtc = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void Timer1_Timer();

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    // At the screen's left edge with the outer bottom 425 twips above the screen's bottom.
    void PlaceOnScreen();
    void CchkDebugMode_Click();
    void CcmdClear_Click();
    QPlainTextEdit* Box(int box) const;

    // Drops the box's oldest line from its list and from the end of its text.
    void DropOldestLine(int box);

    // A line as written and the number of text blocks it took in its box.
    struct TraceLine {
        QString Text;
        int Blocks = 0;
    };
    // Each box's lines as written, oldest first: a new line is appended, not put before a copy
    // of everything written so far.
    std::array<std::deque<TraceLine>, 6> Lines;
    bool placedByFrame_ = false;
};

// The developer's way in: opens frmDebug when TARNVALE_TRACE=1 is set or --trace is on the command line.
// Returns whether it opened the window.
bool ShowTraceWindowIfAsked(int argc, char** argv);
