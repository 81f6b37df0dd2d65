// A started panel with the scan, tune and priority operations installed and an emulated receiver
// on COM1 at instant wire timing: message dialogs are answered with OK (or Cancel when asked) and
// their texts kept, the status poll is driven by the test itself, and the commands the receiver
// got are at hand.
#pragma once

#include "tests/panel/PanelBench.h"

#include "link/windows/MsgDialog.h"
#include "link/windows/frmMsgDialog.h"
#include "panel/PanelState.h"
#include "panel/operations/ScanOpsInstall.h"
#include "panel/window/PanelTimers.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

class ScanBench : public PanelBench {
protected:
    void SetUp() override {
        PanelBench::SetUp();
        answerer = new QTimer;
        answerer->setInterval(0);
        QObject::connect(answerer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<frmMsgDialog*>(QApplication::activeModalWidget());
            if (!d || d == answered)
                return;
            answered = d;
            dialogs.push_back(MsgRequest.Text);
            (answerCancel ? d->CcmdCancel : d->CcmdOK)->click();
        });
        answerer->start();
    }
    void TearDown() override {
        delete answerer;
        PanelBench::TearDown();
    }

    // The record as stored before the start, the receiver on COM1, the program started with the
    // real operations; the log and the texts start empty.
    void StartWith(const std::function<void(LastStatData&)>& edit,
                   const std::function<void(emulator::Receiver&)>& receiver = {}) {
        StoreRecord([&](LastStatData& r) {
            r.RestoreMode = ModeDirectTune;
            r.DirectTunePos = {162'550'000, ModeNFM, 3};
            edit(r);
        });
        UsePorts({1});
        if (receiver)
            receiver(rx(1));
        window = std::make_unique<frmMain>();
        AttachMainWindow(*window);
        InstallScanOps();
        // The test drives the poll; the timer still shows whether the panel switched it on.
        QObject::disconnect(PanelTimers().CtmrChkScannerStatus, &QTimer::timeout, nullptr, nullptr);
        ASSERT_TRUE(FormLoad(*window));
        ASSERT_NE(CurPanelMode, ModeNoScanner);
        Mark();
    }

    frmMain& f() { return *window; }

    void Mark() {
        rx(1).ClearLog();
        dialogs.clear();
        messages.clear();
    }
    std::vector<std::string> Sent() { return rx(1).Commands(); }
    std::string LastSent() {
        const auto sent = Sent();
        return sent.empty() ? std::string() : sent.back();
    }

    // One status poll a tenth of a second on.
    void Poll() {
        platform::clock::AdvanceMicroseconds(100'000);
        CheckScannerStatusTick();
    }
    // Polls until the panel is in mode, at most n times.
    bool PollUntilMode(int mode, int n = 200) {
        for (int i = 0; i < n && CurPanelMode != mode; ++i)
            Poll();
        return CurPanelMode == mode;
    }

    bool PollOn() { return PanelTimers().CtmrChkScannerStatus->isActive(); }
    static bool Shown(const QWidget* w) { return !w->isHidden(); }
    static std::string Text(const PanelLabel* l) { return l->text().toStdString(); }

    static void SetChannel(LastStatData& r, int page, int ch, double hz, I2 mode = ModeNFM, I2 delay = 0,
                           const QString& title = QString()) {
        r.Pages[page].Channels[ch] = {hz, mode, delay, title};
    }

    // A link failure reported once, ending in No Scanner Mode.
    void ExpectReportedOnce() {
        EXPECT_EQ(CurPanelMode, ModeNoScanner);
        EXPECT_EQ(messages.size(), 1u);
    }

    QTimer* answerer = nullptr;
    QPointer<frmMsgDialog> answered;
    bool answerCancel = false; // message dialogs answered with Cancel instead of OK
    std::vector<QString> dialogs;
};
