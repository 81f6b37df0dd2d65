// The trace window's place on the screen: at the left edge, its frame's bottom 28 pixels (425
// twips) above the screen's bottom, as the window manager has framed it.
#include "link/windows/frmDebug.h"
#include "support/ScreenPixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// The lowest row of the strip where the two pictures differ, or -1.
int LowestChangedRow(const QImage& before, const QImage& after) {
    for (int y = after.height() - 1; y >= 0; --y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                return y;
    return -1;
}

TEST(TraceWindowOnScreen, StandsAtTheLeftWithItsBottom28PixelsAboveTheScreensBottom) {
    screen::RequireXServer();
    const QRect screenRect = QGuiApplication::primaryScreen()->geometry();
    // The screen's lowest 100 rows at its left, where the window's bottom comes to stand.
    const QRect strip(screenRect.left(), screenRect.bottom() - 99, 600, 100);
    const QImage bare = screen::Pixels(strip);

    auto* window = new frmDebug;
    ASSERT_TRUE(screen::ShowAndWaitExposed(window));
    // The window manager draws the frame's edge in its own time: wait until it stands where the
    // frame is.
    const QRect frame = screen::FrameRect(window);
    const QImage shown = screen::WaitForPixels(
        strip, [&](const QImage& seen) { return LowestChangedRow(bare, seen) == frame.bottom() - strip.top(); });
    screen::Keep(screen::Pixels(screenRect), "trace-window");
    const int lowest = LowestChangedRow(bare, shown);
    const int frameLeft = frame.left();
    delete window;

    ASSERT_GE(lowest, 0) << "the window's bottom is not in the screen's lowest 100 rows";
    EXPECT_EQ(strip.height() - 1 - lowest, 28);
    EXPECT_EQ(frameLeft, 0);
}

} // namespace
