// The hint tip on QToolTip.
#include "hotarea/HintTip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace quarn {

// Keeps a tip text and a tool rectangle for one window and answers its tooltip requests: a point
// inside the rectangle shows the text under it, while a point outside or an empty text hides the
// tip.
bool CHintTipCtrl::Create(QWidget* window, const QString& text) {
    window_ = window;
    created_ = window != nullptr;
    if (created_) {
        text_ = text;
        rect_ = window->rect();
    }
    return created_;
}

void CHintTipCtrl::Show(const QHelpEvent* request) {
    if (!created_) return;
    if (text_.isEmpty() || !rect_.contains(request->pos())) {
        QToolTip::hideText();
        return;
    }
    const QPoint under(rect_.center().x(), rect_.bottom() + 1);
    QToolTip::showText(window_->mapToGlobal(under), text_, window_, rect_);
}

} // namespace quarn
