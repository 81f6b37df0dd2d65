// The property exchange's field forms, its behaviour on short or foreign streams, and the
// host's stored form.
#include "platform/com/PropExchange.h"
#include "platform/com/StoredForm.h"

#include <gtest/gtest.h>

using namespace platform::com;

namespace {

TEST(ComPropExchangeTest, CountedTextLengthForms) {
    // The lengths sit on both sides of each change of form. Up to 254 the count is one byte; from
    // 255 an ff leads to a two-byte count, and from 65535 ff ffff leads to a four-byte one. Counts
    // are little-endian: 70000 is 0x00011170, stored as 70 11 01 00.
    struct Case {
        int length;
        QByteArray prefix;
    } cases[] = {
        {0, QByteArray::fromHex("00")},
        {254, QByteArray::fromHex("fe")},
        {255, QByteArray::fromHex("ffff00")},
        {65534, QByteArray::fromHex("fffeff")},
        {65535, QByteArray::fromHex("ffffffffff0000")},
        {70000, QByteArray::fromHex("ffffff70110100")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        QString text(c.length, QChar(u'a'));
        PropExchange save = PropExchange::ForSave();
        save.Text(text, {});
        EXPECT_EQ(save.Data().left(c.prefix.size()).toHex(), c.prefix.toHex());
        EXPECT_EQ(save.Data().size(), c.prefix.size() + c.length);
        PropExchange load = PropExchange::ForLoad(save.Data());
        QString back;
        // For length 0 this also shows that a stored empty text comes back empty and is not
        // replaced by the default.
        load.Text(back, QStringLiteral("default"));
        EXPECT_TRUE(load.Ok());
        EXPECT_EQ(back, text);
    }
}

TEST(ComPropExchangeTest, FieldsRoundTripInOrder) {
    bool enabled = false, flag = true;
    QSize extent(1032, 476);
    // The top bit is set, so the value is negative as a signed number and has to survive the trip
    // unchanged.
    std::int32_t color = static_cast<std::int32_t>(0x80000006);
    std::int16_t pointer = 16;
    QString text = QStringLiteral("Café €"); // one byte each in Windows-1252
    ComPtr<IPicture> none;
    PropExchange save = PropExchange::ForSave();
    EXPECT_EQ(save.Version(0x00010000), 0x00010000u);
    save.Extent(extent);
    save.StockEnabled(enabled);
    save.Picture(none);
    save.Text(text, {});
    save.Long(color, 0);
    save.Short(pointer, 0);
    save.Bool(flag, false);
    const QByteArray d = save.Data();
    // Four little-endian fields: the version, width 1032 = 0x408, height 476 = 0x1DC, and the
    // stock mask 0x40, which announces the Enabled byte after it.
    EXPECT_EQ(d.mid(0, 16).toHex(), QByteArray("0000010008040000dc01000040000000"));
    EXPECT_EQ(static_cast<std::uint8_t>(d[16]), 0);    // Enabled false
    EXPECT_EQ(static_cast<std::uint8_t>(d[17]), 0xFF); // no picture
    // The count 6, then one byte for each character, with e9 for é and 80 for €.
    EXPECT_EQ(d.mid(18, 7).toHex(), QByteArray("06436166e92080"));

    PropExchange load = PropExchange::ForLoad(d);
    // The targets start with other values than the saved ones, so a field that is not loaded shows
    // up; the icon picture has to be emptied by the ff byte.
    QSize e2;
    bool en2 = true, flag2 = false;
    std::int32_t color2 = 0;
    std::int16_t pointer2 = 0;
    QString text2;
    ComPtr<IPicture> pic2 = CreatePicture(PICTYPE_ICON, {});
    // The stream holds no field names, so loading has to ask for the fields in the order they were
    // saved.
    EXPECT_EQ(load.Version(0), 0x00010000u);
    load.Extent(e2);
    load.StockEnabled(en2);
    load.Picture(pic2);
    load.Text(text2, {});
    load.Long(color2, 0);
    load.Short(pointer2, 0);
    load.Bool(flag2, false);
    EXPECT_TRUE(load.Ok());
    EXPECT_EQ(e2, extent);
    EXPECT_FALSE(en2);
    EXPECT_FALSE(pic2);
    EXPECT_EQ(text2, text);
    EXPECT_EQ(color2, color);
    EXPECT_EQ(pointer2, 16);
    EXPECT_TRUE(flag2);
}

TEST(ComPropExchangeTest, ShortOrForeignStreamsGiveDefaults) {
    // A text whose count runs past the end, and a stock mask naming other properties.
    PropExchange load = PropExchange::ForLoad(QByteArray::fromHex("ff1000616263"));
    QString text;
    load.Text(text, QStringLiteral("default"));
    EXPECT_FALSE(load.Ok());
    EXPECT_EQ(text, QStringLiteral("default"));
    std::int32_t after = 5;
    // After the failure, later fields take their defaults as well: 9 replaces the 5.
    load.Long(after, 9);
    EXPECT_EQ(after, 9);

    // The mask is 0x41: the 0x40 bit for Enabled and one more bit, which is enough to refuse it.
    PropExchange foreign = PropExchange::ForLoad(QByteArray::fromHex("4100000001"));
    bool enabled = false;
    foreign.StockEnabled(enabled);
    EXPECT_FALSE(foreign.Ok());
    EXPECT_TRUE(enabled);

    // Resetting reads no stream; the field takes its default and this does not count as a failure.
    PropExchange reset = PropExchange::ForReset();
    bool flag = false;
    reset.Bool(flag, true);
    EXPECT_TRUE(flag);
    EXPECT_TRUE(reset.Ok());
}

TEST(ComPropExchangeTest, StoredFormCountsClassIdAndStream) {
    const Clsid clsid = GuidOf("{4F2B71C0-6E19-11D0-8A35-00608C5D2E47}");
    const QByteArray form = WriteStoredForm(clsid, QByteArray("abc"));
    EXPECT_EQ(form.left(4).toHex(), QByteArray("13000000")); // 16 + 3
    // The added bytes must not end up in the stream, as the stored length decides where it stops.
    const auto back = ReadStoredForm(form + "next");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->clsid, clsid);
    EXPECT_EQ(back->stream, QByteArray("abc"));
    // Receives the offset just behind the form read, which is where the second of the two begins.
    qsizetype next = 0;
    ReadStoredForm(form + form, 0, &next);
    EXPECT_EQ(next, form.size());
    EXPECT_FALSE(ReadStoredForm(form.left(form.size() - 1))); // length beyond the data
    QByteArray tooSmall = form;
    // Lowers the length from 19 to 15, one less than the class id alone needs.
    tooSmall[0] = 15;
    EXPECT_FALSE(ReadStoredForm(tooSmall));
}

} // namespace
