// The help layer: reading the help text format, the keyword index, topics as HTML, and the
// help window's links, back button, index and messages.
#include "platform/help/HelpControl.h"
#include "platform/help/HelpFile.h"
#include "platform/help/HelpWindow.h"
#include "tests/support/NotAFile.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace help = platform::help;

namespace {

// Takes one small help text through the whole help layer: ParseHelpText makes a document, the
// keyword index and topic HTML are derived from it, and HelpWindow shows both. The window tests
// save the text to a temporary file and go through HelpDialog, which reuses one window, so its
// state carries over from one request to the next. The sample's oddities are relied on below:
// keywords repeated in another case, a line with a doubled dot, a continued list item and a link
// to a topic that does not exist.
const char* const sample = R"(; sample
.title Sample Help
.topic 101 Contents
.keywords contents; Overview
See [[112]] and [[130|the direct tab]].

## Lists
- first item
  continued
- second & <item>
.topic 112 Memory
.keywords memory; overview
Memory text
..starts with a dot
.topic 130 Direct
.keywords tune; Memory
Direct text, links to [[999]] stay text.
)";

TEST(HelpFormat, ReadsTitleTopicsKeywordsAndBody) {
    const help::HelpLoad load = help::ParseHelpText(QString::fromUtf8(sample));
    ASSERT_TRUE(load.Ok) << load.Error.toStdString();
    const help::HelpDocument& doc = load.Document;
    EXPECT_EQ(doc.Title, QStringLiteral("Sample Help"));
    ASSERT_EQ(doc.Topics.size(), 3u);
    EXPECT_EQ(doc.Topics[0].ContextId, 101);
    EXPECT_EQ(doc.Topics[0].Title, QStringLiteral("Contents"));
    EXPECT_EQ(doc.Topics[0].Keywords, QStringList({u"contents"_s, u"Overview"_s}));
    ASSERT_NE(doc.Find(112), nullptr);
    EXPECT_EQ(doc.Find(112)->Lines, QStringList({u"Memory text"_s, u".starts with a dot"_s}));
    EXPECT_EQ(doc.Find(5), nullptr);
}

TEST(HelpFormat, RefusesMalformedFilesWithTheLine) {
    struct Case {
        // The error is a fragment to be found in the message, not the full text.
        const char* text;
        const char* error;
    };
    // Context id 0 is refused because 0 elsewhere means no topic, as in CurrentContext() and
    // LinkContextId(). Files without topics have no line to blame, so their message names none.
    const Case cases[] = {
        {"", "no topics"},
        {"; only a comment\n", "no topics"},
        {"text first\n.topic 1 A\n", "Line 1: text before the first topic"},
        {".topic x A\n", "Line 1: a topic needs a context id"},
        {".topic 0 A\n", "Line 1: a topic needs a context id"},
        {".topic 70000 A\n", "Line 1: a topic needs a context id"},
        {".topic 5\n", "Line 1: topic 5 has no title"},
        {".topic 5 A\n.topic 5 B\n", "Line 2: context id 5 is used twice"},
        {".keywords a\n.topic 5 A\n", "Line 1: keywords must follow a topic"},
        {".topic 5 A\n.title Late\n", "Line 2: the title must come before"},
        {".topic 5 A\n.bold x\n", "Line 2: unknown directive \".bold\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const help::HelpLoad load = help::ParseHelpText(QString::fromUtf8(c.text));
        EXPECT_FALSE(load.Ok);
        EXPECT_TRUE(load.Error.contains(QString::fromUtf8(c.error))) << load.Error.toStdString();
    }
}

TEST(HelpFormat, LineEndsOfEveryKindAndTrailingBlanks) {
    const help::HelpLoad load =
        help::ParseHelpText(QStringLiteral(".topic 7 Seven  \r\nline one  \rline two\n"));
    ASSERT_TRUE(load.Ok);
    EXPECT_EQ(load.Document.Topics[0].Title, QStringLiteral("Seven"));
    EXPECT_EQ(load.Document.Topics[0].Lines, QStringList({u"line one"_s, u"line two"_s, u""_s}));
}

TEST(HelpFormat, MissingFileSaysWhichAndWhy) {
    const help::HelpLoad load = help::LoadHelpFile(QStringLiteral("/nonexistent/Tarnvale.hlp"));
    EXPECT_FALSE(load.Ok);
    EXPECT_TRUE(load.Error.contains(QStringLiteral("/nonexistent/Tarnvale.hlp")));
    EXPECT_TRUE(load.Error.contains(QStringLiteral("cannot be opened")));
}

// Only a file of at most HelpFileMaxBytes is read: a pipe whose writer stays silent, a device or a
// larger file is refused at once with the usual message, which names the file and what it is.
TEST(HelpFormat, WhatIsNotAFileOfBoundedSizeIsRefusedUnread) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe.hlp"));
    SilentPipe silent(pipe);
    ASSERT_TRUE(silent.Ready());
    const QString device = dir.filePath(QStringLiteral("device.hlp"));
    ASSERT_TRUE(MakeLink(QStringLiteral("/dev/null"), device));
    const QByteArray topic = ".topic 101 Contents\n";
    const QString atBound = dir.filePath(QStringLiteral("atbound.hlp"));
    ASSERT_TRUE(WriteSparseFile(atBound, topic, help::HelpFileMaxBytes));
    const QString pastBound = dir.filePath(QStringLiteral("pastbound.hlp"));
    ASSERT_TRUE(WriteSparseFile(pastBound, topic, help::HelpFileMaxBytes + 1));
    const QString folder = dir.filePath(QStringLiteral("folder.hlp"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.hlp")));
    const struct {
        QString path;
        const char* why; // none: it loads
    } cases[] = {
        {pipe, "is a named pipe, not a file"},
        {device, "is a device, not a file"},
        {folder, "is a folder, not a file"},
        {pastBound, "is too large (more than 16 MB)"},
        {atBound, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const help::HelpLoad load = help::LoadHelpFile(c.path);
        if (!c.why) {
            ASSERT_TRUE(load.Ok) << load.Error.toStdString();
            EXPECT_EQ(load.Document.Topics.at(0).Title, QStringLiteral("Contents"));
            continue;
        }
        EXPECT_FALSE(load.Ok);
        EXPECT_EQ(load.Error, QStringLiteral("The help file %1 cannot be opened: it %2.").arg(c.path, QLatin1String(c.why)));
    }
}

// Context ids are checked for repeats and looked up through their places, in files of every size.
TEST(HelpFormat, EveryContextIdOnceInAFileOfAllOfThem) {
    QString text;
    for (int id = 65535; id >= 1; --id)
        text += QStringLiteral(".topic %1 T%1\n.keywords all\n").arg(id);
    const help::HelpLoad load = help::ParseHelpText(text);
    ASSERT_TRUE(load.Ok) << load.Error.toStdString();
    ASSERT_NE(load.Document.Find(1), nullptr);
    EXPECT_EQ(load.Document.Find(1)->Title, QStringLiteral("T1"));
    EXPECT_EQ(load.Document.Find(65535)->Title, QStringLiteral("T65535"));
    EXPECT_EQ(load.Document.Find(0), nullptr);
    EXPECT_EQ(load.Document.Find(65536), nullptr);
    const std::vector<help::IndexEntry> index = help::BuildKeywordIndex(load.Document);
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0].ContextIds.size(), 65535u);
    EXPECT_EQ(index[0].ContextIds.front(), 65535);
    const help::HelpLoad twice = help::ParseHelpText(text + QStringLiteral(".topic 300 Again\n"));
    EXPECT_FALSE(twice.Ok);
    EXPECT_EQ(twice.Error, QStringLiteral("Line 131071: context id 300 is used twice."));
}

TEST(HelpIndex, MergesKeywordsWithoutCaseAndSortsThem) {
    const help::HelpLoad load = help::ParseHelpText(QString::fromUtf8(sample));
    const std::vector<help::IndexEntry> index = help::BuildKeywordIndex(load.Document);
    std::vector<QString> keywords;
    for (const auto& e : index)
        keywords.push_back(e.Keyword);
    const std::vector<QString> expected{u"contents"_s, u"memory"_s, u"Overview"_s, u"tune"_s};
    EXPECT_EQ(keywords, expected);
    EXPECT_EQ(index[1].ContextIds, (std::vector<int>{112, 130}));
    EXPECT_EQ(index[2].ContextIds, (std::vector<int>{101, 112}));

    struct Find {
        const char* typed;
        int row;
    };
    for (const Find f : {Find{"", 0}, Find{"m", 1}, Find{"MEM", 1}, Find{"n", 2}, Find{"ov", 2},
                         Find{"t", 3}, Find{"zz", 3}}) {
        SCOPED_TRACE(f.typed);
        EXPECT_EQ(help::FindKeyword(index, QString::fromUtf8(f.typed)), f.row);
    }
    EXPECT_EQ(help::FindKeyword({}, QStringLiteral("a")), -1);
}

TEST(HelpRender, ParagraphsHeadingsListsLinksAndEscapes) {
    const help::HelpLoad load = help::ParseHelpText(QString::fromUtf8(sample));
    const help::HelpDocument& doc = load.Document;
    const QString html = help::RenderTopicHtml(doc, doc.Topics[0]);
    EXPECT_TRUE(html.contains(QStringLiteral("<h2>Contents</h2>")));
    // A link without its own text shows the target topic's title; text after the bar replaces it.
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"help:112\">Memory</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"help:130\">the direct tab</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h3>Lists</h3>")));
    // The indented line of the sample is joined to its list item with a single space.
    EXPECT_TRUE(html.contains(QStringLiteral("<li>first item continued</li>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<li>second &amp; &lt;item&gt;</li>")));
    const QString direct = help::RenderTopicHtml(doc, *doc.Find(130));
    // A link to a missing topic loses its brackets and becomes plain text, so the window never
    // offers a target it cannot open.
    EXPECT_FALSE(direct.contains(QStringLiteral("help:999")));
    EXPECT_TRUE(direct.contains(QStringLiteral("links to 999 stay text")));
    EXPECT_EQ(help::LinkContextId(QStringLiteral("help:130")), 130);
    // Any address that is not a help link yields 0.
    EXPECT_EQ(help::LinkContextId(QStringLiteral("http://example.org")), 0);
}

// --- the window ------------------------------------------------------------------------------

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Tarnvale.hlp"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope at the end of SetUp, before a
        // window reads it.
        file.write(sample);
    }
    void TearDown() override {
        // The window outlives the dialog object and the test, so it is hidden here for the next
        // test to start without a visible one.
        if (help::HelpWindow* w = help::HelpWindow::Existing()) w->hide();
    }

    // Makes a request the way a program does, with a short-lived HelpDialog. The returned window
    // does not belong to that object and stays valid after it is gone; later calls hand back the
    // same one.
    help::HelpWindow* Show(int command, int context, const QString& key = QString()) {
        help::HelpDialog dialog;
        dialog.HelpFile = path;
        dialog.HelpCommand = command;
        dialog.HelpContext = context;
        dialog.HelpKey = key;
        dialog.ShowHelp();
        return help::HelpWindow::Existing();
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(HelpWindowTest, OpensAtTheContextAndFollowsLinksAndBack) {
    help::HelpWindow* w = Show(help::HelpCommandContext, 112);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sample Help"));
    EXPECT_EQ(w->CurrentContext(), 112);
    EXPECT_TRUE(w->Browser()->toPlainText().contains(QStringLiteral("Memory text")));

    // Emitting the signal stands in for a click on the link, with no need to find its position on
    // screen.
    emit w->Browser()->anchorClicked(QUrl(QStringLiteral("help:130")));
    EXPECT_EQ(w->CurrentContext(), 130);
    auto* back = w->findChild<QPushButton*>(QStringLiteral("BackButton"));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(w->CurrentContext(), 112);
    // Going back uses up the single history entry, and the button is disabled with it.
    EXPECT_FALSE(back->isEnabled());

    // The same window serves the next request.
    EXPECT_EQ(Show(help::HelpCommandContext, 101), w);
    EXPECT_EQ(w->CurrentContext(), 101);
}

TEST_F(HelpWindowTest, UnknownContextAndMissingFileAreExplainedInTheWindow) {
    help::HelpWindow* w = Show(help::HelpCommandContext, 555);
    EXPECT_TRUE(w->isVisible());
    // An unknown id still opens the window, but no topic counts as current; the explanation takes
    // the topic's place.
    EXPECT_EQ(w->CurrentContext(), 0);
    EXPECT_TRUE(
        w->Browser()->toPlainText().contains(QStringLiteral("no topic for context id 555")));

    // Only the path changes, so the open window has to notice that another file is wanted and drop
    // the one it holds.
    path = dir.filePath(QStringLiteral("missing.hlp"));
    w = Show(help::HelpCommandContext, 112);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->IsLoaded());
    EXPECT_TRUE(w->Browser()->toPlainText().contains(QStringLiteral("cannot be opened")));
    EXPECT_TRUE(w->Browser()->toPlainText().contains(path));
    // Keywords of the file shown before must not remain beside the error message.
    EXPECT_EQ(w->IndexList()->count(), 0);
}

TEST_F(HelpWindowTest, KeywordCommandWithAnEmptyKeyOpensTheIndex) {
    help::HelpWindow* w = Show(help::HelpCommandKey, 0, QString());
    EXPECT_TRUE(w->isVisible());
    // Four rows, since the sample's six keyword entries merge to four when case is ignored.
    ASSERT_EQ(w->IndexList()->count(), 4);
    EXPECT_EQ(w->IndexList()->currentRow(), 0);
    EXPECT_TRUE(w->KeywordBox()->text().isEmpty());
    EXPECT_EQ(w->CurrentContext(), 101); // the contents beside the index

    // Typing picks the keyword; Enter shows its topics and the first of them.
    QTest::keyClicks(w->KeywordBox(), QStringLiteral("mem"));
    // Typing moves the selection only; the topic list is filled by Enter.
    EXPECT_EQ(w->IndexList()->currentItem()->text(), QStringLiteral("memory"));
    QTest::keyClick(w->KeywordBox(), Qt::Key_Return);
    // Both topics listing the keyword appear, under their titles, and the first of them opens at
    // once.
    ASSERT_EQ(w->TopicList()->count(), 2);
    EXPECT_EQ(w->TopicList()->item(0)->text(), QStringLiteral("Memory"));
    EXPECT_EQ(w->TopicList()->item(1)->text(), QStringLiteral("Direct"));
    EXPECT_EQ(w->CurrentContext(), 112);
    emit w->TopicList()->itemActivated(w->TopicList()->item(1));
    EXPECT_EQ(w->CurrentContext(), 130);
}

TEST_F(HelpWindowTest, UsableBesideAModalWindow) {
    QDialog modal;
    bool checked = false;
    // exec() blocks until the dialog closes, so the checks are queued to run as soon as its event
    // loop starts.
    QTimer::singleShot(0, [&] {
        help::HelpWindow* w = Show(help::HelpCommandContext, 130);
        // It belongs to the modal window, so input reaches it.
        EXPECT_EQ(w->parentWidget(), &modal);
        // Despite having a parent it is still a top-level window, not a widget drawn inside the
        // dialog.
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(QApplication::activeModalWidget(), &modal);
        EXPECT_EQ(w->CurrentContext(), 130);
        // A click on its Contents button goes through the window system, which would drop it
        // for a window the modal one blocks.
        auto* contents = w->findChild<QPushButton*>(QStringLiteral("ContentsButton"));
        // The click is aimed at the native window, so the button's centre is first mapped to the
        // window's coordinates.
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                          contents->mapTo(w, contents->rect().center()));
        EXPECT_EQ(w->CurrentContext(), 101);
        checked = true;
        // Ends exec(); without it the test would hang.
        modal.reject();
    });
    modal.exec();
    // Guards against the queued checks never having run.
    EXPECT_TRUE(checked);
    // Back outside the modal window, it is a window of its own again.
    help::HelpWindow* w = Show(help::HelpCommandContext, 101);
    // Qt destroys child widgets with their parent, so a window still attached to modal would be
    // deleted when modal goes out of scope.
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->CurrentContext(), 101);
}

} // namespace
