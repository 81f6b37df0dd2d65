// The about window: its controls, its place over the active window, the hourglass while it
// loads, and the keys that close it.
#include "link/windows/frmVersion.h"
#include "platform/forms/Placement.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace forms = platform::forms;

namespace {

// Gives a test an active main window to centre the about window over, and leaves the screen
// pointer at its default afterwards.
class VersionWindow : public ::testing::Test {
protected:
    void SetUp() override {
        main.setObjectName(QStringLiteral("frmMain"));
        main.setGeometry(150, 90, 599, 411);
        main.show();
        QApplication::setActiveWindow(&main);
        // Activation arrives through the event loop, so without this wait the about window could
        // be made before there is an active window to centre over.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    // The pointer is shared by the whole program and making a frmVersion sets the hourglass, so
    // resetting it keeps one test from affecting the next.
    void TearDown() override { forms::SetScreenPointer(forms::ScreenPointer::Default); }

    QWidget main;
};

TEST_F(VersionWindow, HasItsCaptionSizeAndControls) {
    frmVersion about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Version Information"));
    EXPECT_EQ(about.size(), QSize(325, 125));
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(about.CimgIcon->geometry(), QRect(25, 37, 32, 32));
    EXPECT_FALSE(about.CimgIcon->pixmap().isNull());
    EXPECT_EQ(about.ClblTitle[0]->text(),
              QStringLiteral("Korvel Scanning Receiver Controller Ver.1.0"));
    EXPECT_EQ(about.ClblTitle[0]->pos(), QPoint(69, 34));
    EXPECT_EQ(about.ClblTitle[1]->pos(), QPoint(70, 57));
    EXPECT_FALSE(about.ClblTitle[1]->text().isEmpty());
    EXPECT_EQ(about.CcmdOk->geometry(), QRect(135, 95, 60, 20));
    EXPECT_TRUE(about.CcmdOk->isDefault());
    // Every label fits inside the window.
    for (QLabel* label : about.ClblTitle)
        EXPECT_LE(label->geometry().right(), about.width()) << label->text().toStdString();
}

TEST_F(VersionWindow, OpensCentredOverTheActiveWindowWithTheHourglassOnlyWhileLoading) {
    frmVersion about;
    EXPECT_EQ(forms::GetScreenPointer(), forms::ScreenPointer::Hourglass);
    EXPECT_EQ(about.pos(), forms::CentredPosition(main.frameGeometry(), about.size()));
    bool checked = false;
    // exec() blocks in its own event loop, so the checks are queued beforehand and run once the
    // dialog is up. The click at their end is what lets exec() return.
    QTimer::singleShot(50, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &about);
        EXPECT_EQ(forms::GetScreenPointer(), forms::ScreenPointer::Default);
        // Qt stacks override cursors. A null here shows that the hourglass was taken off, not
        // covered by an arrow.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        checked = true;
        about.CcmdOk->click();
    });
    about.exec();
    // Fails if the dialog closed before the timer fired, which would otherwise skip the checks
    // unnoticed.
    EXPECT_TRUE(checked);
}

TEST_F(VersionWindow, OkEnterAndEscCloseIt) {
    // Key_Return is the main keyboard's key and Key_Enter the keypad's, so both need a pass.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        frmVersion about;
        QTimer::singleShot(0, [&] {
            // Keys go to the focused control as they would from the keyboard, or to the window
            // itself when nothing has the focus.
            QWidget* target = about.focusWidget() ? about.focusWidget() : &about;
            QTest::keyClick(target, key);
        });
        about.exec();
        EXPECT_FALSE(about.isVisible());
    }
}

TEST(VersionPointer, NoActiveWindowCentresOnTheScreenAndDestructionRestoresThePointer) {
    QApplication::setActiveWindow(nullptr);
    {
        // This window never runs exec(), so leaving the block tests that its destructor alone puts
        // the pointer back.
        frmVersion about;
        const QRect screen = about.screen()->geometry();
        EXPECT_EQ(about.pos(), forms::CentredPosition(screen, about.size()));
    }
    EXPECT_EQ(forms::GetScreenPointer(), forms::ScreenPointer::Default);
}

} // namespace
