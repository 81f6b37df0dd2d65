// Copying a picked file whole, and only a file: a device, a pipe or a folder is refused unread.
#pragma once

#include <QString>

// Copies the regular file at from (or the one a link there names) to to, reading no more than
// the size it had when it was opened, so a file that grows meanwhile still ends. False on any
// failure, with to removed and error saying why in the words of QFile::copy; a source that is not
// a file that can be read is named with what it is ("...: it is a device, not a file").
bool CopyRegularFile(const QString& from, const QString& to, QString& error);
