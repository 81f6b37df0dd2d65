// The programmable scan preferences as the screen shows them: each column heading stands over the
// field it names in the fixed-pitch band rows, on both tabs.
#include "editors/EditorState.h"
#include "editors/bands/BandGlobals.h"
#include "editors/bands/frmProgPref.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "support/ScreenPixels.h"

#include <QHash>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The image's most common colour: the ground the text is drawn on.
QRgb Ground(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

bool InkColumn(const QImage& image, int x, QRgb ground, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        const QRgb p = image.pixel(x, y);
        if (std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                std::abs(qBlue(p) - qBlue(ground)) > 60)
            return true;
    }
    return false;
}

struct Run {
    int left;
    int right; // exclusive
};

// Runs of pixel columns holding ink, split where at least minGap columns are bare; `margin` edge
// pixels (a panel's bevel) are left out.
std::vector<Run> InkRuns(const QImage& image, int margin, int minGap) {
    const QRgb ground = Ground(image);
    std::vector<Run> runs;
    int gap = minGap;
    for (int x = margin; x < image.width() - margin; ++x) {
        if (!InkColumn(image, x, ground, margin, image.height() - margin)) {
            ++gap;
            continue;
        }
        if (gap >= minGap || runs.empty())
            runs.push_back({x, x + 1});
        else
            runs.back().right = x + 1;
        gap = 0;
    }
    return runs;
}

// Where a heading's ink begins on the screen, in global x; -1 when it shows none.
int HeadingInkLeft(const QLabel* heading) {
    const QImage pixels = screen::PixelsOf(heading);
    const auto runs = InkRuns(pixels, 0, 1);
    return runs.empty() ? -1 : heading->mapToGlobal(QPoint(0, 0)).x() + runs.front().left;
}

QLabel* HeadingOn(QWidget* page, const QString& text) {
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text() == text)
            return l;
    return nullptr;
}

// The tab (0 or 1) to look at.
class ProgPrefHeadings : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        InitBandData();
        editors::ResetSharedState();
        // Every field as wide as it can be, so each column shows from its first character.
        for (int b = 1; b <= ProgramBandCount; ++b)
            LastStat.Bands[static_cast<std::size_t>(b)] =
                ProgramBand{1234'567'800.0, 1299'999'900.0, 2, ModeWFM,
                            QStringLiteral("WWWWWWWWWWWWWWWWWWWW")};
    }
    void TearDown() override { editors::ResetSharedState(); }
};

TEST_P(ProgPrefHeadings, StandOverTheirColumns) {
    screen::RequireXServer();
    const int tab = GetParam();
    frmProgPref window;
    ASSERT_TRUE(screen::ShowAndWaitExposed(&window));
    window.CsstTab->setCurrentIndex(tab);
    screen::Settle();
    QWidget* page = window.CsstTab->currentWidget();
    screen::Keep(screen::PixelsOf(page), tab == 0 ? "prog-pref-headings-tab1" : "prog-pref-headings-tab2");

    // A plain row (the first one of the tab is drawn selected): its ink falls into the four fields.
    const int row = tab * 10 + 2;
    const QLabel* title = window.CsspTitle[static_cast<std::size_t>(row)];
    const QImage rowPixels = screen::PixelsOf(title);
    const int rowLeft = title->mapToGlobal(QPoint(0, 0)).x();
    const auto fields = InkRuns(rowPixels, 2, 5);
    ASSERT_EQ(fields.size(), 4u) << "edges, mode, step and title";
    const double charWidth = (fields[3].right - fields[3].left) / 20.0;

    struct Expect {
        const char* heading;
        int left;          // global x where the column's first character begins
        double charsAfter; // the heading's ink begins within this many characters of it
    };
    const QLabel* number = window.CsspPageNo[static_cast<std::size_t>(row)];
    const std::vector<Expect> expects{
        {"Band No.", number->mapToGlobal(QPoint(0, 0)).x(), 1},
        // As wide as the edges: it starts a little in, clear of "Band No.".
        {"Frequency Coverage(MHz)", rowLeft + fields[0].left, 2},
        {" Mode", rowLeft + fields[1].left, 1},
        {"Step (kHz)", rowLeft + fields[2].left, 1},
        // Its own seven blanks set "Title" in by about three characters.
        {"       Title", rowLeft + fields[3].left, 4},
    };
    for (const Expect& e : expects) {
        const QLabel* heading = HeadingOn(page, QString::fromLatin1(e.heading));
        ASSERT_NE(heading, nullptr) << e.heading;
        const int ink = HeadingInkLeft(heading);
        EXPECT_GE(ink, e.left - 2) << e.heading;
        EXPECT_LT(ink, e.left + e.charsAfter * charWidth) << e.heading << " starts " << (ink - e.left)
                                                           << " px into its column";
    }
}

INSTANTIATE_TEST_SUITE_P(Tabs, ProgPrefHeadings, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return p.param == 0 ? "First" : "Second";
                         });

} // namespace
