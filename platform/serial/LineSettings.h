// Turns a settings text such as "9600,e,8,2" (baud, parity, data bits, stop bits) into line settings.
#pragma once

#include "platform/serial/SerialDevice.h"

#include <string>

namespace platform::serial {

// False when the text is not four comma-separated fields of a known baud rate, parity letter
// (n, e, o, m, s), 5 to 8 data bits and 1, 1.5 or 2 stop bits.
bool ParseLineSettings(const std::string& text, LineSettings& settings);

} // namespace platform::serial
