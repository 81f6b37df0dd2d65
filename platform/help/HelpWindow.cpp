// The help window.
#include "platform/help/HelpWindow.h"

#include "platform/help/HelpPlacement.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace platform::help {

namespace {
// Shows help topics, a keyword index and error pages in a window that Shared keeps for reuse.
// OpenFile must come first: it fills document_ and, through FillIndex, index_, which the other
// methods read. Links, the topic list and DisplaySelectedKeyword hand a context id to ShowContext,
// which finds the topic and passes it to ShowTopic, where current_ and history_ are kept for Back.
// A current_ of 0 means that no topic is on the page. The QPointer turns null when the window is
// deleted, so Shared can then make a new one.
QPointer<HelpWindow>& SharedWindow() {
    static QPointer<HelpWindow> window;
    return window;
}
const QString DefaultCaption = QStringLiteral("Help");
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(DefaultCaption);
    resize(720, 520);

    contentsButton_ = new QPushButton(QStringLiteral("&Contents"), this);
    backButton_ = new QPushButton(QStringLiteral("&Back"), this);
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    backButton_->setEnabled(false);
    contentsButton_->setObjectName(QStringLiteral("ContentsButton"));
    backButton_->setObjectName(QStringLiteral("BackButton"));
    closeButton_->setObjectName(QStringLiteral("CloseButton"));

    auto* keywordLabel = new QLabel(QStringLiteral("&Type the first letters of a keyword:"), this);
    keywordBox_ = new QLineEdit(this);
    keywordLabel->setBuddy(keywordBox_);
    indexList_ = new QListWidget(this);
    auto* topicsLabel = new QLabel(QStringLiteral("Topics &found:"), this);
    topicList_ = new QListWidget(this);
    topicsLabel->setBuddy(topicList_);
    auto* displayButton = new QPushButton(QStringLiteral("&Display"), this);

    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(false); // topics open here, nothing leaves the program

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    auto* indexPane = new QVBoxLayout;
    indexPane->addWidget(keywordLabel);
    indexPane->addWidget(keywordBox_);
    indexPane->addWidget(indexList_, 3);
    indexPane->addWidget(topicsLabel);
    indexPane->addWidget(topicList_, 1);
    indexPane->addWidget(displayButton);
    auto* panes = new QHBoxLayout;
    panes->addLayout(indexPane, 2);
    panes->addWidget(browser_, 5);
    auto* all = new QVBoxLayout(this);
    all->addLayout(buttons);
    all->addLayout(panes);

    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(backButton_, &QPushButton::clicked, this, &HelpWindow::Back);
    connect(contentsButton_, &QPushButton::clicked, this, [this] {
        if (!document_.Topics.empty()) ShowTopic(document_.Topics.front(), true);
    });
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (const int id = LinkContextId(url.toString())) ShowContext(id);
    });
    // textEdited comes from typing and not from setText, so ShowIndex has to pick the row itself.
    // Moving the row does not open a topic; Enter, the Display button or activating the entry
    // does.
    connect(keywordBox_, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const int row = FindKeyword(index_, typed);
        if (row >= 0) indexList_->setCurrentRow(row);
    });
    connect(keywordBox_, &QLineEdit::returnPressed, this, &HelpWindow::DisplaySelectedKeyword);
    connect(indexList_, &QListWidget::itemActivated, this, &HelpWindow::DisplaySelectedKeyword);
    connect(displayButton, &QPushButton::clicked, this, &HelpWindow::DisplaySelectedKeyword);
    connect(topicList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowContext(item->data(Qt::UserRole).toInt()); });
}

// The window may come back new or hidden, so the caller has to show it. As a child of the active
// modal dialog it is deleted with that dialog, unless a later call moves it first.
HelpWindow* HelpWindow::Shared() {
    QPointer<HelpWindow>& window = SharedWindow();
    // A window outside the modal one would be blocked by it.
    QWidget* modal = QApplication::activeModalWidget();
    if (!window) {
        window = new HelpWindow(modal);
    } else if (window->parentWidget() != modal) {
        // setParent hides the window and sets its flags anew: Qt::Window is passed again to keep
        // it a top-level window, and the geometry is put back after the move.
        const QRect place = window->geometry();
        window->setParent(modal, Qt::Window);
        window->setGeometry(place);
    }
    return window;
}

HelpWindow* HelpWindow::Existing() {
    return SharedWindow();
}

// Drops the state of the former file whether or not the new one loads. On success the page is left
// blank, for the caller to pick a topic; on failure it tells why.
bool HelpWindow::OpenFile(const QString& path) {
    HelpLoad load = LoadHelpFile(path);
    loaded_ = load.Ok;
    document_ = load.Ok ? std::move(load.Document) : HelpDocument{};
    history_.clear();
    backButton_->setEnabled(false);
    setWindowTitle(document_.Title.isEmpty() ? DefaultCaption : document_.Title);
    FillIndex();
    // Reset before a topic is shown, or ShowTopic would put an id of the former file into the
    // cleared history.
    current_ = 0;
    browser_->clear();
    if (!loaded_) ShowMessage(QStringLiteral("Help is not available"), load.Error);
    return loaded_;
}

bool HelpWindow::ShowContext(int contextId) {
    // Leaves the page alone, so the reason OpenFile showed stays readable.
    if (!loaded_) return false;
    if (const HelpTopic* topic = document_.Find(contextId)) {
        ShowTopic(*topic, true);
        return true;
    }
    ShowMessage(QStringLiteral("Topic not found"),
                QStringLiteral("The help file has no topic for context id %1. Choose a keyword "
                               "from the index or open the contents.")
                    .arg(contextId));
    return false;
}

void HelpWindow::ShowIndex(const QString& keyword) {
    keywordBox_->setText(keyword);
    const int row = FindKeyword(index_, keyword);
    if (row >= 0) indexList_->setCurrentRow(row);
    // Right after OpenFile no topic is shown yet, so the contents fill the page; a topic already
    // there stays.
    if (loaded_ && current_ == 0 && !document_.Topics.empty())
        ShowTopic(document_.Topics.front(), true);
    keywordBox_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::PlaceBeside(const QWidget* owner) {
    const QScreen* on = owner ? owner->screen() : screen();
    if (!on) return;
    QRect ownerFrame;
    QMargins frame;
    if (owner && owner->isVisible()) {
        ownerFrame = owner->frameGeometry();
        const QRect inner = owner->geometry();
        // A hidden window's frame is not known; it gets the one its owner has.
        frame = QMargins(inner.left() - ownerFrame.left(), inner.top() - ownerFrame.top(),
                         ownerFrame.right() - inner.right(), ownerFrame.bottom() - inner.bottom());
    }
    ensurePolished();
    if (QLayout* all = layout()) all->activate(); // the size the layout will give it
    // With frame widths of 4 left, 30 top, 4 right and 4 bottom, a 720 by 520 window is placed as
    // 728 by 554; an outer corner at (100, 50) then puts the inside at (104, 80).
    const QPoint outer = HelpWindowPosition(ownerFrame, size().grownBy(frame), on->availableGeometry());
    // Placed by its inside, which the window manager keeps whether or not it framed us before.
    setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size()));
}

void HelpWindow::DisplaySelectedKeyword() {
    topicList_->clear();
    const int row = indexList_->currentRow();
    // The row is -1 when nothing is selected. Rows match index_ by position, as FillIndex adds the
    // entries in order.
    if (row < 0 || row >= static_cast<int>(index_.size())) return;
    for (const int id : index_[row].ContextIds) {
        const HelpTopic* topic = document_.Find(id);
        auto* item = new QListWidgetItem(topic ? topic->Title : QString::number(id), topicList_);
        item->setData(Qt::UserRole, id);
    }
    topicList_->setCurrentRow(0);
    if (!index_[row].ContextIds.empty()) ShowContext(index_[row].ContextIds.front());
}

void HelpWindow::ShowMessage(const QString& heading, const QString& text) {
    // A message is no topic, so the next ShowTopic must not remember one.
    current_ = 0;
    browser_->setHtml(RenderMessageHtml(heading, text));
}

void HelpWindow::ShowTopic(const HelpTopic& topic, bool remember) {
    // Must run before current_ changes. With topic 5 shown, opening 7 pushes 5; reopening 5 or
    // leaving a message page pushes nothing.
    if (remember && current_ != 0 && current_ != topic.ContextId) history_.push_back(current_);
    current_ = topic.ContextId;
    browser_->setHtml(RenderTopicHtml(document_, topic));
    backButton_->setEnabled(!history_.empty());
}

// Passes remember as false: otherwise going back from 7 to 5 would push 7, and the next Back would
// return there. Ids the document lacks are skipped, and ShowTopic sets the button by what is left.
void HelpWindow::Back() {
    while (!history_.empty()) {
        const int id = history_.back();
        history_.pop_back();
        if (const HelpTopic* topic = document_.Find(id)) {
            ShowTopic(*topic, false);
            return;
        }
    }
    backButton_->setEnabled(false);
}

void HelpWindow::FillIndex() {
    index_ = BuildKeywordIndex(document_);
    indexList_->clear();
    topicList_->clear();
    for (const IndexEntry& entry : index_)
        indexList_->addItem(entry.Keyword);
    // Wide enough for every keyword beside the vertical scroll bar, so that none needs
    // scrolling sideways; up to a third of the screen, past which a long one scrolls.
    const int bar = indexList_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, indexList_);
    // A widest keyword of 300 pixels, a 16-pixel bar and a 1-pixel frame give 300 + 16 + 2 = 318.
    // With 1920 pixels available the limit is 640, so 318 stands, while 900 would be cut to 640.
    int width = indexList_->sizeHintForColumn(0) + bar + 2 * indexList_->frameWidth();
    if (const QScreen* on = screen()) width = std::min(width, on->availableGeometry().width() / 3);
    indexList_->setMinimumWidth(width);
}

} // namespace platform::help
