// Regions of shapes: the platform's edge rule, scaling, combining items, the frame, and hit
// tests of the main window's four hot-area shapes.
#include "QuarnTestSupport.h"

#include "hotarea/ShapeParser.h"
#include "hotarea/ShapeRegion.h"

#include <QBitmap>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quarn;

namespace {

QRegion RegionOf(const char* text, bool* ok = nullptr) {
    ShapeData shape;
    EXPECT_TRUE(ParseShapeString(shape, QString::fromLatin1(text))) << text;
    QRegion r;
    const bool built = MakeShapeRegion(shape, r);
    if (ok) *ok = built;
    FreeShape(shape);
    return r;
}

TEST(ShapeRegionTest, PolygonExcludesRightAndBottomEdges) {
    const QRegion r = RegionOf("10,10/1/I;Polygon,4,(0,0),(10,0),(10,10),(0,10)/");
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 10, 10));
    EXPECT_TRUE(r.contains(QPoint(0, 0)));
    EXPECT_TRUE(r.contains(QPoint(9, 9)));
    EXPECT_FALSE(r.contains(QPoint(10, 5)));
    EXPECT_FALSE(r.contains(QPoint(5, 10)));
}

TEST(ShapeRegionTest, EllipseEdgesAndSymmetry) {
    const QRegion e = EllipseRegion(0, 0, 20, 10);
    EXPECT_EQ(e.boundingRect(), QRect(0, 0, 20, 10));
    EXPECT_TRUE(e.contains(QPoint(10, 5)));
    EXPECT_TRUE(e.contains(QPoint(0, 4)));  // left edge, middle rows
    EXPECT_FALSE(e.contains(QPoint(20, 5))); // right edge of the box
    EXPECT_FALSE(e.contains(QPoint(10, 10))); // bottom edge of the box
    EXPECT_FALSE(e.contains(QPoint(0, 0)));   // corner
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(e.contains(QPoint(x, y)), e.contains(QPoint(19 - x, 9 - y))) << x << "," << y;
}

TEST(ShapeRegionTest, ScaledDesignDoublesEveryCoordinate) {
    ShapeData shape, scaled;
    ASSERT_TRUE(ParseShapeString(shape, QString::fromLatin1(test::kMinusShape)));
    ASSERT_TRUE(ScaleShape(scaled, shape, 80, 36));
    EXPECT_EQ(scaled.width, 80);
    EXPECT_EQ(scaled.height, 36);
    for (int i = 0; i < shape.items[0].pointCount; ++i) {
        EXPECT_EQ(scaled.items[0].points[i].x, 2 * shape.items[0].points[i].x);
        EXPECT_EQ(scaled.items[0].points[i].y, 2 * shape.items[0].points[i].y);
    }
    QRegion plain, big;
    ASSERT_TRUE(MakeShapeRegion(shape, plain));
    ASSERT_TRUE(MakeShapeRegion(scaled, big));
    EXPECT_EQ(plain.boundingRect(), QRect(0, 0, 39, 17));
    EXPECT_EQ(big.boundingRect(), QRect(0, 0, 78, 34));
    // Truncation toward zero: 3 * 1.5 is 4.
    ShapeData odd;
    ASSERT_TRUE(ScaleShape(odd, shape, 60, 27));
    EXPECT_EQ(odd.items[0].points[7].x, 4);
    // No items, or no design size, is not scaled.
    ShapeData empty, zero;
    ASSERT_TRUE(ParseShapeString(empty, QStringLiteral("40,18/0/")));
    EXPECT_FALSE(ScaleShape(zero, empty, 80, 36));
    ASSERT_TRUE(ParseShapeString(empty, QStringLiteral("0,18/1/I;Polygon,1,(1,1)/")));
    EXPECT_FALSE(ScaleShape(zero, empty, 80, 36));
    for (ShapeData* s : {&shape, &scaled, &odd, &empty, &zero}) FreeShape(*s);
}

TEST(ShapeRegionTest, ItemsCombineInTableOrder) {
    const QString square = QStringLiteral("I;Polygon,4,(0,0),(20,0),(20,20),(0,20)");
    const QString withHole = QStringLiteral("20,20/2/%1/H;Ellipse,(10,5),(15,10),(10,15),(5,10)/").arg(square);
    ShapeData s;
    ASSERT_TRUE(ParseShapeString(s, withHole));
    QRegion holed;
    ASSERT_TRUE(MakeShapeRegion(s, holed));
    EXPECT_FALSE(holed.contains(QPoint(10, 10))); // the elliptic hole
    EXPECT_TRUE(holed.contains(QPoint(1, 1)));
    EXPECT_TRUE(holed.contains(QPoint(5, 5)));    // outside the ellipse, inside the square
    EXPECT_EQ(holed, QRegion(0, 0, 20, 20).subtracted(EllipseRegion(5, 5, 15, 15)));
    FreeShape(s);
    // The same hollow ellipse first: its fill flag does not matter, the region is the ellipse.
    EXPECT_EQ(RegionOf("20,20/1/H;Ellipse,(10,5),(15,10),(10,15),(5,10)/"), EllipseRegion(5, 5, 15, 15));
    // A hollow item reaching outside adds what lies outside.
    const QRegion xored = RegionOf("30,30/2/I;Polygon,4,(0,0),(10,0),(10,10),(0,10)/"
                                   "H;Polygon,4,(5,5),(15,5),(15,15),(5,15)/");
    EXPECT_FALSE(xored.contains(QPoint(7, 7)));
    EXPECT_TRUE(xored.contains(QPoint(12, 12)));
    // A polygon without points is passed over; no items is no region.
    EXPECT_EQ(RegionOf("20,20/2/I;Polygon,0/I;Polygon,4,(0,0),(2,0),(2,2),(0,2)/"), QRegion(0, 0, 2, 2));
    bool ok = true;
    RegionOf("20,20/0/", &ok);
    EXPECT_FALSE(ok);
}

// A later filled ellipse joins: where it overlaps what is there the region stays, the rest is
// added, and it fills back a hole cut by an earlier hollow item.
TEST(ShapeRegionTest, LaterFilledEllipseAddsItsArea) {
    const QString square = QStringLiteral("I;Polygon,4,(0,0),(20,0),(20,20),(0,20)/");
    struct Case {
        const char* name;
        QString text;
        QRegion expected;
        std::vector<QPoint> inside;
    } cases[] = {
        {"overlapping the square",
         QStringLiteral("30,20/2/%1I;Ellipse,(20,0),(30,10),(20,20),(10,10)/").arg(square),
         QRegion(0, 0, 20, 20).united(EllipseRegion(10, 0, 30, 20)),
         {{15, 10}, {25, 10}, {1, 1}}},
        {"over a hole",
         QStringLiteral("20,20/3/%1H;Ellipse,(10,5),(15,10),(10,15),(5,10)/"
                        "I;Ellipse,(10,0),(20,10),(10,20),(0,10)/").arg(square),
         QRegion(0, 0, 20, 20),
         {{10, 10}, {3, 10}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRegion r = RegionOf(c.text.toLatin1().constData());
        EXPECT_EQ(r, c.expected);
        for (QPoint p : c.inside) EXPECT_TRUE(r.contains(p)) << p.x() << "," << p.y();
    }
}

// Polygons fill by winding number: where the outline goes round twice the point is inside, also
// when the polygon reaches past the window and is clipped first.
TEST(ShapeRegionTest, SelfCrossingPolygonKeepsItsCentre) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<QPoint> inside, outside;
    } cases[] = {
        {"five-pointed star", "100,100/1/I;Polygon,5,(50,10),(74,82),(12,38),(88,38),(26,82)/",
         {{50, 50}, {50, 20}, {20, 40}, {80, 40}}, {{10, 10}, {50, 85}, {50, 5}}},
        {"square drawn twice", "10,10/1/I;Polygon,8,(0,0),(10,0),(10,10),(0,10),(0,0),(10,0),(10,10),(0,10)/",
         {{5, 5}, {0, 0}, {9, 9}}, {{10, 5}, {5, 10}}},
        {"clipped square drawn twice",
         "10,10/1/I;Polygon,8,(0,0),(20000,0),(20000,20000),(0,20000),"
         "(0,0),(20000,0),(20000,20000),(0,20000)/",
         {{5, 5}, {0, 0}, {8000, 8000}}, {{-1, 5}, {5, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRegion r = RegionOf(c.text);
        for (QPoint p : c.inside) EXPECT_TRUE(r.contains(p)) << p.x() << "," << p.y();
        for (QPoint p : c.outside) EXPECT_FALSE(r.contains(p)) << p.x() << "," << p.y();
    }
}

TEST(ShapeRegionTest, HugeCoordinatesStayCheap) {
    const QRegion r = RegionOf("10,10/2/I;Polygon,3,(0,0),(2147483647,0),(0,2147483647)/"
                               "H;Ellipse,(0,0),(2147483647,0),(0,2147483647),(0,0)/");
    EXPECT_TRUE(r.boundingRect().width() <= kRegionClip.width());
}

// A hundred slanted stripes, two pixels wide and height rows tall, in one polygon: each row
// holds a span per stripe and no two rows are alike.
std::string Stripes(int height) {
    std::string text = "40,18/1/I;Polygon,400,";
    for (int t = 0; t < 100; ++t) {
        const int x = 4 * t;
        for (const auto& [px, py] : {std::pair{x, 0}, {x + height, height}, {x + height + 2, height}, {x + 2, 0}})
            text += "(" + std::to_string(px) + "," + std::to_string(py) + "),";
    }
    text.pop_back();
    return text;
}

TEST(ShapeRegionTest, RegionOfAFewKilobytesStaysBounded) {
    // 5 KB of text whose region would hold 800,000 rectangles.
    bool ok = true;
    const QRegion tall = RegionOf(Stripes(8000).c_str(), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(tall.isEmpty());
    // A tenth as tall is an ordinary region, built in full.
    const QRegion shorter = RegionOf(Stripes(800).c_str(), &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(shorter.rectCount(), 100 * 800);
}

TEST(ShapeRegionTest, FrameIsTheOnePixelBorder) {
    EXPECT_EQ(FrameOfRegion(QRegion(0, 0, 4, 3)), QRegion(0, 0, 4, 3).subtracted(QRegion(1, 1, 2, 1)));
}

// The main window's shapes: points well inside hit, corners cut by the outline and points on
// the excluded edges do not.
TEST(ShapeRegionTest, HitTestsOfTheFourPanelShapes) {
    struct Case {
        const char* name;
        const char* shape;
        QRect bounds;
        std::vector<QPoint> inside, outside;
    } cases[] = {
        {"Scan", test::kScanShape, QRect(0, 0, 38, 38),
         {{19, 19}, {0, 13}, {0, 24}, {13, 0}, {37, 20}, {20, 37}},
         {{0, 0}, {37, 37}, {38, 20}, {20, 38}, {1, 36}, {36, 1}}},
        {"Minus", test::kMinusShape, QRect(0, 0, 39, 17),
         {{20, 8}, {0, 3}, {38, 0}, {38, 16}, {4, 16}},
         {{0, 0}, {0, 16}, {39, 8}, {20, 17}, {2, 0}}},
        {"Plus", test::kPlusShape, QRect(0, 0, 38, 17),
         {{20, 8}, {0, 0}, {0, 16}, {37, 3}},
         {{37, 0}, {37, 16}, {38, 8}, {20, 17}}},
        {"Small", test::kSmallShape, QRect(0, 0, 32, 15),
         {{16, 8}, {4, 0}, {0, 5}, {31, 8}, {27, 14}},
         {{0, 0}, {32, 8}, {16, 15}, {0, 14}, {31, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRegion r = RegionOf(c.shape);
        EXPECT_EQ(r.boundingRect(), c.bounds);
        for (QPoint p : c.inside) EXPECT_TRUE(r.contains(p)) << p.x() << "," << p.y();
        for (QPoint p : c.outside) EXPECT_FALSE(r.contains(p)) << p.x() << "," << p.y();
    }
}

} // namespace
