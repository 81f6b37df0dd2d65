// Class, interface and library identifiers: 128-bit GUIDs with their registry text form {8-4-4-4-12}.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace platform::com {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    // "{4F2B71C0-6E19-11D0-8A35-00608C5D2E47}"; braces required, hex digits in either case.
    static std::optional<Guid> FromString(const QString& text);
    // Upper-case registry form with braces.
    QString ToString() const;

    // The 16-byte binary form used in stored data: data1..data3 little-endian, then data4.
    QByteArray ToBytes() const;
    static std::optional<Guid> FromBytes(const QByteArray& bytes, qsizetype offset = 0);

    bool IsNull() const { return *this == Guid{}; }
    friend bool operator==(const Guid&, const Guid&) = default;
};

// For constants written as text in the code; the text must be well-formed.
Guid GuidOf(const char* text);

using Clsid = Guid;
using Iid = Guid;

} // namespace platform::com
