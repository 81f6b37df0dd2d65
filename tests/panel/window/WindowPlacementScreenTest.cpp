// On a desktop (X server and window manager): a main window whose stored position is no number or
// lies far off the screen opens where a person sees it, at the default place, and what the
// screen shows there is the panel; the about window opens with its frame centred over the panel's.
#include "tests/panel/PanelBench.h"

#include "link/windows/frmVersion.h"
#include "panel/operations/MenuCommands.h"
#include "support/ScreenPixels.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <limits>

namespace {

class WindowPlacementScreenTest : public PanelBench {};

TEST_F(WindowPlacementScreenTest, WindowStoredOffTheScreenOpensWhereItIsSeen) {
    screen::RequireXServer();
    struct Case {
        const char* Name;
        float Left, Top;
    };
    const Case cases[] = {
        {"left not a number", std::numeric_limits<float>::quiet_NaN(), 900},
        {"far off to the left", -1e9f, 900},
        {"far below", 900, 1e9f},
    };
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreRecord([&](LastStatData& r) {
            r.WindowLeft = c.Left;
            r.WindowTop = c.Top;
        });
        UsePorts({});
        ASSERT_TRUE(Start());
        ASSERT_TRUE(screen::ShowAndWaitExposed(window.get()));
        const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
        EXPECT_TRUE(desk.contains(inside)) << inside.x() << "," << inside.y();
        // Centred across the screen, as a missing record places it.
        EXPECT_NEAR(screen::FrameRect(window.get()).center().x(), desk.center().x(), 20);

        const QImage shown = screen::PixelsOf(window.get());
        const QImage painted = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), painted.size());
        int same = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                same += shown.pixel(x, y) == painted.pixel(x, y) ? 1 : 0;
        screen::Keep(shown, "window-placement");
        EXPECT_GT(same, shown.width() * shown.height() * 9 / 10) << "the panel is what the screen shows there";
        window->close();
        window.reset();
    }
}

TEST_F(WindowPlacementScreenTest, AboutWindowOpensCentredOverThePanel) {
    screen::RequireXServer();
    StoreRecord([](LastStatData& r) {
        r.WindowLeft = 60 * 15; // twips, well away from the middle of the screen
        r.WindowTop = 40 * 15;
    });
    UsePorts({});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(screen::ShowAndWaitExposed(window.get()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 10000));
    const QRect panel = screen::FrameRect(window.get());

    QRect placed;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmVersion*>(QApplication::activeModalWidget());
        if (!about)
            return;
        if (screen::ShowAndWaitExposed(about))
            placed = screen::FrameRect(about);
        about->reject();
    });
    DoVersionInformation(*window);
    ASSERT_TRUE(placed.isValid()) << "the about window did not open";
    EXPECT_NEAR(placed.center().x(), panel.center().x(), 2);
    EXPECT_NEAR(placed.center().y(), panel.center().y(), 2);
    window->close();
    window.reset();
}

} // namespace
