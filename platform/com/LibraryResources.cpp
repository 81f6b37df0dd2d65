// Reading a library's own resources: load it, read the Qt resource it registered, let it go.
#include "platform/com/LibraryResources.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace platform::com {

QString ResourceRootOf(const QString& libraryPath) {
    QString name = QFileInfo(libraryPath).fileName();
    // Prefix and suffix are each cut only when present, in exactly this case. A name such as
    // "libX.so.1" keeps its ending and gives ":/X.so.1".
    if (name.startsWith(QLatin1String("lib"))) name.remove(0, 3);
    if (name.endsWith(QLatin1String(".so"))) name.chop(3);
    return QStringLiteral(":/") + name;
}

std::optional<QByteArray> LoadLibraryResource(const QString& libraryPath, const QString& type, int id) {
    // Loading runs the library's static initialisers, which is when Qt resources get registered.
    // RTLD_NOW makes an unresolved symbol fail here instead of at a later call.
    void* lib = dlopen(QFile::encodeName(libraryPath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) return std::nullopt;
    std::optional<QByteArray> data;
    // The data is copied out before the library, and with it the resource, goes.
    QFile f(ResourceRootOf(libraryPath) + u'/' + type + u'/' + QString::number(id));
    if (f.open(QIODevice::ReadOnly)) data = f.readAll();
    // The file object outlives the dlclose below, so it must let go of the resource while the
    // library is still mapped.
    f.close();
    // Gives back only the reference taken above; a library loaded elsewhere in the process stays
    // loaded.
    dlclose(lib);
    return data;
}

QImage LoadLibraryBitmap(const QString& libraryPath, int id) {
    const auto data = LoadLibraryResource(libraryPath, kBitmapResource, id);
    // The format is detected from the data. Bytes that do not decode give a null image too, just
    // like a missing resource.
    return data ? QImage::fromData(*data) : QImage();
}

std::optional<ToolboxBitmapEntry> ParseToolboxBitmapEntry(const QString& entry) {
    // The last comma separates, so the path may hold commas itself: "/a,b/libX.so, 102" gives
    // "/a,b/libX.so" and 102.
    const qsizetype comma = entry.lastIndexOf(QLatin1Char(','));
    if (comma <= 0) return std::nullopt;
    bool ok = false;
    const int id = entry.mid(comma + 1).trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return ToolboxBitmapEntry{entry.left(comma).trimmed(), id};
}

std::optional<QString> VersionBlock::Value(const QString& name) const {
    // The first of several equal names wins. An entry with empty text returns an empty string, not
    // nullopt.
    for (const auto& [n, v] : strings)
        if (n == name) return v;
    return std::nullopt;
}

QByteArray FormatVersionBlock(const VersionBlock& block) {
    QString text = QStringLiteral("FileVersion %1.%2.%3.%4\n")
                       .arg(block.fileVersion[0])
                       .arg(block.fileVersion[1])
                       .arg(block.fileVersion[2])
                       .arg(block.fileVersion[3]);
    // Nothing is escaped: to read back unchanged, a name must be non-empty and without "=", and
    // neither part may hold a line break.
    for (const auto& [name, value] : block.strings) text += name + u'=' + value + u'\n';
    return text.toUtf8();
}

std::optional<VersionBlock> ParseVersionBlock(const QByteArray& data) {
    QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    if (lines.isEmpty() || !lines.front().startsWith(QLatin1String("FileVersion "))) return std::nullopt;
    VersionBlock block;
    // 12 is the length of "FileVersion ". Taking the line out leaves only entries for the loop
    // below.
    const QStringList parts = lines.takeFirst().mid(12).split(QLatin1Char('.'));
    if (parts.size() != 4) return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        block.fileVersion[static_cast<std::size_t>(i)] = parts[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    for (const QString& line : lines) {
        // The final line break written by FormatVersionBlock yields one empty piece here.
        if (line.isEmpty()) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Splitting at the first "=" keeps later ones in the value: "a=b=c" gives "a" and "b=c".
        // One line without a name rejects the whole block.
        if (eq <= 0) return std::nullopt;
        block.strings.emplace_back(line.left(eq), line.mid(eq + 1));
    }
    return block;
}

std::optional<VersionBlock> LoadLibraryVersion(const QString& libraryPath) {
    const auto data = LoadLibraryResource(libraryPath, kVersionResource, 1);
    return data ? ParseVersionBlock(*data) : std::nullopt;
}

} // namespace platform::com
