// File, path and drive helpers, and writing a whole file so that a failed write leaves the old
// file as it was.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

bool FileExists(const QString& path);
// Deletes a file; "*" and "?" in the file name delete every match. Failures are ignored.
void KillFile(const QString& path);
// First folder + base + n + extension (n = 1 to 32760) that does not exist. False when all exist
// (path then holds the last one tried).
bool MakeUniqueFileName(QString& path, const QString& folder, const QString& base,
                        const QString& extension);
QString GetPathDir(const QString& path);      // up to and including the last "/"
QString GetPathFileName(const QString& path); // after the last "/"
// A drive is the mount point that holds a path.
QString MountPointOf(const QString& path);
// To the drive's root unless the current folder is on that drive already.
void SetCurDrive(const QString& path);
void SetCurDirectory(const QString& path);
// Whether the drive can be made current; the current folder is the same afterwards.
bool IsDriveReady(const QString& drive);
// The first mounted CD-ROM (iso9660 or udf, or a /dev/sr device); empty when none.
QString FindCdromDrive();
// The same search over the text of a mounts table (/proc/self/mounts format).
QString FindCdromInMounts(const QString& mountsText);

// --- Whole-file writes ---------------------------------------------------------------------------
struct SafeWriteResult {
    enum class Step { None, Open, Write };
    Step Failed = Step::None; // where it failed; None when the file was replaced
    QFileDevice::FileError Error = QFileDevice::NoError;

    bool Ok() const { return Failed == Step::None; }
};

// Writes bytes beside path and puts them in its place only when every byte was written.
// A folder that takes no new files fails at Open: the old file is never rewritten in place.
SafeWriteResult WriteFileSafely(const QString& path, const QByteArray& bytes);
// As WriteFileSafely, but when no new file can be made beside path (a read-only folder, as an
// installed program folder is) and the file there may be written, the bytes are written over it
// in place and it is cut to their length. Not atomic: a failure partway leaves a mixed file.
SafeWriteResult WriteFileSafelyOrInPlace(const QString& path, const QByteArray& bytes);
