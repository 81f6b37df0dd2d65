// The program's title in the caption of the link failure box, as the window manager draws it:
// whole, not cut short for want of width.
#include "link/windows/MsgDialog.h"
#include "panel/operations/CommError.h"
#include "support/ScreenPixels.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The title bar of a shown top-level window, from the screen.
QImage TitleBar(const QWidget* window) {
    return screen::Pixels(screen::TitleBarRect(window));
}

// Sets the caption and waits until the window manager has drawn the title bar anew; returns it.
QImage RetitledBar(QWidget* window, const QString& caption) {
    const QImage before = TitleBar(window);
    window->setWindowTitle(caption);
    return screen::WaitForPixels(screen::TitleBarRect(window), [&](const QImage& bar) { return bar != before; });
}

// The columns where two pictures of the same title bar differ: where its caption's text stands.
std::pair<int, int> TextColumns(const QImage& withCaption, const QImage& without) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < std::min(withCaption.width(), without.width()); ++x)
        for (int y = 0; y < std::min(withCaption.height(), without.height()); ++y)
            if (withCaption.pixel(x, y) != without.pixel(x, y)) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// The width of the caption's text in the title bar of a shown, active window: the columns that
// change when the caption is blanked, each bar read once the window manager has redrawn it.
int CaptionTextWidth(QWidget* window, const char* keep) {
    const QString caption = window->windowTitle();
    // A blank: with no title at all the window manager shows the program's name.
    const QImage without = RetitledBar(window, QStringLiteral(" "));
    const QImage with = RetitledBar(window, caption);
    screen::Keep(with, keep);
    const auto [first, last] = TextColumns(with, without);
    return first < 0 ? 0 : last - first + 1;
}

// The caption's width once two measures in a row agree: a bar read while the window manager was
// still redrawing it for another cause (the window becoming active) gives a stray measure once.
int SteadyCaptionTextWidth(QWidget* window, const char* keep) {
    int last = -1;
    int width = 0;
    (void)QTest::qWaitFor(
        [&] {
            width = CaptionTextWidth(window, keep);
            const bool steady = width > 0 && width == last;
            last = width;
            return steady;
        },
        30000);
    return width;
}

// Shown, framed and active, the pointer away from the title bar's buttons.
bool ShownActive(QWidget* window) {
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    if (!screen::ShowAndWaitExposed(window))
        return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 10000);
}

TEST(FailureCaptionOnScreen, ShowsTheWholeTitle) {
    screen::RequireXServer();
    // The title's full width, from a window wide enough for any caption.
    QDialog wide;
    wide.setWindowTitle(ProgramTitle);
    wide.resize(800, 100);
    ASSERT_TRUE(ShownActive(&wide));
    const int fullWidth = SteadyCaptionTextWidth(&wide, "caption-wide");
    wide.hide();
    ASSERT_GT(fullWidth, 100);

    int shownWidth = -1;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (ShownActive(box)) {
            shownWidth = SteadyCaptionTextWidth(box, "link-failure");
            screen::Keep(screen::PixelsOfFrame(box), "link-failure-box");
        }
        box->close();
    });
    CommError2(); // returns once the box is closed
    ASSERT_GE(shownWidth, 0) << "the box was not seen";
    EXPECT_EQ(shownWidth, fullWidth);
}

} // namespace
