// The memory page data list as the screen shows it: ten whole rows, none cut at the bottom.
#include "editors/memory/MemoryEditing.h"
#include "editors/memory/frmMemPrefData.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "support/ScreenPixels.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Bands of pixel rows holding anything but the list's ground, top to bottom: [first, last].
std::vector<std::pair<int, int>> InkBands(const QImage& image, QRgb ground) {
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != ground;
        if (ink && !inBand)
            bands.push_back({y, y});
        if (ink)
            bands.back().second = y;
        inBand = ink;
    }
    return bands;
}

// An empty page has short rows; a full one has rows the width of the list, with descenders.
class MemPageListOnScreen : public ::testing::TestWithParam<bool> {};

TEST_P(MemPageListOnScreen, ShowsTenWholeRows) {
    screen::RequireXServer();
    const bool full = GetParam();
    InitBandData();
    WorkMemPages = {};
    CurMemPageNo = 2;
    if (full)
        for (int slot = 1; slot <= ChannelsPerPage; ++slot)
            WorkMemPages[2].Channels[slot] =
                MemoryChannel{(150.0 + slot) * 1'000'000.0, ModeNFM, 1, QStringLiteral("Highway patrol jq")};
    frmMemPrefData window;
    ASSERT_TRUE(screen::ShowAndWaitExposed(&window));
    // No row selected, so every row is text on the list's ground.
    window.ClstMemoryChannel->clearSelection();
    window.ClstMemoryChannel->setCurrentRow(-1);
    screen::Painted();

    QWidget* viewport = window.ClstMemoryChannel->viewport();
    const QImage rows = screen::PixelsOf(viewport);
    screen::Keep(rows, full ? "mem-page-list-full" : "mem-page-list-empty");
    screen::Keep(screen::PixelsOfFrame(&window), full ? "mem-page-full" : "mem-page-empty");
    const QRgb ground = viewport->palette().color(QPalette::Base).rgb();
    const auto bands = InkBands(rows, ground);
    // Eleven bands, or one touching the bottom edge, would be a row cut off.
    ASSERT_EQ(bands.size(), 10u);
    EXPECT_LT(bands.back().second, rows.height() - 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, MemPageListOnScreen, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Full" : "Empty"; });

} // namespace
