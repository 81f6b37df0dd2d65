// The focus mark as a keyboard user sees it on the screen: Shift+Tab through the four picture
// buttons of the top row marks each in turn, and the mark goes when the focus moves on.
#include "tests/panel/ButtonBench.h"

#include "support/ScreenPixels.h"

#include <QApplication>

namespace {

class FocusScreenTest : public ButtonBench {};

// Pixels that differ between two shots of the same place.
std::vector<QPoint> Changed(const QImage& a, const QImage& b) {
    std::vector<QPoint> changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed.emplace_back(x, y);
    return changed;
}

TEST_F(FocusScreenTest, ShiftTabMarksEachPictureButtonOnTheScreen) {
    screen::RequireXServer();
    Open([](LastStatData&) {});
    ASSERT_TRUE(screen::ShowAndWaitExposed(window.get()));

    struct Stop {
        const char* name;
        ThreeDButton* button;
    };
    const Stop stops[] = {{"CsscIntelScan", f().CsscIntelScan},
                          {"CsscServScan", f().CsscServScan},
                          {"CsscPrgScan", f().CsscPrgScan},
                          {"CsscMemScan", f().CsscMemScan}};
    f().CsscTune->setFocus(Qt::TabFocusReason);
    screen::Painted();
    std::vector<QImage> unmarked;
    for (const Stop& s : stops) {
        ASSERT_TRUE(s.button->isEnabled()) << s.name;
        ASSERT_FALSE(s.button->Picture().isNull()) << s.name << " shows a picture";
        unmarked.push_back(screen::PixelsOf(s.button));
    }

    for (std::size_t i = 0; i < std::size(stops); ++i) {
        const Stop& s = stops[i];
        SCOPED_TRACE(s.name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), s.button);
        screen::Painted();
        const QImage marked = screen::PixelsOf(s.button);
        screen::Keep(marked, s.name);
        const std::vector<QPoint> changed = Changed(unmarked[i], marked);
        // A dotted rectangle inside the bevel: many pixels, all on its edge.
        const QRect mark = s.button->rect().adjusted(3, 3, -4, -4);
        EXPECT_GT(changed.size(), 60u);
        for (const QPoint& p : changed) {
            const bool onEdge = p.x() == mark.left() || p.x() == mark.right() || p.y() == mark.top() ||
                                p.y() == mark.bottom();
            EXPECT_TRUE(mark.contains(p) && onEdge) << p.x() << "," << p.y();
            if (!mark.contains(p) || !onEdge)
                break;
        }
        if (i > 0) {
            EXPECT_EQ(screen::PixelsOf(stops[i - 1].button), unmarked[i - 1])
                << "the mark has left " << stops[i - 1].name;
        }
    }
}

} // namespace
