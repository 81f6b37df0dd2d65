// Windows-1252, the one-byte code page of the stored files, to and from Unicode text.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::text {

// One byte per character; a character the code page lacks becomes one "?".
QByteArray ToCp1252(const QString& text);
QString FromCp1252(const QByteArray& bytes);

} // namespace platform::text
