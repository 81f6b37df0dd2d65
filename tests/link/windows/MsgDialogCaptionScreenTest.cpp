// The message window's caption as the window manager draws it: the program's whole title, in the
// smallest window and with three buttons alike.
#include "link/PanelHooks.h"
#include "link/windows/MsgDialog.h"
#include "support/CaptionPixels.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Generous: a busy machine maps and frames windows slowly.
constexpr int Deadline = 20000;

// The title's full width, from a window wide enough for any caption.
int FullTitleWidth() {
    QDialog wide;
    wide.setWindowTitle(ProgramTitle);
    wide.resize(800, 100);
    if (!screen::ShowAndWaitExposed(&wide, Deadline)) return -1;
    wide.activateWindow();
    if (!QTest::qWaitForWindowActive(&wide, Deadline)) return -1;
    screen::Settle();
    return screen::CaptionTextWidth(&wide, "message-caption-wide");
}

TEST(MsgDialogOnScreen, ShowsTheWholeTitleInEveryButtonSet) {
    screen::RequireXServer();
    Hooks() = PanelHooks{};
    const int fullWidth = FullTitleWidth();
    ASSERT_GT(fullWidth, 100);
    for (const I2 buttons : {MsgOK, MsgOKCancel, MsgYesNoCancel}) {
        SCOPED_TRACE(buttons);
        int shownWidth = -1;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) return;
            if (screen::ShowAndWaitExposed(box, Deadline) && QTest::qWaitForWindowActive(box, Deadline)) {
                screen::Settle();
                shownWidth = screen::CaptionTextWidth(box, "message-caption");
                screen::Keep(screen::PixelsOfFrame(box), "message-box");
            }
            box->close();
        });
        // A short text: the window at its minimum width.
        ShowMsgDialog(QStringLiteral("Do you want to Export?"), buttons, MsgIconQuestion);
        ASSERT_GE(shownWidth, 0) << "the message was not seen";
        EXPECT_EQ(shownWidth, fullWidth);
    }
}

} // namespace
