// The list file readers take only the lines a list file has, however much follows: a good head
// followed by an endless tail loads, and a line that never ends is refused, both at once.
#include "tests/editors/FeedingFifo.h"
#include "tests/editors/SkipDialogs.h"

#include "editors/EditorState.h"
#include "editors/memory/MemFileCommands.h"
#include "editors/memory/MemListFile.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/skip/SkipListFile.h"
#include "editors/skip/SkipWork.h"
#include "link/Globals.h"
#include "link/Tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

const QString NotValidText = QStringLiteral("Cannot load file.\r\nNot a valid file.");

class ListFileHead : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        editors::ResetSharedState();
        AppPath = home.path() + QStringLiteral("/");
        InitBandData();
        WorkMemPages = DefaultBank();
    }
    void TearDown() override { editors::ResetSharedState(); }
    QTemporaryDir home;
};

TEST_F(ListFileHead, ReadersStopAfterTheLinesTheyNeed) {
    SkipListData skip{};
    skip[1] = {162'550'000, ModeNFM};
    const QByteArray memFile = FormatMemFile(DefaultBank());
    const QByteArray skipFile = FormatSkipFile(skip);
    const QByteArray junkLines = "garbage,\"x\",1,2,3\r\n";
    QByteArray spacedSkipFile = skipFile; // blank lines after the header and between entries
    spacedSkipFile.replace("\r\n0,", "\r\n \r\n\r\n0,");
    const std::function<bool(const QString&)> loadMem = [](const QString& p) { return LoadMemFile(p); };
    const std::function<bool(const QString&)> memChanged = [](const QString& p) { return IsMemFileChanged(p); };
    const std::function<bool(const QString&)> loadSkip = [](const QString& p) { return LoadSkipFile(p); };
    const std::function<bool(const QString&)> skipChanged = [](const QString& p) { return IsSkipFileChanged(p); };
    struct Case {
        const char* name;
        std::function<bool(const QString&)> read;
        QByteArray head;
        QByteArray tail; // repeated without end; none: the pipe stays open after the head
        bool result;
        std::vector<QString> messages;
    } cases[] = {
        {"memory list, lines after it", loadMem, memFile, junkLines, true, {}},
        {"memory list, lines after it, compared", memChanged, memFile, junkLines, false, {}},
        {"memory list, its last line never ends", loadMem, memFile.chopped(2), "x", true, {}},
        {"memory list, the writer stays after it", loadMem, memFile, "", true, {}},
        {"memory list, a title that never ends", loadMem, memFile.left(memFile.indexOf("\"Page1") + 6), "x", false,
         {NotValidText}},
        {"memory list, a title that never ends, compared", memChanged,
         memFile.left(memFile.indexOf("\"Page1") + 6), "x", true, {}},
        {"skip list, lines after it", loadSkip, skipFile, junkLines, true, {}},
        {"skip list, lines after it, compared", skipChanged, skipFile, junkLines, false, {}},
        {"skip list, the writer stays after it", loadSkip, skipFile, "", true, {}},
        {"skip list, blank lines passed over", loadSkip, spacedSkipFile, "\r\n", true, {}},
        {"skip list, blank lines without end", skipChanged, "\"Tarn Vale Ver1.0 Skip Data\"\r\n", "\r\n", true, {}},
        {"skip list, a frequency that never ends", loadSkip, skipFile.left(skipFile.indexOf("162.55")), "1", false,
         {NotValidText}},
        {"skip list, the header never ends", skipChanged, "\"Tarn Vale", " ", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home.filePath(QStringLiteral("list.txt"));
        DialogAnswerer answers;
        FeedingFifo fifo(path, c.head, c.tail, qint64(64) << 20);
        ASSERT_TRUE(fifo.Ready());
        EXPECT_EQ(c.read(path), c.result);
        // What went in: what the reader took and at most a pipe's fill more, far below the tail.
        EXPECT_LT(fifo.Finish(), c.head.size() + (qint64(1) << 20));
        ASSERT_FALSE(fifo.HitDeadline()) << "the reader was still reading at the pipe's deadline";
        EXPECT_EQ(answers.texts, c.messages);
    }
    EXPECT_TRUE(SameBank(WorkMemPages, DefaultBank()));
    EXPECT_EQ(WorkSkipList[1].Freq, 162'550'000);
}

// A named pipe that nobody writes to reads as an empty file, at once.
TEST_F(ListFileHead, APipeNobodyWritesToReadsAsAnEmptyFile) {
    const QString path = home.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QString pastEnd = QStringLiteral("Input past end of file(62)");
    const struct {
        const char* name;
        std::function<bool()> read;
        bool result;
        std::vector<QString> messages;
    } cases[] = {
        {"memory list", [&] { return LoadMemFile(path); }, false, {pastEnd}},
        {"memory list, compared", [&] { return IsMemFileChanged(path); }, true, {}},
        {"skip list", [&] { return LoadSkipFile(path); }, false, {pastEnd}},
        {"skip list, compared", [&] { return IsSkipFileChanged(path); }, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogAnswerer answers;
        EXPECT_EQ(c.read(), c.result);
        EXPECT_EQ(answers.texts, c.messages);
    }
}

} // namespace
