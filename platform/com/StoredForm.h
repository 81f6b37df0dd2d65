// The host's stored form of a control: a 32-bit length, the class id, then the control's stream.
#pragma once

#include "platform/com/Guid.h"

#include <QByteArray>

#include <optional>

namespace platform::com {

struct StoredControl {
    Clsid clsid;
    QByteArray stream;
};

// The length field counts the class id and the stream (16 + stream length).
QByteArray WriteStoredForm(const Clsid& clsid, const QByteArray& stream);
// Reads one stored control at offset; nullopt when the data is short or the length is wrong.
// *next, when given, is set to the offset after it.
std::optional<StoredControl> ReadStoredForm(const QByteArray& data, qsizetype offset = 0,
                                            qsizetype* next = nullptr);

} // namespace platform::com
