// The property exchange: one routine of a control loads, saves or resets its properties through it.
#pragma once

#include "platform/com/Picture.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>

namespace platform::com {

// Bits of the stock-property mask in the stream.
constexpr std::uint32_t STOCKPROP_ENABLED = 0x40;

class PropExchange {
public:
    enum class Mode { Load, Save, Reset };

    static PropExchange ForLoad(const QByteArray& stream);
    static PropExchange ForSave();
    static PropExchange ForReset();

    Mode GetMode() const { return mode_; }
    // Loading and resetting both put values into the control.
    bool IsLoading() const { return mode_ != Mode::Save; }

    // Saving writes `current`; loading reads the stored version; resetting gives `current`.
    std::uint32_t Version(std::uint32_t current);
    // Extent in HIMETRIC (two signed 32-bit values); reset leaves it as it is.
    void Extent(QSize& himetric);
    // The stock-property mask and the one stock property the controls keep, Enabled.
    void StockEnabled(bool& enabled);

    void Long(std::int32_t& value, std::int32_t defaultValue);
    void Short(std::int16_t& value, std::int16_t defaultValue);
    // One byte: 0 false, any other value true.
    void Bool(bool& value, bool defaultValue);
    // Counted text in Windows-1252.
    void Text(QString& value, const QString& defaultValue);
    // 0xFF for no picture; default none.
    void Picture(ComPtr<IPicture>& value);

    // False once a load ran out of data or met a form it does not know; the values
    // that could not be read have their defaults.
    bool Ok() const { return ok_; }
    const QByteArray& Data() const { return data_; }
    qsizetype Position() const { return pos_; }

private:
    explicit PropExchange(Mode mode, QByteArray data = {}) : mode_(mode), data_(std::move(data)) {}

    bool Read(void* out, qsizetype n);
    void Write(const void* in, qsizetype n);
    template <class T> bool ReadLe(T& out);
    template <class T> void WriteLe(T in);

    Mode mode_;
    QByteArray data_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

} // namespace platform::com
