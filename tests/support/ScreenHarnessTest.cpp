// The screen harness itself: a window's colour is read back from the X server where it is shown.
#include "support/ScreenPixels.h"

#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Filled : public QWidget {
public:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(200, 30, 40)); }
};

TEST(ScreenHarnessTest, AShownWindowIsReadBackFromTheScreenWithItsFrame) {
    screen::RequireXServer();
    Filled w;
    w.resize(120, 80);
    ASSERT_TRUE(screen::ShowAndWaitExposed(&w));
    const QImage inside = screen::PixelsOf(&w);
    EXPECT_EQ(screen::CountNear(inside, QColor(200, 30, 40), 2), 120 * 80);
    // The window manager decorates it: the frame is larger than the inside.
    EXPECT_GT(screen::FrameRect(&w).height(), w.height());
}

TEST(ScreenHarnessTest, AHiddenWindowLeavesNoPixels) {
    screen::RequireXServer();
    Filled w;
    w.resize(120, 80);
    ASSERT_TRUE(screen::ShowAndWaitExposed(&w));
    const QRect where(w.mapToGlobal(QPoint(0, 0)), w.size());
    w.hide();
    const QImage left = screen::WaitForPixels(
        where, [](const QImage& seen) { return screen::CountNear(seen, QColor(200, 30, 40), 2) == 0; });
    EXPECT_EQ(screen::CountNear(left, QColor(200, 30, 40), 2), 0);
}

}  // namespace
