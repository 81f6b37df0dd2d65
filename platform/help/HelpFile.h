// Help files: reading our own help text format, the keyword index, and a topic as HTML.
//
// The format (UTF-8 text, one directive or text line per line):
//
//   ; a comment            lines that start with ";" are skipped
//   .title <text>          the file's title, before the first topic (the help window's caption)
//   .topic <id> <title>    starts a topic with its context id (1 to 65535) and title
//   .keywords a; b; c      index keywords of the current topic, separated by ";" (may repeat)
//   ## <text>              a heading inside the topic
//   - <text>               an item of a bulleted list (a following indented line continues it)
//   <text>                 body text; consecutive lines join into one paragraph, a blank
//                          line ends the paragraph
//   ..<text>               body text that starts with one "."
//
// In body text, [[112]] links to topic 112 and shows its title, [[112|the window]] shows
// "the window". The first topic is the contents. Context ids are unique in a file.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform::help {

struct HelpTopic {
    int ContextId = 0;
    QString Title;
    QStringList Keywords;
    QStringList Lines; // the body as written
};

struct HelpDocument {
    QString Title;
    std::vector<HelpTopic> Topics;

    // Each context id's place in Topics, -1 for none, made with the topics by ParseHelpText so
    // that a look-up costs the same in a file of any size; empty, Find looks through Topics.
    std::vector<int> Places;

    // Null when the file has no topic for the context id.
    const HelpTopic* Find(int contextId) const;
};

struct HelpLoad {
    bool Ok = false;
    HelpDocument Document;
    QString Error; // why it failed, for the user
};

// A file holds at most 65,535 topics, one per context id; 256 bytes a topic on average is 16 MB,
// more than a thousand times the program's own help file. A larger file is refused unread.
constexpr qint64 HelpFileMaxBytes = qint64(16) << 20;

HelpLoad ParseHelpText(const QString& text);
HelpLoad LoadHelpFile(const QString& path);

// One keyword of the index with the topics it names, in file order.
struct IndexEntry {
    QString Keyword;
    std::vector<int> ContextIds;
};
// Keywords merged without regard to case and sorted alphabetically.
std::vector<IndexEntry> BuildKeywordIndex(const HelpDocument& document);

// Index of the first entry whose keyword starts with the typed text (case ignored), else of the
// first entry after where it would sort; -1 for an empty index.
int FindKeyword(const std::vector<IndexEntry>& index, const QString& typed);

// The link target of an anchor written by RenderTopicHtml, or 0.
int LinkContextId(const QString& href);

// The topic as HTML: its title, paragraphs, headings, lists and links to other topics
// (a link to a topic the file lacks is shown as plain text).
QString RenderTopicHtml(const HelpDocument& document, const HelpTopic& topic);

// A page that explains why help cannot be shown.
QString RenderMessageHtml(const QString& heading, const QString& text);

} // namespace platform::help
