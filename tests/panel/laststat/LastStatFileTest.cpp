// The last-status file: the default record byte for byte at the layout's offsets, a round trip of
// every field, short files, the atomic save and the messages of failed reads and writes.
#include "panel/laststat/LastStatFile.h"

#include "link/Globals.h"
#include "link/Tables.h"
#include "link/windows/WindowServices.h"
#include "panel/PanelState.h"
#include "panel/operations/PanelReset.h"
#include "platform/text/Cp1252.h"
#include "support/OtherUser.h"
#include "tests/support/NotAFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The low byte comes first. Both bytes go through unsigned char because a plain char may be
// signed: for -3, stored as FD FF, a sign-extended FD would already set the high bits and hide a
// wrong second byte.
I2 Int16At(const QByteArray& b, int offset) {
    return static_cast<I2>(static_cast<unsigned char>(b[offset]) |
                           (static_cast<unsigned char>(b[offset + 1]) << 8));
}

// Copies the bytes out instead of casting the pointer, since the record is packed and its numbers
// sit at unaligned offsets: 11330, for one, is not a multiple of 8.
template <typename T> T FloatAt(const QByteArray& b, int offset) {
    T value;
    std::memcpy(&value, b.constData() + offset, sizeof(T)); // the test host is little-endian
    return value;
}

// Encodes before padding, so the length counts stored bytes and not UTF-16 units. leftJustified
// does not cut here: a text longer than the field stays longer, and the comparison with the field
// then fails.
QByteArray Padded(const QString& text, int length) {
    return platform::text::ToCp1252(text).leftJustified(length, ' ');
}

// Gives each test a program folder of its own and collects the messages it causes. The record and
// AppPath are globals, so shared state is reset both before and after a test.
class LastStatFileTest : public ::testing::Test {
protected:
    QTemporaryDir Home;
    QStringList Messages;

    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        // The trailing slash is needed because paths are formed by plain concatenation, as in
        // AppPath + "Skip/untitled_s1.txt".
        AppPath = Home.path() + QLatin1Char('/');
        QDir(Home.path()).mkdir(QStringLiteral("Skip"));
        QDir(Home.path()).mkdir(QStringLiteral("Memory"));
        InitBandData();
        panel::ResetSharedState();
        // Failures reach the user through this sink, so the tests read their texts from Messages.
        // A message with an icon other than Critical fails the test that caused it.
        SetSystemMessageSink([this](const QString& text, MessageIcon icon) {
            EXPECT_EQ(icon, MessageIcon::Critical);
            Messages << text;
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be taken out before the fixture is
        // destroyed.
        SetSystemMessageSink({});
        panel::ResetSharedState();
    }
    // An absent file and one that cannot be opened both give an empty array. The tests that
    // compare with an empty "before" rely on this.
    QByteArray FileBytes() const {
        QFile file(LastStatPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(LastStatFileTest, DefaultRecordByteForByte) {
    // One skip list name is already taken: the default takes the next number.
    QFile(AppPath + QStringLiteral("Skip/untitled_s1.txt")).open(QIODevice::WriteOnly);
    // SaveLastStat takes no argument and writes the global LastStat, so the defaults have to be
    // put there first.
    InitLastStat(LastStat);
    ASSERT_TRUE(SaveLastStat());
    const QByteArray b = FileBytes();
    // Stops the test on a wrong size, because the checks below index straight into the array.
    ASSERT_EQ(b.size(), LastStatFileSize);

    EXPECT_EQ(b.mid(0, 32), QByteArray("Tarn Vale Ver1.0 Last Status    "));
    struct Int16Field {
        const char* Name;
        int Offset;
        I2 Value;
    };
    // Offsets follow from a packed layout without alignment gaps. A band takes 40 bytes from
    // 11382, with its step index at +16 and its mode at +18, so band 6 has its step index at 11382
    // + 5 * 40 + 16 = 11598.
    const Int16Field ints[] = {
        {"PauseTime", 32, 0},          {"PriorityOn", 34, 0},         {"RestoreMode", 36, 5},
        {"Pattern", 38, 1},            {"Guide", 40, 1},              {"SkipList(1).Mode", 310, 0},
        {"PageSelected(1)", 11362, 0}, {"PageSelected(10)", 11380, 0}, {"Bands(1).StepIndex", 11398, 0},
        {"Bands(1).Mode", 11400, 2},   {"Bands(6).StepIndex", 11598, 5}, {"BandSelected(1)", 12182, 1},
        {"BandSelected(2)", 12184, 0}, {"PrgScanDelay", 12222, 1},    {"ServiceSelected(1)", 12224, 1},
        {"ServiceSelected(9)", 12240, 0}, {"ServScanDelay", 12242, 1}, {"IntelScanDelay", 12244, 1},
        {"DirectTunePos.Mode", 12254, 2}, {"DirectTunePos.Step", 12256, 0}, {"TunePage", 12258, 0},
        {"TuneChannel", 12260, 0},     {"TuneTab", 12262, 0},         {"ScanKind", 12264, 5},
        {"MemScanPage", 12534, 0},     {"MemScanChannel", 12536, 1},  {"MemScanDown", 12538, 0},
        {"PrgScanBand", 12540, 1},     {"PrgScanDown", 12550, 0},     {"PrgScanIndicator", 12552, 0},
        {"ServScanService", 12554, 1}, {"ServScanDown", 12556, 0},    {"ServScanIndicator", 12558, 0},
    };
    for (const Int16Field& f : ints) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(Int16At(b, f.Offset), f.Value);
    }

    EXPECT_EQ(b.mid(42, 260), Padded(AppPath + QStringLiteral("Skip/untitled_s2.txt"), 260));
    // The Memory folder is still empty, so the first number is free here, unlike in the Skip
    // folder.
    EXPECT_EQ(b.mid(1302, 260), Padded(AppPath + QStringLiteral("Memory/untitled_m1.txt"), 260));
    EXPECT_EQ(b.mid(302, 1000), QByteArray(1000, '\0')); // the empty skip list
    EXPECT_EQ(b.mid(1562, 20), QByteArray("Page1               "));
    // A page takes 980 bytes: a title of 20 and 30 channels of 32. Page 10 therefore starts at
    // 1562 + 9 * 980 = 10382.
    EXPECT_EQ(b.mid(1562 + 9 * 980, 20), QByteArray("Page10              "));
    // The first channel of page 1, and the priority channel page 10 channel 30.
    EXPECT_EQ(b.mid(1582, 12), QByteArray(12, '\0'));
    // Unused text is stored as spaces, while unused numbers are stored as zero bytes. A channel's
    // title follows its 12 bytes of numbers.
    EXPECT_EQ(b.mid(1594, 20), QByteArray(20, ' '));
    EXPECT_EQ(FloatAt<double>(b, 11330), 0.0);
    EXPECT_EQ(b.mid(11342, 20), QByteArray(20, ' '));

    for (int band = 1; band <= ProgramBandCount; ++band) {
        SCOPED_TRACE(band);
        // Bands count from 1, so band 1 is at 11382 and band 20 at 12142. The two limits are
        // doubles, and the title starts 20 bytes in.
        const int at = 11382 + (band - 1) * 40;
        EXPECT_EQ(FloatAt<double>(b, at), DefaultBands[band].Lower);
        EXPECT_EQ(FloatAt<double>(b, at + 8), DefaultBands[band].Upper);
        EXPECT_EQ(b.mid(at + 20, 20), Padded(DefaultBands[band].Title, 20));
    }
    // Literal values back up the loop above, which compares with the DefaultBands table and would
    // not notice a wrong entry in the table itself.
    EXPECT_EQ(FloatAt<double>(b, 11382), 25'000'000.0);
    EXPECT_EQ(b.mid(11382 + 19 * 40 + 20, 20), QByteArray("Amateur_band3       "));

    EXPECT_EQ(FloatAt<double>(b, 12246), 25'000'000.0);
    EXPECT_EQ(b.mid(12266, 260), QByteArray(260, ' '));
    EXPECT_EQ(FloatAt<double>(b, 12542), 25'000'000.0); // PrgScanFreq

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The default position centres the window on the primary screen. At a width of 1920 this gives
    // (28800 - 9080) / 2 = 9860. The division is done in double and then narrowed, as the file
    // holds a float.
    EXPECT_EQ(FloatAt<float>(b, 12526), static_cast<float>((screen.width() * 15 - 9080) / 2.0));
    EXPECT_EQ(FloatAt<float>(b, 12530), static_cast<float>((screen.height() * 15 - 6850 - 350) / 2.0));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(LastStatFileTest, DefaultsReadBackAndValidate) {
    InitLastStat(LastStat);
    ASSERT_TRUE(SaveLastStat());
    LastStatData read;
    // Reads into a separate record, so nothing left in the global LastStat can make the checks
    // pass.
    ASSERT_TRUE(ReadLastStat(read));
    EXPECT_TRUE(CheckLastStatData(read));
    EXPECT_EQ(read.Header, LastStatHeader);
    // Padding is dropped on reading: the 20 stored bytes come back as six characters, and a title
    // of spaces alone comes back empty.
    EXPECT_EQ(read.Pages[10].Title, QStringLiteral("Page10"));
    EXPECT_EQ(read.Pages[1].Channels[1].Title, QString());
    EXPECT_EQ(read.Bands[18].Title, QStringLiteral("Amateur_band1"));
    // Comparing the encoded bytes covers the whole record at once, including the fields not named
    // above.
    EXPECT_EQ(EncodeLastStat(read), EncodeLastStat(LastStat));
}

TEST_F(LastStatFileTest, EveryFieldSurvivesARoundTrip) {
    InitLastStat(LastStat);
    LastStatData r = LastStat;
    r.PauseTime = 1;
    r.Guide = -3;
    // Arrays count from 1, so entry 100 is the last one. The last skip entry, page, channel, band
    // and service are set here to show a loop that ends one short.
    r.SkipList[100] = {1'299'999'900, 2};
    r.Pages[10].Channels[30] = {162'550'000, 1, 1, QStringLiteral("Priorit\u00e9 \u20ac")};
    // Exactly 20 characters, so the title fills its field and leaves no space for padding.
    r.Pages[3].Title = QStringLiteral("Twenty characters!!!");
    r.PageSelected[10] = 1;
    r.Bands[20] = {444'000'000, 440'000'000, 5, 1, QStringLiteral("reversed")};
    r.BandSelected[20] = 1;
    r.ServiceSelected[9] = 1;
    r.DirectTunePos = {446'006'250, 0, 3};
    r.TunePage = 10;
    r.TuneChannel = 30;
    r.TuneTab = 2;
    r.ScanKind = 9;
    r.FreqSearchPath = QStringLiteral("/opt/lumdexer/lumdexer.exe");
    // Both window values are exact in binary, so the float comparison below needs no tolerance.
    r.WindowLeft = -500.5f;
    r.WindowTop = 1234.25f;
    r.ScanPos = {10, 30, 1, 20, 1'300'000'000, 1, 9, 9, 1, 9};

    const QByteArray bytes = EncodeLastStat(r);
    ASSERT_EQ(bytes.size(), LastStatFileSize);
    EXPECT_EQ(EncodeLastStat(DecodeLastStat(bytes)), bytes);
    // Equal bytes alone would not show a field that the encoder leaves out, since it would be
    // missing both times. Checking decoded values against what was set closes that gap.
    const LastStatData back = DecodeLastStat(bytes);
    EXPECT_EQ(back.Pages[10].Channels[30].Title, QStringLiteral("Priorit\u00e9 \u20ac"));
    EXPECT_EQ(back.Pages[10].Channels[30].Freq, 162'550'000);
    EXPECT_EQ(back.Guide, -3);
    EXPECT_EQ(back.WindowLeft, -500.5f);
    EXPECT_EQ(back.ScanPos.PrgScanFreq, 1'300'000'000);
    EXPECT_EQ(back.ScanPos.ServScanIndicator, 9);
    EXPECT_EQ(back.FreqSearchPath, r.FreqSearchPath);
    // The priority channel sits at its fixed offsets.
    EXPECT_EQ(FloatAt<double>(bytes, 11330), 162'550'000.0);
    EXPECT_EQ(Int16At(bytes, 11338), 1);
    EXPECT_EQ(Int16At(bytes, 11340), 1);
    // Windows-1252 stores é as E9 and the euro sign as 80, one byte each, so ten characters leave
    // ten spaces of padding. UTF-8 would take more bytes and shift the padding.
    EXPECT_EQ(bytes.mid(11342, 20), QByteArray("Priorit\xe9 \x80          "));
}

TEST_F(LastStatFileTest, AnyFileContentsSurviveAReadAndWrite) {
    // The file is outside input: whatever its bytes, reading and writing it back changes none of
    // them, and validation neither crashes nor changes more than the window position.
    std::mt19937 random(20261221);
    // The distribution draws int because the standard does not allow char types for it. The value
    // is cast when it is stored.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        QByteArray bytes(LastStatFileSize, '\0');
        // Odd rounds use any byte value. Even rounds make about half the bytes spaces, so text
        // fields get spaces at the front, in the middle and at the end, where trimming could lose
        // something.
        for (char& b : bytes)
            b = static_cast<char>(round % 2 ? byte(random) : (byte(random) < 128 ? ' ' : byte(random)));
        LastStatData record = DecodeLastStat(bytes);
        // Bytes are compared, not values: random bytes can form a NaN, which is unequal even to
        // itself. This must hold before validation gets the record, as that may change it.
        ASSERT_EQ(EncodeLastStat(record), bytes);
        const bool valid = CheckLastStatData(record);
        const QByteArray after = EncodeLastStat(record);
        // Bytes 12526 to 12533 are the two window floats, which validation may move, so the
        // comparison stops before them and goes on after them. The verdict itself is not checked,
        // just printed on failure.
        EXPECT_EQ(after.left(12526), bytes.left(12526)) << valid;
        EXPECT_EQ(after.mid(12534), bytes.mid(12534));
    }
}

TEST_F(LastStatFileTest, OverlongTextsAreCutToTheirFields) {
    InitLastStat(LastStat);
    LastStat.Pages[1].Title = QStringLiteral("A page title that is far too long");
    LastStat.FreqSearchPath = QString(300, QLatin1Char('x'));
    const QByteArray bytes = EncodeLastStat(LastStat);
    ASSERT_EQ(bytes.size(), LastStatFileSize);
    // The cut falls after 20 bytes, with no terminator and no mark. The size check above shows
    // that the fields behind it have not moved.
    EXPECT_EQ(bytes.mid(1562, 20), QByteArray("A page title that is"));
    // A text that fills its field comes back at full length: 260 of the 300 characters.
    EXPECT_EQ(DecodeLastStat(bytes).FreqSearchPath, QString(260, QLatin1Char('x')));
}

TEST_F(LastStatFileTest, AShortFileReadsZeroesAndFailsValidation) {
    InitLastStat(LastStat);
    QFile file(LastStatPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The cut at 100 bytes keeps the header and Pattern at 38, but ends inside the skip list path
    // that starts at 42. ScanKind at 12264 is gone.
    file.write(EncodeLastStat(LastStat).left(100));
    file.close();
    LastStatData read;
    // Being short does not count as a failed read. ReadLastStat returns true and the missing part
    // is zero, so a caller has to run CheckLastStatData before using the record.
    ASSERT_TRUE(ReadLastStat(read));
    EXPECT_EQ(read.Header, LastStatHeader);
    EXPECT_EQ(read.Pattern, 1);
    // The default is 5, so a zero shows that the value comes from the missing part and not from a
    // default.
    EXPECT_EQ(read.ScanKind, 0);
    EXPECT_FALSE(CheckLastStatData(read));
}

TEST_F(LastStatFileTest, SaveReplacesTheWholeFile) {
    // A longer old file loses its surplus; nothing of the old contents stays.
    QFile old(LastStatPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(20000, 'z'));
    old.close();
    InitLastStat(LastStat);
    ASSERT_TRUE(SaveLastStat());
    EXPECT_EQ(FileBytes(), EncodeLastStat(LastStat));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(Home.path()).entryList(QDir::Files), QStringList{QStringLiteral("LastStat.dat")});
}

TEST_F(LastStatFileTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
    InitLastStat(LastStat);
    ASSERT_TRUE(SaveLastStat());
    const QByteArray before = FileBytes();
    // Makes the new record differ from the stored one. Otherwise an unchanged file would prove
    // nothing.
    LastStat.Pattern = 4;
    // Files may grow to 1000 bytes only, as on a full disk: the new file fails partway.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Once it is ignored,
    // the write fails with an error that the save has to handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Lowers the soft limit alone. The hard limit stays, so the old value can be put back without
    // privileges.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, because the limit holds for the whole process and has
    // to be lifted before anything else writes a file.
    const bool saved_ok = SaveLastStat();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(QDir(Home.path()).entryList(QDir::Files), QStringList{QStringLiteral("LastStat.dat")});
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].endsWith(QStringLiteral("(57)")) || Messages[0].endsWith(QStringLiteral("(61)")))
        << Messages[0].toStdString();
}

TEST_F(LastStatFileTest, ReadAndWriteFailuresNameTheFileAndWhy) {
    const QString kept = QStringLiteral("\r\n\r\nThe program starts with the default settings and leaves this file as it is.");
    LastStatData read;
    // The new folder holds no record yet, so this read meets a missing file.
    EXPECT_FALSE(ReadLastStat(read));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0], QStringLiteral("File not found: %1 does not exist(53)").arg(LastStatPath()) + kept);

    // Moves the program folder to one that was never made; LastStatPath follows AppPath. The
    // expected text lacks the sentence about default settings, which belongs to failed reads.
    AppPath = Home.path() + QStringLiteral("/missing/");
    EXPECT_FALSE(SaveLastStat());
    ASSERT_EQ(Messages.size(), 2);
    EXPECT_EQ(Messages[1], QStringLiteral("Path/File access error: %1 is in a folder that does not exist(75)")
                               .arg(LastStatPath()));
}

// A link in the record's place that leads to no file is said as what it is, and nothing is
// written through it: no record appears where it points.
TEST_F(LastStatFileTest, NothingIsWrittenThroughALinkToAMissingFile) {
    // The Memory folder exists, so a write that followed the link could really create this file.
    // Its absence afterwards therefore means something.
    const QString target = Home.filePath(QStringLiteral("Memory/LastStat.dat"));
    const struct {
        QString to;
        const char* what;
    } cases[] = {{target, "is a link to a missing file"}, {LastStatPath(), "is a loop of links, not a file"}};
    InitLastStat(LastStat);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Messages.clear();
        ASSERT_TRUE(MakeLink(c.to, LastStatPath()));
        EXPECT_FALSE(SaveLastStat());
        EXPECT_EQ(Messages, QStringList{QStringLiteral("Path/File access error: %1 %2(75)")
                                            .arg(LastStatPath(), QLatin1String(c.what))});
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_TRUE(QFileInfo(LastStatPath()).isSymLink());
        // Removes the link and not its target, so that the next case can make its own link at the
        // same path.
        QFile::remove(LastStatPath());
    }
}

// A program folder the user may not write to, as an installed one: the record file in it that the
// user may write takes the run's record in place; one the user may not write, or none at all,
// is said with the file and why, and left as it was.
TEST_F(LastStatFileTest, AReadOnlyFolderStillTakesTheRecordInAWritableFile) {
    // Changing a file's owner and acting as another user both need root.
    NEEDS_ROOT();
    const OtherUser user = Nobody();
    // QTemporaryDir makes a folder for its owner alone. With 0755 the other user can reach the
    // record but cannot create a file beside it, so replacing it by way of a new file is ruled
    // out.
    ASSERT_EQ(chmod(QFile::encodeName(Home.path()).constData(), 0755), 0);
    const QByteArray path = QFile::encodeName(LastStatPath());
    const struct {
        const char* name;
        bool exists;
        bool userOwnsFile;
        const char* message; // empty: written
    } cases[] = {
        {"writable file", true, true, ""},
        {"file of another user", true, false, "Permission denied: %1 may not be written, and its folder takes no new file(70)"},
        {"no file", false, false, "Permission denied: %1 cannot be made: its folder takes no new file(70)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Messages.clear();
        QFile::remove(LastStatPath());
        InitLastStat(LastStat);
        QByteArray before;
        if (c.exists) {
            // A longer old file: nothing of it stays after the record.
            before = EncodeLastStat(LastStat) + QByteArray(100, 'z');
            QFile old(LastStatPath());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(before);
            old.close();
            // Write access goes to the owner alone, so the chown below decides whether the user
            // may write the file.
            ASSERT_EQ(chmod(path.constData(), 0644), 0);
            if (c.userOwnsFile) {
                ASSERT_EQ(chown(path.constData(), user.uid, user.gid), 0);
            }
        }
        // Changed after the old file was written, so the new record cannot be mistaken for the old
        // contents.
        LastStat.Pattern = 4;
        LastStat.Pages[2].Title = QStringLiteral("Run's page");
        bool saved = false;
        {
            // File access is the other user's until this block ends. The checks and the clean-up
            // of the next case run with the test's own rights again.
            FileAccessAs as(user);
            saved = SaveLastStat();
        }
        if (QLatin1String(c.message).isEmpty()) {
            EXPECT_TRUE(saved);
            EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'|').toStdString();
            EXPECT_EQ(FileBytes(), EncodeLastStat(LastStat));
        } else {
            EXPECT_FALSE(saved);
            EXPECT_EQ(Messages, QStringList{QString::fromLatin1(c.message).arg(LastStatPath())});
            // With no file at the start both sides are empty, and the folder listing below shows
            // that none was made.
            EXPECT_EQ(FileBytes(), before);
        }
        EXPECT_EQ(QDir(Home.path()).entryList(QDir::Files), c.exists ? QStringList{QStringLiteral("LastStat.dat")}
                                                                      : QStringList{});
    }
}

// A record file the user may not read is said with the file and why, and left as it was, also
// by a save after it.
TEST_F(LastStatFileTest, AnUnreadableFileIsSaidAndLeftAsItWas) {
    NEEDS_ROOT();
    // The folder is open to everyone, so a new file could be put in the record's place. The
    // refusal to save is then not owed to the folder's rights.
    ASSERT_EQ(chmod(QFile::encodeName(Home.path()).constData(), 0777), 0);
    InitLastStat(LastStat);
    ASSERT_TRUE(SaveLastStat());
    const QByteArray before = FileBytes();
    ASSERT_EQ(chmod(QFile::encodeName(LastStatPath()).constData(), 0600), 0);
    LastStatData read;
    {
        FileAccessAs as(Nobody());
        EXPECT_FALSE(ReadLastStat(read));
        // Marks the file as one to leave alone, so the following save returns false.
        LeaveLastStatFile(true);
        LastStat.Pattern = 4;
        EXPECT_FALSE(SaveLastStat());
    }
    // One message for two failures: the read is reported, and the refused save adds nothing.
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Permission denied: %1 may not be read(70)\r\n\r\nThe program "
                                                   "starts with the default settings and leaves this file as it is.")
                                        .arg(LastStatPath())});
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(QDir(Home.path()).entryList(QDir::Files), QStringList{QStringLiteral("LastStat.dat")});
}

} // namespace
