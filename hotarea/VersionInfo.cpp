// The version block's text entries.
#include "hotarea/VersionInfo.h"

namespace quarn {

// Builds the eight name and text pairs on the first call and gives each caller a reference to that
// same constant array, so a loop over it meets the entries in the order written here.
const std::array<std::pair<QString, QString>, 8>& VersionStrings() {
    // Being local and static, the table is ready even for a call made while other globals are
    // still being set up.
    static const std::array<std::pair<QString, QString>, 8> entries = {{
        {QStringLiteral("CompanyName"), QStringLiteral("NORVICK")},
        {QStringLiteral("FileDescription"), QStringLiteral("QUARN OLE Custom Control")},
        {QStringLiteral("FileVersion"), QStringLiteral("1.0.001")},
        {QStringLiteral("InternalName"), QStringLiteral("QUARN")},
        {QStringLiteral("LegalTrademarks"), QStringLiteral("HOLMBT")},
        {QStringLiteral("OriginalFilename"), QStringLiteral("QUARN32.OCX")},
        {QStringLiteral("ProductName"), QStringLiteral("QUARN")},
        {QStringLiteral("OLESelfRegister"), QString()},
    }};
    return entries;
}

} // namespace quarn
