// The focus mark on the list's number buttons as the screen shows it: around the number, clear
// of its strokes, and plain to see on the button's face in every number colour.
#include "tests/panel/PanelFixture.h"

#include "panel/window/PanelModes.h"
#include "support/ScreenPixels.h"

#include <QTest>

#include <ostream>

namespace {

// The page picks both the button in CsscNo and the flag in PageSelected, so it must lie in 1 to
// 10, the range the test fills.
struct NumberCase {
    int pattern;
    int page;
    bool selected;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case in words instead of
// raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << "pattern " << c.pattern << " page " << c.page << (c.selected ? " selected" : " not selected");
}

int Grey(QRgb c) { return qGray(c); }

class NumberFocusOnScreen : public PanelFixture, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberFocusOnScreen, MarkStandsAroundTheNumberAndReads) {
    screen::RequireXServer();
    const NumberCase c = GetParam();
    // Ten pages get a channel each, at 151 to 160 MHz, and lose their selection, so that
    // afterwards only the page under test can be selected.
    for (int page = 1; page <= 10; ++page) {
        SetChannel(page, 1, 150.0 + page, ModeNFM, 0, QStringLiteral("Page"));
        LastStat.PageSelected[page] = 0;
    }
    LastStat.PageSelected[c.page] = c.selected ? 1 : 0;
    LastStat.ScanPos.MemScanPage = c.page == 5 ? 6 : 5; // the current page is another one
    LastStat.Pattern = static_cast<I2>(c.pattern);
    Enter(ModeMemScanRun);
    ASSERT_TRUE(screen::ShowAndWaitExposed(f.get()));
    // A widget reports focus only in the active window, so the hasFocus check further down depends
    // on this wait.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));

    ThreeDButton* button = f->CsscNo[static_cast<std::size_t>(c.page)];
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    // Focus is parked on another control first, so the plain picture shows the button without its
    // mark.
    f->CsscTune->setFocus(Qt::TabFocusReason);
    screen::Painted();
    const QImage plain = screen::PixelsOf(button);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    // The screen is polled until it differs from the plain picture, since the repaint may arrive
    // some time after setFocus returns.
    const QImage marked = screen::WaitForPixels(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()),
                                                [&](const QImage& seen) { return seen != plain; });
    screen::Keep(plain, "number-plain");
    screen::Keep(marked, "number-marked");

    // The number's strokes: inside the bevel, far from the face's grey.
    const int face = Grey(plain.pixel(2, plain.height() / 2));
    // Grows from an empty rectangle to the box around the strokes. With a face grey of 192, a
    // pixel of 160 is 32 away and is left out, while one of 128 is 64 away and counts.
    QRect digit;
    for (int y = 1; y < plain.height() - 2; ++y)
        for (int x = 1; x < plain.width() - 2; ++x)
            if (std::abs(Grey(plain.pixel(x, y)) - face) > 40)
                digit |= QRect(x, y, 1, 1);
    ASSERT_FALSE(digit.isEmpty()) << "no number on the button";

    bool above = false, below = false, left = false, right = false;
    int crossing = 0, faint = 0, changed = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == plain.pixel(x, y))
                continue;
            ++changed;
            crossing += digit.contains(x, y) ? 1 : 0;
            // A change of less than 80 grey levels counts as faint: 192 to 128 is 64 and faint,
            // 192 to 100 is 92 and clear.
            faint += std::abs(Grey(marked.pixel(x, y)) - Grey(plain.pixel(x, y))) < 80 ? 1 : 0;
            // A side counts only level with the number, so a corner pixel proves none. With the
            // number at x 8-14 and y 5-15, a changed pixel at (3, 10) sets left, but one at (3, 2)
            // sets nothing.
            const bool besideRows = y >= digit.top() && y <= digit.bottom();
            const bool besideColumns = x >= digit.left() && x <= digit.right();
            above = above || (y < digit.top() && besideColumns);
            below = below || (y > digit.bottom() && besideColumns);
            left = left || (x < digit.left() && besideRows);
            right = right || (x > digit.right() && besideRows);
        }
    // Checked first, because without a mark the crossing and faint counts would both be 0 and
    // pass.
    ASSERT_GT(changed, 0) << "no focus mark";
    // The number is taken as its whole box, so a mark pixel in a gap between strokes counts as
    // crossing too.
    EXPECT_EQ(crossing, 0) << "mark pixels on the number, which spans x " << digit.left() << "-" << digit.right()
                           << ", y " << digit.top() << "-" << digit.bottom();
    EXPECT_TRUE(above && below && left && right) << "the mark does not close around the number";
    EXPECT_EQ(faint, 0) << "of " << changed << " mark pixels, these hardly differ from the face";
}

INSTANTIATE_TEST_SUITE_P(Colours, NumberFocusOnScreen,
                         ::testing::Values(NumberCase{1, 2, false}, NumberCase{1, 1, true},
                                           NumberCase{3, 10, false}, NumberCase{3, 4, true}));

} // namespace
