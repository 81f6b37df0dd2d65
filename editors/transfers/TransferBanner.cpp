// The transfer banner window.
#include "editors/transfers/TransferBanner.h"

#include "editors/OnScreen.h"
#include "link/MainTimers.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/RuleLine.h"
#include "platform/forms/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace forms = platform::forms;

TransferBanner::TransferBanner(const QString& objectName, const QString& word, std::function<void()> job,
                               QWidget* parent)
    : QDialog(parent), job_(std::move(job)) {
    forms::SetFixedDialogFrame(*this, false);
    setObjectName(objectName);
    setWindowTitle(word);
    setModal(true);
    setFont(QFont(QStringLiteral("Arial"), 8));
    forms::SetFixedDialogSize(*this, 3750, 1575);

    Label = new QLabel(word, this);
    Label->setFont(forms::ProgramFont(QStringLiteral("Arial"), 20.25));
    Label->move(forms::TwipsToPixels(1020), forms::TwipsToPixels(435));
    Label->adjustSize();
    RuleBlack = forms::NewRuleLine(this, 1035, 2715, 930, Qt::black);
    RuleWhite = forms::NewRuleLine(this, 1035, 2715, 945, Qt::white);

    CtmrPassEvents = new QTimer(this);
    CtmrPassEvents->setInterval(50);
    CtmrPassEvents->setSingleShot(true);
    connect(CtmrPassEvents, &QTimer::timeout, this, &TransferBanner::Unload);
    firstShowing_ = new FirstShowing(this, [this] { RunJob(); });

    forms::SetScreenPointer(forms::ScreenPointer::Hourglass);
    forms::CentreOverActiveWindow(this);
}

TransferBanner::~TransferBanner() {
    // A banner destroyed before its timer fired still gives the main timers back.
    if (timersSuspended_)
        ResumeMainTimers();
}

void TransferBanner::FormActivate() { firstShowing_->Activate(); }

void TransferBanner::RunJob() {
    forms::SetScreenPointer(forms::ScreenPointer::Hourglass);
    if (job_)
        job_();
    // Set only after the job returns, so a close request that is handled while the job still runs
    // is refused by closeEvent.
    jobDone_ = true;
    forms::SetScreenPointer(forms::ScreenPointer::Default);
    // The flag records that one resume is owed; Unload or the destructor pays it, whichever comes
    // first.
    SuspendMainTimers();
    timersSuspended_ = true;
    CtmrPassEvents->start();
}

void TransferBanner::Unload() {
    if (timersSuspended_) {
        // Cleared before resuming, so the destructor does not resume the timers a second time.
        timersSuspended_ = false;
        ResumeMainTimers();
    }
    // The dialog result is 0 whatever the job did; the job has to record its own outcome.
    done(0);
}

// The banner has no close box; it ends only through its timer.
void TransferBanner::closeEvent(QCloseEvent* event) {
    // A close is refused until the job has ended and again during the 50 ms wait. The timer is
    // single-shot, so it is inactive once it has fired and a close then passes.
    if (CtmrPassEvents->isActive() || !jobDone_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TransferBanner::keyPressEvent(QKeyEvent* event) {
    // QDialog would turn Escape into reject(), which would end the modal run while the job or the
    // wait is still going.
    if (event->key() == Qt::Key_Escape)
        return; // no cancel button
    QDialog::keyPressEvent(event);
}
