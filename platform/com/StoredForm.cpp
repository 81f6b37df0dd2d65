// Reading and writing the host's stored form of a control.
#include "platform/com/StoredForm.h"

namespace platform::com {

// Packs a class id and a control's bytes into one block behind a length, and unpacks it again. The
// length goes low byte first on any machine: a 5-byte stream gives n = 21, stored as 15 00 00 00,
// and 25 bytes in all.
QByteArray WriteStoredForm(const Clsid& clsid, const QByteArray& stream) {
    const auto n = static_cast<std::uint32_t>(16 + stream.size());
    QByteArray out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
    out += clsid.ToBytes();
    out += stream;
    return out;
}

std::optional<StoredControl> ReadStoredForm(const QByteArray& data, qsizetype offset, qsizetype* next) {
    if (offset < 0 || data.size() - offset < 4 + 16) return std::nullopt;
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[offset + i])) << (8 * i);
    // n must cover the class id and fit in the bytes left; 25 bytes at offset 0 allow at most 21.
    if (n < 16 || n > static_cast<std::uint64_t>(data.size() - offset - 4)) return std::nullopt;
    StoredControl c;
    c.clsid = *Guid::FromBytes(data, offset + 4);
    c.stream = data.mid(offset + 4 + 16, static_cast<qsizetype>(n) - 16);
    if (next) *next = offset + 4 + static_cast<qsizetype>(n);
    return c;
}

} // namespace platform::com
