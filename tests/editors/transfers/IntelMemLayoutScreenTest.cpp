// The intelligent memory window as the screen shows it with all ten entries: the list's white
// frame whole, its bottom edge not covered by the buttons, the buttons below it with the window's
// ground between, and all of them inside the window.
#include "editors/EditorState.h"
#include "editors/transfers/frmIntelMemData.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "support/ScreenPixels.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool Dark(QRgb c) {
    return qGray(c) < 80;
}

TEST(IntelMemLayoutOnScreen, ButtonsStandBelowTheListsFrame) {
    screen::RequireXServer();
    editors::ResetSharedState();
    InitBandData();
    // The window lists the panel's copy: ten entries fill every line.
    SetPanelMode(ModeIntelMemTune);
    for (int i = 1; i <= IntelMemSize; ++i) {
        IntelMemCache.Freq[static_cast<std::size_t>(i)] = 1'000'000'000.0 + i * 12'500.0;
        IntelMemCache.Mode[static_cast<std::size_t>(i)] = 2;
    }
    frmIntelMemData window;
    ASSERT_TRUE(screen::ShowAndWaitExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !window.ClblIntelligentFrequency[IntelMemSize]->text().isEmpty(); }, 10000));
    screen::Painted();
    const QImage shown = screen::PixelsOf(&window);
    screen::Keep(shown, "intelligent-memory-layout");
    const QRgb ground = shown.pixel(2, shown.height() / 2); // the window's own ground, left of the list

    // Down the white inside of the frame, left of the text, to its bottom edge.
    const QRect frame = window.CpicFrame->geometry();
    const int x = frame.left() + 2;
    int y = frame.top() + 1;
    while (y < shown.height() && shown.pixel(x, y) == qRgb(255, 255, 255))
        ++y;
    ASSERT_LT(y, shown.height()) << "the list's frame has no bottom edge on the screen";
    const int edge = y;
    for (int ex = frame.left(); ex <= frame.right(); ++ex)
        ASSERT_TRUE(Dark(shown.pixel(ex, edge))) << "the frame's bottom edge is covered at x " << ex;

    // The tenth line is drawn above that edge, inside the white.
    int ink = 0;
    for (int ly = edge - 15; ly < edge; ++ly)
        for (int lx = frame.left() + 1; lx < frame.right(); ++lx)
            ink += Dark(shown.pixel(lx, ly)) ? 1 : 0;
    EXPECT_GT(ink, 20) << "no tenth line inside the frame";

    // Under the edge, a strip of the window's ground across the whole width; then the buttons.
    for (int gy = edge + 1; gy <= edge + 3; ++gy)
        for (int gx = 0; gx < shown.width(); ++gx)
            ASSERT_EQ(shown.pixel(gx, gy), ground) << "no ground between the frame and the buttons at " << gx << "," << gy;
    for (QPushButton* button : {window.CcmdPrint, window.CcmdOk, window.CcmdHelp}) {
        SCOPED_TRACE(button->text().toStdString());
        const int bx = button->geometry().center().x();
        int top = edge + 1;
        while (top < shown.height() && shown.pixel(bx, top) == ground)
            ++top;
        int bottom = shown.height() - 1;
        while (bottom > top && shown.pixel(bx, bottom) == ground)
            --bottom;
        EXPECT_LT(top, shown.height()) << "no button below the frame";
        EXPECT_GE(bottom - top, 15) << "the button is cut short";
        EXPECT_LT(bottom, shown.height() - 1) << "the button reaches the window's bottom edge";
    }
    editors::ResetSharedState();
}

} // namespace
