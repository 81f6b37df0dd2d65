// Single-byte text of stored data in the Windows-1252 code page, to and from Unicode.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::com {

QString FromCp1252(const QByteArray& bytes);
// Characters the code page lacks become "?".
QByteArray ToCp1252(const QString& text);

} // namespace platform::com
