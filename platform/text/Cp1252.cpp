// Windows-1252 conversion: Latin-1 except for the block 0x80 to 0x9F.
#include "platform/text/Cp1252.h"

#include <QList>

#include <array>

namespace platform::text {

namespace {

// Code points of the bytes 0x80 to 0x9F. The five bytes the code page leaves undefined decode to the
// C1 control of the same value (as Windows does), so they survive a round trip.
constexpr std::array<char16_t, 32> HighBlock{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char EncodeCodePoint(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < HighBlock.size(); ++i)
        if (HighBlock[i] == code)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QByteArray ToCp1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    // Code points, not UTF-16 units, so a character outside the BMP gives one "?".
    for (const char32_t code : text.toUcs4())
        out.append(EncodeCodePoint(code));
    return out;
}

QString FromCp1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x80 && value <= 0x9F)
            out.append(QChar(HighBlock[value - 0x80]));
        else
            out.append(QLatin1Char(byte)); // below 0x80 and from 0xA0 the code page is Latin-1
    }
    return out;
}

} // namespace platform::text
