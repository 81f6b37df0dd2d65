// The started panel with its seven hot areas really hosted: QUARN32 registered in a temporary
// registry store before the window is made, the window shown and active, and mouse and key input
// sent to its platform window so child hit-testing, masks and shortcuts apply.
#pragma once

#include "tests/panel/ScanBench.h"

#include "hotarea/QuarnTestSupport.h"
#include "panel/operations/PanelButtons.h"
#include "panel/operations/PanelWindows.h"
#include "panel/window/ButtonMasks.h"
#include "panel/window/HotAreas.h"
#include "resources/PanelShapes.h"

#include <QTest>
#include <QWindow>

class ButtonBench : public ScanBench {
protected:
    void SetUp() override {
        ScanBench::SetUp();
        registry = std::make_unique<quarn::test::TempRegistry>();
        ASSERT_EQ(quarn::test::TempRegistry::Register(), platform::com::S_OK);
        PanelWindows() = PanelWindowSet{};
    }
    void TearDown() override {
        PanelWindows() = PanelWindowSet{};
        ScanBench::TearDown();
        registry.reset();
    }

    // Started as ScanBench does, then shown and made the active window.
    void Open(const std::function<void(LastStatData&)>& edit) {
        StartWith(edit);
        ASSERT_EQ(CreatedHotAreas(), 7) << HotAreaCreateError().toStdString();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Mark();
    }

    int CreatedHotAreas() {
        int n = 0;
        for (int b = ButtonScan; b <= ButtonPower; ++b)
            n += HotAreaWidget(f(), b) ? 1 : 0;
        return n;
    }

    QWindow* Handle() { return window->windowHandle(); }
    // A point of hot area `button` (its own pixels) in the window's coordinates.
    QPoint At(int button, QPoint local) {
        const QRect area = panelshapes::Place(button).hotArea;
        return f().Surface->mapTo(window.get(), area.topLeft() + local);
    }
    void Press(int button, QPoint local) { QTest::mousePress(Handle(), Qt::LeftButton, {}, At(button, local)); }
    void Move(int button, QPoint local) { QTest::mouseMove(Handle(), At(button, local)); }
    void Release(int button, QPoint local, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseRelease(Handle(), b, {}, At(button, local));
    }
    void Click(int button, QPoint local) { QTest::mouseClick(Handle(), Qt::LeftButton, {}, At(button, local)); }

    std::unique_ptr<quarn::test::TempRegistry> registry;
};
