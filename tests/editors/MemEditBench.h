// Shared set-up of the memory page and channel window tests: the tables, a working bank, message
// dialogs answered with OK (texts kept) and the window below brought back to the front.
#pragma once

#include "editors/EditorState.h"
#include "editors/memory/MemoryEditing.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/frmMsgDialog.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

class MemEditBench : public ::testing::Test {
protected:
    void SetUp() override {
        InitBandData();
        editors::ResetSharedState();
        for (int p = 1; p <= MemoryPageCount; ++p)
            WorkMemPages[p].Title = QStringLiteral("Page") + QString::number(p);
        CurMemPageNo = 3;
        answerer.setInterval(0);
        QObject::connect(&answerer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<frmMsgDialog*>(QApplication::activeModalWidget());
            if (!d || d == answered)
                return;
            answered = d;
            messages.push_back(MsgRequest.Text);
            QPointer<QWidget> below = d->parentWidget();
            d->CcmdOK->click();
            QTimer::singleShot(0, [below] {
                if (below)
                    QApplication::setActiveWindow(below);
            });
        });
        answerer.start();
    }
    void TearDown() override { editors::ResetSharedState(); }

    static MemoryChannel Ch(double mhz, I2 mode = ModeNFM, I2 delay = 0, const char* title = "") {
        return MemoryChannel{mhz * 1'000'000.0, mode, delay, QString::fromLatin1(title)};
    }

    static void Activate(QWidget& window) {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static void Settle() { QTest::qWait(5); }

    // Runs the action once the next modal window of type W is up (from a 0 ms timer).
    template <typename W> void WhenModal(std::function<void(W&)> action) {
        auto* poll = new QTimer;
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, [poll, action] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!w || !w->isActiveWindow())
                return;
            poll->stop();
            poll->deleteLater();
            action(*w);
        });
        poll->start();
    }

    QStringList messages;

private:
    QTimer answerer;
    QPointer<frmMsgDialog> answered;
};
