// The catchers of the focus ring and the scan picture's arrow keys.
#include "panel/window/Focus.h"

#include "panel/window/HotAreas.h"
#include "panel/window/frmMain.h"

#include <QCheckBox>
#include <QKeyEvent>

#include <vector>

namespace {

// Four small check boxes outside the visible area close the keyboard focus into rings. Tab or
// Shift+Tab lands on one of them, and the event filter passes the focus to the first or last
// usable button. CreateFocusRing needs the buttons, hot areas and scan picture to exist, since it
// chains them all in one tab order. DetachFocusRing removes the filter before the window goes.
constexpr int CatcherTop = 420; // below the panel's visible 411 rows

std::vector<QWidget*> TopRow(const frmMain& f) {
    return {f.CsscMemScan, f.CsscPrgScan, f.CsscServScan, f.CsscIntelScan,
            f.CsscTune,    f.CsscMemPref, f.CsscPrgPref,  f.CsscSkipPref};
}

// isHidden looks at the widget's own state, so a button counts as shown even while the window
// itself is not yet on screen.
bool Shown(const QWidget* w) { return !w->isHidden(); }

// Passes the focus on as soon as a catcher gets it; arrow keys on the scan picture go to a catcher.
class RingFilter : public QObject {
public:
    // The window is the filter's parent, and the object name is what DetachFocusRing finds it by.
    explicit RingFilter(frmMain& f) : QObject(&f), f_(&f) { setObjectName(QStringLiteral("RingFilter")); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            QWidget* to = nullptr;
            if (watched == f_->CchkDummy[1])
                to = FirstRingStop(*f_);
            else if (watched == f_->CchkDummy[4])
                to = LastRingStop(*f_);
            else if (watched == f_->CchkDummy[2])
                to = f_->CchkDummy[4];
            else if (watched == f_->CchkDummy[3])
                to = f_->CchkDummy[1];
            // The original reason goes along, so a Tab still arrives as a Tab. With no usable stop
            // the focus stays on the catcher.
            if (to)
                to->setFocus(static_cast<QFocusEvent*>(e)->reason());
        } else if (e->type() == QEvent::KeyPress && watched == f_->CpicScanning) {
            switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                f_->CchkDummy[4]->setFocus(Qt::OtherFocusReason);
                // Returning true consumes the key, so the scan picture does not handle it as well.
                return true;
            case Qt::Key_Right:
            case Qt::Key_Down:
                f_->CchkDummy[1]->setFocus(Qt::OtherFocusReason);
                return true;
            default:
                break;
            }
        }
        // Focus events also go on to the widget itself, which keeps its own focus handling.
        return false;
    }

private:
    frmMain* f_; // the filter goes before its window does (DetachFocusRing)
};

} // namespace

QWidget* FirstRingStop(const frmMain& f) {
    for (QWidget* w : TopRow(f))
        if (w->isEnabled())
            return w;
    return nullptr;
}

QWidget* LastRingStop(const frmMain& f) {
    // The search goes from the bottom row up and skips hidden or disabled buttons. Only when no
    // number button is usable does it fall back to the top row, from its right end.
    for (int i = 20; i >= 1; --i) {
        QWidget* no = f.CsscNo[static_cast<std::size_t>(i)];
        if (Shown(no) && no->isEnabled())
            return no;
    }
    const std::vector<QWidget*> top = TopRow(f);
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        if ((*it)->isEnabled())
            return *it;
    return nullptr;
}

void CreateFocusRing(frmMain& f) {
    auto* filter = new RingFilter(f);
    for (int i = 1; i <= 4; ++i) {
        auto* c = new QCheckBox(f.Surface);
        c->setObjectName(QStringLiteral("CchkDummy%1").arg(i));
        // The catchers stand side by side, from x 30 for the first to 90 for the fourth.
        c->setGeometry(10 + 20 * i, CatcherTop, 16, 16);
        c->setFocusPolicy(Qt::TabFocus);
        c->installEventFilter(filter);
        f.CchkDummy[static_cast<std::size_t>(i)] = c;
    }
    // The scan picture takes the focus by a click only, while it is shown.
    f.CpicScanning->setFocusPolicy(Qt::ClickFocus);
    f.CpicScanning->installEventFilter(filter);

    std::vector<QWidget*> order = TopRow(f);
    for (int i = 1; i <= 20; ++i)
        order.push_back(f.CsscNo[static_cast<std::size_t>(i)]);
    // Catchers 1 and 2 part the number buttons from the hot areas: going forward meets 1 and
    // returns to the first stop, while going back from the hot areas meets 2 and leads to the
    // last.
    order.push_back(f.CchkDummy[1]);
    order.push_back(f.CchkDummy[2]);
    // An area without a widget is left out, and its neighbours are chained directly.
    for (int b : {ButtonPower, ButtonScan, ButtonMinus, ButtonPlus, ButtonPriority, ButtonSkip, ButtonDelay})
        if (QWidget* area = HotAreaWidget(f, b))
            order.push_back(area);
    order.push_back(f.CchkDummy[3]);
    order.push_back(f.CpicScanning);
    order.push_back(f.CchkDummy[4]);
    // Each call places one widget right after another, so the pairs must be linked from front to
    // back.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void DetachFocusRing(frmMain& f) {
    // Deleting the filter also takes it off the watched widgets. If it is already gone, findChild
    // gives null and the delete does nothing.
    delete f.findChild<QObject*>(QStringLiteral("RingFilter"), Qt::FindDirectChildrenOnly);
}
