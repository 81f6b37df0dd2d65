// The shape readers: grammar, the string and file forms, their failure codes, and that a failed
// read leaves the record as it was and keeps no block.
#include "hotarea/ShapeParser.h"
#include "tests/support/NotAFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace quarn;

namespace {

// Plain copies of the record's numbers, so that the record can be freed before anything is
// checked.
struct Parsed {
    bool ok;
    std::int32_t width, height, count;
};

// Frees the record on success and on failure alike, so no table case leaves a block behind.
Parsed Parse(const char* text) {
    ShapeData r;
    const bool ok = ParseShapeString(r, QString::fromLatin1(text));
    Parsed p{ok, r.width, r.height, r.itemCount};
    FreeShape(r);
    return p;
}

TEST(ShapeParserTest, StringFormCases) {
    // The third number is the count of items kept, not of lines read. With
    // "1/I;Circle,(1,1)/I;Ellipse,..." the reader skips the Circle line without counting it and
    // takes the Ellipse as the one item asked for.
    struct Case {
        const char* text;
        bool ok;
        std::int32_t width, height, count;
    } cases[] = {
        {"Shape-Editor File for PICTURE/40,18/1/I;Polygon,3,(0,0),(4,0),(0,4)/", true, 40, 18, 1},
        {"40,18/1/I;Polygon,3,(0,0),(4,0),(0,4)/", true, 40, 18, 1},               // no header
        {"shape-editor file for picture/40,18/0/", true, 40, 18, 0},                // small letters
        {"Shape-Editor File for BUTTON/(40,18)/0/", true, 40, 18, 0},
        {"40 18/0/", true, 40, 18, 0},                                               // blank alone
        {"40,-18/0/", false, 0, 0, 0},                                               // minus sign
        {"40,18/1/;comment/I;Polygon,3,(0,0),(4,0),(0,4)/", true, 40, 18, 1},       // comment not counted
        {"40,18/1/I;Circle,(1,1)/I;Ellipse,(5,0),(10,5),(5,10),(0,5)/", true, 40, 18, 1}, // unknown passed over
        {"40,18/1/I;Polygon,3,(0,0),(4,0),(0,4) ;tail/", false, 0, 0, 0},           // text after last point
        {"40,18/1/I;Polygon,3,(0,0),(4,0),(0,4)", true, 40, 18, 1},                 // last line without "/"
        {"40,18/2/I;Polygon,3,(0,0),(4,0),(0,4)/", false, 0, 0, 0},                 // ends before count
        {"40,18/-1/", false, 0, 0, 0},                                               // negative count
        {"40,18/ +1 items/I;Polygon,3,(0,0),(4,0),(0,4)/", true, 40, 18, 1},        // count as atoi reads it
        {"40,18/many/", true, 40, 18, 0},                                            // no number: 0
        {"40,18/1/I;Polygon,x,(0,0)/", false, 0, 0, 0},                              // polygon count missing
        {"40,18/1/I;Polygon,3,(0,0),(4,0),(0,-4)/", false, 0, 0, 0},
        {"40,18", true, 40, 18, 0},                                                  // count line missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed p = Parse(c.text);
        EXPECT_EQ(p.ok, c.ok);
        // The sizes in the failing rows are placeholders and are not compared.
        if (c.ok) {
            EXPECT_EQ(p.width, c.width);
            EXPECT_EQ(p.height, c.height);
            EXPECT_EQ(p.count, c.count);
        }
    }
}

TEST(ShapeParserTest, ItemsGetTypesAndPoints) {
    ShapeData r;
    ASSERT_TRUE(ParseShapeString(
        r, QStringLiteral("40,18/4/I;Polygon,2,(1,2),(3,4)/H;Polygon,1,(5,6)/I;Ellipse,(5,0),(10,5),(5,10),(0,5)/"
                          "x;Ellipse,(1,1),(2,2),(3,3),(4,4)/")));
    ASSERT_EQ(r.itemCount, 4);
    const std::int32_t types[] = {FilledPolygon, HollowPolygon, FilledEllipse, HollowEllipse};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.items[i].type, types[i]) << i;
    EXPECT_EQ(r.items[0].pointCount, 2);
    EXPECT_EQ(r.items[0].points[1].x, 3);
    EXPECT_EQ(r.items[0].points[1].y, 4);
    EXPECT_EQ(r.items[2].pointCount, 4);
    EXPECT_EQ(r.items[2].points[3].x, 0);
    EXPECT_EQ(r.items[2].points[3].y, 5);
    FreeShape(r);
    // Freeing also clears the pointer and the count, so the record reads as empty and not as a
    // shape whose blocks are gone.
    EXPECT_EQ(r.items, nullptr);
    EXPECT_EQ(r.itemCount, 0);
}

TEST(ShapeParserTest, NumberLimits) {
    // 32 digits are the longest number accepted. Such a number is held at the limit, while one
    // digit more is refused outright.
    const std::string d32(32, '9');
    std::int32_t v = 0;
    ASSERT_TRUE(ParseNumber(d32, 0, v));
    EXPECT_EQ(v, 2147483647); // held at the largest 32-bit value
    EXPECT_FALSE(ParseNumber(d32 + "9", 0, v));
    // The number must start with a digit exactly at the given position; neither a sign nor a blank
    // is skipped.
    EXPECT_FALSE(ParseNumber("-5", 0, v));
    EXPECT_FALSE(ParseNumber(" 5", 0, v));
    // The result is the position after the last digit, here 4, where the comma stands, so the
    // caller can go on reading from it. Leading zeros do not make the number octal.
    ASSERT_EQ(ParseNumber("0042,", 0, v), std::optional<std::size_t>(4));
    EXPECT_EQ(v, 42);
    // Starts with values other than 0, so that y reading 0 afterwards proves ParsePoint set it and
    // did not just leave it alone.
    ShapePoint p{7, 7};
    ASSERT_TRUE(ParsePoint("(12", 0, p)); // a missing number stays 0
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 0);
}

TEST(ShapeParserTest, TokensSplitAtSlash) {
    // NextShapeToken moves the text up to the next slash into line and shortens rest. The empty
    // part between two slashes counts as a token, but a slash at the very end does not open
    // another one.
    std::string rest = "a//b", line;
    std::vector<std::string> lines;
    while (NextShapeToken(line, rest)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b"}));
    rest = "a/";
    lines.clear();
    while (NextShapeToken(line, rest)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a"}));
}

// Point numbers a text leaves out read as 0, so a few bytes can ask for millions of points:
// the whole shape, not each block alone, must stay within what a shape may hold.
std::string Polygons(int items, int points) {
    // Polygons(2, 5) gives "40,18/2/I;Polygon,5,/I;Polygon,5,/": the points are promised but none
    // is written out.
    std::string text = "40,18/" + std::to_string(items) + "/";
    for (int i = 0; i < items; ++i) text += "I;Polygon," + std::to_string(points) + ",/";
    return text;
}

TEST(ShapeParserTest, WholeShapeIsBoundedNotEachBlock) {
    // At 8 bytes a point, 400000 points take 3.2 MB and pass, while 600000 take 4.8 MB and fail
    // even alone. Three blocks of 3.2 MB make 9.6 MB and fail together, which a check of single
    // blocks would miss.
    struct Case {
        int items, points;
        bool ok;
    } cases[] = {
        {1, 400000, true},    // 3.2 MB of points in one block
        {3, 400000, false},   // each block as small, together too much
        {24, 1000000, false}, // a few hundred bytes asking for 192 MB
        {1, 600000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " x " << c.points);
        const int before = LiveShapeBlocks();
        ShapeData r;
        EXPECT_EQ(ParseShapeString(r, QString::fromLatin1(Polygons(c.items, c.points).c_str())), c.ok);
        if (c.ok) {
            EXPECT_EQ(r.itemCount, c.items);
            EXPECT_EQ(r.items[0].pointCount, c.points);
        }
        // Runs after refused reads too, where the record is still empty; the count below then
        // shows that the refused read itself kept nothing.
        FreeShape(r);
        EXPECT_EQ(LiveShapeBlocks(), before);
    }
}

TEST(ShapeParserTest, ManyEmptyPolygonsAreBoundedToo) {
    // Each item takes a table entry and a block even without points.
    const int items = 200000;
    ShapeData r;
    EXPECT_FALSE(ParseShapeString(r, QString::fromLatin1(Polygons(items, 0).c_str())));
    EXPECT_EQ(r.items, nullptr);
    EXPECT_TRUE(ParseShapeString(r, QString::fromLatin1(Polygons(items / 2, 0).c_str())));
    EXPECT_EQ(r.itemCount, items / 2);
    FreeShape(r);
}

// The files lie in a temporary folder that is removed with the fixture, so tests may use the same
// names without meeting each other's files.
class ShapeFileTest : public ::testing::Test {
protected:
    // The file is closed when f goes out of scope, which writes out what is still buffered before
    // the caller opens the path for reading.
    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = dir_.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(ShapeFileTest, FileCodes) {
    // The file form is stricter than the string form and tells more: an unknown item is malformed
    // here where the string reader passes over it, and a negative count is reported as out of
    // memory where the string reader just returns false. Both line endings occur, and the last
    // line may lack one.
    struct Case {
        const char* bytes;
        int code;
    } cases[] = {
        {"Shape-Editor File for BUTTON\r\n40,18\r\n1\r\nI;Polygon,3,(0,0),(4,0),(0,4)\r\n", kShapeOk},
        {"40,18\n1\nI;Polygon,3,(0,0),(4,0),(0,4)", kShapeOk},
        {"40,-18\n0\n", kShapeMalformed},
        {"40,18\n1\nI;Circle,(1,1)\nI;Polygon,3,(0,0),(4,0),(0,4)\n", kShapeMalformed}, // not passed over
        {"40,18\n1\nI;Polygon,3,(0,0),(4,0),(0,4) ;tail\n", kShapeMalformed},
        {"40,18\n2\nI;Polygon,3,(0,0),(4,0),(0,4)\n", kShapeMalformed},
        {"40,18\n-2\n", kShapeOutOfMemory},
        {"40,18\n1\nI;Polygon,999999999,(0,0)\n", kShapeOutOfMemory}, // a block that cannot be had
        {"40,18\n0\n", kShapeOk},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        ShapeData r;
        // Every case gets a new name, s0.shp, s1.shp and so on, so none reads the file of another.
        const QString path = Write(("s" + std::to_string(n++) + ".shp").c_str(), c.bytes);
        EXPECT_EQ(ParseShapeFile(path, r), c.code);
        FreeShape(r);
    }
}

TEST_F(ShapeFileTest, OverLargeShapeFileIsOutOfMemory) {
    // Reuses the string form and turns its slashes into line ends, which makes each token a line
    // of its own.
    auto lines = [](int items) { return QByteArray::fromStdString(Polygons(items, 400000)).replace('/', '\n'); };
    ShapeData r;
    // The same sizes as in the string test, three times 3.2 MB against one, but a file reports the
    // limit as its own code.
    EXPECT_EQ(ParseShapeFile(Write("big.shp", lines(3)), r), kShapeOutOfMemory);
    EXPECT_EQ(r.items, nullptr);
    EXPECT_EQ(ParseShapeFile(Write("one.shp", lines(1)), r), kShapeOk);
    EXPECT_EQ(r.itemCount, 1);
    FreeShape(r);
}

TEST_F(ShapeFileTest, MissingAndReadOnlyFilesCannotBeOpened) {
    ShapeData r;
    QString text = QStringLiteral("old");
    EXPECT_EQ(ParseShapeFile(dir_.filePath(QStringLiteral("none.shp")), r), kShapeFileNotOpened);
    EXPECT_EQ(ReadShapeFileText(dir_.filePath(QStringLiteral("none.shp")), text), kShapeFileNotOpened);
    // The content is valid, so the code can come from opening alone. The readers need more than
    // read access: a file that exists but may not be written counts as not opened.
    const QString ro = Write("ro.shp", "40,18\n0\n");
    ASSERT_EQ(chmod(QFile::encodeName(ro).constData(), 0444), 0);
    EXPECT_EQ(ParseShapeFile(ro, r), kShapeFileNotOpened);
    EXPECT_EQ(ReadShapeFileText(ro, text), kShapeFileNotOpened);
    // The caller's text is untouched after both failed reads.
    EXPECT_EQ(text, QStringLiteral("old"));
}

// Both readers open only a file: a pipe whose writer stays silent or a device cannot be opened,
// and the record and the text stay as they were.
TEST_F(ShapeFileTest, WhatIsNotAFileCannotBeOpened) {
    const QString pipe = dir_.filePath(QStringLiteral("pipe.shp"));
    SilentPipe silent(pipe); // its writer leaves after a deadline, so a wait on it fails
    ASSERT_TRUE(silent.Ready());
    const QString zero = dir_.filePath(QStringLiteral("zero.shp"));
    ASSERT_TRUE(MakeLink(QStringLiteral("/dev/zero"), zero));
    ShapeData r;
    ASSERT_TRUE(ParseShapeString(r, QStringLiteral("10,20/0/")));
    for (const QString& path : {pipe, zero, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(path.toStdString());
        QString text = QStringLiteral("old");
        EXPECT_EQ(ParseShapeFile(path, r), kShapeFileNotOpened);
        EXPECT_EQ(ReadShapeFileText(path, text), kShapeFileNotOpened);
        EXPECT_EQ(text, QStringLiteral("old"));
        EXPECT_EQ(r.width, 10);
    }
    FreeShape(r);
}

// A file must fit one block for its text, so both readers refuse a file of kMaxShapeBlock bytes
// or more without reading it, whatever its lines would ask for.
TEST_F(ShapeFileTest, BothReadersStopAtTheSameFileSize) {
    const QByteArray head = "40,18\n0\n"; // a good shape, then zeros the grammar never reaches
    const QString below = dir_.filePath(QStringLiteral("below.shp"));
    ASSERT_TRUE(WriteSparseFile(below, head, static_cast<qint64>(kMaxShapeBlock) - 1));
    const QString at = dir_.filePath(QStringLiteral("at.shp"));
    ASSERT_TRUE(WriteSparseFile(at, head, static_cast<qint64>(kMaxShapeBlock)));
    ShapeData r;
    EXPECT_EQ(ParseShapeFile(below, r), kShapeOk);
    EXPECT_EQ(r.width, 40);
    FreeShape(r);
    EXPECT_EQ(ParseShapeFile(at, r), kShapeOutOfMemory);
    EXPECT_EQ(r.items, nullptr);
    QString text = QStringLiteral("old");
    EXPECT_EQ(ReadShapeFileText(at, text), kShapeOutOfMemory);
    EXPECT_EQ(text, QStringLiteral("old"));
}

TEST_F(ShapeFileTest, FileTextJoinsLinesWithSlash) {
    QString text;
    ASSERT_EQ(ReadShapeFileText(Write("a.shp", "40,18\r\n1\r\nI;Polygon,1,(1,1)\r\n"), text), kShapeOk);
    // Each line end, CR LF or LF, becomes one slash. The slash at the end therefore tells whether
    // the last line was terminated; the second file has no final line end and gets none.
    EXPECT_EQ(text, QStringLiteral("40,18/1/I;Polygon,1,(1,1)/"));
    ASSERT_EQ(ReadShapeFileText(Write("b.shp", "40,18\n0"), text), kShapeOk);
    EXPECT_EQ(text, QStringLiteral("40,18/0"));
}

// A reader that fails, at any allocation or on malformed text, leaves the record as it was.
TEST(ShapeParserAllOrNothingTest, FailedReadKeepsRecordAndFreesBlocks) {
    ShapeData r;
    ASSERT_TRUE(ParseShapeString(r, QStringLiteral("10,20/1/I;Polygon,1,(7,8)/")));
    // Counted while r already holds its first shape of two blocks, the item table and one block of
    // points, so a failed read that freed or replaced them would show.
    const int baseline = LiveShapeBlocks();
    const QString text = QStringLiteral("40,18/3/I;Polygon,3,(0,0),(4,0),(0,4)/H;Ellipse,(1,0),(2,1),(1,2),(0,1)/"
                                        "I;Polygon,2,(1,1),(2,2)/");
    // The text has three items and so needs four blocks, one table and three of points. Failing
    // each in turn covers the cleanup after zero to three blocks obtained.
    for (int failAt = 1; failAt <= 4; ++failAt) {
        SCOPED_TRACE(failAt);
        FailShapeAllocationAfter(failAt);
        EXPECT_FALSE(ParseShapeString(r, text));
        FailShapeAllocationAfter(0);
        EXPECT_EQ(LiveShapeBlocks(), baseline);
        EXPECT_EQ(r.width, 10);
        ASSERT_EQ(r.itemCount, 1);
        EXPECT_EQ(r.items[0].points[0].x, 7);
    }
    // The error sits in the second item, when the table and the first item's points already exist
    // and must be given back.
    EXPECT_FALSE(ParseShapeString(r, QStringLiteral("40,18/2/I;Polygon,1,(1,1)/I;Polygon,1,(1,x)/")));
    EXPECT_EQ(LiveShapeBlocks(), baseline);
    EXPECT_EQ(r.width, 10);
    // Copies are all-or-nothing too.
    ShapeData copy;
    // The first allocation succeeds and the second fails, so CopyShape has one block to release
    // and must not leave it in copy.
    FailShapeAllocationAfter(2);
    EXPECT_FALSE(CopyShape(copy, r));
    FailShapeAllocationAfter(0);
    EXPECT_EQ(copy.items, nullptr);
    EXPECT_EQ(LiveShapeBlocks(), baseline);
    // A successful read replaces the old shape and frees its two blocks. After the last FreeShape
    // the count is therefore two below the baseline, which included them.
    ASSERT_TRUE(ParseShapeString(r, text));
    EXPECT_EQ(r.itemCount, 3);
    FreeShape(r);
    EXPECT_EQ(LiveShapeBlocks(), baseline - 2);
}

} // namespace
