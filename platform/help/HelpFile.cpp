// Reading help files, their keyword index, and topics as HTML.
#include "platform/help/HelpFile.h"

#include "platform/files/RegularFile.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace platform::help {

// Turns help text into a document of topics, and that document into a keyword index and HTML
// pages. LoadHelpFile reads the bytes and hands their text to ParseHelpText, which fills Topics
// and Places in one pass; Find goes from a context id through Places to the topic, or walks Topics
// when Places is empty. RenderTopicHtml uses Find for link targets and writes them as "help:"
// anchors, which LinkContextId reads back. The pointer Find returns points into Topics, so it
// holds good only while the document stays unchanged.
const HelpTopic* HelpDocument::Find(int contextId) const {
    if (!Places.empty()) {
        if (contextId < 0 || static_cast<std::size_t>(contextId) >= Places.size()) return nullptr;
        const int place = Places[static_cast<std::size_t>(contextId)];
        return place < 0 ? nullptr : &Topics[static_cast<std::size_t>(place)];
    }
    for (const HelpTopic& topic : Topics)
        if (topic.ContextId == contextId) return &topic;
    return nullptr;
}

namespace {

HelpLoad Failure(int lineNo, const QString& what) {
    HelpLoad load;
    // The number goes in before the text, so a percent sign quoted from the file is not taken for
    // a place marker.
    load.Error = QStringLiteral("Line %1: %2").arg(lineNo).arg(what);
    return load;
}

// The length of the line without its trailing blanks, tabs and other ASCII white space (a walk
// back from the end: a line of blanks costs its length once).
qsizetype WithoutTrailingBlanks(const QString& line) {
    qsizetype kept = line.size();
    while (kept > 0 && (line.at(kept - 1) == QLatin1Char(' ') ||
                        (line.at(kept - 1) >= QLatin1Char('\t') && line.at(kept - 1) <= QLatin1Char('\r'))))
        --kept;
    return kept;
}

// Splits ".directive rest" into its two parts.
void SplitDirective(const QString& line, QString& directive, QString& rest) {
    // Used twice on a topic line: ".topic 112 The window" gives ".topic" and "112 The window", and
    // that rest gives "112" and "The window".
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    directive = space < 0 ? line : line.left(space);
    rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
}

} // namespace

// Stops at the first error and returns its line, with no document. Trailing blanks are cut before
// a line is judged, but leading ones are kept, since an indent continues a list item.
HelpLoad ParseHelpText(const QString& text) {
    // The two-character line end stands first, so it counts as one break and the line numbers in
    // errors stay right.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    HelpDocument doc;
    // One place for each id from 0 to 65535; id 0 is refused below, so its place stays -1 and
    // Find(0) gives null.
    doc.Places.assign(65536, -1);
    const QStringList lines = text.split(lineEnd);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i + 1);
        QString line = lines[i];
        line.truncate(WithoutTrailingBlanks(line));
        if (line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('.')) && !line.startsWith(QLatin1String(".."))) {
            QString directive, rest;
            SplitDirective(line, directive, rest);
            if (directive == QLatin1String(".title")) {
                if (!doc.Topics.empty())
                    return Failure(lineNo,
                                   QStringLiteral("the title must come before the first topic."));
                doc.Title = rest;
            } else if (directive == QLatin1String(".topic")) {
                QString idText, title;
                SplitDirective(rest, idText, title);
                bool ok = false;
                const int id = idText.toInt(&ok);
                if (!ok || id < 1 || id > 65535)
                    return Failure(lineNo,
                                   QStringLiteral("a topic needs a context id from 1 to 65535."));
                if (doc.Places[static_cast<std::size_t>(id)] >= 0)
                    return Failure(lineNo, QStringLiteral("context id %1 is used twice.").arg(id));
                if (title.isEmpty())
                    return Failure(lineNo, QStringLiteral("topic %1 has no title.").arg(id));
                // Taken before the push, when the size is the index the new topic will get: the
                // first topic gets place 0.
                doc.Places[static_cast<std::size_t>(id)] = static_cast<int>(doc.Topics.size());
                doc.Topics.push_back({id, title, {}, {}});
            } else if (directive == QLatin1String(".keywords")) {
                if (doc.Topics.empty())
                    return Failure(lineNo, QStringLiteral("keywords must follow a topic."));
                for (const QString& k : rest.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                    if (!k.trimmed().isEmpty()) doc.Topics.back().Keywords << k.trimmed();
            } else {
                return Failure(lineNo, QStringLiteral("unknown directive \"%1\".").arg(directive));
            }
            continue;
        }
        if (line.startsWith(QLatin1String(".."))) line.remove(0, 1);
        if (doc.Topics.empty()) {
            if (line.trimmed().isEmpty()) continue;
            return Failure(lineNo, QStringLiteral("text before the first topic."));
        }
        doc.Topics.back().Lines << line;
    }
    HelpLoad load;
    if (doc.Topics.empty()) {
        load.Error = QStringLiteral("The help file has no topics.");
        return load;
    }
    load.Ok = true;
    load.Document = std::move(doc);
    return load;
}

HelpLoad LoadHelpFile(const QString& path) {
    files::FileRefusal refusal = files::FileRefusal::None;
    const std::optional<QByteArray> bytes = files::ReadRegularFile(path, HelpFileMaxBytes, refusal);
    if (!bytes) {
        HelpLoad load;
        QString why = files::RefusalWords(refusal);
        if (refusal == files::FileRefusal::TooLarge)
            why += QStringLiteral(" (more than %1 MB)").arg(HelpFileMaxBytes >> 20);
        load.Error = QStringLiteral("The help file %1 cannot be opened: it %2.").arg(path, why);
        return load;
    }
    HelpLoad load = ParseHelpText(QString::fromUtf8(*bytes));
    if (!load.Ok)
        load.Error = QStringLiteral("The help file %1 cannot be read. %2").arg(path, load.Error);
    return load;
}

std::vector<IndexEntry> BuildKeywordIndex(const HelpDocument& document) {
    std::map<QString, IndexEntry> byKey; // folded keyword -> entry
    for (const HelpTopic& topic : document.Topics)
        for (const QString& keyword : topic.Keywords) {
            // Topics 3 and 5 with "Font" and "font" share one entry, shown as "Font", the spelling
            // met first, with ids 3 and 5.
            IndexEntry& entry = byKey[keyword.toCaseFolded()];
            if (entry.Keyword.isEmpty()) entry.Keyword = keyword;
            // Topics come one after the other, so a topic already named is the last one.
            if (entry.ContextIds.empty() || entry.ContextIds.back() != topic.ContextId)
                entry.ContextIds.push_back(topic.ContextId);
        }
    std::vector<IndexEntry> index;
    for (auto& [folded, entry] : byKey)
        index.push_back(std::move(entry));
    return index; // the map keeps folded keywords in order
}

int FindKeyword(const std::vector<IndexEntry>& index, const QString& typed) {
    if (index.empty()) return -1;
    const QString folded = typed.trimmed().toCaseFolded();
    // Relies on the folded order BuildKeywordIndex gives, where the first keyword not below the
    // typed text is also the first that starts with it, if one does. With Colour, Copy and Font,
    // "cop" gives 1, "d" gives 2, empty text gives 0, and "z" runs past the end and gives the
    // last, 2.
    for (std::size_t i = 0; i < index.size(); ++i)
        if (index[i].Keyword.toCaseFolded() >= folded) return static_cast<int>(i);
    return static_cast<int>(index.size()) - 1;
}

// "help:112" gives 112. 0 can mean no link because ParseHelpText takes no id below 1.
int LinkContextId(const QString& href) {
    if (!href.startsWith(QLatin1String("help:"))) return 0;
    bool ok = false;
    const int id = href.mid(5).toInt(&ok);
    return ok ? id : 0;
}

namespace {

// Body text with its [[id]] and [[id|text]] links, escaped for HTML.
QString InlineHtml(const HelpDocument& document, const QString& text) {
    QString html;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1String("[["), pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1String("]]"), open + 2);
        // Without a closing pair the rest is plain text, brackets included.
        if (open < 0 || close < 0) {
            html += text.mid(pos).toHtmlEscaped();
            break;
        }
        // In "See [[112]] now" open is 4 and close is 9, so "See " is added, inner is the 3
        // characters "112", and the scan goes on at 11. Pieces are escaped one by one, as escaping
        // the finished string would spoil the tags.
        html += text.mid(pos, open - pos).toHtmlEscaped();
        const QString inner = text.mid(open + 2, close - open - 2);
        const qsizetype bar = inner.indexOf(QLatin1Char('|'));
        bool ok = false;
        const int id = (bar < 0 ? inner : inner.left(bar)).trimmed().toInt(&ok);
        const HelpTopic* target = ok ? document.Find(id) : nullptr;
        // Text after the bar wins, then the target's title; a bare id that is unknown shows as
        // written, so [[999]] gives 999.
        const QString shown = bar >= 0 ? inner.mid(bar + 1) : (target ? target->Title : inner);
        if (target)
            html += QStringLiteral("<a href=\"help:%1\">%2</a>").arg(id).arg(shown.toHtmlEscaped());
        else
            html += shown.toHtmlEscaped();
        pos = close + 2;
    }
    return html;
}

} // namespace

// Gathers lines into paragraph or items and writes them out when the kind of block changes. At
// most one of the two is non-empty between lines, which keeps the blocks in source order. Links
// are resolved on the joined text, so one may run over a line break inside a paragraph or item.
QString RenderTopicHtml(const HelpDocument& document, const HelpTopic& topic) {
    QString html = QStringLiteral("<h2>%1</h2>\n").arg(topic.Title.toHtmlEscaped());
    QString paragraph;
    QStringList items;
    const auto endParagraph = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>\n").arg(InlineHtml(document, paragraph));
        paragraph.clear();
    };
    const auto endList = [&] {
        if (items.isEmpty()) return;
        html += QStringLiteral("<ul>\n");
        for (const QString& item : items)
            html += QStringLiteral("<li>%1</li>\n").arg(InlineHtml(document, item));
        html += QStringLiteral("</ul>\n");
        items.clear();
    };
    for (const QString& line : topic.Lines) {
        if (line.trimmed().isEmpty()) {
            endParagraph();
            endList();
        } else if (line.startsWith(QLatin1String("## "))) {
            endParagraph();
            endList();
            html +=
                QStringLiteral("<h3>%1</h3>\n").arg(InlineHtml(document, line.mid(3).trimmed()));
        } else if (line.startsWith(QLatin1String("- "))) {
            endParagraph();
            items << line.mid(2).trimmed();
        } else if (!items.isEmpty() && line.startsWith(QLatin1Char(' '))) {
            // While a list is open an indented line belongs to the item above, even when a dash
            // follows the indent; with no list open it is body text.
            items.last() += QLatin1Char(' ') + line.trimmed();
        } else {
            endList();
            paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
    }
    // The lines may end without a blank one, so the last block is written here.
    endParagraph();
    endList();
    return html;
}

QString RenderMessageHtml(const QString& heading, const QString& text) {
    return QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n")
        .arg(heading.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace platform::help
