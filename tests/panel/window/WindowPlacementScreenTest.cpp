// On a desktop (X server and window manager): a main window whose stored position is no number or
// lies far off the screen opens where a person sees it, at the default place, and what the
// screen shows there is the panel.
#include "tests/panel/PanelBench.h"

#include "support/ScreenPixels.h"

#include <QGuiApplication>
#include <QScreen>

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

} // namespace
