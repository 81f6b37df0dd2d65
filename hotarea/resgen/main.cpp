// Writes the control library's resources at build time: toolbox bitmap 1, drawn by the
// library's own picture code (kept as PNG, which keeps its transparent background), and
// version block 1, with the .qrc that compiles them into the library.
// Usage: quarn_resources output-folder
#include "hotarea/Identities.h"
#include "hotarea/Pictures.h"
#include "hotarea/VersionInfo.h"

#include "platform/com/LibraryResources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool Write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace platform::com;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString bitmap = kBitmapResource + u'/' + QString::number(quarn::kToolboxBitmapId);
    const QString version = kVersionResource + QStringLiteral("/1");

    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        if (!quarn::ToolboxBitmap().toImage().save(&buffer, "PNG")) return 1;
    }
    VersionBlock block;
    for (std::size_t i = 0; i < 4; ++i) block.fileVersion[i] = quarn::kFileVersion[i];
    for (const auto& entry : quarn::VersionStrings()) block.strings.push_back(entry);

    const QByteArray qrc = "<RCC>\n  <qresource prefix=\"/QUARN32\">\n    <file>" + bitmap.toUtf8() +
                           "</file>\n    <file>" + version.toUtf8() + "</file>\n  </qresource>\n</RCC>\n";
    const bool ok = Write(out.filePath(bitmap), bmp) && Write(out.filePath(version), FormatVersionBlock(block)) &&
                    Write(out.filePath(QStringLiteral("QUARN32.qrc")), qrc);
    return ok ? 0 : 1;
}
