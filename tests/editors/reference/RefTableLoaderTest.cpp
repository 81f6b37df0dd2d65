// Reading reference tables: the columns, Null fields, the row limit, every failure's one message,
// and the Reference button's sequence with its temporary copy.
#include "tests/editors/CapturedStderr.h"
#include "tests/editors/FeedingFifo.h"
#include "tests/editors/SkipDialogs.h"
#include "tests/editors/reference/RefTableBuilder.h"
#include "tests/support/NotAFile.h"

#include "editors/reference/RefTableLoader.h"
#include "editors/reference/frmReference.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "platform/forms/CommonDialog.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

namespace {

// Builds small dBASE tables in a temporary folder, damages some of them byte by byte, and checks
// what the loader makes of them, first called directly and later through the Reference button. The
// fixture gives a fresh program folder for each test and a row table that already holds an old row
// and a count of 2, so a refused read can be seen to change neither. Direct reads fill `rows` and
// `count`; the button's path fills the globals RefCount and RefFileName instead. Tables are
// written and closed before they are read, and folder listings are taken before the call they are
// compared with.
class RefLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash is part of the value: Path() and the tests append names to AppPath
        // directly.
        AppPath = dir.path() + QStringLiteral("/");
        QDir(dir.path()).mkdir(QStringLiteral("Reference"));
        // Records are counted from 1, so three elements hold two rows and element 0 stays unused;
        // this agrees with `count` being 2.
        rows.assign(3, RefRecord{});
        rows[1].callsign = QStringLiteral("OLD");
        count = 2;
    }
    // An empty name gives the Reference folder itself, with its slash; the listing tests use that.
    QString Path(const char* name) const { return AppPath + QStringLiteral("Reference/") + QLatin1String(name); }

    QTemporaryDir dir;
    std::vector<RefRecord> rows;
    long count = 0;
    // Set inside the block that patches the huge table, where the header and record lengths are
    // known, and compared after that block has closed the file.
    qint64 readBound = 0;
};

TEST_F(RefLoaderTest, ReadsEveryColumnWithNullAsEmptyAndMHzAsWholeHz) {
    RefTableSpec spec;
    // Makes "bank" a numeric column of width 4, so the value 12 must come back as the text "12",
    // with no padding or decimals.
    spec.numericBank = true;
    ASSERT_TRUE(WriteRefTable(Path("a.dbf"), spec,
                              {{{{"scanner", "PRO"}, {"bank", "12"}, {"frequency", "162.55"},
                                 {"callsign", "WX\x80 & Co"}, {"notes", "last"}}},
                               {{{"frequency", "462.5625"}, {"xmit_city", "Town"}}}}));
    const RefReadResult r = ReadReferenceTable(Path("a.dbf"), rows, count);
    ASSERT_TRUE(r.Ok) << r.Message.toStdString();
    ASSERT_EQ(count, 2);
    // Two records plus the unused element 0.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].scanner, QStringLiteral("PRO"));
    EXPECT_EQ(rows[1].bank, QStringLiteral("12"));
    // The comparison of doubles is exact, so 162.55 MHz has to arrive as the whole number
    // 162550000; a product off by a tiny fraction of a hertz would fail.
    EXPECT_EQ(rows[1].Frequency, 162550000.0);
    // The byte 0x80 in the table is the euro sign in Windows-1252; read as Latin-1 or UTF-8 it
    // would not give this character.
    EXPECT_EQ(rows[1].callsign, QStringLiteral("WX\u20ac & Co"));
    EXPECT_EQ(rows[1].notes, QStringLiteral("last"));
    // Left out of the row and so written as Null. A null and an empty QString compare equal, so
    // either one passes.
    EXPECT_EQ(rows[1].pltone, QString());
    EXPECT_EQ(rows[1].Selected, 0);
    EXPECT_EQ(rows[2].Frequency, 462562500.0);
    EXPECT_EQ(rows[2].xmit_city, QStringLiteral("Town"));
    EXPECT_EQ(rows[2].scanner, QString());
}

TEST_F(RefLoaderTest, FrequencyInACharacterColumnIsReadAsMHzText) {
    RefTableSpec spec;
    spec.numericFrequency = false;
    // The blanks on both sides are part of the stored text and must not spoil the number: "
    // 851.0125 " becomes 851012500 Hz.
    ASSERT_TRUE(WriteRefTable(Path("c.dbf"), spec, {{{{"frequency", " 851.0125 "}}}}));
    ASSERT_TRUE(ReadReferenceTable(Path("c.dbf"), rows, count).Ok);
    EXPECT_EQ(rows[1].Frequency, 851012500.0);
}

TEST_F(RefLoaderTest, EmptyTableCountsNothingAndKeepsTheOldRows) {
    ASSERT_TRUE(WriteRefTable(Path("e.dbf"), {}, {}));
    ASSERT_TRUE(ReadReferenceTable(Path("e.dbf"), rows, count).Ok);
    EXPECT_EQ(count, 0);
    // The rows are not cleared, so only `count` tells how many of them are valid after a read.
    EXPECT_EQ(rows[1].callsign, QStringLiteral("OLD"));
}

TEST_F(RefLoaderTest, ReadsNoMoreThan32000Rows) {
    ASSERT_TRUE(WriteRefTable(Path("big.dbf"), {}, NumberedRefRows(40000)));
    ASSERT_TRUE(ReadReferenceTable(Path("big.dbf"), rows, count).Ok);
    EXPECT_EQ(count, 32000);
    // 32000 rows and the unused element 0. The last one is "C32000", which shows that the first
    // 32000 of the 40000 were taken, in file order.
    ASSERT_EQ(rows.size(), 32001u);
    EXPECT_EQ(rows[32000].callsign, QStringLiteral("C32000"));
}

// Of a table of five million records only the 32000 that are read are looked at: the rest are
// never read, so a damaged header or tail past them costs nothing.
TEST_F(RefLoaderTest, RecordsAfterThoseReadAreNotLookedAt) {
    ASSERT_TRUE(WriteRefTable(Path("huge.dbf"), {}, NumberedRefRows(32000)));
    {
        QFile f(Path("huge.dbf"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Twelve bytes reach the three little-endian fields needed here: the record count at 4 to
        // 7, the header length at 8 and 9, the record length at 10 and 11.
        const QByteArray header = f.read(12);
        // Where char is signed, a byte above 0x7F would turn negative and ruin the sum. One record
        // here is 1 + 18 * 40 + 12 = 733 bytes, stored as 221 and 2: 221 + 2 * 256 = 733, but 221
        // as a signed char is -35.
        const auto byte = [&header](int i) { return static_cast<unsigned char>(header[i]); };
        const qint64 headerLength = byte(8) | (byte(9) << 8);
        const qint64 recordLength = byte(10) | (byte(11) << 8);
        const quint32 claimed = 5'000'000;
        // The product is taken in 64 bits: 5,000,000 * 733 is about 3.7 billion, more than a
        // 32-bit int holds. The file must really be this long, or the claimed count would be a lie
        // about missing records, which is another case.
        ASSERT_TRUE(f.resize(headerLength + claimed * recordLength)); // zeros: live, blank records
        ASSERT_TRUE(f.seek(4));
        // Lowest byte first: 5,000,000 is 0x4C4B40 and is written as 40 4B 4C 00.
        const char count[4] = {static_cast<char>(claimed & 0xff), static_cast<char>((claimed >> 8) & 0xff),
                               static_cast<char>((claimed >> 16) & 0xff), static_cast<char>(claimed >> 24)};
        ASSERT_EQ(f.write(count, 4), 4);
        // What reading the 32000 costs at most: every byte of them and the header, walked once and
        // read once for the fields, with room to spare; far below the five million.
        readBound = 3 * (headerLength + 32000 * recordLength);
    }
    // Taken right before the read, so the bytes read while building the table are not counted.
    const qint64 before = BytesReadSoFar();
    const RefReadResult r = ReadReferenceTable(Path("huge.dbf"), rows, count);
    // The bound is about 70 million bytes against some 3.7 billion in the file, so even a single
    // walk over all the records would exceed it.
    EXPECT_LT(BytesReadSoFar() - before, readBound);
    ASSERT_TRUE(r.Ok) << r.Message.toStdString();
    EXPECT_EQ(count, 32000);
    EXPECT_EQ(rows[32000].callsign, QStringLiteral("C32000"));
}

TEST_F(RefLoaderTest, DeletedRecordsAreNotRead) {
    ASSERT_TRUE(WriteRefTable(Path("del.dbf"), {}, NumberedRefRows(3)));
    DBFHandle h = DBFOpen(QFile::encodeName(Path("del.dbf")).constData(), "rb+");
    ASSERT_NE(h, nullptr);
    // shapelib counts records from 0, so this marks the second one, "C2". The handle must be
    // closed before the loader opens the file, so that the flag is on disk.
    DBFMarkRecordDeleted(h, 1, 1);
    DBFClose(h);
    ASSERT_TRUE(ReadReferenceTable(Path("del.dbf"), rows, count).Ok);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(rows[1].callsign, QStringLiteral("C1"));
    // "C3" moves up to row 2: a deleted record leaves no gap in the rows or in the count.
    EXPECT_EQ(rows[2].callsign, QStringLiteral("C3"));
}

TEST_F(RefLoaderTest, EachFailureGivesOneMessageAndLeavesTheTable) {
    RefTableSpec noPltone;
    // Element 5 of the usual column order is "pltone", the name the expected message carries.
    noPltone.columns.erase(noPltone.columns.begin() + 5);
    ASSERT_TRUE(WriteRefTable(Path("nopl.dbf"), noPltone, {{{{"frequency", "150"}}}}));
    // The first row is good and the second has a Null frequency, so the failure comes after a row
    // was readable and still must not alter the caller's table.
    ASSERT_TRUE(WriteRefTable(Path("nullf.dbf"), {},
                              {{{{"frequency", "150"}}}, {{{"callsign", "no frequency"}}}}));
    RefTableSpec textFreq;
    // A character column is needed to store "abc"; the builder would turn it into the number 0 for
    // a numeric one.
    textFreq.numericFrequency = false;
    ASSERT_TRUE(WriteRefTable(Path("word.dbf"), textFreq, {{{{"frequency", "abc"}}}}));
    {
        QFile f(Path("notdbf.dbf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no table at all\n");
    }
    {
        // A header that promises records the file does not hold.
        ASSERT_TRUE(WriteRefTable(Path("cut.dbf"), {}, NumberedRefRows(5)));
        QFile f(Path("cut.dbf"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray header = f.read(10);
        const int headerLength = static_cast<unsigned char>(header[8]) | (static_cast<unsigned char>(header[9]) << 8);
        // Only the header is left, still promising five records, so already record 1 cannot be
        // read.
        ASSERT_TRUE(f.resize(headerLength));
    }
    struct Case {
        const char* file;
        QString message;
    } cases[] = {
        {"nopl.dbf", QStringLiteral("Item 'pltone' not found in this collection.(3265)")},
        {"nullf.dbf", QStringLiteral("Cannot load file.\r\nNot a valid file.")},
        {"word.dbf", QStringLiteral("Type mismatch(13)")},
        {"notdbf.dbf", QStringLiteral("'notdbf.dbf' is not a dBASE III table.(3343)")},
        {"missing.dbf", QStringLiteral("Could not find the object 'missing.dbf'.(3011)")},
        {"cut.dbf", QStringLiteral("Cannot read record 1.(3040)")},
    };
    // All cases share one table and one count, so a change made by any failure would show at once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const RefReadResult r = ReadReferenceTable(Path(c.file), rows, count);
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Message, c.message);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(rows[1].callsign, QStringLiteral("OLD"));
    }
    // A missing folder has its own number, 3044, unlike a missing file in an existing folder,
    // 3011. Only the end of the message is compared.
    const RefReadResult noFolder = ReadReferenceTable(AppPath + QStringLiteral("nowhere/a.dbf"), rows, count);
    EXPECT_FALSE(noFolder.Ok);
    EXPECT_TRUE(noFolder.Message.endsWith(QStringLiteral("(3044)"))) << noFolder.Message.toStdString();
}

// The Reference button: the picked file (or the file a link names) is read through its copy, the
// window opens on the page, and the copy is gone afterwards, also when the table is refused.
TEST_F(RefLoaderTest, ReferenceButtonReadsThroughATemporaryCopyAndRemovesIt) {
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    ASSERT_TRUE(WriteRefTable(Path("good.dbf"), {}, NumberedRefRows(3)));
    // With no frequency in its only row, this table is copied and opened but then refused.
    ASSERT_TRUE(WriteRefTable(Path("bad.dbf"), {}, {{{{"callsign", "x"}}}}));
    struct Case {
        const char* file;
        bool shown;
    } cases[] = {{"good.dbf", true}, {"bad.dbf", false}, {"link.dbf", true}};
    ASSERT_TRUE(QFile::link(Path("good.dbf"), Path("link.dbf")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Made anew for each case, so `texts` holds only the messages of this one.
        DialogAnswerer answers;
        bool referenceOpened = false;
        QString caption;
        answers.OtherModal = [&](QWidget* w) {
            if (auto* fd = qobject_cast<QFileDialog*>(w)) {
                fd->selectFile(Path(c.file));
                // accept() is protected in QFileDialog but public in QDialog, hence the cast;
                // being virtual, it still runs the file dialog's own version.
                static_cast<QDialog*>(fd)->accept();
            } else if (auto* ref = qobject_cast<frmReference*>(w)) {
                referenceOpened = true;
                caption = ref->windowTitle();
                // Checked while the window is open: the copy has to be gone before the window
                // shows, not just when the button's work ends.
                EXPECT_TRUE(QFile::exists(AppPath + QStringLiteral("$REFTMP$.DBF")) == false);
                ref->reject();
            }
        };
        MemoryPage page;
        platform::forms::CommonDialog dialog;
        EXPECT_EQ(DoReferenceButton(dialog, nullptr, page), c.shown);
        EXPECT_EQ(referenceOpened, c.shown);
        EXPECT_FALSE(QFile::exists(AppPath + QStringLiteral("$REFTMP$.DBF")));
        if (c.shown) {
            EXPECT_EQ(RefCount, 3);
            // The name kept is the one picked, for the link too: neither its target nor the
            // temporary copy.
            EXPECT_EQ(RefFileName, Path(c.file));
            EXPECT_EQ(caption, QStringLiteral("References") + QString(55, QLatin1Char(' ')) + QLatin1String(c.file));
        } else {
            ASSERT_EQ(answers.texts.size(), 1u);
            EXPECT_EQ(answers.texts[0], QStringLiteral("Cannot load file.\r\nNot a valid file."));
        }
    }
}

// A picked device, pipe, folder or link to nothing is refused at once with the copy's one message,
// which says what it is, and neither the program folder nor the Reference folder keeps anything.
TEST_F(RefLoaderTest, CopyRefusesWhatIsNotARegularFileAtOnce) {
    // Opening a pipe for reading normally blocks until a writer comes, so a copy that opened this
    // one first would hang the test.
    const QString idle = Path("idle.dbf"); // nobody ever writes to it
    ASSERT_EQ(mkfifo(QFile::encodeName(idle).constData(), 0600), 0);
    FeedingFifo endless(Path("endless.dbf"), QByteArray(32, '\x03'), QByteArray(512, 'x'),
                        std::numeric_limits<qint64>::max());
    ASSERT_TRUE(endless.Ready());
    ASSERT_TRUE(QDir(Path("")).mkdir(QStringLiteral("folder.dbf")));
    // Hidden and System make the listing include dot files, pipes and broken links; without them
    // such a leftover would go unnoticed.
    const QDir::Filters everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    const QStringList programFolder = QDir(AppPath).entryList(everything);
    ASSERT_TRUE(MakeLink(Path("gone.dbf"), Path("dangling.dbf")));
    // A link that names itself, so following it never reaches a file.
    ASSERT_TRUE(MakeLink(Path("loop.dbf"), Path("loop.dbf")));
    const struct {
        QString path;
        const char* what;
    } picked[] = {{QStringLiteral("/dev/zero"), "is a device, not a file"},
                  {idle, "is a named pipe, not a file"},
                  {Path("endless.dbf"), "is a named pipe, not a file"},
                  {Path("folder.dbf"), "is a folder, not a file"},
                  {Path("dangling.dbf"), "is a link to a missing file"},
                  {Path("loop.dbf"), "is a loop of links, not a file"}};
    // Taken after the links are made, since they belong to the folder's expected contents; the
    // program folder's listing above is unaffected by them.
    const QStringList referenceFolder = QDir(Path("")).entryList(everything);
    for (const auto& [path, what] : picked) {
        SCOPED_TRACE(path.toStdString());
        DialogAnswerer answers;
        EXPECT_FALSE(CopyReferenceFile(path));
        // Both places are filled by one arg() call, so a percent sign and digit inside the path
        // would not be replaced. For the first case the text ends "Cannot open /dev/zero for
        // input: it is a device, not a file(75)".
        const QString message = QStringLiteral("Path/File access error: Cannot open %1 for input: it %2(75)")
                                    .arg(path, QLatin1String(what));
        // Comparing the whole list also proves that there was exactly one message.
        EXPECT_EQ(answers.texts, std::vector<QString>{message});
        EXPECT_EQ(QDir(AppPath).entryList(everything), programFolder);
        EXPECT_EQ(QDir(Path("")).entryList(everything), referenceFolder);
    }
}

// A header that claims more records than the file holds, as after a copy cut short: the read
// stops at the first record that is not there and says so once, nothing reaches the terminal,
// and the program folder is left as it was.
TEST_F(RefLoaderTest, AHeaderClaimingMoreRecordsThanTheFileHoldsFailsAtTheFirstMissingOne) {
    const QTemporaryDir config; // where the file dialog keeps its settings, outside the program folder
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // The record named in the message is the first one not wholly in the file: three kept records
    // give 4, two and a half give 3. The largest count has all bits set and would be -1 as a
    // signed 32-bit number, yet must fail like the others and not pass for an empty table.
    struct Case {
        const char* file;
        quint32 claimed;     // the header's record count
        double recordsKept;  // how much of the three written records the file keeps
        const char* message;
    } cases[] = {
        {"claims1000.dbf", 1000, 3, "Cannot read record 4.(3040)"},
        {"halfrecord.dbf", 3, 2.5, "Cannot read record 3.(3040)"},
        {"claims2e9.dbf", 2'000'000'000, 3, "Cannot read record 4.(3040)"},
        {"claimsallbits.dbf", 0xFFFFFFFFu, 3, "Cannot read record 4.(3040)"},
    };
    const QDir::Filters everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(WriteRefTable(Path(c.file), {}, NumberedRefRows(3)));
        {
            QFile f(Path(c.file));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            const QByteArray header = f.read(12);
            const auto byte = [&header](int i) { return static_cast<unsigned char>(header[i]); };
            const int headerLength = byte(8) | (byte(9) << 8);
            const int recordLength = byte(10) | (byte(11) << 8);
            // The cast drops the fraction: 2.5 * 733 = 1832.5 becomes 1832 bytes, which ends
            // inside the third record. Keeping three also cuts off whatever follows the last
            // record.
            ASSERT_TRUE(f.resize(headerLength + static_cast<qint64>(c.recordsKept * recordLength)));
            ASSERT_TRUE(f.seek(4));
            const char count[4] = {static_cast<char>(c.claimed & 0xff), static_cast<char>((c.claimed >> 8) & 0xff),
                                   static_cast<char>((c.claimed >> 16) & 0xff), static_cast<char>(c.claimed >> 24)};
            ASSERT_EQ(f.write(count, 4), 4);
        }
        {
            // Lives only for this block, so that just the direct read is captured. shapelib's
            // default error hook prints to stderr, and a failed read must not let that through.
            CapturedStderr terminal;
            const RefReadResult r = ReadReferenceTable(Path(c.file), rows, count);
            ASSERT_EQ(terminal.Text(), QByteArray());
            EXPECT_FALSE(r.Ok);
            EXPECT_EQ(r.Message, QString::fromLatin1(c.message));
            // Three records may have been readable, but none of them is handed over: the old count
            // and row stay.
            EXPECT_EQ(count, 2);
            EXPECT_EQ(rows[1].callsign, QStringLiteral("OLD"));
        }
        // The same through the Reference button, which shows it once and leaves no copy.
        const QStringList programFolder = QDir(AppPath).entryList(everything);
        // Taken anew for each case, because every round adds its own table to the folder.
        const QStringList referenceFolder = QDir(Path("")).entryList(everything);
        // A mark that no read of these three-record tables would produce, so finding it afterwards
        // shows the failure left the global alone.
        RefCount = 7;
        DialogAnswerer answers;
        answers.OtherModal = [&](QWidget* w) {
            if (auto* fd = qobject_cast<QFileDialog*>(w)) {
                fd->selectFile(Path(c.file));
                // The file dialog is tested for first because it is a QDialog too and would
                // otherwise land in the branch for unexpected windows.
                static_cast<QDialog*>(fd)->accept();
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
                ADD_FAILURE() << "unexpected window " << w->metaObject()->className();
                // Closes the unexpected window so that the test reports a failure and does not
                // wait on it.
                d->reject();
            }
        };
        MemoryPage page;
        platform::forms::CommonDialog dialog;
        EXPECT_FALSE(DoReferenceButton(dialog, nullptr, page));
        ASSERT_EQ(answers.texts.size(), 1u);
        EXPECT_EQ(answers.texts[0], QString::fromLatin1(c.message));
        EXPECT_EQ(RefCount, 7);
        EXPECT_EQ(QDir(AppPath).entryList(everything), programFolder);
        EXPECT_EQ(QDir(Path("")).entryList(everything), referenceFolder);
    }
}

} // namespace
