// Files the program reads: opened without waiting (a named pipe nobody writes to would hold the
// open for ever), taken only when they are regular files (a link to one is fine), and read up to
// a bound, so that a pipe, a device or a huge file is refused at once with a reason.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace platform::files {

// Why a file was not opened or read.
enum class FileRefusal {
    None,
    Missing,       // no such file in an existing folder
    MissingFolder, // a folder on the way is missing
    DanglingLink,  // a symbolic link to a file that does not exist
    LinkLoop,      // symbolic links that lead round to themselves and never reach a file
    Folder,
    NamedPipe,
    Device,
    Socket,
    Denied,
    TooLarge, // past the bound the reader gave
    ReadFailed,
};

// What is wrong, in words that follow the file's name: "is a folder", "is a link to a missing
// file" and so on; empty for None.
QString RefusalWords(FileRefusal refusal);
// Something other than a file stands at the path (a folder, a pipe, a device, a socket, a link to
// nothing or round in a loop): a message names the path, since the number alone would not say.
bool IsInTheWay(FileRefusal refusal);

// One regular file open for reading (or reading and writing).
class RegularFile {
public:
    enum class Access { Read, ReadWrite };
    explicit RegularFile(const QString& path, Access access = Access::Read);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    FileRefusal Refusal() const { return refusal_; }
    // The size when it was opened.
    qint64 Size() const { return size_; }
    // Bytes read, 0 at the end of the file, -1 on a failure.
    ssize_t Read(char* into, std::size_t size);
    // At most most bytes from where the file stands; nullopt on a read failure.
    std::optional<QByteArray> ReadAtMost(qint64 most);
    // Gives the descriptor up to the caller, who closes it.
    int Release();

private:
    int fd_ = -1;
    FileRefusal refusal_ = FileRefusal::None;
    qint64 size_ = 0;
};

// The whole file when it holds at most maxBytes; a larger one is refused as TooLarge without
// reading it. nullopt with refusal set otherwise.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, FileRefusal& refusal);

// Whether path names a regular file that can be opened for reading; the reason when not.
FileRefusal CheckRegularFile(const QString& path);

// Whether what stands at path lets a file be written there, looked at without opening it: None
// for a regular file (or a link to one) and for nothing at all in an existing folder; otherwise
// what is in the way (a folder, a pipe, a device, a socket, a link to a missing file or in a
// loop) or MissingFolder. A link to a missing file is never written through.
FileRefusal CheckWriteTarget(const QString& path);

} // namespace platform::files
