// Benchmark: how long drawing every panel picture takes (the program draws them all at start-up).
#include "resources/PanelPictures.h"
#include "resources/PictureDrawing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Draws every picture afresh, as the holder does once; the holder itself keeps its first pictures.
void DrawEverything() {
    using namespace panelpictures;
    // Both end constants are drawn, so every background must have a number between them.
    for (int b = BackPattern1; b <= BackPowerOff; ++b)
        (void)picturedrawing::Background(b);
    // Patterns, scan frames and mode titles count from 1, while buttons and masks count from 0.
    // The scan frames are also turned into pixmaps, so that conversion is part of the time.
    for (int p = 1; p <= PatternCount; ++p) {
        for (int f = 1; f <= ScanFrameCount; ++f)
            (void)QPixmap::fromImage(picturedrawing::ScanningFrame(p, f));
        (void)picturedrawing::IndicaterFrame(p);
        (void)picturedrawing::Indicater(p);
        (void)picturedrawing::SkipMark(p);
        (void)picturedrawing::DelayMark(p);
        (void)picturedrawing::NumberTitle(p);
        (void)picturedrawing::PauseIcon(p, false);
        (void)picturedrawing::PauseIcon(p, true);
    }
    for (int i = 1; i <= ModeTitleCount; ++i)
        (void)picturedrawing::ModeTitle(i);
    for (int i = 0; i < ButtonPicCount; ++i)
        (void)picturedrawing::Button(static_cast<ButtonPic>(i));
    for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 3; ++l)
            (void)picturedrawing::ScanKindButton(static_cast<ScanKind>(k), static_cast<ScanLook>(l));
    for (int m = 0; m < MaskCount; ++m)
        (void)picturedrawing::MaskPixels(static_cast<Mask>(m)).toMono();
}

} // namespace

int main(int argc, char** argv) {
    // This must come before QApplication, which picks its platform as it is constructed. A
    // platform or display that is already set is left alone.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QElapsedTimer first;
    first.start();
    // This can be timed only once per process, since later calls would find the pictures kept.
    panelpictures::DrawAll(); // includes loading the fonts, as at start-up
    const double cold = static_cast<double>(first.nsecsElapsed()) / 1e6;
    std::vector<double> runs;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        DrawEverything();
        runs.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    // The sorted runs give the best at the front and the worst at the back. With 20 runs the
    // median is index 10, the upper of the two middle values.
    std::printf("first DrawAll %.1f ms; drawing everything again: median %.1f ms, best %.1f ms, worst %.1f ms\n",
                cold, runs[runs.size() / 2], runs.front(), runs.back());
    return 0;
}
