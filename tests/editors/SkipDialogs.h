// Answers the program's message dialogs in the skip and intelligent memory tests: each dialog's
// text is kept and it is answered with the next scripted button (OK, or Yes, when none is left);
// other modal windows go to a handler of the test's own.
#pragma once

#include "link/windows/MsgDialog.h"
#include "link/windows/frmMsgDialog.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class DialogAnswerer {
public:
    DialogAnswerer() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }

    // The buttons that answer the next dialogs, in order.
    void Script(std::initializer_list<MsgButton> buttons) { script_.assign(buttons); }
    // Called first for each message dialog; true leaves the dialog to the test.
    std::function<bool(frmMsgDialog*)> OnMessage;
    // Called once for each other modal window that comes up.
    std::function<void(QWidget*)> OtherModal;

    std::vector<QString> texts;

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_)
            return;
        last_ = modal;
        if (auto* d = qobject_cast<frmMsgDialog*>(modal)) {
            texts.push_back(MsgRequest.Text);
            if (OnMessage && OnMessage(d))
                return;
            MsgButton button = MsgButton::OK;
            if (!script_.empty()) {
                button = script_.front();
                script_.pop_front();
            }
            QPushButton* b = d->Button(button);
            if (!b || b->isHidden())
                b = d->Button(MsgButton::OK)->isHidden() ? d->Button(MsgButton::Yes) : d->Button(MsgButton::OK);
            b->click();
        } else if (OtherModal) {
            OtherModal(modal);
        }
    }

    QTimer timer_;
    QPointer<QWidget> last_;
    std::deque<MsgButton> script_;
};
