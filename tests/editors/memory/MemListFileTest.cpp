// Tests of the memory scan list file: its exact text, the reader's checks and read errors, the
// comparison and the default bank.
#include "editors/memory/MemListFile.h"
#include "platform/text/Cp1252.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks the memory list file in both directions: banks are formatted and compared with exact
// text, and hand-built or damaged bytes are parsed and judged by status. A file is a quoted header
// and ten pages, each with a title line, thirty channel lines and an empty line, so 1 + 10 * 32 =
// 321 lines. Round trips feed the writer's output to the parser, in memory and through a temporary
// folder. Failure tests also look at what is left behind, such as the caller's bank or the old
// file on disk.
const QByteArray EmptyChannel = QByteArrayLiteral("0,\"\",\"\",\"\"\r\n");

// A whole file whose first channel line of page 1 is `first` (the rest empty).
QByteArray FileWith(const QByteArray& first, const QByteArray& header = "\"Tarn Vale Ver1.0 Memory Scan\"") {
    QByteArray bytes = header + "\r\n";
    for (int p = 1; p <= 10; ++p) {
        bytes += "\"Page" + QByteArray::number(p) + "\"\r\n";
        // An empty `first` leaves page 1 with an ordinary empty channel, which the wrong-header
        // case uses so that the header is the one fault in the file.
        for (int c = 1; c <= 30; ++c)
            bytes += (p == 1 && c == 1 && !first.isEmpty()) ? first + "\r\n" : EmptyChannel;
        bytes += "\r\n";
    }
    return bytes;
}

using MemListFile = ::testing::Test;

// The title of page p is at index 1 + (p - 1) * 32 and its channel c follows c lines later.
// Channel 30 of page 10 is therefore at 1 + 288 + 30 = 319, and the last empty line at 320.
TEST_F(MemListFile, WritesTheHeaderTenPagesOfThirtyChannelsAndEmptyLines) {
    MemoryBank bank = DefaultBank();
    bank[1].Channels[1] = {145'012'500, ModeNFM, 1, QStringLiteral("Tower")};
    bank[1].Channels[2] = {0, ModeAM, 1, QStringLiteral("left over")}; // empty whatever it holds
    bank[10].Channels[30] = {1'300'000'000, ModeWFM, 0, QString()};
    bank[3].Title = QStringLiteral("  Air & sea");
    const QByteArray bytes = FormatMemFile(bank);
    const QList<QByteArray> lines = bytes.split('\n');
    // 321 lines each ended by CR LF: splitting leaves one empty piece after the last.
    ASSERT_EQ(lines.size(), MemFileLineCount + 1);
    EXPECT_TRUE(bytes.endsWith("\r\n\r\n"));
    EXPECT_EQ(lines[0], "\"Tarn Vale Ver1.0 Memory Scan\"\r");
    EXPECT_EQ(lines[1], "\"Page1\"\r");
    EXPECT_EQ(lines[2], "145.0125,\"NFM\",\"Tower\",\"On\"\r");
    // Channel 2 was given a mode, a delay and a title, but its frequency of 0 makes the writer
    // drop them all.
    EXPECT_EQ(lines[3], "0,\"\",\"\",\"\"\r");
    EXPECT_EQ(lines[32], "\r");
    EXPECT_EQ(lines[1 + 2 * 32], "\"  Air & sea\"\r");
    EXPECT_EQ(lines[319], "1300,\"WFM\",\"\",\"Off\"\r");
    EXPECT_EQ(lines[320], "\r");
}

TEST_F(MemListFile, FrequenciesAreThePlainMHzValue) {
    // Whole values carry no decimal point and no zeros are added. The last two cases need eight
    // and nine significant digits; with Qt's default of six they would come out as 25 and 1000.
    const std::pair<double, const char*> cases[] = {
        {25'000'000, "25"}, {145'012'500, "145.0125"}, {1'300'000'000, "1300"},
        {162'550'000, "162.55"}, {25'000'001, "25.000001"}, {999'999'999, "999.999999"},
    };
    for (const auto& [hz, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MemFileMHzText(hz).toStdString(), text);
    }
}

TEST_F(MemListFile, ABankReadsBackAsWritten) {
    MemoryBank bank = DefaultBank();
    bank[1].Channels[1] = {145'012'500, ModeNFM, 1, QStringLiteral("Tower")};
    bank[2].Channels[7] = {830'000'000, ModeNFM, 0, QStringLiteral("  lead, comma")}; // blocked loads as is
    bank[5].Channels[30] = {100'050'000, ModeWFM, 0, QStringLiteral("Caf\u00e9 radio")};
    bank[9].Title = QStringLiteral("   spaced");
    MemoryBank read;
    const MemFileResult r = ParseMemFile(FormatMemFile(bank), read);
    ASSERT_EQ(r.Status, MemFileRead::Ok);
    EXPECT_TRUE(SameBank(bank, read));
    // SameBank takes a blank title and an empty one as equal, so the exact titles with their
    // leading blanks are compared directly as well.
    EXPECT_EQ(read[2].Channels[7].Title, QStringLiteral("  lead, comma"));
    EXPECT_EQ(read[9].Title, QStringLiteral("   spaced"));
}

// A double quote is written twice inside its quotes, and a doubled one reads as one, so titles
// come back as they were whatever quotes and commas they hold.
TEST_F(MemListFile, TitlesWithDoubleQuotesReadBackAsTheyWere) {
    const QString titles[] = {
        QStringLiteral("Tower \"A\""), QStringLiteral("\"lead"),   QStringLiteral("5\""),
        QStringLiteral("a\",b"),        QStringLiteral("\"\""),     QStringLiteral("\""),
        QStringLiteral("x \"\"\" y, \"z"),
    };
    MemoryBank bank = DefaultBank();
    bank[1].Title = QStringLiteral("The \"Hub\"");
    int c = 1;
    for (const QString& title : titles)
        bank[1].Channels[static_cast<std::size_t>(c++)] = {145'012'500, ModeNFM, 0, title};
    const QByteArray bytes = FormatMemFile(bank);
    EXPECT_TRUE(bytes.contains("\r\n\"The \"\"Hub\"\"\"\r\n145.0125,\"NFM\",\"Tower \"\"A\"\"\",\"Off\"\r\n"));
    MemoryBank read;
    ASSERT_EQ(ParseMemFile(bytes, read).Status, MemFileRead::Ok);
    EXPECT_TRUE(SameBank(bank, read));
    c = 1;
    for (const QString& title : titles)
        EXPECT_EQ(read[1].Channels[static_cast<std::size_t>(c++)].Title, title);
}

// Files other software wrote: a quote doubled as comma separated files do reads as one; a lone
// quote inside a title, as the receiver's software wrote it, still ends the title there.
TEST_F(MemListFile, QuotesInFilesOtherSoftwareWrote) {
    const struct {
        const char* line;
        const char* title;
    } cases[] = {
        {"145.0125,\"NFM\",\"say \"\"hi\"\"\",\"On\"", "say \"hi\""},
        {"145.0125,\"NFM\",\"Tower \"A\"\",\"On\"", "Tower"},
        {"145.0125,\"NFM\",\"\",\"On\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        MemoryBank read;
        ASSERT_EQ(ParseMemFile(FileWith(c.line), read).Status, MemFileRead::Ok);
        EXPECT_EQ(read[1].Channels[1].Title, QString::fromUtf8(c.title));
        EXPECT_EQ(read[1].Channels[1].Delay, 1);
    }
}

TEST_F(MemListFile, LongTitlesAreCutTo20) {
    MemoryBank read;
    ASSERT_EQ(ParseMemFile(FileWith("145.0125,\"NFM\",\"abcdefghijklmnopqrstuvwxyz\",\"Off\""), read).Status,
              MemFileRead::Ok);
    EXPECT_EQ(read[1].Channels[1].Title, QStringLiteral("abcdefghijklmnopqrst"));
}

TEST_F(MemListFile, RefusesWhatFailsACheck) {
    struct Case {
        const char* name;
        QByteArray first;
        QByteArray header;
        MemFileRead status;
    };
    const QByteArray header = "\"Tarn Vale Ver1.0 Memory Scan\"";
    const Case cases[] = {
        {"header in other case", "", "\"tarn vale ver1.0 memory scan\"", MemFileRead::NotValid},
        {"mode in small letters", "145.0125,\"nfm\",\"\",\"Off\"", header, MemFileRead::NotValid},
        {"delay in capitals", "145.0125,\"NFM\",\"\",\"OFF\"", header, MemFileRead::NotValid},
        {"not whole 100 Hz", "145.00625,\"AM\",\"\",\"Off\"", header, MemFileRead::NotValid},
        {"10 Hz past a 100 Hz step", "145.00001,\"NFM\",\"\",\"Off\"", header, MemFileRead::NotValid},
        {"empty channel with a mode", "0,\"NFM\",\"\",\"\"", header, MemFileRead::NotValid},
        {"empty channel with a title", "0,\"\",\"x\",\"\"", header, MemFileRead::NotValid},
        {"below the range", "24.995,\"NFM\",\"\",\"Off\"", header, MemFileRead::NotValid},
        {"above the range", "1300.05,\"WFM\",\"\",\"Off\"", header, MemFileRead::NotValid},
        {"12.5 kHz raster", "145.0125,\"NFM\",\"\",\"Off\"", header, MemFileRead::Ok},
        {"5 kHz raster", "145.005,\"AM\",\"\",\"On\"", header, MemFileRead::Ok},
        // What the receiver holds, in 100 Hz, loads whatever the mode's raster.
        {"446.0062 MHz as the receiver holds it", "446.0062,\"NFM\",\"\",\"Off\"", header, MemFileRead::Ok},
        {"off both NFM rasters", "145.001,\"NFM\",\"\",\"Off\"", header, MemFileRead::Ok},
        {"off the WFM raster", "100.025,\"WFM\",\"\",\"Off\"", header, MemFileRead::Ok},
        {"a quoted frequency", "\"145.0125\",\"NFM\",\"\",\"Off\"", header, MemFileRead::Ok},
        {"a quoted text for a frequency", "\"abc\",\"NFM\",\"\",\"Off\"", header, MemFileRead::ReadError},
        {"a frequency that is no number", "abc,\"NFM\",\"\",\"Off\"", header, MemFileRead::ReadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryBank read = DefaultBank();
        read[4].Title = QStringLiteral("kept");
        const MemFileResult r = ParseMemFile(FileWith(c.first, c.header), read);
        EXPECT_EQ(r.Status, c.status);
        if (c.status != MemFileRead::Ok) {
            EXPECT_EQ(read[4].Title, QStringLiteral("kept")); // nothing written on a failure
        }
    }
}

TEST_F(MemListFile, ATruncatedFileIsAReadErrorWhereverItEnds) {
    const QByteArray whole = FileWith("145.0125,\"NFM\",\"T\",\"On\"");
    // The cuts leave nothing, four bytes of the first channel line (header and page title take 32
    // + 9 = 41), half the file, and a file lacking just the end of its last channel line and the
    // closing empty line.
    for (const qsizetype cut : {qsizetype(0), qsizetype(45), whole.size() / 2, whole.size() - 3}) {
        SCOPED_TRACE(cut);
        MemoryBank read;
        const MemFileResult r = ParseMemFile(whole.left(cut), read);
        EXPECT_EQ(r.Status, MemFileRead::ReadError);
        EXPECT_EQ(r.Error.Number, 62); // input past end of file
    }
    // The empty line after the tenth page is the last field wanted; what follows is not read.
    MemoryBank read;
    EXPECT_EQ(ParseMemFile(whole + "garbage,\"\r\n", read).Status, MemFileRead::Ok);
}

TEST_F(MemListFile, AnyBytesReadWithoutACrash) {
    QByteArray noise;
    // 7919 is odd, so the products run through all 256 byte values before repeating. Quotes,
    // commas, line ends and zero bytes all occur, and the noise is the same on each run.
    for (int i = 0; i < 4000; ++i)
        noise += static_cast<char>((i * 7919) % 256);
    MemoryBank read;
    EXPECT_NE(ParseMemFile(noise, read).Status, MemFileRead::Ok);
    EXPECT_NE(ParseMemFile(QByteArray("\"Tarn Vale Ver1.0 Memory Scan\"\r\n\"unterminated"), read).Status,
              MemFileRead::Ok);
}

TEST_F(MemListFile, DamagedFilesEitherFailOrGiveACheckedBank) {
    MemoryBank bank = DefaultBank();
    bank[1].Channels[1] = {145'012'500, ModeNFM, 1, QStringLiteral("Tower, north")};
    bank[7].Channels[12] = {1'300'000'000, ModeWFM, 0, QString()};
    const QByteArray whole = FormatMemFile(bank);
    const char replacements[] = {'"', ',', '\r', '\n', '0', '9', '.', 'x', '\0', '\xff'};
    // An empty channel line is 12 bytes long and shares no factor with 7, so over successive lines
    // the damage falls on each position within such a line.
    for (qsizetype pos = 0; pos < whole.size(); pos += 7) {
        for (const char c : replacements) {
            QByteArray damaged = whole;
            damaged[pos] = c;
            MemoryBank read;
            // Some damage still gives a valid file, for example a changed letter in a title.
            // Success is therefore allowed, but the bank must then keep the limits checked below.
            if (ParseMemFile(damaged, read).Status != MemFileRead::Ok)
                continue;
            for (int p = 1; p <= 10; ++p) {
                ASSERT_LE(read[p].Title.size(), 20);
                for (int ch = 1; ch <= 30; ++ch) {
                    const MemoryChannel& m = read[p].Channels[ch];
                    // Zero marks an empty channel; any other frequency must lie within 25 to 1300
                    // MHz.
                    ASSERT_TRUE(m.Freq == 0 || (m.Freq >= 25e6 && m.Freq <= 1300e6)) << pos;
                    ASSERT_TRUE(m.Mode >= 0 && m.Mode <= 2 && (m.Delay == 0 || m.Delay == 1)) << pos;
                    ASSERT_LE(m.Title.size(), 20);
                }
            }
        }
    }
}

TEST_F(MemListFile, FilesOnDiskAndTheirErrors) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bank.txt"));
    MemoryBank bank = DefaultBank();
    bank[6].Channels[3] = {446'012'500, ModeNFM, 1, QStringLiteral("PMR")};
    ListFileError error;
    ASSERT_TRUE(WriteMemFile(path, bank, error));
    MemoryBank read;
    ASSERT_EQ(ReadMemFile(path, read).Status, MemFileRead::Ok);
    EXPECT_TRUE(SameBank(bank, read));

    const MemFileResult missing = ReadMemFile(dir.filePath(QStringLiteral("none.txt")), read);
    EXPECT_EQ(missing.Status, MemFileRead::ReadError);
    EXPECT_EQ(ListFileErrorText(missing.Error), QStringLiteral("File not found(53)"));
    EXPECT_FALSE(WriteMemFile(dir.filePath(QStringLiteral("no/such/folder.txt")), bank, error));
    EXPECT_EQ(error.Number, 76);
    EXPECT_FALSE(WriteMemFile(dir.path(), bank, error));
    EXPECT_EQ(ListFileErrorText(error),
              QStringLiteral("Path/File access error: ") + dir.path() + QStringLiteral(" is a folder, not a file(75)"));
}

TEST_F(MemListFile, AWriteThatFailsPartwayKeepsTheOldFileAndReportsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bank.txt"));
    ListFileError error;
    ASSERT_TRUE(WriteMemFile(path, DefaultBank(), error));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    // Closed here so that the same object can be opened again after the failed write and read from
    // the start.
    old.close();
    MemoryBank bank = DefaultBank();
    // The new bank has to differ from the old one, or a replaced file could pass for the kept one.
    bank[10].Channels[30] = {446'012'500, ModeNFM, 1, QStringLiteral("PMR")};
    bool written = true;
    {
        // The whole file is over 3700 bytes, 32 for the header and 371 for each of the first nine
        // pages, so the write cannot finish under this limit. The block ends the limit before the
        // file is read back.
        const FileSizeLimit full(1000); // the new file stops partway, as on a full disk
        written = WriteMemFile(path, bank, error);
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.Number == 57 || error.Number == 61) << ListFileErrorText(error).toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    // The folder must hold the old file alone, with no partly written file left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("bank.txt")});
}

TEST_F(MemListFile, DefaultAndComparison) {
    MemoryBank bank = DefaultBank();
    EXPECT_TRUE(IsDefaultBank(bank));
    bank[10].Channels[30].Title = QStringLiteral("only a title"); // titles of channels do not count
    // The channel's frequency is still 0, so neither its mode nor its title makes the bank differ
    // from the default.
    bank[10].Channels[30].Mode = ModeAM;
    EXPECT_TRUE(IsDefaultBank(bank));
    bank[10].Title = QStringLiteral("Page10 ");
    EXPECT_TRUE(IsDefaultBank(bank)); // the same 20-character field
    bank[10].Title = QStringLiteral("page10");
    EXPECT_FALSE(IsDefaultBank(bank));
    bank = DefaultBank();
    bank[2].Channels[2].Freq = 25'000'000;
    EXPECT_FALSE(IsDefaultBank(bank));

    const MemoryBank base = DefaultBank();
    const std::function<void(MemoryBank&)> edits[] = {
        [](MemoryBank& b) { b[1].Title = QStringLiteral("Page1x"); },
        [](MemoryBank& b) { b[4].Channels[9].Freq = 145'000'000; },
        [](MemoryBank& b) { b[4].Channels[9].Mode = ModeWFM; },
        [](MemoryBank& b) { b[4].Channels[9].Delay = 1; },
        [](MemoryBank& b) { b[4].Channels[9].Title = QStringLiteral("T"); },
        [](MemoryBank& b) { b[4].Channels[9].Title = QStringLiteral(" "); }, // blank fill only: the same
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        SCOPED_TRACE(i);
        // Each edit starts from a fresh copy, so one difference at a time has to be noticed.
        MemoryBank changed = base;
        edits[i](changed);
        // Only the blank title at index 5 counts as no change. Edits 2 to 4 touch a channel whose
        // frequency is 0 and still count, so this comparison is stricter than IsDefaultBank.
        EXPECT_EQ(SameBank(base, changed), i == 5);
    }
}

} // namespace
