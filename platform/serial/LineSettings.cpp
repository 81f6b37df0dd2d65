// Settings text parser: "baud,parity,data,stop" as the receiver link hands it over.
#include "platform/serial/LineSettings.h"

#include <array>
#include <sstream>
#include <vector>

namespace platform::serial {
namespace {

// Checks a comma-separated settings text field by field and turns it into LineSettings.
// ParseLineSettings splits the text, trims spaces and tabs around each field here, then tests
// baud, parity, data bits and stop bits in that order. The first bad field ends the parse with
// false, and the caller's settings change only after all four have passed.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool ParseUnsigned(const std::string& s, unsigned& value) {
    // Seven digits give at most 9999999, so the sum below cannot overflow a 32-bit unsigned.
    if (s.empty() || s.size() > 7)
        return false;
    unsigned v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    value = v;
    return true;
}

// SpeedOf in the termios device lists the same rates; one added only here would parse but fail in
// Configure.
constexpr std::array<unsigned, 11> KnownBauds{110,  300,   600,   1200,  2400,  4800,
                                              9600, 19200, 38400, 57600, 115200};

} // namespace

bool ParseLineSettings(const std::string& text, LineSettings& settings) {
    std::vector<std::string> fields;
    std::stringstream in(text);
    std::string field;
    while (std::getline(in, field, ','))
        fields.push_back(Trim(field));
    // getline yields no empty field after a final comma, so "9600,e,8,2," also splits into four
    // and needs the second test.
    if (fields.size() != 4 || (!text.empty() && text.back() == ','))
        return false;

    LineSettings s;
    bool known = false;
    if (!ParseUnsigned(fields[0], s.baud))
        return false;
    for (unsigned b : KnownBauds)
        known = known || b == s.baud;
    if (!known)
        return false;

    if (fields[1].size() != 1)
        return false;
    switch (fields[1][0]) {
    case 'n': case 'N': s.parity = Parity::None; break;
    case 'e': case 'E': s.parity = Parity::Even; break;
    case 'o': case 'O': s.parity = Parity::Odd; break;
    case 'm': case 'M': s.parity = Parity::Mark; break;
    case 's': case 'S': s.parity = Parity::Space; break;
    default: return false;
    }

    if (!ParseUnsigned(fields[2], s.dataBits) || s.dataBits < 5 || s.dataBits > 8)
        return false;

    // The text is compared exactly: "2.0" and "02" fail, although "08" passes as data bits.
    if (fields[3] == "1")
        s.stopBits = StopBits::One;
    else if (fields[3] == "1.5")
        s.stopBits = StopBits::OneAndHalf;
    else if (fields[3] == "2")
        s.stopBits = StopBits::Two;
    else
        return false;

    settings = s;
    return true;
}

} // namespace platform::serial
