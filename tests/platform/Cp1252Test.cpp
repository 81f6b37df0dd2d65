// Windows-1252 conversion of stored text.
#include "platform/text/Cp1252.h"

#include <gtest/gtest.h>

namespace {

using platform::text::FromCp1252;
using platform::text::ToCp1252;

// Converts single characters and short strings between Unicode and Windows-1252, checking both
// directions where a mapping exists and the "?" replacement where none does.
TEST(Cp1252Test, HighBlockBothWays) {
    struct Case {
        char16_t Unicode;
        unsigned char Byte;
    };
    // 0x81 and 0x9D have no printable character in the page; they pass to the code point of the
    // same number, so such bytes survive a round trip.
    const Case cases[] = {{0x20AC, 0x80}, {0x201A, 0x82}, {0x0160, 0x8A}, {0x2122, 0x99},
                          {0x0178, 0x9F}, {0x00E9, 0xE9}, {0x00A0, 0xA0}, {u'A', 0x41},
                          {0x0081, 0x81}, {0x009D, 0x9D}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Byte));
        const QString text(QChar(c.Unicode));
        EXPECT_EQ(ToCp1252(text), QByteArray(1, static_cast<char>(c.Byte)));
        EXPECT_EQ(FromCp1252(QByteArray(1, static_cast<char>(c.Byte))), text);
    }
}

TEST(Cp1252Test, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(ToCp1252(QStringLiteral("a\u0100b")), QByteArray("a?b"));
    // Byte 0x80 already stands for the euro sign, so U+0080 has none left.
    EXPECT_EQ(ToCp1252(QStringLiteral("\u0080")), QByteArray("?")); // not a byte of the page
    // A character outside the BMP is one character, so one "?".
    EXPECT_EQ(ToCp1252(QString::fromUcs4(U"x\U0001F600y")), QByteArray("x?y"));
    EXPECT_EQ(ToCp1252(QString()), QByteArray());
}

} // namespace
