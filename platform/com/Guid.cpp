// Parsing and formatting of GUIDs in their text and binary forms.
#include "platform/com/Guid.h"

#include <cstdlib>

namespace platform::com {

namespace {

// Gives 0 to 15, or -1 for any other character. It compares code units, so digits of other scripts
// are refused too.
int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Reads `digits` hex digits at `pos`; false when any is not a hex digit.
bool ReadHex(const QString& text, int pos, int digits, std::uint64_t& out) {
    // Clearing first lets FromString reuse one variable for every field. No bounds are checked
    // here: the caller must have made sure that pos + digits stays within the text.
    out = 0;
    for (int i = 0; i < digits; ++i) {
        const int v = HexValue(text[pos + i]);
        if (v < 0) return false;
        // The first digit ends up highest: "1F" gives 1, then 1 * 16 + 15 = 31.
        out = (out << 4) | static_cast<std::uint64_t>(v);
    }
    return true;
}

} // namespace

std::optional<Guid> Guid::FromString(const QString& text) {
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    if (text.size() != 38 || text[0] != u'{' || text[37] != u'}' || text[9] != u'-' ||
        text[14] != u'-' || text[19] != u'-' || text[24] != u'-')
        return std::nullopt;
    Guid g;
    std::uint64_t v = 0;
    if (!ReadHex(text, 1, 8, v)) return std::nullopt;
    g.data1 = static_cast<std::uint32_t>(v);
    if (!ReadHex(text, 10, 4, v)) return std::nullopt;
    g.data2 = static_cast<std::uint16_t>(v);
    if (!ReadHex(text, 15, 4, v)) return std::nullopt;
    g.data3 = static_cast<std::uint16_t>(v);
    // Start of each data4 digit pair. The step from 22 to 25 skips the dash at 24, and the last
    // pair fills 35 and 36, just before the brace.
    const int starts[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!ReadHex(text, starts[i], 2, v)) return std::nullopt;
        g.data4[i] = static_cast<std::uint8_t>(v);
    }
    return g;
}

QString Guid::ToString() const {
    // The zero fill keeps each field at full width; without it a small value would shorten the
    // text and FromString would refuse it.
    QString s = QStringLiteral("{%1-%2-%3-").arg(data1, 8, 16, QLatin1Char('0'))
                    .arg(data2, 4, 16, QLatin1Char('0')).arg(data3, 4, 16, QLatin1Char('0'));
    for (int i = 0; i < 8; ++i) {
        if (i == 2) s += u'-';
        s += QStringLiteral("%1").arg(data4[i], 2, 16, QLatin1Char('0'));
    }
    s += u'}';
    return s.toUpper();
}

QByteArray Guid::ToBytes() const {
    QByteArray b(16, '\0');
    // Shifting makes the byte order independent of the machine: 0x4F2B71C0 is stored as C0 71 2B
    // 4F.
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((data1 >> (8 * i)) & 0xFF);
    for (int i = 0; i < 2; ++i) b[4 + i] = static_cast<char>((data2 >> (8 * i)) & 0xFF);
    for (int i = 0; i < 2; ++i) b[6 + i] = static_cast<char>((data3 >> (8 * i)) & 0xFF);
    for (int i = 0; i < 8; ++i) b[8 + i] = static_cast<char>(data4[i]);
    return b;
}

std::optional<Guid> Guid::FromBytes(const QByteArray& bytes, qsizetype offset) {
    // Subtracting, rather than adding 16 to offset, cannot overflow. An offset past the end gives
    // a negative rest and fails as well; bytes after the sixteenth are ignored.
    if (offset < 0 || bytes.size() - offset < 16) return std::nullopt;
    // Where char is signed, a byte from 0x80 up would otherwise extend its sign and spoil the
    // fields ORed together below.
    auto at = [&](qsizetype i) { return static_cast<std::uint8_t>(bytes[offset + i]); };
    Guid g;
    g.data1 = static_cast<std::uint32_t>(at(0)) | static_cast<std::uint32_t>(at(1)) << 8 |
              static_cast<std::uint32_t>(at(2)) << 16 | static_cast<std::uint32_t>(at(3)) << 24;
    g.data2 = static_cast<std::uint16_t>(at(4) | at(5) << 8);
    g.data3 = static_cast<std::uint16_t>(at(6) | at(7) << 8);
    for (int i = 0; i < 8; ++i) g.data4[i] = at(8 + i);
    return g;
}

Guid GuidOf(const char* text) {
    const auto g = Guid::FromString(QString::fromLatin1(text));
    if (!g) std::abort(); // a malformed constant is a programming error
    return *g;
}

} // namespace platform::com
