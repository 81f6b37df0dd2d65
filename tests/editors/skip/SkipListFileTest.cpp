// Tests of the skip list file: its exact text, the reader's rules, and the file operations on the
// working list in a temporary program folder.
#include "tests/editors/SkipDialogs.h"

#include "editors/EditorState.h"
#include "editors/skip/SkipListFile.h"
#include "editors/skip/SkipWork.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "platform/text/Cp1252.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One unused position as the file writes it: frequency 0, a quoted empty mode, CR LF, six bytes in
// all. Its size also serves as a unit for cutting whole entries off the end of a file.
const QByteArray EmptyLine = QByteArrayLiteral("0,\"\"\r\n");

// A file of the header and the given entry lines, padded with empty entries to 100.
QByteArray FileWith(const std::vector<QByteArray>& lines, const QByteArray& header = "\"Tarn Vale Ver1.0 Skip Data\"") {
    // The lines come without line ends and are taken as they stand, valid or not, so a case can
    // place one bad line among good ones.
    QByteArray bytes = header + "\r\n";
    for (const QByteArray& l : lines)
        bytes += l + "\r\n";
    // The padding starts at the number of lines given: two lines are followed by 98 empty ones,
    // which gives the reader the 100 entries it asks for.
    for (std::size_t i = lines.size(); i < 100; ++i)
        bytes += EmptyLine;
    return bytes;
}

// Positions count from 1, so slot 0 stays zero. A {0, 0} among the entries keeps its place: in {a,
// {0, 0}, b} the entry b stands at 3.
SkipListData ListOf(std::initializer_list<SkipFrequency> entries) {
    SkipListData list{};
    std::size_t i = 1;
    for (const SkipFrequency& e : entries)
        list[i++] = e;
    return list;
}

// Compares position by position, so the same entries in another order are a different list. The
// lists hold whole Hz, which a double holds exactly, so no tolerance is needed.
bool Same(const SkipListData& a, const SkipListData& b) {
    for (std::size_t i = 1; i <= SkipListSize; ++i)
        if (a[i].Freq != b[i].Freq || a[i].Mode != b[i].Mode)
            return false;
    return true;
}

using SkipFileText = ::testing::Test;

TEST_F(SkipFileText, EmptyListIsTheHeaderAndHundredEmptyLines) {
    EXPECT_EQ(FormatSkipFile(SkipListData{}), FileWith({}));
}

TEST_F(SkipFileText, FrequenciesArePlainDecimalsInMHz) {
    // The whole numbers show that no decimal point is left behind and that the zeros of 1300 and
    // 100 stay. Half a hertz is 0.0000005 MHz, small enough for a general number format to turn to
    // an exponent.
    const struct {
        double hz;
        const char* text;
    } cases[] = {{162'550'000, "162.55"}, {1'300'000'000, "1300"},       {25'000'000, "25"},
                 {145'012'500, "145.0125"}, {851'006'250, "851.00625"}, {100'000'000, "100"},
                 {0.5, "0.0000005"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SkipFileMHzText(c.hz), QString::fromLatin1(c.text));
    }
}

TEST_F(SkipFileText, EntriesAreWrittenInListOrderAndReadBack) {
    // The empty third entry must be written as a line of its own, or 1300 MHz would move up to
    // position 3.
    const SkipListData list = ListOf({{145'012'500, ModeNFM}, {89'100'000, ModeWFM}, {0, 0}, {1'300'000'000, ModeAM}});
    const QByteArray bytes = FormatSkipFile(list);
    EXPECT_EQ(bytes, FileWith({"145.0125,\"NFM\"", "89.1,\"WFM\"", "0,\"\"", "1300,\"AM\""}));
    // The last entry's own CR LF ends the file; no blank line may follow it.
    EXPECT_FALSE(bytes.endsWith("\r\n\r\n"));
    SkipListData back{};
    ASSERT_EQ(ParseSkipFile(bytes, back), SkipFileRead::Ok);
    EXPECT_TRUE(Same(back, list));
}

TEST_F(SkipFileText, AnyBadHeaderOrEntryMakesTheWholeFileInvalid) {
    // Each entry case has one bad line, the first, with 99 good ones after it, so the verdict
    // rests on that line alone. The numbers lie close to the limits: 1300.0001 MHz is 100 Hz above
    // the range, 162.55125 MHz is 50 Hz past a 100 Hz step. The binary case gives its length, 7,
    // since it begins with a zero byte that would end a plain string.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"zero with a mode", FileWith({"0,\"NFM\""})},
        {"above the range", FileWith({"1300.0001,\"NFM\""})},
        {"below the range", FileWith({"24.995,\"NFM\""})},
        {"mode in small letters", FileWith({"162.55,\"nfm\""})},
        {"not whole 100 Hz", FileWith({"162.55125,\"NFM\""})},
        {"10 Hz past a 100 Hz step", FileWith({"162.55001,\"AM\""})},
        {"not a number", FileWith({"abc,\"NFM\""})},
        {"negative", FileWith({"-162.55,\"NFM\""})},
        {"huge", FileWith({"1e300,\"AM\""})},
        {"header in small letters", FileWith({}, "\"tarn vale ver1.0 skip data\"")},
        {"memory list header", FileWith({}, "\"Tarn Vale Ver1.0 Memory Scan\"")},
        {"binary", QByteArray("\x00\xff\x01,\"\r\n", 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list handed in already holds an entry, so a reader that stored entries before it had
        // checked the whole file would show here.
        SkipListData out = ListOf({{400'000'000, ModeAM}});
        EXPECT_EQ(ParseSkipFile(c.bytes, out), SkipFileRead::NotValid);
        EXPECT_EQ(out[1].Freq, 400'000'000); // untouched
    }
}

TEST_F(SkipFileText, ShortFileEndsPastTheEnd) {
    QByteArray bytes = FileWith({});
    // Takes off 18 bytes, three whole lines. The 97 entries left are good, so the result is
    // PastEnd and not NotValid: the reader fails only on looking for the 98th.
    bytes.truncate(bytes.size() - 3 * EmptyLine.size());
    SkipListData out{};
    EXPECT_EQ(ParseSkipFile(bytes, out), SkipFileRead::PastEnd);
    EXPECT_EQ(ParseSkipFile(QByteArray(), out), SkipFileRead::PastEnd);
}

// Whole 100 Hz load whatever the mode's raster: a list read from the receiver holds such
// frequencies, and what was saved loads again.
TEST_F(SkipFileText, BlockedDuplicateUnsortedAndRasterEdgesLoad) {
    // The lines are out of order, hold 162.55 MHz in two modes and leave a gap at position 4. The
    // text after the hundredth entry is no entry at all, so the reader has to stop counting at 100
    // and leave the rest unread.
    const QByteArray bytes = FileWith({"830,\"NFM\"", "162.55,\"NFM\"", "162.55,\"AM\"", "0,\"\"", "145.0125,\"AM\"",
                                       "88,\"WFM\"", "25,\"NFM\"", "446.0062,\"NFM\"", "162.551,\"NFM\"",
                                       "88.025,\"WFM\""}) +
                             "trailing junk after the hundredth entry\r\n";
    SkipListData out{};
    ASSERT_EQ(ParseSkipFile(bytes, out), SkipFileRead::Ok);
    // Each entry keeps the position of its line: the reader neither sorts nor closes the gap.
    EXPECT_EQ(out[1].Freq, 830'000'000);
    EXPECT_EQ(out[3].Mode, ModeAM);
    EXPECT_EQ(out[4].Freq, 0);
    EXPECT_EQ(out[5].Freq, 145'012'500);
    EXPECT_EQ(out[6].Mode, ModeWFM);
    // The comparison is exact, so 446.0062 MHz has to come out as 446006200 Hz with no fraction
    // left from the scaling.
    EXPECT_EQ(out[8].Freq, 446'006'200);
    EXPECT_EQ(out[9].Freq, 162'551'000);
    EXPECT_EQ(out[10].Freq, 88'025'000);
    EXPECT_EQ(out[10].Mode, ModeWFM);
}

// A field ends at a comma or a line end, so a comma at the end of a line is followed by an
// empty field: "0," is an empty entry, and the next line is the next entry.
TEST_F(SkipFileText, ACommaAtTheEndOfALineGivesAnEmptyMode) {
    const SkipFrequency empty{};
    const SkipFrequency air{162'550'000, ModeNFM};
    // In the third case one empty line is chopped off, leaving 99 entries, and "0," becomes the
    // hundredth with no line end after it; the end of the file closes its empty mode. In the last
    // case the mode is empty too, but beside a frequency, and that is refused.
    const struct {
        const char* name;
        QByteArray bytes;
        SkipFileRead result;
        SkipFrequency first, second; // the entries read, the rest empty
    } cases[] = {
        {"between entries", FileWith({"0,", "162.55,\"NFM\""}), SkipFileRead::Ok, empty, air},
        {"with blanks after the comma", FileWith({"0,  ", "162.55,\"NFM\""}), SkipFileRead::Ok, empty, air},
        {"the last entry, at the end of the file", FileWith({"162.55,\"NFM\""}).chopped(EmptyLine.size()) + "0,",
         SkipFileRead::Ok, air, empty},
        {"after a frequency", FileWith({"162.55,", "0,\"\""}), SkipFileRead::NotValid, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkipListData out = ListOf({{400'000'000, ModeAM}});
        ASSERT_EQ(ParseSkipFile(c.bytes, out), c.result);
        if (c.result != SkipFileRead::Ok)
            continue;
        EXPECT_TRUE(Same(out, ListOf({c.first, c.second})));
    }
}

// The operations on the working list, in a program folder of its own.
class SkipFileOps : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // The path ends in a slash because folder names are appended to it directly.
        AppPath = home.path() + QStringLiteral("/");
        editors::ResetSharedState();
        // The folder must be there before a test saves: saving into a missing folder is refused,
        // not mended.
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Skip")));
        InitBandData();
    }
    void TearDown() override { editors::ResetSharedState(); }
    QString Path(const QString& name) const { return SkipFolder() + name; }
    // Returns void because ASSERT_TRUE needs that. A failed open ends this helper only, and the
    // test goes on. The file is closed, and so written out, on return.
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that can't be opened reads as empty, so a comparison with the expected text then
    // fails.
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir home;
    // Gathers the texts of the message boxes, so a test can tell a silent operation from one that
    // reported something.
    DialogAnswerer answers;
};

TEST_F(SkipFileOps, SaveWritesTheWorkingListAndTakesThePath) {
    WorkSkipList = ListOf({{162'550'000, ModeNFM}});
    ASSERT_TRUE(SaveSkipFile(Path(QStringLiteral("a.txt"))));
    EXPECT_EQ(WorkSkipFileName, Path(QStringLiteral("a.txt")));
    EXPECT_EQ(Read(Path(QStringLiteral("a.txt"))), FileWith({"162.55,\"NFM\""}));
    EXPECT_FALSE(IsSkipFileChanged(Path(QStringLiteral("a.txt"))));
    EXPECT_TRUE(answers.texts.empty());
}

TEST_F(SkipFileOps, SaveIntoAMissingFolderReportsAndKeepsThePath) {
    WorkSkipFileName = Path(QStringLiteral("old.txt"));
    EXPECT_FALSE(SaveSkipFile(home.path() + QStringLiteral("/nowhere/a.txt")));
    // The working path changes only when the save succeeds.
    EXPECT_EQ(WorkSkipFileName, Path(QStringLiteral("old.txt")));
    ASSERT_EQ(answers.texts.size(), 1u);
    EXPECT_EQ(answers.texts[0], QStringLiteral("Path not found(76)"));
}

TEST_F(SkipFileOps, AWriteThatFailsPartwayKeepsTheOldFileAndThePath) {
    WorkSkipList = ListOf({{162'550'000, ModeNFM}});
    ASSERT_TRUE(SaveSkipFile(Path(QStringLiteral("a.txt"))));
    const QByteArray before = Read(Path(QStringLiteral("a.txt")));
    WorkSkipList = ListOf({{400'000'000, ModeAM}});
    WorkSkipFileName = Path(QStringLiteral("old.txt"));
    bool saved = true;
    {
        // The whole file would take 634 bytes: 30 for the header line, 10 for the 400 MHz line and
        // 99 times 6 for the empty ones. The limit lies inside the block so that it covers the
        // save alone.
        const FileSizeLimit full(500); // the new file stops partway, as on a full disk
        saved = SaveSkipFile(Path(QStringLiteral("a.txt")));
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(Read(Path(QStringLiteral("a.txt"))), before);
    // Nothing else may stay in the folder, such as a partly written file under another name.
    EXPECT_EQ(QDir(SkipFolder()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
    EXPECT_EQ(WorkSkipFileName, Path(QStringLiteral("old.txt")));
    ASSERT_EQ(answers.texts.size(), 1u);
    // Which of the two is reported depends on the error the system gives for the failed write.
    EXPECT_TRUE(answers.texts[0] == QStringLiteral("Device I/O error(57)") ||
                answers.texts[0] == QStringLiteral("Disk full(61)"))
        << answers.texts[0].toStdString();
}

TEST_F(SkipFileOps, LoadIsAllOrNothing) {
    const SkipListData before = ListOf({{400'000'000, ModeAM}});
    WorkSkipList = before;
    WorkSkipFileName = Path(QStringLiteral("old.txt"));
    // The first entry is good and the second is not, so a loader that filled the working list as
    // it read would change position 1.
    Write(Path(QStringLiteral("bad.txt")), FileWith({"162.55,\"NFM\"", "162.55125,\"NFM\""}));
    // The 200 bytes hold the header, 28 whole entries and a last "0,", which still counts as an
    // empty entry; the reader runs out at the one after it.
    Write(Path(QStringLiteral("short.txt")), FileWith({}).left(200));
    const struct {
        const char* name;
        const char* file;
        const char* message;
    } failures[] = {{"invalid", "bad.txt", "Cannot load file.\r\nNot a valid file."},
                    {"short", "short.txt", "Input past end of file(62)"},
                    {"missing", "none.txt", "File not found(53)"}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        answers.texts.clear();
        EXPECT_FALSE(LoadSkipFile(Path(QString::fromUtf8(c.file))));
        EXPECT_TRUE(Same(WorkSkipList, before));
        EXPECT_EQ(WorkSkipFileName, Path(QStringLiteral("old.txt")));
        ASSERT_EQ(answers.texts.size(), 1u);
        EXPECT_EQ(answers.texts[0], QString::fromLatin1(c.message));
    }

    Write(Path(QStringLiteral("good.txt")), FileWith({"400,\"AM\"", "0,\"\"", "150,\"NFM\""}));
    ASSERT_TRUE(LoadSkipFile(Path(QStringLiteral("good.txt"))));
    EXPECT_EQ(WorkSkipFileName, Path(QStringLiteral("good.txt")));
    EXPECT_EQ(WorkSkipList[3].Freq, 150'000'000); // as read; the window sorts it
    EXPECT_FALSE(IsSkipFileChanged(Path(QStringLiteral("good.txt"))));
    // Sorting puts 150 MHz before 400 MHz, the other way round from the file, and a changed order
    // counts as a changed list.
    SortSkipList(WorkSkipList);
    EXPECT_TRUE(IsSkipFileChanged(Path(QStringLiteral("good.txt"))));
}

TEST_F(SkipFileOps, ChangedComparesEveryPositionAndTreatsBadFilesAsChanged) {
    Write(Path(QStringLiteral("a.txt")), FileWith({"162.55,\"NFM\""}));
    Write(Path(QStringLiteral("bad.txt")), FileWith({}, "\"other\""));
    WorkSkipList = ListOf({{162'550'000, ModeNFM}});
    EXPECT_FALSE(IsSkipFileChanged(Path(QStringLiteral("a.txt"))));
    WorkSkipList[1].Mode = ModeAM;
    EXPECT_TRUE(IsSkipFileChanged(Path(QStringLiteral("a.txt"))));
    WorkSkipList[1].Mode = ModeNFM;
    // Position 100 is the last one, so this shows that the comparison runs to the very end of the
    // list.
    WorkSkipList[100] = {1'000'000'000, ModeNFM};
    EXPECT_TRUE(IsSkipFileChanged(Path(QStringLiteral("a.txt"))));
    // A file that can't be read as a skip list has nothing to compare with; it counts as changed,
    // and no message is shown.
    EXPECT_TRUE(IsSkipFileChanged(Path(QStringLiteral("bad.txt"))));
    // A missing file: only an empty list counts as unchanged.
    EXPECT_TRUE(IsSkipFileChanged(Path(QStringLiteral("none.txt"))));
    WorkSkipList = SkipListData{};
    EXPECT_TRUE(IsSkipDataEmpty());
    EXPECT_FALSE(IsSkipFileChanged(Path(QStringLiteral("none.txt"))));
    EXPECT_TRUE(answers.texts.empty());
}

TEST_F(SkipFileOps, NewFileTakesTheFirstFreeUntitledNameAndEmptiesTheList) {
    // Both files are empty and not valid lists: the search for a free name looks at whether a file
    // exists, not at what it holds.
    Write(Path(QStringLiteral("untitled_s1.txt")), QByteArray());
    Write(Path(QStringLiteral("untitled_s2.txt")), QByteArray());
    WorkSkipList = ListOf({{162'550'000, ModeNFM}});
    NewSkipFile();
    EXPECT_EQ(WorkSkipFileName, Path(QStringLiteral("untitled_s3.txt")));
    EXPECT_TRUE(IsSkipDataEmpty());
    // The name is only taken as the working path; the file comes into being with the first save.
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("untitled_s3.txt"))));
}

} // namespace
