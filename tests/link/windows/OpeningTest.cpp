// The splash window: its size, picture, message line and place on the screen.
#include "link/windows/frmOpening.h"
#include "platform/forms/Placement.h"

#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

namespace forms = platform::forms;

namespace {

TEST(Opening, ShowsThePictureWithTheGreyMessageCentredOnTheScreen) {
    frmOpening splash;
    EXPECT_EQ(splash.size(), QSize(400, 225));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.pos(), forms::CentredPosition(splash.screen()->geometry(), splash.size()));
    EXPECT_EQ(splash.ClblMsg->text(), QStringLiteral("Connecting with receiver..."));
    EXPECT_EQ(splash.ClblMsg->pos(), QPoint(19, 182));
    EXPECT_EQ(splash.ClblMsg->palette().color(QPalette::WindowText), QColor(0x8C, 0x8C, 0x8C));

    splash.show();
    const QImage shot = splash.grab().toImage();
    // The picture is drawn: its ground is dark and not one flat colour.
    EXPECT_NE(shot.pixelColor(5, 5), shot.pixelColor(5, 215));
    EXPECT_LT(shot.pixelColor(5, 215).lightness(), 60);
    // The message reads grey on the dark ground.
    bool greyText = false;
    const QRect line = splash.ClblMsg->geometry();
    for (int y = line.top(); y <= line.bottom() && !greyText; ++y)
        for (int x = line.left(); x <= line.right() && !greyText; ++x)
            greyText = shot.pixelColor(x, y).lightness() > 100;
    EXPECT_TRUE(greyText);
}

TEST(Opening, SetMessageSizesTheLabelToTheText) {
    frmOpening splash;
    splash.SetMessage(QStringLiteral("Loading files..."));
    EXPECT_EQ(splash.ClblMsg->text(), QStringLiteral("Loading files..."));
    const int shortWidth = splash.ClblMsg->width();
    splash.SetMessage(QStringLiteral("Connecting with receiver..."));
    EXPECT_GT(splash.ClblMsg->width(), shortWidth);
    EXPECT_EQ(splash.ClblMsg->pos(), QPoint(19, 182));
}

} // namespace
