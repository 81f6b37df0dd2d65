// The scanning strip's image drawn at once by the X server's copy of the picture, without a paint
// of the strip, stands on the screen as Qt paints the same picture, also on a display scaled by 2
// (ctest runs this program both ways).
#include "panel/window/PanelControls.h"
#include "support/PaintCounter.h"
#include "support/ScreenPixels.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Distinct pixels everywhere, so an image shifted by one pixel does not match.
QPixmap Picture(int seed) {
    QImage image(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 6 + seed) & 255, (y * 12 + seed) & 255, ((x + y) * 5 + seed * 3) & 255));
    return QPixmap::fromImage(image);
}

// Whether the picture, each pixel a square of device pixels, stands somewhere in seen.
bool Shows(const QImage& seen, const QPixmap& picture, qreal ratio) {
    const QImage want = picture.toImage().convertToFormat(QImage::Format_RGB32).scaled(
        picture.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int dy = 0; dy + want.height() <= seen.height(); ++dy)
        for (int dx = 0; dx + want.width() <= seen.width(); ++dx)
            if (seen.copy(dx, dy, want.width(), want.height()) == want)
                return true;
    return false;
}

TEST(StripServerCopyScreenTest, TheServersCopyShowsThePictureAsQtPaintsIt) {
    screen::RequireXServer();
    QWidget top;
    top.resize(200, 100);
    PanelStrip strip(&top, QStringLiteral("CpicScanning"));
    strip.move(30, 25);
    strip.SetPicture(Picture(0));
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    const qreal ratio = top.devicePixelRatioF();
    // A little around the strip: the window may stand half a pixel off on a scaled screen.
    const QRect around(strip.mapToGlobal(QPoint(-2, -2)), strip.size() + QSize(4, 4));
    const auto showing = [&](const QPixmap& picture) {
        return Shows(screen::WaitForPixels(around, [&](const QImage& seen) { return Shows(seen, picture, ratio); }),
                     picture, ratio);
    };
    ASSERT_TRUE(showing(Picture(0))) << "Qt's paint at scale " << ratio;
    PaintCounter paints;
    strip.installEventFilter(&paints);
    for (int seed : {7, 13}) {
        strip.ShowNow(Picture(seed));
        EXPECT_EQ(paints.paints, 0) << "drawn by the server, not painted";
        EXPECT_TRUE(showing(Picture(seed))) << "image " << seed << " at scale " << ratio;
    }
    strip.removeEventFilter(&paints);
    // What Qt paints of the same picture afterwards is the same on the screen.
    strip.update();
    screen::Painted();
    EXPECT_TRUE(showing(Picture(13)));
}

} // namespace
