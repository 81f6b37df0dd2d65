// The panel buttons' notice as its box shows it: each command of the notice stands whole on a line
// of its own, however long the paths in it are.
#include "link/windows/WindowServices.h"
#include "panel/operations/StartUpNotices.h"
#include "support/ScreenPixels.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {

QMessageBox* ShownBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

// The text as a label like the box's draws it alone on one line.
QImage OneLine(const QLabel& like, const QString& text) {
    QLabel line(text);
    line.setFont(like.font());
    line.setPalette(like.palette());
    line.setContentsMargins(0, 0, 0, 0);
    line.adjustSize();
    return line.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the line's image stands somewhere in the picture, starting at its left edge.
bool Shows(const QImage& picture, const QImage& line) {
    for (int y = 0; y + line.height() <= picture.height(); ++y)
        for (int x = 0; x + line.width() <= picture.width() && x < 40; ++x) {
            int differ = 0;
            for (int ly = 0; ly < line.height() && differ <= 20; ++ly)
                for (int lx = 0; lx < line.width(); ++lx)
                    if (qAbs(qGray(picture.pixel(x + lx, y + ly)) - qGray(line.pixel(lx, ly))) > 48)
                        ++differ;
            if (differ <= 20)
                return true;
        }
    return false;
}

TEST(StartUpNoticeScreenTest, EachCommandStandsWholeOnALineOfItsOwn) {
    screen::RequireXServer();
    const QString library = QStringLiteral("/opt/tarnvale-receiver-controller/program/libQUARN32.so");
    const QString store = QStringLiteral("/home/a-user-with-a-long-name/Tarnvale settings/ComRegistry.ini");
    const QString reason = QStringLiteral("Scan: 0x80040154 registry store ") + store +
                           QStringLiteral(": the file does not exist");
    const QString programDir = QStringLiteral("/opt/tarnvale-receiver-controller/program");
    std::optional<QImage> seen;
    QStringList commands;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = ShownBox();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(screen::WaitFramed(box));
        screen::Settle();
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        const QImage pixels = screen::PixelsOf(label);
        screen::Keep(screen::PixelsOfFrame(box), "hot-area-notice");
        for (const QString& line : label->text().split(QStringLiteral("\r\n")))
            if (line.contains(QLatin1String("regserver")) || line.startsWith(QLatin1String("export")))
                commands << line;
        EXPECT_EQ(commands.size(), 4); // the store, then the command; to register and to remove
        for (const QString& command : commands)
            EXPECT_TRUE(Shows(pixels, OneLine(*label, command))) << command.toStdString();
        seen = pixels;
        box->accept();
    });
    ShowHotAreaNotice(reason, store, library, programDir, true);
    EXPECT_TRUE(seen.has_value());
}

} // namespace
