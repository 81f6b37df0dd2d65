// The reference grid as it stands on the screen: a chosen row in the highlight colours, the other
// rows in window text on the window ground, and the dotted rules over the rows.
#include "editors/EditorState.h"
#include "editors/reference/RefTable.h"
#include "editors/reference/frmReference.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "link/Types.h"
#include "support/ScreenPixels.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int FirstRowTop = 18;
constexpr int RowHeight = 17;

class ReferenceScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitBandData();
        editors::ResetSharedState();
        for (double mhz : {162.55, 155.25, 460.125}) {
            RefRecord r;
            r.Frequency = mhz * 1e6;
            r.scanner = QStringLiteral("PRO-2006");
            r.callsign = QStringLiteral("KEC61");
            RefTable.push_back(r);
        }
        RefCount = 3;
        RefFileName = QStringLiteral("/somewhere/Reference/town.dbf");
    }
    void TearDown() override {
        editors::ResetSharedState();
    }
};

QImage Line(const QImage& image, int y) { return image.copy(0, y, image.width(), 1); }
QImage Column(const QImage& image, int x, int top, int bottom) { return image.copy(x, top, 1, bottom - top); }

TEST_F(ReferenceScreenTest, ChosenRowReadsInHighlightColoursAndTheRulesShowOverTheRows) {
    screen::RequireXServer();
    MemoryPage page;
    frmReference w(page);
    ASSERT_TRUE(screen::ShowAndWaitExposed(&w));
    QTest::mouseClick(w.ClblFrequency[0], Qt::LeftButton);
    ASSERT_NE(RefTable[1].Selected, 0);
    screen::Painted();

    struct Row {
        int index;
        QPalette::ColorRole ground;
        QPalette::ColorRole text;
    };
    const QPalette palette = w.palette();
    for (const Row row : {Row{0, QPalette::Highlight, QPalette::HighlightedText},
                          Row{1, QPalette::Base, QPalette::Text}}) {
        SCOPED_TRACE(row.index);
        // The part of the row in view: the grid is scrolled to its left end.
        const QLabel* text = w.ClblFrequency[static_cast<std::size_t>(row.index)];
        const QImage seen = screen::Pixels(QRect(text->mapToGlobal(QPoint(0, 0)),
                                                 QSize(w.CpicScroll->parentWidget()->width(), text->height())));
        screen::Keep(seen, row.index == 0 ? "chosen row" : "plain row");
        const int area = seen.width() * seen.height();
        EXPECT_GT(screen::CountNear(seen, palette.color(row.ground), 8), area / 2);
        const int glyphs = screen::CountNear(seen, palette.color(row.text), 40);
        EXPECT_GT(glyphs, 60) << "glyphs in the text colour";
        EXPECT_LT(glyphs, area / 2) << "the text stands out from its ground";
    }

    const QImage grid = screen::PixelsOf(w.CpicScroll->parentWidget());
    screen::Keep(grid, "grid");
    const QColor rule(0, 0, 0);
    // The dotted rules under the chosen row and under the plain one run across the texts.
    for (int r : {1, 2}) {
        SCOPED_TRACE(r);
        const int dots = screen::CountNear(Line(grid, FirstRowTop + r * RowHeight - 1), rule, 40);
        EXPECT_GT(dots, grid.width() / 4);
        EXPECT_LT(dots, grid.width() * 3 / 4) << "dotted, not solid";
    }
    // The dotted rule at the left of the "Bank" column runs down through the rows.
    const int down = screen::CountNear(Column(grid, 70, FirstRowTop, FirstRowTop + 3 * RowHeight), rule, 40);
    EXPECT_GT(down, RowHeight / 2);
}

} // namespace
