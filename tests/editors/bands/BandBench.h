// Shared set-up of the band and service window tests: a started panel on an emulated receiver,
// message dialogs answered (OK, or Cancel when asked) with their texts and the focus they found
// kept, and a way to run a modal window with a script once it is the active window.
#pragma once

#include "tests/panel/PanelBench.h"

#include "editors/EditorState.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/frmMsgDialog.h"
#include "panel/window/PanelTimers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

class BandBench : public PanelBench {
protected:
    void ResetLayers() override { editors::ResetSharedState(); } // the windows' working copies too
    void SetUp() override {
        PanelBench::SetUp();
        answerer = new QTimer;
        answerer->setInterval(0);
        QObject::connect(answerer, &QTimer::timeout, [this] {
            // Like a window manager, the window that comes up modally becomes the active one.
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && QApplication::activeWindow() != modal)
                modal->activateWindow();
            auto* d = qobject_cast<frmMsgDialog*>(modal);
            if (!d || d == answered)
                return;
            answered = d;
            dialogs.push_back(MsgRequest.Text);
            if (beforeAnswer)
                beforeAnswer();
            if (answerCancel)
                d->CcmdCancel->click();
            else
                d->CcmdOK->click();
        });
        answerer->start();
    }
    void TearDown() override {
        delete answerer;
        PanelBench::TearDown();
    }

    // Shows w modally, runs script once it is active, then closes it unless the script did.
    template <typename W> void RunModal(W& w, const std::function<void()>& script) {
        QTimer::singleShot(0, &w, [&w, script] {
            const bool active = MakeActive(&w);
            EXPECT_TRUE(active);
            if (active)
                script();
            if (w.isVisible())
                w.reject();
        });
        w.exec();
    }

    // Brings a window to the front and waits until it is the active window.
    static bool MakeActive(QWidget* w) {
        w->activateWindow();
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
    }

    // The pointer moved over a widget with no button held, as the window system reports it.
    static void Hover(QWidget* w, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    // A message dialog's text in the order shown.
    std::vector<std::string> Dialogs() const {
        std::vector<std::string> out;
        for (const QString& d : dialogs)
            out.push_back(d.toStdString());
        return out;
    }
    std::vector<std::string> Sent() { return rx(1).Commands(); }

    QTimer* answerer = nullptr;
    QPointer<frmMsgDialog> answered;
    bool answerCancel = false;
    std::function<void()> beforeAnswer; // runs while a message dialog is up, before it is answered
    std::vector<QString> dialogs;
};
