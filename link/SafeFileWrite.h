// Writing a whole file so that a failed write leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

struct SafeWriteResult {
    enum class Step { None, Open, Write };
    Step Failed = Step::None; // where it failed; None when the file was replaced
    QFileDevice::FileError Error = QFileDevice::NoError;

    bool Ok() const { return Failed == Step::None; }
};

// Writes bytes beside path and puts them in its place only when every byte was written.
// A folder that takes no new files fails at Open: the old file is never rewritten in place.
SafeWriteResult WriteFileSafely(const QString& path, const QByteArray& bytes);
