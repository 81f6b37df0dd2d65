// The program's help: Tarnvale.hlp has a topic for every window's context id, and
// ShowHelpTopic opens the help window there from the program folder.
#include "link/Globals.h"
#include "link/windows/HelpTopic.h"
#include "platform/help/HelpFile.h"
#include "platform/help/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace help = platform::help;

namespace {

// Found from the place of this source file, three folders up, so the test reads the help file in
// the source tree and that tree must be present when it runs.
const QString sourceHelpFile = QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                               QStringLiteral("/../../../resources/Tarnvale.hlp");

// Every context id the program's windows open.
const int windowContexts[] = {101, 106, 108, 111, 112, 113, 115, 122,
                              123, 126, 130, 131, 132, 137, 139};

TEST(HelpFileContents, HasATopicWithKeywordsForEveryWindowAndNoBrokenLink) {
    const help::HelpLoad load = help::LoadHelpFile(sourceHelpFile);
    ASSERT_TRUE(load.Ok) << load.Error.toStdString();
    const help::HelpDocument& doc = load.Document;
    // The contents page has to stay the first topic in the file.
    EXPECT_EQ(doc.Topics.front().ContextId, HelpContents);
    for (const int id : windowContexts) {
        SCOPED_TRACE(id);
        const help::HelpTopic* topic = doc.Find(id);
        ASSERT_NE(topic, nullptr);
        EXPECT_FALSE(topic->Keywords.isEmpty());
        // simplified() folds runs of blanks into one, so padding does not help a topic past the
        // 100 characters.
        EXPECT_GT(topic->Lines.join(QLatin1Char(' ')).simplified().size(), 100);
    }
    // Captures the digits after two opening brackets and ignores what follows them: a text
    // starting "[[137" is looked up as topic 137.
    static const QRegularExpression link(QStringLiteral("\\[\\[(\\d+)"));
    for (const help::HelpTopic& topic : doc.Topics)
        for (const QString& line : topic.Lines)
            for (const auto& m : link.globalMatch(line))
                EXPECT_NE(doc.Find(m.captured(1).toInt()), nullptr)
                    << "topic " << topic.ContextId << " links to " << m.captured(1).toStdString();
}

// Points the program folder at an empty temporary one, so a test decides for itself whether a help
// file is there.
class HelpTopicWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        savedAppPath = AppPath;
        // The final slash is part of the value, because file names are appended to it directly.
        AppPath = folder.path() + QLatin1Char('/');
        // An empty name makes ProgramHelpFile() fall back to Tarnvale.hlp in the program folder.
        AppHelpFile.clear();
    }
    void TearDown() override {
        AppPath = savedAppPath;
        AppHelpFile.clear();
        // The help window outlives a test. Hiding it means that a visible window in the next test
        // was shown by that test.
        if (help::HelpWindow* w = help::HelpWindow::Existing()) w->hide();
    }
    void InstallHelpFile() {
        // QFile::copy does not overwrite an existing file, which is no obstacle here because the
        // folder is new for each test.
        ASSERT_TRUE(QFile::copy(sourceHelpFile, AppPath + QStringLiteral("Tarnvale.hlp")));
    }

    QTemporaryDir folder;
    QString savedAppPath;
};

TEST_F(HelpTopicWindow, OpensTheProgramFolderHelpFileAtEachContext) {
    InstallHelpFile();
    EXPECT_EQ(ProgramHelpFile(), AppPath + QStringLiteral("Tarnvale.hlp"));
    const help::HelpLoad load = help::LoadHelpFile(ProgramHelpFile());
    ASSERT_TRUE(load.Ok);
    for (const int id : windowContexts) {
        SCOPED_TRACE(id);
        ShowHelpTopic(id);
        help::HelpWindow* w = help::HelpWindow::Existing();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->CurrentContext(), id);
        // The page must begin with the title of the topic asked for, so a window that changed its
        // number but not its text fails.
        EXPECT_TRUE(w->Browser()->toPlainText().startsWith(load.Document.Find(id)->Title));
    }
    // ShowHelpTopic works through the shared dialog and leaves its command and file name there.
    EXPECT_EQ(MainHelpDialog().HelpCommand, help::HelpCommandContext);
    EXPECT_EQ(MainHelpDialog().HelpFile, ProgramHelpFile());
}

TEST_F(HelpTopicWindow, KeywordSearchThroughTheMainHelpDialogOpensTheIndex) {
    InstallHelpFile();
    help::HelpDialog& dialog = MainHelpDialog();
    // The dialog keeps its fields between calls, so the file, command and key are set here and not
    // taken from an earlier use.
    dialog.HelpFile = ProgramHelpFile();
    dialog.HelpCommand = help::HelpCommandKey;
    dialog.HelpKey.clear();
    dialog.ShowHelp();
    help::HelpWindow* w = help::HelpWindow::Existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_GT(w->IndexList()->count(), 30);
    // An empty key matches no particular keyword: the index opens at its first row.
    EXPECT_EQ(w->IndexList()->currentRow(), 0);
    EXPECT_EQ(w->KeywordBox()->text(), QString());
}

TEST_F(HelpTopicWindow, MissingHelpFileIsExplainedNotFatal) {
    // No help file was installed. The window opens all the same and names the full path it looked
    // for.
    ShowHelpTopic(HelpMemPref);
    help::HelpWindow* w = help::HelpWindow::Existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->IsLoaded());
    EXPECT_TRUE(w->Browser()->toPlainText().contains(AppPath + QStringLiteral("Tarnvale.hlp")));
}

TEST_F(HelpTopicWindow, HelpFileSetAtStartUpIsTheOneOpened) {
    InstallHelpFile();
    // Tarnvale.hlp is installed as well, so the title checked below proves that the name set here
    // wins.
    AppHelpFile = folder.filePath(QStringLiteral("Other.hlp"));
    QFile other(AppHelpFile);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // The smallest useful help file: number and title on the topic line, then keywords, then text.
    // The number must equal HelpSkipPref for the topic to be found.
    other.write(".topic 137 Other skip help\n.keywords other\nText.\n");
    // Closing writes out the buffered text before the help window reads the file.
    other.close();
    ShowHelpTopic(HelpSkipPref);
    help::HelpWindow* w = help::HelpWindow::Existing();
    EXPECT_EQ(w->CurrentContext(), HelpSkipPref);
    EXPECT_TRUE(w->Browser()->toPlainText().startsWith(QStringLiteral("Other skip help")));
}

} // namespace
