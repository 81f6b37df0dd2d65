// The banner window of a transfer: shows its word while the job runs inside the first activation,
// then pauses the main window's timers and unloads itself 50 ms later, restoring them. The job
// holds the thread until it ends, so it starts only once the banner is on the screen.
#pragma once

#include <QDialog>
#include <functional>

class FirstShowing;
class QLabel;
class QTimer;
class QFrame;

class TransferBanner : public QDialog {
    Q_OBJECT
public:
    // word is the caption and the label's text; job runs once, at the first activation.
    TransferBanner(const QString& objectName, const QString& word, std::function<void()> job,
                   QWidget* parent = nullptr);
    ~TransferBanner() override;

    QLabel* Label = nullptr;
    QFrame* RuleBlack = nullptr; // ClinPage(0)
    QFrame* RuleWhite = nullptr; // ClinPage(1)
    QTimer* CtmrPassEvents = nullptr;

    // The activation handler: waits until the window system shows the banner, paints it and runs
    // the job. Later activations (after a failure's message box) do nothing.
    void FormActivate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RunJob();
    void Unload();

    std::function<void()> job_;
    FirstShowing* firstShowing_ = nullptr;
    bool jobDone_ = false;
    bool timersSuspended_ = false;
};
