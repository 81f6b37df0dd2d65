// The copy reads through its own descriptor: QFile::copy waits for ever to open a pipe that
// nobody writes to, and takes a device or a pipe for a file whose size it cannot know.
#include "editors/reference/RefTableCopy.h"

#include "platform/files/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <unistd.h>

bool CopyRegularFile(const QString& from, const QString& to, QString& error) {
    const QString cannotOpen = QStringLiteral("Cannot open %1 for input").arg(from);
    platform::files::RegularFile file(from);
    if (!file.IsOpen()) {
        // What stands there, so that the user knows why a file picked in the dialog is refused.
        error = cannotOpen + QStringLiteral(": it ") + platform::files::RefusalWords(file.Refusal());
        return false;
    }
    const qint64 size = file.Size();
    const int fd = file.Release();
    QFile source;
    if (!source.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = cannotOpen;
        return false;
    }
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("Cannot open for output: %1").arg(target.errorString());
        return false;
    }
    // Whatever was written goes again, so no part of a copy is left.
    const auto failed = [&target, &error](const QString& why) {
        error = why;
        target.close();
        target.remove();
        return false;
    };
    const auto writeError = [&target] {
        return QStringLiteral("Failure to write block: %1").arg(target.errorString());
    };
    qint64 left = size;
    char block[65536];
    while (left > 0) {
        const qint64 got = source.read(block, std::min<qint64>(left, sizeof block));
        if (got < 0)
            return failed(source.errorString());
        if (got == 0) // the file shrank: what it still holds is the copy
            break;
        if (target.write(block, got) != got)
            return failed(writeError());
        left -= got;
    }
    if (!target.flush())
        return failed(writeError());
    target.close();
    if (target.error() != QFileDevice::NoError)
        return failed(writeError());
    return true;
}
