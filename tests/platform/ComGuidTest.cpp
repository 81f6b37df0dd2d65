// GUIDs in their registry text form and their 16-byte stored form.
#include "platform/com/Guid.h"

#include <gtest/gtest.h>

using platform::com::Guid;

namespace {

TEST(ComGuidTest, TextAndBytesRoundTrip) {
    const auto g = Guid::FromString(QStringLiteral("{4f2b71c0-6E19-11D0-8A35-00608C5D2E47}"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->data1, 0x4F2B71C0u);
    EXPECT_EQ(g->data2, 0x6E19);
    EXPECT_EQ(g->data3, 0x11D0);
    EXPECT_EQ(g->data4[0], 0x8A);
    EXPECT_EQ(g->data4[7], 0x47);
    EXPECT_EQ(g->ToString(), QStringLiteral("{4F2B71C0-6E19-11D0-8A35-00608C5D2E47}"));
    // Stored form: the first three fields little-endian, the last eight bytes as they stand.
    EXPECT_EQ(g->ToBytes().toHex(), QByteArray("c0712b4f196ed0118a3500608c5d2e47"));
    EXPECT_EQ(Guid::FromBytes(g->ToBytes()), g);
    EXPECT_FALSE(Guid::FromBytes(g->ToBytes().left(15)));
}

TEST(ComGuidTest, MalformedTextIsRefused) {
    const char* bad[] = {
        "4F2B71C0-6E19-11D0-8A35-00608C5D2E47",     // no braces
        "{4F2B71C0-6E19-11D0-8A35-00608C5D2E4}",    // short
        "{4F2B71C0-6E19-11D0-8A35-00608C5D2E477}",  // long
        "{4F2B71C0+6E19-11D0-8A35-00608C5D2E47}",   // wrong separator
        "{4F2B71CG-6E19-11D0-8A35-00608C5D2E47}",   // not hex
        "",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Guid::FromString(QString::fromLatin1(text)));
    }
}

// Each dash sits between hex fields that are read by position, so a wrong character there is only
// caught by looking at it.
TEST(ComGuidTest, WrongSeparatorAtAnyDashIsRefused) {
    const QString good = QStringLiteral("{4F2B71C0-6E19-11D0-8A35-00608C5D2E47}");
    ASSERT_TRUE(Guid::FromString(good));
    for (const int place : {9, 14, 19, 24}) {
        for (const char wrong : {'+', '0', 'F', ' ', '}'}) {
            QString text = good;
            text[place] = QChar::fromLatin1(wrong);
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(Guid::FromString(text));
        }
    }
}

} // namespace
