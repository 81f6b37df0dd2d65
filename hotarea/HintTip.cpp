// The hint tip on QToolTip.
#include "hotarea/HintTip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace quarn {

namespace {

// QToolTip sets its tip beside the pointer; the centred tip stands just under the tool with its
// middle under the tool's middle, moved in where it would leave the screen.
void CentreTipUnder(const QRect& tool) {
    for (QWidget* tip : QApplication::topLevelWidgets()) {
        if (!tip->isVisible() || !tip->inherits("QTipLabel"))
            continue;
        QPoint at(tool.left() + (tool.width() - tip->width()) / 2, tool.bottom() + 1);
        if (const QScreen* screen = QGuiApplication::screenAt(tool.center())) {
            const QRect room = screen->geometry();
            at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - tip->width())));
            if (at.y() + tip->height() > room.bottom() + 1)
                at.setY(tool.top() - tip->height()); // above the tool when there is no room below
        }
        tip->move(at);
    }
}

} // namespace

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
    CentreTipUnder(QRect(window_->mapToGlobal(rect_.topLeft()), rect_.size()));
}

} // namespace quarn
