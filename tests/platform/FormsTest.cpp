// The forms helpers: twips, window placement, the screen pointer, and the file dialog's filter
// texts, name check and error text.
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace forms = platform::forms;

namespace {

// Fixes the results of the forms helpers with worked values: unit conversion, centring arithmetic,
// pointer state and the file dialog's text handling. The placement tests first check the pure
// CentredPosition, then use it to predict where CentreOverActiveWindow puts a real widget. The
// pointer test works on the application's override cursor, which is shared state, and therefore
// ends with it cleared.
TEST(FormsTwips, FifteenTwipsToThePixelRoundedToTheNearest) {
    struct Case {
        int twips;
        int pixels;
    };
    // The near halves show the rounding: 7/15 is 0.47 and gives 0, 8/15 is 0.53 and gives 1, and
    // 4775/15 is 318.33 and gives 318.
    for (const Case c : {Case{0, 0}, Case{15, 1}, Case{3420, 228}, Case{4775, 318}, Case{1125, 75},
                         Case{7, 0}, Case{8, 1}, Case{-15, -1}}) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(forms::TwipsToPixels(c.twips), c.pixels);
    }
    EXPECT_EQ(forms::PixelsToTwips(228), 3420);
}

TEST(FormsPlacement, CentredPositionTakesHalfTheDifference) {
    EXPECT_EQ(forms::CentredPosition(QRect(100, 50, 600, 400), QSize(200, 100)), QPoint(300, 200));
    // A window larger than the one it is centred over stands out on both sides.
    EXPECT_EQ(forms::CentredPosition(QRect(0, 0, 100, 100), QSize(300, 200)), QPoint(-100, -50));
    // With a frame the outer rectangle is centred, and the inside lies within the frame.
    EXPECT_EQ(forms::CentredInside(QRect(100, 50, 600, 400), QSize(200, 100), QMargins(1, 20, 1, 1)),
              QRect(300, 209, 200, 100));
}

TEST(FormsPlacement, CentresOverTheActiveWindowOrElseTheScreen) {
    QWidget active;
    active.setGeometry(40, 60, 500, 300);
    active.show();
    QApplication::setActiveWindow(&active);
    // Activation goes through the window system and arrives later, so the test waits before
    // relying on it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&active));
    QWidget dialog;
    dialog.resize(100, 80);
    forms::CentreOverActiveWindow(&dialog);
    // The frame geometry counts, so the title bar and borders of the active window are part of the
    // area centred over.
    EXPECT_EQ(dialog.pos(), forms::CentredPosition(active.frameGeometry(), QSize(100, 80)));

    // With no active window left, the same call falls back to the whole screen of the dialog.
    active.hide();
    QApplication::setActiveWindow(nullptr);
    forms::CentreOverActiveWindow(&dialog);
    EXPECT_EQ(dialog.pos(), forms::CentredPosition(dialog.screen()->geometry(), QSize(100, 80)));
}

TEST(FormsPointer, HourglassIsOneStateNotAStack) {
    forms::SetScreenPointer(forms::ScreenPointer::Hourglass);
    // Qt keeps override cursors on a stack. Had this second call pushed another one, the single
    // Default below would leave a wait cursor behind.
    forms::SetScreenPointer(forms::ScreenPointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(forms::GetScreenPointer(), forms::ScreenPointer::Hourglass);
    forms::SetScreenPointer(forms::ScreenPointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Asking for Default with no override in place must change nothing.
    forms::SetScreenPointer(forms::ScreenPointer::Default);
    EXPECT_EQ(forms::GetScreenPointer(), forms::ScreenPointer::Default);
}

TEST(FormsFileDialog, FilterTextsBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"Text (*.txt)|*.txt|All files(*.*)|*.*", {QStringLiteral("Text (*.txt)"), QStringLiteral("All files (*)")}},
        {"Dbf (*.dbf)|*.dbf", {QStringLiteral("Dbf (*.dbf)")}},
        {"Programs|*.exe;*.com", {QStringLiteral("Programs (*.exe *.com)")}},
        {"Anything|", {QStringLiteral("Anything (*)")}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(forms::QtNameFilters(QString::fromLatin1(c.filter)), c.expected);
    }
    const auto entries =
        forms::ParseFilter(QStringLiteral("Text (*.txt)|*.txt|All files(*.*)|*.*"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Description, QStringLiteral("All files(*.*)"));
    EXPECT_EQ(entries[1].Patterns, QStringList({QStringLiteral("*.*")}));
}

TEST(FormsFileDialog, NamesWithControlCharactersAreInvalid) {
    // An empty name passes this check, as it holds no control character.
    EXPECT_TRUE(forms::IsValidDialogFileName(QString()));
    EXPECT_TRUE(forms::IsValidDialogFileName(QStringLiteral("lumdexer.exe")));
    EXPECT_TRUE(forms::IsValidDialogFileName(QStringLiteral("/media/cdrom/a b?.txt")));
    EXPECT_FALSE(forms::IsValidDialogFileName(QStringLiteral("bad\tname")));
    // Built from a QChar because a zero inside a plain C string would end it.
    EXPECT_FALSE(forms::IsValidDialogFileName(QString(QChar(0)) + QStringLiteral("x")));
}

TEST(FormsFileDialog, ErrorTextIsDescriptionThenNumberInParentheses) {
    EXPECT_EQ(
        forms::ErrorMessageText({forms::CdlInvalidFileName, QStringLiteral("Invalid filename")}),
        QStringLiteral("Invalid filename(20477)"));
}

} // namespace
