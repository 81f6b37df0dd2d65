// Seeded random inputs for the outside-input readers: ParseShapeString (with and without failing
// allocations) and the control's stream loader. No crash, no block kept on any failure path,
// and what loads saves back to a stream that loads the same. Run under AddressSanitizer with
// TARNVALE_SANITIZE=ON for leaks and bad accesses inside the library.
#include "QuarnTestSupport.h"

#include "hotarea/ShapeParser.h"
#include "hotarea/ShapeRegion.h"

#include "platform/com/Persist.h"

#include <gtest/gtest.h>

#include <random>

using namespace platform::com;
using namespace quarn;
using namespace quarn::test;

namespace {

// Mostly characters the grammar uses, so that many edits stay close to valid text, plus line ends,
// a tab and a byte outside ASCII. Keep \xff last: a hex digit after it would be read as part of
// the escape.
const char kAlphabet[] = "0123456789(),/ ;-+IHxEllipsePolygon\n\r\t\xff";

// Works on its own copy and applies one to six edits in a row, each to the result of the one
// before.
QByteArray Mutate(QByteArray s, std::mt19937& rng) {
    std::uniform_int_distribution<int> edits(1, 6), pick(0, 255);
    const int n = edits(rng);
    for (int i = 0; i < n; ++i) {
        // The remainder by a size of zero is undefined, so an empty text uses position 0. Empty
        // texts do occur, as the truncation below can cut at 0.
        const int where = s.isEmpty() ? 0 : static_cast<int>(rng() % static_cast<unsigned>(s.size()));
        switch (rng() % 5) {
        case 0: if (!s.isEmpty()) s[where] = static_cast<char>(pick(rng)); break;
        // The subtraction leaves out the terminating zero that sizeof counts.
        case 1: s.insert(where, kAlphabet[rng() % (sizeof kAlphabet - 1)]); break;
        case 2: if (!s.isEmpty()) s.remove(where, 1 + static_cast<int>(rng() % 4)); break;
        case 3: s.truncate(where); break;
        // Two 32-bit values multiplied give up to 20 digits, far beyond a 32-bit number, which
        // puts the readers' limits to the test.
        case 4: s.insert(where, QByteArray::number(static_cast<qulonglong>(rng()) * rng())); break;
        }
    }
    return s;
}

TEST(ShapeFuzzTest, ParseShapeStringIsTotalAndKeepsNoBlocks) {
    const char* seeds[] = {kScanShape, kMinusShape, kPlusShape, kSmallShape,
                           "20,20/2/I;Polygon,4,(0,0),(20,0),(20,20),(0,20)/H;Ellipse,(10,5),(15,10),(10,15),(5,10)/"};
    // A fixed seed makes the generator give the same numbers on every run, so a failing input can
    // be met again.
    std::mt19937 rng(20261221);
    const int baseline = LiveShapeBlocks();
    for (int i = 0; i < 10000; ++i) {
        const QByteArray input = Mutate(seeds[i % 5], rng);
        ShapeData record;
        // One input in seven has its first to sixth allocation fail. As 7 and 5 share no factor,
        // each of the five seeds gets its turn.
        if (i % 7 == 0) FailShapeAllocationAfter(1 + static_cast<int>(rng() % 6));
        const bool ok = ParseShapeString(record, QString::fromLatin1(input));
        // A short input may use fewer allocations than the armed number. Disarming here keeps the
        // leftover failure from striking the scaling below.
        FailShapeAllocationAfter(0);
        ASSERT_EQ(ok, record.items != nullptr) << input.toStdString();
        if (ok) {
            QRegion region;
            MakeShapeRegion(record, region);
            ShapeData scaled;
            if (ScaleShape(scaled, record, 80, 36)) MakeShapeRegion(scaled, region);
            // Called whether or not the scaling succeeded, so a failed ScaleShape has to leave a
            // record that can still be freed.
            FreeShape(scaled);
        }
        FreeShape(record);
        ASSERT_EQ(LiveShapeBlocks(), baseline) << input.toStdString();
    }
}

TEST(ShapeFuzzTest, StreamLoaderIsTotal) {
    TempRegistry registry;
    ASSERT_EQ(TempRegistry::Register(), S_OK);
    {
        // The scope releases the control before the library count is checked at the end.
        ComPtr<IPersistStreamInit> control;
        ASSERT_EQ(CreateInstance(CLSID_QuarnArea, nullptr, IID_IPersistStreamInit, control.PutVoid()), S_OK);
        StreamFields withHint = ScanFields();
        // 300 characters force the three-byte length form, so the edits reach both ways of storing
        // a text.
        withHint.hintText = QByteArray(300, 'h');
        const QByteArray seeds[] = {BuildStream(ScanFields()), BuildStream(withHint)};
        std::mt19937 rng(4711);
        for (int i = 0; i < 3000; ++i) {
            // One input in ten is just a number of at most ten digits, which ends long before the
            // fixed fields do.
            const QByteArray input = i % 10 == 9 ? QByteArray::number(static_cast<qulonglong>(rng()))
                                                 : Mutate(seeds[i % 2], rng);
            ExcepInfo excep;
            // The same control goes on to the next input, so a refused stream must leave it able
            // to load again.
            if (control->Load(input, &excep) != S_OK) continue;
            // What loads saves back to a stream that loads the same.
            QByteArray saved, again;
            control->Save(&saved, true);
            ASSERT_EQ(control->Load(saved, &excep), S_OK) << input.toHex().toStdString();
            control->Save(&again, true);
            // The two saved streams are compared with each other and not with the input, since
            // loading may bring an odd input into a normal form. From the first save on, nothing
            // may change any more.
            ASSERT_EQ(saved, again) << input.toHex().toStdString();
        }
    }
    FreeUnusedLibraries();
    EXPECT_EQ(LoadedServerCount(), 0);
}

} // namespace
