// The panel's rooms call one way: the window raises commands and never includes the operations,
// the rules include no other room, and no two operations include each other round a circle.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const QString Panel = QStringLiteral(TARNVALE_SOURCE_DIR "/panel/");

// Every "panel/..." header each file of a room includes, by the file's name.
std::map<QString, QStringList> IncludesOf(const QString& room) {
    static const QRegularExpression include(QStringLiteral("^#include \"(panel/[^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    std::map<QString, QStringList> result;
    const QDir dir(Panel + room);
    for (const QString& name : dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        QStringList& headers = result[name];
        for (auto it = include.globalMatch(text); it.hasNext();)
            headers << it.next().captured(1);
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
