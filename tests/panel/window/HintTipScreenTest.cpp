// The hint tip of a hot area as the screen shows it when the pointer rests on the area: just
// under the area, its middle under the area's middle.
#include "tests/panel/ButtonBench.h"

#include "support/ScreenPixels.h"

#include <QCursor>
#include <QRegion>
#include <QToolTip>

namespace {

class HintTipScreenTest : public ButtonBench {};

// A point of the widget's own shape near its top, so the pointer hangs over the area, not below it.
QPoint InsideNearTop(const QWidget* area) {
    const QRegion shape = area->mask().isEmpty() ? QRegion(area->rect()) : area->mask();
    const QRect top = *shape.begin();
    return QPoint(top.center().x(), top.top() + 2);
}

// The bounding box of the pixels that differ between two shots of the same place.
QRect Changed(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A tip as a person reads it: mostly its ground, with text in the tip's text colour. A tip just
// mapped shows whatever lay there until it has been painted.
bool Painted(const QImage& tip) {
    const QPalette colours = QToolTip::palette();
    const int area = tip.width() * tip.height();
    return screen::CountNear(tip, colours.color(QPalette::ToolTipBase), 8) > area / 2 &&
           screen::CountNear(tip, colours.color(QPalette::ToolTipText), 60) > 10;
}

TEST_F(HintTipScreenTest, TipStandsCentredJustUnderItsArea) {
    screen::RequireXServer();
    Open([](LastStatData& r) { r.Guide = 1; });
    ASSERT_TRUE(screen::ShowAndWaitExposed(window.get()));
    QCursor::setPos(window->mapToGlobal(QPoint(-50, -50)));

    const struct {
        const char* name;
        int button;
    } cases[] = {{"Delay", ButtonDelay}, {"Scan", ButtonScan}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* area = HotAreaWidget(f(), c.button);
        ASSERT_NE(area, nullptr);
        const QRect onScreen(area->mapToGlobal(QPoint(0, 0)), area->size());
        // Under the area and a little above its bottom, wide enough for any hint.
        const QRect look(onScreen.center().x() - 300, onScreen.bottom() - 5, 600, 80);
        screen::Painted();
        const QImage bare = screen::Pixels(look);

        QCursor::setPos(area->mapToGlobal(InsideNearTop(area)));
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 10000)) << "no tip came up";
        const QPoint expectedTopMiddle(onScreen.center().x() - look.left(), onScreen.bottom() + 1 - look.top());
        QRect tip;
        const QImage shown = screen::WaitForPixels(look, [&](const QImage& seen) {
            tip = Changed(bare, seen);
            return !tip.isEmpty() && Painted(seen.copy(tip)) && tip.top() == expectedTopMiddle.y() &&
                   std::abs(tip.left() + tip.right() - 2 * expectedTopMiddle.x()) <= 2;
        });
        screen::Keep(shown, c.name);
        ASSERT_FALSE(tip.isEmpty()) << "the tip is not on the screen";
        EXPECT_TRUE(Painted(shown.copy(tip))) << "the tip shows no text on its ground";
        EXPECT_GT(tip.width(), 20);
        EXPECT_EQ(tip.top(), expectedTopMiddle.y()) << "rows below the area's bottom edge";
        EXPECT_NEAR((tip.left() + tip.right()) / 2.0, expectedTopMiddle.x(), 1.0)
            << "the tip spans " << tip.left() + look.left() << " to " << tip.right() + look.left()
            << ", the area's middle is at " << onScreen.center().x();

        // Away from the area the tip goes.
        QCursor::setPos(window->mapToGlobal(QPoint(-50, -50)));
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 10000));
        screen::WaitForPixels(look, [&](const QImage& seen) { return seen == bare; });
    }
}

} // namespace
