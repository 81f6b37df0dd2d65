// The help window: one topic of a help file at a time, links between topics, a back button,
// and the keyword index. A file that cannot be read or a context it lacks is explained in the
// window itself.
#pragma once

#include "platform/help/HelpFile.h"

#include <QWidget>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace platform::help {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The one help window of the program, created on first use. It belongs to the modal window
    // that is up, if any, so that it can be used beside it.
    static HelpWindow* Shared();
    // The shared window if it exists, else null.
    static HelpWindow* Existing();

    // Loads the file afresh; false (and the reason shown) when it cannot be read.
    bool OpenFile(const QString& path);
    // Shows the topic with this context id; false (and a message shown) when there is none.
    bool ShowContext(int contextId);
    // Puts the keyword into the index's box and selects the first keyword it matches.
    void ShowIndex(const QString& keyword);
    // Moves the window beside the owner (or centres it on the owner or, with none, on the
    // screen), wholly on the owner's screen.
    void PlaceBeside(const QWidget* owner);

    bool IsLoaded() const { return loaded_; }
    int CurrentContext() const { return current_; } // 0 while a message is shown
    const HelpDocument& Document() const { return document_; }

    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* KeywordBox() const { return keywordBox_; }
    QListWidget* IndexList() const { return indexList_; }
    QListWidget* TopicList() const { return topicList_; }

    // Shows the topics of the selected keyword, and the first of them.
    void DisplaySelectedKeyword();

private:
    void ShowMessage(const QString& heading, const QString& text);
    void ShowTopic(const HelpTopic& topic, bool remember);
    void FillIndex();
    void Back();

    QTextBrowser* browser_;
    QLineEdit* keywordBox_;
    QListWidget* indexList_;
    QListWidget* topicList_;
    QPushButton* contentsButton_;
    QPushButton* backButton_;
    QPushButton* closeButton_;

    HelpDocument document_;
    std::vector<IndexEntry> index_;
    bool loaded_ = false;
    int current_ = 0;
    std::vector<int> history_;
};

} // namespace platform::help
