// Windows-1252, the one-byte code page of the stored files, to and from Unicode text.
#pragma once

#include <QByteArray>
#include <QString>

// One byte per character; a character the code page lacks becomes "?".
QByteArray ToCp1252(const QString& text);
QString FromCp1252(const QByteArray& bytes);
