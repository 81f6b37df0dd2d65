// The help window as a person sees it under a window manager: it opens beside the window that
// asked for help (or centred on it), wholly on the screen, and its keyword list shows no
// horizontal scroll bar: every keyword fits.
#include "link/Globals.h"
#include "link/windows/HelpTopic.h"
#include "platform/help/HelpWindow.h"
#include "support/ScreenPixels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace help = platform::help;

namespace {

const QString sourceHelpFile = QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                               QStringLiteral("/../../../resources/Tarnvale.hlp");

// Generous: a busy machine maps and frames windows slowly.
constexpr int Deadline = 20000;

class HelpWindowOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        screen::RequireXServer();
        ASSERT_TRUE(folder.isValid());
        savedAppPath = AppPath;
        AppPath = QDir(folder.path()).absolutePath() + QLatin1Char('/');
        AppHelpFile.clear();
        ASSERT_TRUE(QFile::copy(sourceHelpFile, AppPath + QStringLiteral("Tarnvale.hlp")));
    }
    void TearDown() override {
        CloseHelp();
        AppPath = savedAppPath;
    }
    // A window shown again is not framed anew in what Qt reports: each case opens a new one.
    static void CloseHelp() { delete help::HelpWindow::Existing(); }

    // Shows an owner window with this outer place, asks it for help and waits until the help
    // window is mapped, framed and placed.
    help::HelpWindow* OpenHelpFrom(QWidget& owner, const QRect& place) {
        owner.setWindowTitle(QStringLiteral("Owner"));
        owner.resize(place.size());
        owner.move(place.topLeft());
        if (!screen::ShowAndWaitExposed(&owner, Deadline)) return Missing("the owner was not shown");
        owner.activateWindow();
        if (!QTest::qWaitForWindowActive(&owner, Deadline)) return Missing("the owner did not become active");
        // Framed by the window manager, where it was asked to be.
        if (!QTest::qWaitFor([&] { return owner.frameGeometry().topLeft() == place.topLeft() &&
                                          owner.frameGeometry() != owner.geometry(); }, Deadline))
            return Missing("the owner was not framed in its place");
        ShowHelpTopic(HelpContents);
        help::HelpWindow* w = help::HelpWindow::Existing();
        if (!w || !screen::ShowAndWaitExposed(w, Deadline)) return Missing("the help window was not shown");
        if (!QTest::qWaitFor([&] { return w->frameGeometry() != w->geometry(); }, Deadline))
            return Missing("the help window was not framed");
        screen::Settle();
        return w;
    }
    static help::HelpWindow* Missing(const char* why) {
        ADD_FAILURE() << why;
        return nullptr;
    }

    QTemporaryDir folder;
    QString savedAppPath;
};

TEST_F(HelpWindowOnScreen, OpensBesideOrCentredOnItsOwnerAndWhollyOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    enum class Where { Right, Left, Centred };
    struct Case {
        const char* name;
        QRect owner;
        Where where;
    };
    const Case cases[] = {
        {"owner on the left of the screen", {10, 100, 420, 320}, Where::Right},
        {"owner on the right of the screen", {area.right() - 440, 300, 420, 320}, Where::Left},
        {"owner in the middle, no room beside it", {area.center().x() - 300, 200, 600, 700}, Where::Centred},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        help::HelpWindow* w = OpenHelpFrom(owner, c.owner);
        ASSERT_NE(w, nullptr) << "the help window was not seen";
        screen::Keep(screen::Pixels(area), "help-window-placement");
        const QRect helpFrame = w->frameGeometry();
        const QRect ownerFrame = owner.frameGeometry();
        EXPECT_TRUE(area.contains(helpFrame)) << "not wholly on the screen";
        // The frames as the window manager placed them.
        switch (c.where) {
        case Where::Right:
            EXPECT_EQ(helpFrame.left(), ownerFrame.right() + 1);
            EXPECT_EQ(helpFrame.top(), ownerFrame.top());
            break;
        case Where::Left:
            EXPECT_EQ(helpFrame.right(), ownerFrame.left() - 1);
            EXPECT_EQ(helpFrame.top(), ownerFrame.top());
            break;
        case Where::Centred:
            EXPECT_NEAR(helpFrame.center().x(), ownerFrame.center().x(), 2);
            EXPECT_NEAR(helpFrame.center().y(), ownerFrame.center().y(), 2);
            break;
        }
        CloseHelp();
    }
}

TEST_F(HelpWindowOnScreen, KeywordListFitsEveryKeywordWithoutAScrollBarAlongItsBottom) {
    QWidget owner;
    help::HelpWindow* w = OpenHelpFrom(owner, {10, 100, 420, 320});
    ASSERT_NE(w, nullptr) << "the help window was not seen";
    QListWidget* list = w->IndexList();
    // Every keyword fits the list's width.
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list->item(i)->text()));
    ASSERT_GT(list->count(), 0);
    EXPECT_LT(widest, list->viewport()->width()) << "a keyword is cut at the list's edge";

    // The list's bottom strip, as high as a horizontal scroll bar, inside its frame and left of
    // the vertical scroll bar: the list's own white where no scroll bar is drawn.
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int edge = list->frameWidth();
    const int right = list->width() - edge - bar - 1;
    const QRect strip(list->mapToGlobal(QPoint(edge, list->height() - edge - bar)),
                      list->mapToGlobal(QPoint(right, list->height() - edge - 1)));
    // Drawn: the same on two looks in a row.
    QImage seen;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage now = screen::Pixels(strip);
            const bool drawn = !seen.isNull() && now == seen;
            seen = now;
            return drawn;
        },
        Deadline));
    screen::Keep(screen::PixelsOfFrame(w), "help-window");
    const QColor base = list->palette().color(QPalette::Base);
    EXPECT_GT(screen::CountNear(seen, base, 8), seen.width() * seen.height() * 9 / 10)
        << "a scroll bar is drawn along the keyword list's bottom";
}

} // namespace
