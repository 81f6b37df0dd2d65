// Whole-file replacement through a temporary file beside the target.
#include "link/SafeFileWrite.h"

#include <QSaveFile>

SafeWriteResult WriteFileSafely(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows in write()'s count: a buffered QSaveFile
    // can commit a cut-off file without reporting an error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {SafeWriteResult::Step::Open, file.error()};
    if (file.write(bytes) != bytes.size()) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return {SafeWriteResult::Step::Write, error};
    }
    if (!file.commit())
        return {SafeWriteResult::Step::Write, file.error()};
    return {};
}
