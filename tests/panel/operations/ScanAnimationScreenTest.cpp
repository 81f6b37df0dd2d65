// The scanning strip as it moves on the screen during a memory scan on the emulated receiver:
// its frames come at the animation's pace, each stands whole on the screen, a new frame repaints
// the strip alone, not the panel under it, and a control laid over the strip stays over it.
#include "tests/panel/PanelBench.h"

#include "panel/window/frmPicture.h"
#include "support/PaintCounter.h"
#include "support/ScreenPixels.h"

#include <QElapsedTimer>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

class ScanAnimationScreenTest : public PanelBench {
protected:
    void SetUp() override {
        PanelBench::SetUp();
        platform::clock::SetManual(false); // the frames' pace is the real clock's
    }

    // The panel in a running memory scan over one full page, on the screen.
    void StartScanning() {
        StoreRecord([](LastStatData& r) {
            for (int ch = 1; ch <= ChannelsPerPage; ++ch)
                r.Pages[1].Channels[ch] = {146'000'000 + ch * 125'000.0, ModeNFM, 0, QString()};
            r.PageSelected[1] = 1;
            r.RestoreMode = ModeMemScanRun;
            r.ScanKind = ModeMemScanRun;
            r.ScanPos.MemScanPage = 1;
            r.ScanPos.MemScanChannel = 1;
        });
        UsePorts({1});
        rx(1).power = true;
        rx(1).SetWireTiming(emulator::WireTiming::Baud9600);
        const screen::Waiting starting("the panel's start-up dialogue with the emulated receiver");
        ASSERT_TRUE(Start());
        ASSERT_TRUE(screen::ShowAndWaitExposed(window.get()));
        ASSERT_EQ(CurPanelMode, ModeMemScanRun);
        ASSERT_TRUE(PanelTimers().CtmrChkScannerStatus->isActive());
    }

    // The frame (1 to 15) of the current pattern that the screen shows where the strip lies; 0
    // when it shows none of them whole.
    int FrameOnScreen() {
        const QImage seen = screen::PixelsOf(window->CpicScanning).convertToFormat(QImage::Format_RGB32);
        for (int i = 1; i <= ScanAnimFrameCount; ++i)
            if (seen == window->Picture().CimlScanning(LastStat.Pattern, i).toImage().convertToFormat(QImage::Format_RGB32))
                return i;
        return 0;
    }
};

TEST_F(ScanAnimationScreenTest, FramesComeAtTheAnimationsPaceAndEachStandsWholeOnTheScreen) {
    screen::RequireXServer();
    StartScanning();
    // The first frame reaches the screen.
    {
        const screen::Waiting first("the first whole frame of the scanning strip on the screen");
        ASSERT_TRUE(QTest::qWaitFor([&] { return FrameOnScreen() != 0; }, 5000))
            << "no whole frame of the scanning strip reached the screen within 5 s";
    }

    PaintCounter surfacePaints;
    window->Surface->installEventFilter(&surfacePaints);
    std::vector<qint64> frameTimes;
    QElapsedTimer clock;
    auto show = Hooks().ShowScanningImage;
    Hooks().ShowScanningImage = [&](int pattern, int image, bool moving) {
        if (moving)
            frameTimes.push_back(clock.nsecsElapsed());
        show(pattern, image, moving);
    };
    std::set<int> framesSeen;
    int changesSeen = 0, notWhole = 0, last = FrameOnScreen();
    clock.start();
    constexpr qint64 WindowNs = 2'000'000'000;
    const screen::Waiting watching("2 s of the strip's frames on the screen");
    while (clock.nsecsElapsed() < WindowNs) {
        QTest::qWait(10);
        const int now = FrameOnScreen();
        notWhole += now == 0 ? 1 : 0;
        if (now != 0 && now != last) {
            ++changesSeen;
            framesSeen.insert(now);
            last = now;
        }
    }
    Hooks().ShowScanningImage = show;
    window->Surface->removeEventFilter(&surfacePaints);
    const auto inWindow = std::count_if(frameTimes.begin(), frameTimes.end(), [](qint64 t) { return t < WindowNs; });

    // About one frame every 0.05 s (the clock's steps make it up to 0.055 s); never faster, and
    // a busy machine may only slow it down.
    EXPECT_LE(inWindow, 41);
    EXPECT_GE(inWindow, 20);
    for (std::size_t i = 1; i < frameTimes.size(); ++i)
        EXPECT_GE(frameTimes[i] - frameTimes[i - 1], 45'000'000) << "frames " << i - 1 << " and " << i;
    // The screen moves through the strip's pictures, each one whole.
    EXPECT_GE(changesSeen, 10);
    EXPECT_GE(framesSeen.size(), 8u);
    EXPECT_EQ(notWhole, 0);
    // The panel under the strip is not painted again for it.
    EXPECT_LE(surfacePaints.paints, 2) << "over " << inWindow << " frames";
}

TEST_F(ScanAnimationScreenTest, AControlOverTheStripStaysOverItWhileTheStripMoves) {
    screen::RequireXServer();
    StartScanning();
    {
        const screen::Waiting first("the first whole frame of the scanning strip on the screen");
        ASSERT_TRUE(QTest::qWaitFor([&] { return FrameOnScreen() != 0; }, 5000))
            << "no whole frame of the scanning strip reached the screen within 5 s";
    }
    // A small opaque control laid over the strip's middle, as a label of the panel may be.
    QWidget cover(window->Surface);
    cover.setAutoFillBackground(true);
    QPalette magenta = cover.palette();
    magenta.setColor(QPalette::Window, QColor(255, 0, 255));
    cover.setPalette(magenta);
    const QRect strip = window->CpicScanning->geometry();
    cover.setGeometry(strip.x() + 100, strip.y() + 8, 30, 16);
    cover.show();
    cover.raise();
    const auto coverWhole = [&] {
        return screen::CountNear(screen::PixelsOf(&cover), QColor(255, 0, 255)) == 30 * 16;
    };
    {
        const screen::Waiting covered("the magenta control whole on the screen over the strip");
        ASSERT_TRUE(QTest::qWaitFor(coverWhole, 5000)) << "the control over the strip was not whole on the screen within 5 s";
    }
    // The strip goes on moving around it, and never over it.
    const QRect left(window->CpicScanning->mapToGlobal(QPoint()), QSize(90, strip.height()));
    const QImage first = screen::Pixels(left);
    int changes = 0, coverLost = 0;
    QImage last = first;
    QElapsedTimer clock;
    clock.start();
    const screen::Waiting moving("five changes of the strip beside the control, for up to 5 s");
    while (changes < 5 && clock.elapsed() < 5000) {
        QTest::qWait(10);
        coverLost += coverWhole() ? 0 : 1;
        const QImage now = screen::Pixels(left);
        if (now != last) {
            ++changes;
            last = now;
        }
    }
    EXPECT_GE(changes, 5);
    EXPECT_EQ(coverLost, 0);
}

} // namespace
