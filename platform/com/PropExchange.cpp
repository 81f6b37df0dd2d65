// The persisted property stream's field forms: little-endian numbers, byte flags, counted texts.
#include "platform/com/PropExchange.h"

#include "platform/text/Cp1252.h"

#include <QBuffer>

#include <cstring>
#include <type_traits>

namespace platform::com {

namespace {

// Moves a control's properties to or from a byte stream, one method per field form, with the mode
// choosing the direction. Saving appends to data_, loading advances pos_ through it, and resetting
// touches no stream. Fields carry no names, so a control must call the same methods in the same
// order when it loads as when it saved. Once a read fails, ok_ stays false and each later read
// fails too.
constexpr std::uint8_t kNoPicture = 0xFF;
constexpr std::uint8_t kPictureFollows = 0x01; // our own form: type, PNG length, PNG bytes

} // namespace

PropExchange PropExchange::ForLoad(const QByteArray& stream) { return PropExchange(Mode::Load, stream); }
PropExchange PropExchange::ForSave() { return PropExchange(Mode::Save); }
PropExchange PropExchange::ForReset() { return PropExchange(Mode::Reset); }

bool PropExchange::Read(void* out, qsizetype n) {
    // Comparing n with the bytes left, rather than adding it to pos_, cannot overflow. A failed
    // read moves neither pos_ nor the output, so a default set beforehand survives.
    if (!ok_ || n < 0 || data_.size() - pos_ < n) {
        ok_ = false;
        return false;
    }
    std::memcpy(out, data_.constData() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return true;
}

void PropExchange::Write(const void* in, qsizetype n) {
    data_.append(static_cast<const char*>(in), n);
}

template <class T>
bool PropExchange::ReadLe(T& out) {
    unsigned char b[sizeof(T)];
    if (!Read(b, sizeof(T))) return false;
    using U = std::make_unsigned_t<T>;
    U v = 0;
    // Shifting makes the result independent of the host's byte order: for a 16-bit field the bytes
    // 34 12 give 0x34, then 0x34 | 0x1200 = 0x1234.
    for (size_t i = 0; i < sizeof(T); ++i) v = static_cast<U>(v | static_cast<U>(b[i]) << (8 * i));
    out = static_cast<T>(v);
    return true;
}

template <class T>
void PropExchange::WriteLe(T in) {
    // The shifts work on the unsigned form, so a 16-bit -2 becomes 0xFFFE and goes out as FE FF.
    const auto v = static_cast<std::make_unsigned_t<T>>(in);
    unsigned char b[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    Write(b, sizeof(T));
}

std::uint32_t PropExchange::Version(std::uint32_t current) {
    switch (mode_) {
    case Mode::Save: WriteLe(current); return current;
    case Mode::Reset: return current;
    case Mode::Load: {
        std::uint32_t v = 0;
        // A stream too short for a version gives current; Ok() tells this apart from a stored
        // version that equals it.
        return ReadLe(v) ? v : current;
    }
    }
    return current;
}

void PropExchange::Extent(QSize& himetric) {
    if (mode_ == Mode::Save) {
        WriteLe<std::int32_t>(himetric.width());
        WriteLe<std::int32_t>(himetric.height());
    } else if (mode_ == Mode::Load) {
        std::int32_t w = 0, h = 0;
        // Both numbers must be read before himetric changes, so a stream that ends after the width
        // leaves the old extent.
        if (ReadLe(w) && ReadLe(h)) himetric = QSize(w, h);
    }
}

void PropExchange::StockEnabled(bool& enabled) {
    if (mode_ == Mode::Save) {
        WriteLe<std::uint32_t>(STOCKPROP_ENABLED);
        WriteLe<std::uint8_t>(enabled ? 1 : 0);
        return;
    }
    // Stands for a reset, a failed read and a mask without the Enabled bit.
    enabled = true;
    if (mode_ == Mode::Reset) return;
    std::uint32_t mask = 0;
    if (!ReadLe(mask)) return;
    // No other stock property is kept; a mask naming one is a stream of another control.
    if (mask & ~STOCKPROP_ENABLED) {
        ok_ = false;
        return;
    }
    std::uint8_t b = 1;
    // The byte is there only when its bit is set: mask 0x40 is followed by one byte, mask 0 by
    // none.
    if (mask & STOCKPROP_ENABLED && ReadLe(b)) enabled = b != 0;
}

void PropExchange::Long(std::int32_t& value, std::int32_t defaultValue) {
    if (mode_ == Mode::Save) return WriteLe(value);
    value = defaultValue;
    if (mode_ == Mode::Load && !ReadLe(value)) value = defaultValue;
}

void PropExchange::Short(std::int16_t& value, std::int16_t defaultValue) {
    if (mode_ == Mode::Save) return WriteLe(value);
    value = defaultValue;
    if (mode_ == Mode::Load && !ReadLe(value)) value = defaultValue;
}

void PropExchange::Bool(bool& value, bool defaultValue) {
    if (mode_ == Mode::Save) return WriteLe<std::uint8_t>(value ? 1 : 0);
    value = defaultValue;
    std::uint8_t b = 0;
    if (mode_ == Mode::Load && ReadLe(b)) value = b != 0;
}

void PropExchange::Text(QString& value, const QString& defaultValue) {
    if (mode_ == Mode::Save) {
        const QByteArray bytes = platform::text::ToCp1252(value);
        // The count is of encoded bytes, so it is taken after the conversion.
        const qsizetype n = bytes.size();
        // 0xFF announces a 16-bit length and 0xFFFF there a 32-bit one, so neither can be a length
        // in its own form. A text of 254 bytes starts with FE, one of 255 with FF FF 00, one of
        // 70000 with FF FF FF 70 11 01 00.
        if (n < 0xFF) {
            WriteLe<std::uint8_t>(static_cast<std::uint8_t>(n));
        } else if (n < 0xFFFF) {
            WriteLe<std::uint8_t>(0xFF);
            WriteLe<std::uint16_t>(static_cast<std::uint16_t>(n));
        } else {
            WriteLe<std::uint8_t>(0xFF);
            WriteLe<std::uint16_t>(0xFFFF);
            WriteLe<std::uint32_t>(static_cast<std::uint32_t>(n));
        }
        Write(bytes.constData(), n);
        return;
    }
    value = defaultValue;
    if (mode_ == Mode::Reset) return;
    std::uint8_t b = 0;
    if (!ReadLe(b)) return;
    std::uint64_t n = b;
    // For FF 2C 01, b is 0xFF, w is 0x012C and n becomes 300. A stream that ends inside the length
    // leaves the default in value.
    if (b == 0xFF) {
        std::uint16_t w = 0;
        if (!ReadLe(w)) return;
        n = w;
        if (w == 0xFFFF) {
            std::uint32_t d = 0;
            if (!ReadLe(d)) return;
            n = d;
        }
    }
    // The length is checked against what is left before anything is allocated.
    if (n > static_cast<std::uint64_t>(data_.size() - pos_)) {
        ok_ = false;
        return;
    }
    value = platform::text::FromCp1252(data_.mid(pos_, static_cast<qsizetype>(n)));
    pos_ += static_cast<qsizetype>(n);
}

void PropExchange::Picture(ComPtr<IPicture>& value) {
    if (mode_ == Mode::Save) {
        // A picture of type none is stored like a null pointer and so loads back as null.
        if (!value || value->Type() == PICTYPE_NONE) return WriteLe<std::uint8_t>(kNoPicture);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        value->Image().save(&buf, "PNG");
        WriteLe<std::uint8_t>(kPictureFollows);
        WriteLe<std::int16_t>(value->Type());
        WriteLe<std::uint32_t>(static_cast<std::uint32_t>(png.size()));
        Write(png.constData(), png.size());
        return;
    }
    value.Reset();
    if (mode_ == Mode::Reset) return;
    std::uint8_t marker = 0;
    if (!ReadLe(marker) || marker == kNoPicture) return;
    std::int16_t type = 0;
    std::uint32_t n = 0;
    // The tests stop at the first failure, so an unknown marker is refused before a type or length
    // is read, and the length is checked before the decoder gets the bytes.
    if (marker != kPictureFollows || !ReadLe(type) || !ReadLe(n) ||
        n > static_cast<std::uint64_t>(data_.size() - pos_)) {
        ok_ = false;
        return;
    }
    QPixmap image;
    image.loadFromData(reinterpret_cast<const uchar*>(data_.constData() + pos_), n, "PNG");
    // Moves by the stored length, whatever the decoder made of the bytes, so the next field starts
    // right after the PNG.
    pos_ += n;
    value = CreatePicture(static_cast<PictureType>(type), image);
}

} // namespace platform::com
