// The file dialog host: a choice, a cancel and a failure answered through the shared values.
#include "link/windows/WindowServices.h"
#include "link/windows/frmCommonDlg.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace forms = platform::forms;

namespace {

// The file dialog keeps its history in the user's settings: give it a folder of its own.
const QTemporaryDir settingsHome;
// Definitions in one file are initialised in order, so settingsHome already has its path here. The
// result is kept so that SetUp can refuse to run when the variable could not be set.
const bool settingsRedirected = qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());

// Runs action once on the first modal window of type T, polling from the event loop.
template <typename T> void WhenModal(const std::function<void(T&)>& action) {
    // The timer has no parent and has to outlive this call, because the dialog opens after
    // WhenModal has returned. For the same reason the lambda holds its own copy of action.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        // Another kind of modal window, or none, gives null here, and the next tick tries again.
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before action runs, since action may turn the event loop and a further tick
            // would run it twice. Deletion is deferred because this code runs inside the timer's
            // own signal.
            timer->stop();
            timer->deleteLater();
            action(*w);
        }
    });
    timer->start(5);
}

class CommonDlg : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settingsRedirected);
        // The sink catches the text and icon of a message in the fixture, so a failure can be
        // checked without a window to close.
        SetSystemMessageSink([this](const QString& text, MessageIcon icon) {
            messages.push_back(text);
            icons.push_back(icon);
        });
        // Start values that differ from the answers the tests expect (0 for a choice, -1 for a
        // cancel), so an untouched variable shows up.
        CommonDlgFileName = QStringLiteral("unchanged");
        CommonDlgCancelled = 99;
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("page.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The sink holds a pointer to this fixture and must be gone before the fixture is.
    void TearDown() override { SetSystemMessageSink({}); }

    // Sets up the dialog as the memory preference window does for opening a list file.
    static void AsOpenListFile(frmCommonDlg& host, const QString& folderPath) {
        host.CdlgCommon.Flags = forms::CdlOFNFileMustExist | forms::CdlOFNHideReadOnly;
        // Label and pattern alternate between the bars. The patterns become Qt name filters: the
        // second pair ends up as "All files (*)".
        host.CdlgCommon.Filter = QStringLiteral("Text (*.txt)|*.txt|All files(*.*)|*.*");
        host.CdlgCommon.InitDir = folderPath;
        host.CdlgCommon.FileName.clear();
    }

    QTemporaryDir folder;
    std::vector<QString> messages;
    std::vector<MessageIcon> icons;
};

TEST_F(CommonDlg, ChosenFileIsAnsweredAndTheWindowUnloads) {
    frmCommonDlg host;
    host.move(120, 70); // the caller's left and top
    AsOpenListFile(host, folder.path());
    CommonDlgMode = CommonDlgOpen;
    const QString chosen = folder.filePath(QStringLiteral("page.txt"));
    WhenModal<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.pos(), QPoint(120, 70));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        // Both sides are made canonical because a temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        EXPECT_EQ(d.nameFilters(),
                  QStringList({QStringLiteral("Text (*.txt)"), QStringLiteral("All files (*)")}));
        d.selectFile(chosen);
        // QFileDialog makes accept protected, but it is public in QDialog; the virtual call
        // through the base still runs the file dialog's version.
        static_cast<QDialog&>(d).accept();
    });
    host.exec();
    EXPECT_EQ(CommonDlgCancelled, 0);
    EXPECT_EQ(QFileInfo(CommonDlgFileName).canonicalFilePath(),
              QFileInfo(chosen).canonicalFilePath());
    EXPECT_FALSE(host.isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(CommonDlg, SaveModeShowsTheSaveDialog) {
    frmCommonDlg host;
    host.CdlgCommon.Flags = forms::CdlOFNOverwritePrompt | forms::CdlOFNHideReadOnly;
    host.CdlgCommon.InitDir = folder.path();
    // No folder in the name: it is resolved against InitDir. The file does not exist there, so
    // accepting it raises no overwrite question.
    host.CdlgCommon.FileName = QStringLiteral("untitled_m1.txt");
    CommonDlgMode = CommonDlgSave;
    WhenModal<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
        static_cast<QDialog&>(d).accept(); // the proposed name
    });
    host.exec();
    EXPECT_EQ(CommonDlgCancelled, 0);
    EXPECT_EQ(QFileInfo(CommonDlgFileName).fileName(), QStringLiteral("untitled_m1.txt"));
}

TEST_F(CommonDlg, CancelIsSilentAndLeavesTheFileName) {
    for (const I2 mode : {I2(CommonDlgOpen), I2(CommonDlgSave)}) {
        SCOPED_TRACE(mode);
        frmCommonDlg host;
        AsOpenListFile(host, folder.path());
        CommonDlgMode = mode;
        WhenModal<QFileDialog>([](QFileDialog& d) { d.reject(); });
        host.exec();
        EXPECT_EQ(CommonDlgCancelled, -1);
        EXPECT_EQ(CommonDlgFileName, QStringLiteral("unchanged"));
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(CommonDlg, FailureShowsDescriptionAndNumberAndCountsAsCancelled) {
    frmCommonDlg host;
    AsOpenListFile(host, folder.path());
    // The hex escape ends at "n", which is no hex digit, so the name holds the single control
    // character 1.
    host.CdlgCommon.FileName = QStringLiteral("bad\x01name.txt");
    CommonDlgMode = CommonDlgOpen;
    host.exec(); // the dialog refuses the name before it shows
    EXPECT_EQ(CommonDlgCancelled, -1);
    EXPECT_EQ(CommonDlgFileName, QStringLiteral("unchanged"));
    ASSERT_EQ(messages.size(), 1u);
    // The number follows the description directly, in brackets and without a blank.
    EXPECT_EQ(messages[0], QStringLiteral("Invalid filename(20477)"));
    EXPECT_EQ(icons[0], MessageIcon::Exclamation);
}

TEST_F(CommonDlg, ASecondActivationDoesNotShowTheDialogAgain) {
    frmCommonDlg host;
    AsOpenListFile(host, folder.path());
    CommonDlgMode = CommonDlgOpen;
    int dialogsSeen = 0;
    WhenModal<QFileDialog>([&](QFileDialog& d) {
        ++dialogsSeen;
        host.FormActivate(); // returns at once: the dialog is already up
        EXPECT_EQ(QApplication::activeModalWidget(), &d);
        d.reject();
    });
    host.exec();
    // The polling timer is already gone, so a dialog opened here would have nothing to close it.
    host.FormActivate(); // after unloading too
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_EQ(CommonDlgCancelled, -1);
}

} // namespace
