// Screen pixels for the tests of what is seen, read back from the X server's root window.
#include "ScreenPixels.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>

namespace screen {

void RequireXServer() {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test reads the screen: run it through tests/support/with-x.sh";
}

void Settle(int ms) {
    // qWait sleeps between event batches, so this costs no CPU while it waits.
    QTest::qWait(ms);
}

bool ShowAndWaitExposed(QWidget* window, int timeoutMs) {
    if (!window->isVisible())
        window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window, timeoutMs);
    // The window manager may still move the window after the first expose; let it finish.
    Settle();
    return exposed;
}

QImage Pixels(const QRect& globalRect) {
    QScreen* s = QGuiApplication::screenAt(globalRect.center());
    if (!s)
        s = QGuiApplication::primaryScreen();
    const QRect local = globalRect.translated(-s->geometry().topLeft());
    // Window id 0 is the root window: what the X server shows, whoever drew it.
    return s->grabWindow(0, local.x(), local.y(), local.width(), local.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage PixelsOf(const QWidget* widget) {
    return Pixels(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

QImage PixelsOfFrame(const QWidget* window) {
    return Pixels(window->frameGeometry());
}

int CountNear(const QImage& image, const QColor& colour, int tolerance) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance &&
                std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

int DistinctColours(const QImage& image, int limit) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seen.insert(image.pixel(x, y));
            if (seen.size() >= limit)
                return limit;
        }
    return static_cast<int>(seen.size());
}

void Keep(const QImage& image, const char* name) {
    const char* dir = std::getenv("TARNVALE_SCREEN_SHOTS");
    if (!dir || !*dir)
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}

}  // namespace screen
