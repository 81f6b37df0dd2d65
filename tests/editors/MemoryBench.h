// Shared set-up of the memory preference and transfer tests: a started panel on an emulated
// receiver on COM1, message dialogs answered by script with their texts kept, and a way to run a
// modal window with a script once it is the active window.
#pragma once

#include "tests/editors/SkipDialogs.h"
#include "tests/panel/PanelBench.h"

#include "editors/EditorState.h"
#include "editors/memory/MemoryEditing.h"
#include "panel/window/PanelTimers.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

class MemoryBench : public PanelBench {
protected:
    void ResetLayers() override { editors::ResetSharedState(); } // the windows' working copies too
    void SetUp() override {
        PanelBench::SetUp();
        answers = std::make_unique<DialogAnswerer>();
    }
    void TearDown() override {
        answers.reset();
        PanelBench::TearDown();
    }

    void StartPanel(const std::function<void(LastStatData&)>& edit = {}) {
        PanelBench::StartPanel(edit);
        messages.clear();
    }

    // Shows w modally, runs script once it is active, then closes it unless the script did.
    template <typename W> void RunModal(W& w, const std::function<void()>& script) {
        QTimer::singleShot(0, &w, [&w, script] {
            w.activateWindow();
            const bool active = QTest::qWaitForWindowActive(&w);
            EXPECT_TRUE(active);
            if (active)
                script();
            if (w.isVisible())
                w.done(0);
        });
        w.exec();
    }

    std::vector<std::string> Sent() { return rx(1).Commands(); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const QString& t : answers->texts)
            out.push_back(t.toStdString());
        return out;
    }

    std::unique_ptr<DialogAnswerer> answers;
};
