// The program's title in the caption of the link failure box, as the window manager draws it:
// whole, not cut short for want of width.
#include "link/windows/MsgDialog.h"
#include "panel/operations/CommError.h"
#include "support/ScreenPixels.h"

#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The title bar of a shown top-level window, from the screen.
QImage TitleBar(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    return screen::Pixels(QRect(frame.topLeft(), QSize(frame.width(), window->geometry().top() - frame.top())));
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

// The width of the caption's text in the title bar of a shown, active window.
int CaptionTextWidth(QWidget* window, const char* keep) {
    const QString caption = window->windowTitle();
    const QImage with = TitleBar(window);
    // A blank: with no title at all the window manager shows the program's name.
    window->setWindowTitle(QStringLiteral(" "));
    screen::Settle();
    const QImage without = TitleBar(window);
    window->setWindowTitle(caption);
    screen::Keep(with, keep);
    const auto [first, last] = TextColumns(with, without);
    return first < 0 ? 0 : last - first + 1;
}

TEST(FailureCaptionOnScreen, ShowsTheWholeTitle) {
    screen::RequireXServer();
    // The title's full width, from a window wide enough for any caption.
    QDialog wide;
    wide.setWindowTitle(ProgramTitle);
    wide.resize(800, 100);
    ASSERT_TRUE(screen::ShowAndWaitExposed(&wide));
    wide.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wide));
    screen::Settle();
    const int fullWidth = CaptionTextWidth(&wide, "caption-wide");
    wide.hide();
    ASSERT_GT(fullWidth, 100);

    int shownWidth = -1;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (screen::ShowAndWaitExposed(box) && QTest::qWaitForWindowActive(box)) {
            screen::Settle();
            shownWidth = CaptionTextWidth(box, "link-failure");
            screen::Keep(screen::PixelsOfFrame(box), "link-failure-box");
        }
        box->close();
    });
    CommError2(); // returns once the box is closed
    ASSERT_GE(shownWidth, 0) << "the box was not seen";
    EXPECT_EQ(shownWidth, fullWidth);
}

} // namespace
