// The panel's rooms call one way: the window raises commands, never includes the operations and
// never sets the mode, the rules include no other room, and no two operations include each other
// round a circle. Includes are followed as the compiler finds them, relative ones too.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const QString Source = QStringLiteral(TARNVALE_SOURCE_DIR "/");
const QString Panel = Source + QStringLiteral("panel/");

// Where an include lands, as a path from the source folder: a quoted name is looked up beside the
// including file first, as the compiler does, then from the source folder (the include path).
QString Resolve(const QString& name, bool quoted, const QDir& from) {
    if (quoted) {
        const QString beside = QDir::cleanPath(from.filePath(name));
        if (QFileInfo::exists(beside))
            return QDir(Source).relativeFilePath(beside);
    }
    return QDir::cleanPath(name);
}

// The text of every source of a room, its subfolders too, by the file's path in the room.
std::map<QString, QString> SourcesOf(const QString& room) {
    std::map<QString, QString> result;
    const QDir top(Panel + room);
    QDirIterator it(top.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            result[top.relativeFilePath(path)] = QString::fromUtf8(file.readAll());
    }
    return result;
}

// Every panel header each file of a room includes, however the include spells it.
std::map<QString, QStringList> IncludesOf(const QString& room) {
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s*([\"<])([^\">]+)[\">]"),
        QRegularExpression::MultilineOption);
    std::map<QString, QStringList> result;
    const QDir top(Panel + room);
    for (const auto& [file, text] : SourcesOf(room)) {
        QStringList& headers = result[file];
        const QDir from = QFileInfo(top.filePath(file)).dir();
        for (auto it = include.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString header = Resolve(m.captured(2), m.captured(1) == QLatin1String("\""), from);
            if (header.startsWith(QLatin1String("panel/")))
                headers << header;
        }
    }
    return result;
}

QString Module(const QString& fileName) { return fileName.section(QLatin1Char('.'), 0, 0); }

TEST(PanelIncludes, RoomsExistWhereTheTestLooks) {
    for (const char* room : {"window", "operations", "rules"})
        EXPECT_FALSE(IncludesOf(QString::fromLatin1(room)).empty()) << room;
}

TEST(PanelIncludes, WindowNeverIncludesTheOperations) {
    for (const auto& [file, headers] : IncludesOf(QStringLiteral("window")))
        for (const QString& h : headers)
            EXPECT_FALSE(h.startsWith(QLatin1String("panel/operations/")))
                << file.toStdString() << " includes " << h.toStdString();
}

// The operations enter every mode; the window only shows the one it is told.
TEST(PanelIncludes, WindowNeverSetsTheMode) {
    for (const auto& [file, text] : SourcesOf(QStringLiteral("window")))
        EXPECT_FALSE(text.contains(QLatin1String("SetPanelMode("))) << file.toStdString();
}

TEST(PanelIncludes, RulesIncludeOnlyRules) {
    for (const auto& [file, headers] : IncludesOf(QStringLiteral("rules")))
        for (const QString& h : headers)
            EXPECT_TRUE(h.startsWith(QLatin1String("panel/rules/")))
                << file.toStdString() << " includes " << h.toStdString();
}

TEST(PanelIncludes, NoCircleAmongTheOperations) {
    // One node a module (its header and source together), an edge for each operation it includes.
    std::map<QString, std::set<QString>> edges;
    const QString prefix = QStringLiteral("panel/operations/");
    for (const auto& [file, headers] : IncludesOf(QStringLiteral("operations"))) {
        const QString from = Module(file);
        edges[from];
        for (const QString& h : headers)
            if (h.startsWith(prefix) && Module(h.mid(prefix.size())) != from)
                edges[from].insert(Module(h.mid(prefix.size())));
    }
    std::map<QString, int> state; // 0 unseen, 1 on the path, 2 done
    std::vector<QString> path;
    std::string circle;
    std::function<bool(const QString&)> visit = [&](const QString& m) {
        state[m] = 1;
        path.push_back(m);
        for (const QString& next : edges[m]) {
            if (state[next] == 1) {
                for (const QString& p : path)
                    circle += p.toStdString() + " -> ";
                circle += next.toStdString();
                return true;
            }
            if (state[next] == 0 && visit(next))
                return true;
        }
        path.pop_back();
        state[m] = 2;
        return false;
    };
    for (const auto& node : edges)
        if (state[node.first] == 0 && visit(node.first))
            break;
    EXPECT_TRUE(circle.empty()) << circle;
}

} // namespace
