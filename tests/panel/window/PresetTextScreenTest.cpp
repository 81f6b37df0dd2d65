// "PRESET" and "INTELLIGENT" with their number, as the screen shows them: a word, a gap, a number.
#include "tests/panel/PanelFixture.h"

#include "panel/window/DisplayLayout.h"
#include "panel/window/PanelModes.h"
#include "support/ScreenPixels.h"

#include <QImage>

namespace {

struct PresetCase {
    PanelMode mode;
    const char* number;
};

void PrintTo(const PresetCase& c, std::ostream* os) { *os << "mode " << c.mode << " number " << c.number; }

// Takes the picture of each label alone and compares it with the bare background, which gives the
// columns its letters really cover. The label rectangles would not do, as they can be wider than
// their text or overlap.
class PresetTextOnScreen : public PanelFixture, public ::testing::WithParamInterface<PresetCase> {
protected:
    // The screen across both labels' band of rows, with the labels shown as chosen.
    QImage Band(bool word, bool number) {
        f->ClblPreset->setVisible(word);
        f->ClblPresetNo->setVisible(number);
        // The capture reads the screen itself, so the changed visibility has to be painted before
        // it.
        screen::Painted();
        // The rows span both labels whether they are shown or not, so every call captures the same
        // rectangle and the images can be compared pixel by pixel.
        const int top = std::min(f->ClblPreset->y(), f->ClblPresetNo->y());
        const int bottom = std::max(f->ClblPreset->geometry().bottom(),
                                    f->ClblPresetNo->geometry().bottom());
        const QPoint at = f->centralWidget()->mapToGlobal(QPoint(0, top));
        // QRect::bottom() is the last row inside, hence the 1: rows 10 to 24 make 15.
        return screen::Pixels(QRect(at, QSize(f->centralWidget()->width(), bottom - top + 1)));
    }

    // The columns where an image differs from the bare background.
    static std::vector<int> InkColumns(const QImage& shown, const QImage& bare) {
        std::vector<int> columns;
        for (int x = 0; x < shown.width(); ++x)
            for (int y = 0; y < shown.height(); ++y)
                if (shown.pixel(x, y) != bare.pixel(x, y)) {
                    columns.push_back(x);
                    // One differing pixel is enough, so each column is listed once and in rising
                    // order; front() and back() are then the edges of the ink.
                    break;
                }
        return columns;
    }
};

TEST_P(PresetTextOnScreen, TheWordAndItsNumberStandApart) {
    screen::RequireXServer();
    const PresetCase c = GetParam();
    SetChannel(1, 3, 146.5200, ModeNFM, 0, QStringLiteral("Repeater"));
    LastStat.ScanPos.MemScanPage = 1;
    LastStat.TunePage = 1;
    LastStat.TuneChannel = 3;
    PausedChannel = 3;
    IntelMemCache.Freq[1] = 146.5200e6;
    RcvFreq = 146.5200e6;
    RcvMode = ModeNFM;
    Enter(c.mode);
    DispRcvFreq(*f, RcvFreq, RcvMode);
    // Set after the mode and the frequency are shown, so the number measured is the one of the
    // case.
    f->ClblPresetNo->SetCaption(QString::fromLatin1(c.number));
    ASSERT_TRUE(screen::ShowAndWaitExposed(f.get()));
    // Band shows labels by force, so whether the mode itself shows them has to be checked before
    // its first call.
    ASSERT_TRUE(Shown(f->ClblPreset));
    ASSERT_TRUE(Shown(f->ClblPresetNo));

    // Taken first, together with the picture of the whole window, because the calls after it hide
    // labels.
    const QImage both = Band(true, true);
    screen::Keep(screen::PixelsOfFrame(f.get()), qPrintable(QStringLiteral("panel-mode%1").arg(c.mode)));
    const QImage bare = Band(false, false);
    const QImage word = Band(true, false);
    const QImage number = Band(false, true);
    screen::Keep(both, qPrintable(QStringLiteral("preset-mode%1").arg(c.mode)));
    const std::vector<int> wordInk = InkColumns(word, bare);
    const std::vector<int> numberInk = InkColumns(number, bare);
    ASSERT_FALSE(wordInk.empty());
    ASSERT_FALSE(numberInk.empty());
    // Two clear columns, as "PRESET 3" has at its designed places.
    EXPECT_GE(numberInk.front() - wordInk.back() - 1, 2)
        << f->ClblPreset->Caption().toStdString() << " ends at x " << wordInk.back()
        << ", its number starts at x " << numberInk.front();
}

INSTANTIATE_TEST_SUITE_P(Modes, PresetTextOnScreen,
                         ::testing::Values(PresetCase{ModeMemScanPause, "3"},
                                           PresetCase{ModeIntelScanPause, "1"},
                                           PresetCase{ModeMemoryTune, "3"},
                                           PresetCase{ModeIntelMemTune, "1"},
                                           PresetCase{ModeIntelMemTune, "4"}));

} // namespace
