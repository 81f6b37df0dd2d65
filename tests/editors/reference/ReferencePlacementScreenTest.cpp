// Where the reference window opens under a window manager: centred over the memory page data
// window whose Reference button opened it, though the file dialog has just closed.
#include "tests/editors/SkipDialogs.h"
#include "tests/editors/reference/RefTableBuilder.h"

#include "editors/EditorState.h"
#include "editors/memory/frmMemPrefData.h"
#include "editors/reference/frmReference.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "support/ScreenPixels.h"

#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int DialogDeadlineMs = 20000;

TEST(ReferencePlacement, OpensCentredOverThePageDataWindow) {
    screen::RequireXServer();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); // the file dialog's own settings
    InitBandData();
    editors::ResetSharedState();
    AppPath = dir.path() + QStringLiteral("/");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Reference")));
    const QString table = AppPath + QStringLiteral("Reference/town.dbf");
    ASSERT_TRUE(WriteRefTable(table, {}, NumberedRefRows(3)));

    // Well away from the middle of the screen, so centred there is told from centred over it.
    frmMemPrefData data;
    data.move(30, 40);
    ASSERT_TRUE(screen::ShowAndWaitExposed(&data));
    data.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&data));
    const QRect opener = screen::FrameRect(&data);

    QRect placed;
    DialogAnswerer answers;
    answers.OtherModal = [&](QWidget* w) {
        if (auto* files = qobject_cast<QFileDialog*>(w)) {
            // As a person picks the file: Enter through the X server, in the dialog once the window
            // manager has made it active. The dialog then goes with the activation.
            EXPECT_TRUE(QTest::qWaitForWindowActive(files)) << "the file dialog did not become active";
            files->selectFile(table);
            QProcess key;
            key.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
            EXPECT_TRUE(key.waitForFinished(10000)) << "xdotool did not press Return within 10 s";
            // A Return that went elsewhere leaves the dialog open: it is closed at a deadline.
            QTimer::singleShot(DialogDeadlineMs, files, [files] {
                if (!files->isVisible())
                    return;
                ADD_FAILURE() << "the file dialog was still open " << DialogDeadlineMs / 1000
                              << " s after Return was pressed in it";
                files->reject();
            });
        } else if (auto* reference = qobject_cast<frmReference*>(w)) {
            EXPECT_TRUE(screen::ShowAndWaitExposed(reference));
            screen::Keep(screen::Pixels(reference->screen()->geometry()), "reference-over-page-data");
            placed = screen::FrameRect(reference);
            reference->reject();
        }
    };
    {
        const screen::Waiting opening("the file dialog, then the reference window, over the page data window");
        data.CcmdReference->click();
    }
    ASSERT_TRUE(placed.isValid()) << "the reference window did not open";

    const QPoint off = placed.center() - opener.center();
    EXPECT_LE(std::abs(off.x()), 2) << "centre " << placed.center().x() << " over " << opener.center().x();
    EXPECT_LE(std::abs(off.y()), 2) << "centre " << placed.center().y() << " over " << opener.center().y();
    editors::ResetSharedState();
}

} // namespace
