// The list file readers take only the lines a list file has, however much follows: a good head
// followed by a long tail loads, and a line that never ends is refused, both having read no more
// than the head; anything but a file is refused unread, with its name and what it is.
#include "tests/editors/FeedingFifo.h"
#include "tests/editors/SkipDialogs.h"
#include "tests/support/NotAFile.h"

#include "editors/EditorState.h"
#include "editors/memory/MemFileCommands.h"
#include "editors/memory/MemListFile.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/skip/SkipListFile.h"
#include "editors/skip/SkipWork.h"
#include "link/Globals.h"
#include "link/Tables.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Compared character for character with the text of the dialog, so the line break has to be CR LF
// here too.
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
        QByteArray tail; // repeated to the end of the file
        bool result;
        std::vector<QString> messages;
    } cases[] = {
        {"memory list, lines after it", loadMem, memFile, junkLines, true, {}},
        {"memory list, lines after it, compared", memChanged, memFile, junkLines, false, {}},
        {"memory list, its last line never ends", loadMem, memFile.chopped(2), "x", true, {}},
        {"memory list, a title that never ends", loadMem, memFile.left(memFile.indexOf("\"Page1") + 6), "x", false,
         {NotValidText}},
        {"memory list, a title that never ends, compared", memChanged,
         memFile.left(memFile.indexOf("\"Page1") + 6), "x", true, {}},
        {"skip list, lines after it", loadSkip, skipFile, junkLines, true, {}},
        {"skip list, lines after it, compared", skipChanged, skipFile, junkLines, false, {}},
        {"skip list, blank lines passed over", loadSkip, spacedSkipFile, "\r\n", true, {}},
        {"skip list, blank lines without end", skipChanged, "\"Tarn Vale Ver1.0 Skip Data\"\r\n", "\r\n", true, {}},
        {"skip list, a frequency that never ends", loadSkip, skipFile.left(skipFile.indexOf("162.55")), "1", false,
         {NotValidText}},
        {"skip list, the header never ends", skipChanged, "\"Tarn Vale", " ", true, {}},
    };
    constexpr qsizetype fileSize = qsizetype(4) << 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home.filePath(QStringLiteral("list.txt"));
        const QByteArray bytes = c.head + c.tail.repeated(fileSize / c.tail.size());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        DialogAnswerer answers;
        const qint64 before = BytesReadSoFar();
        EXPECT_EQ(c.read(path), c.result);
        // What was read: the head and a read's worth more, far below the tail.
        EXPECT_LT(BytesReadSoFar() - before, c.head.size() + (qint64(1) << 20));
        EXPECT_EQ(answers.texts, c.messages);
    }
    EXPECT_TRUE(SameBank(WorkMemPages, DefaultBank()));
    EXPECT_EQ(WorkSkipList[1].Freq, 162'550'000);
}

// A bound socket at path, gone with the object.
class BoundSocket {
public:
    explicit BoundSocket(const QString& path) : path_(QFile::encodeName(path)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path_.size() >= static_cast<qsizetype>(sizeof address.sun_path))
            return;
        std::memcpy(address.sun_path, path_.constData(), static_cast<std::size_t>(path_.size()));
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~BoundSocket() {
        if (fd_ >= 0) {
            close(fd_);
            unlink(path_.constData());
        }
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    bool Ready() const { return fd_ >= 0; }

private:
    QByteArray path_;
    int fd_ = -1;
};

// Whatever stands in place of a file (a named pipe with a writer or without, silent or with a good
// list in it, a device, a folder, a socket, a link to a missing file or a link loop) is refused
// unread with a message that names the file and what it is; the lists in memory stay as they were.
TEST_F(ListFileHead, WhatIsNotAFileIsRefusedUnreadWithItsNameAndKind) {
    const QString path = home.filePath(QStringLiteral("list.txt"));
    SkipListData skip{};
    skip[1] = {162'550'000, ModeNFM};
    const QByteArray goodLists[] = {FormatMemFile(DefaultBank()), FormatSkipFile(skip)};
    const QString access = QStringLiteral("Path/File access error: ") + path;
    enum class Kind { Pipe, SilentPipe, FilledPipe, Zero, Null, Folder, Socket, DanglingLink, LinkLoop };
    const struct {
        Kind kind;
        QString message;
    } kinds[] = {
        {Kind::Pipe, access + QStringLiteral(" is a named pipe, not a file(75)")},
        {Kind::SilentPipe, access + QStringLiteral(" is a named pipe, not a file(75)")},
        {Kind::FilledPipe, access + QStringLiteral(" is a named pipe, not a file(75)")},
        {Kind::Zero, access + QStringLiteral(" is a device, not a file(75)")},
        {Kind::Null, access + QStringLiteral(" is a device, not a file(75)")},
        {Kind::Folder, access + QStringLiteral(" is a folder, not a file(75)")},
        {Kind::Socket, access + QStringLiteral(" is a socket, not a file(75)")},
        {Kind::DanglingLink, QStringLiteral("File not found: ") + path + QStringLiteral(" is a link to a missing file(53)")},
        {Kind::LinkLoop, access + QStringLiteral(" is a loop of links, not a file(75)")},
    };
    for (const auto& [kind, message] : kinds) {
        const struct {
            const char* name;
            std::function<bool()> read;
            bool result;
            std::vector<QString> messages;
        } readers[] = {
            {"memory list", [&] { return LoadMemFile(path); }, false, {message}},
            {"memory list, compared", [&] { return IsMemFileChanged(path); }, true, {}},
            {"skip list", [&] { return LoadSkipFile(path); }, false, {message}},
            {"skip list, compared", [&] { return IsSkipFileChanged(path); }, true, {}},
        };
        for (int r = 0; r < 4; ++r) {
            const auto& reader = readers[r];
            SCOPED_TRACE(testing::Message() << reader.name << ", kind " << static_cast<int>(kind));
            // The writers of the pipes stay until their deadline, so a reader that waits on one
            // fails instead of hanging.
            std::optional<SilentPipe> silent;
            std::optional<FeedingFifo> filled;
            std::optional<BoundSocket> socket;
            switch (kind) {
            case Kind::Pipe:
                ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                break;
            case Kind::SilentPipe:
                silent.emplace(path);
                ASSERT_TRUE(silent->Ready());
                break;
            case Kind::FilledPipe:
                filled.emplace(path, goodLists[r / 2], QByteArray(), qint64(1) << 20);
                ASSERT_TRUE(filled->Ready());
                break;
            case Kind::Zero:
                ASSERT_TRUE(MakeLink(QStringLiteral("/dev/zero"), path));
                break;
            case Kind::Null:
                ASSERT_TRUE(MakeLink(QStringLiteral("/dev/null"), path));
                break;
            case Kind::Folder:
                ASSERT_TRUE(QDir().mkdir(path));
                break;
            case Kind::Socket:
                socket.emplace(path);
                ASSERT_TRUE(socket->Ready());
                break;
            case Kind::DanglingLink:
                ASSERT_TRUE(MakeLink(home.filePath(QStringLiteral("gone.txt")), path));
                break;
            case Kind::LinkLoop:
                ASSERT_TRUE(MakeLink(path, path));
                break;
            }
            WorkMemPages[1].Title = QStringLiteral("Kept");
            WorkSkipList[2] = {163'275'000, ModeNFM};
            DialogAnswerer answers;
            EXPECT_EQ(reader.read(), reader.result);
            EXPECT_EQ(answers.texts, reader.messages);
            EXPECT_EQ(WorkMemPages[1].Title, QStringLiteral("Kept"));
            EXPECT_EQ(WorkSkipList[2].Freq, 163'275'000);
            silent.reset();
            filled.reset();
            socket.reset();
            QDir().rmdir(path);
            QFile::remove(path);
        }
    }
}

} // namespace
