// The activation check run by the main window's activation changes instead of a poll.
#include "panel/operations/ActivationCheck.h"

#include "panel/operations/StartUp.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"

#include <QEvent>
#include <QPointer>
#include <QProperty>
#include <QTimer>

namespace {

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
}
