// Resources a server library carries inside itself (its bitmaps and its version block), read
// by a host through the library file alone, as the platform reads a module's resources. The
// library holds them as Qt resources under ":/<name>/<type>/<id>", <name> being its file name
// without "lib" and ".so"; they are there while the library is loaded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace platform::com {

inline const QString kBitmapResource = QStringLiteral("BITMAP");
inline const QString kVersionResource = QStringLiteral("VERSION");

// ":/QUARN32" for ".../libQUARN32.so".
QString ResourceRootOf(const QString& libraryPath);

// Loads the library for the moment of the read; nullopt when it cannot be loaded or lacks it.
std::optional<QByteArray> LoadLibraryResource(const QString& libraryPath, const QString& type, int id);
// A null image when there is no such bitmap.
QImage LoadLibraryBitmap(const QString& libraryPath, int id);

// A class's ToolboxBitmap32 entry, "library path, bitmap id".
struct ToolboxBitmapEntry {
    QString libraryPath;
    int id = 0;
};
std::optional<ToolboxBitmapEntry> ParseToolboxBitmapEntry(const QString& entry);

// The version block: the file version and the string entries in order (an entry may be empty,
// as "OLESelfRegister" is).
struct VersionBlock {
    std::array<int, 4> fileVersion{};
    std::vector<std::pair<QString, QString>> strings;

    std::optional<QString> Value(const QString& name) const;
};
// One line "FileVersion a.b.c.d", then one "name=text" line per entry, in UTF-8.
QByteArray FormatVersionBlock(const VersionBlock& block);
std::optional<VersionBlock> ParseVersionBlock(const QByteArray& text);
// Version block 1 of the library.
std::optional<VersionBlock> LoadLibraryVersion(const QString& libraryPath);

} // namespace platform::com
