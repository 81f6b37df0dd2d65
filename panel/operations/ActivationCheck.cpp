// The activation check run by the main window's activation changes instead of a poll.
#include "panel/operations/ActivationCheck.h"

#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProperty>
#include <QTimer>

namespace {

bool activated = false; // the scan-kind pictures were repainted since the window came to the front

// Lives as the main window's child; it watches the window and the timer's switch.
class ActivationWatch : public QObject {
public:
    ActivationWatch(frmMain& f, QTimer* timer) : QObject(&f), timer_(timer) {
        f.installEventFilter(this);
        // Switched on again after a pause: whatever changed meanwhile is looked at once.
        switched_ = timer->bindableActive().addNotifier([this] {
            if (timer_ && timer_->isActive())
                CheckActiveTick();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ActivationChange && timer_ && timer_->isActive())
            CheckActiveTick();
        return false;
    }

private:
    QPointer<QTimer> timer_;
    QPropertyNotifier switched_;
};

} // namespace

void AttachActivationCheck(frmMain& f) {
    QTimer* timer = PanelTimers().CtmrChkActive;
    if (!timer)
        return;
    QObject::connect(timer, &QTimer::timeout, &f, CheckActiveTick);
    new ActivationWatch(f, timer);
    timer->start();
    activated = false; // the window is taken on before it is shown: its first activation repaints
}

void CheckActiveTick() {
    frmMain* f = MainForm();
    if (!f)
        return;
    if (QApplication::activeWindow() != f) {
        activated = false;
        return;
    }
    if (activated)
        return;
    for (QWidget* picture : {static_cast<QWidget*>(f->CsscMemScan), static_cast<QWidget*>(f->CsscPrgScan),
                             static_cast<QWidget*>(f->CsscServScan), static_cast<QWidget*>(f->CsscIntelScan)})
        if (picture)
            picture->update();
    activated = true;
}
