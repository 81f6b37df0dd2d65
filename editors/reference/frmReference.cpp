// The reference window: grid, row choice, scrolling, the tab-order sinks and OK.
#include "editors/reference/frmReference.h"

#include "editors/reference/RefTable.h"
#include "editors/reference/ReferenceRules.h"
#include "link/Files.h"
#include "link/TextHelpers.h"
#include "link/Types.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace {

// One grid column, in pixels from the left edge of the scrolled canvas.
struct Column {
    const char* heading;
    int left;
    int width;
};

// Each column starts where the one before it ends, and the last ends at 1841 + 308 = 2149, the
// full grid width. The first 14 lie over the first row label and the last five over the second,
// which begins at 1561.
constexpr std::array<Column, 19> Columns{{
    {"Scanner", 0, 70},       {"Bank", 70, 42},         {"Channel", 112, 49},
    {"Frequency", 161, 77},   {"Callsign", 238, 84},    {"Pltone", 322, 49},
    {"Mode", 371, 35},        {"Dba Name", 406, 294},   {"Xmit Addr", 700, 294},
    {"Xmit City", 994, 154},  {"Xmit Count", 1148, 224}, {"Xmit State", 1372, 70},
    {"Xmit Lat", 1442, 56},   {"Xmit Long", 1498, 63},  {"Radio Serv", 1561, 70},
    {"Class Stat", 1631, 70}, {"Date First", 1701, 70}, {"Time First", 1771, 70},
    {"Notes", 1841, 308},
}};

// Ten rows of 17 pixels below the 18 of the heading give 188, which is RefBaseHeight; these values
// must change together.
constexpr int RowHeight = 17;
constexpr int FirstRowTop = 18;
constexpr int RowButtonWidth = 46;
constexpr int GridWidth = RefLabel1Width + RefLabel2Width;
// Runs 20 pixels past the Notes column; the edge of the widget cuts the lines off.
constexpr int LinesRight = 1841 + 308 + 20;

// The wide grid's white ground, under the headings and the row texts.
class GridCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
    }
};

// The solid and dotted rules, drawn over the row texts: the rows fill their own ground (white or
// the highlight) and would hide rules drawn beneath them.
class GridRules : public QWidget {
public:
    explicit GridRules(QWidget* parent) : QWidget(parent) {
        // This widget covers the row labels, so without the attribute it would take the clicks
        // that choose a row.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        p.drawLine(0, FirstRowTop - 1, LinesRight, FirstRowTop - 1);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // Starts at the second column, since the grid's left edge needs no rule.
        for (int c = 1; c < static_cast<int>(Columns.size()); ++c)
            p.drawLine(Columns[static_cast<std::size_t>(c)].left, 0,
                       Columns[static_cast<std::size_t>(c)].left, RefBaseHeight);
        // Each rule lies on the last pixel line of the row above it: for r = 1 that is 18 + 17 - 1
        // = 34.
        for (int r = 1; r < RefVisibleRows; ++r)
            p.drawLine(0, FirstRowTop + r * RowHeight - 1, LinesRight, FirstRowTop + r * RowHeight - 1);
    }
};

// A row text as a label caption: blanks kept as no-break spaces. "&" stays single, since these
// labels carry no mnemonic and show it as it stands.
QString GridLabelText(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char(' '), QChar(0xA0));
    return out;
}

} // namespace

frmReference::frmReference(MemoryPage& page, QWidget* parent) : QDialog(parent), page_(page) {
    platform::forms::SetUpFixedDialog(*this, QStringLiteral("frmReference"), 7050, 4260);

    CpicFrame = platform::forms::NewWhiteBoxFrame(this);
    CpicFrame->setGeometry(8, 8, 1 + RowButtonWidth + 1 + RefBaseWidth + 1, RefBaseHeight + 2);
    ClblCorner = new QLabel(CpicFrame);
    ClblCorner->setFrameStyle(QFrame::Box | QFrame::Plain);
    ClblCorner->setGeometry(1, 1, RowButtonWidth, FirstRowTop);
    for (int i = 0; i < RefVisibleRows; ++i) {
        auto* b = new QPushButton(CpicFrame);
        b->setObjectName(QStringLiteral("CsscNo%1").arg(i));
        b->setGeometry(1, 1 + FirstRowTop + i * RowHeight, RowButtonWidth, RowHeight);
        b->setAutoDefault(true);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { RowButtonClick(i); });
        CsscNo[static_cast<std::size_t>(i)] = b;
    }
    CpicBase = new QWidget(CpicFrame);
    CpicBase->setGeometry(1 + RowButtonWidth + 1, 1, RefBaseWidth, RefBaseHeight);
    CpicBase->setFocusPolicy(Qt::StrongFocus);
    CpicBase->installEventFilter(this);
    CpicScroll = new GridCanvas(CpicBase);
    CpicScroll->setFocusPolicy(Qt::StrongFocus);
    CpicScroll->installEventFilter(this);
    CpicFrame->setFocusPolicy(Qt::StrongFocus);
    CpicFrame->installEventFilter(this);
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        auto* heading = new QLabel(QString::fromLatin1(Columns[c].heading), CpicScroll);
        heading->setAlignment(Qt::AlignCenter);
        heading->setGeometry(Columns[c].left, 0, Columns[c].width, FirstRowTop - 1);
    }
    for (int i = 0; i < RefVisibleRows; ++i) {
        auto* l1 = new QLabel(CpicScroll);
        auto* l2 = new QLabel(CpicScroll);
        for (QLabel* l : {l1, l2}) {
            l->setFont(platform::forms::ProgramFont(QStringLiteral("Courier New"), 9));
            l->setAutoFillBackground(true);
            l->setTextFormat(Qt::PlainText);
            l->installEventFilter(this);
        }
        ClblFrequency[static_cast<std::size_t>(i)] = l1;
        ClblFrequency2[static_cast<std::size_t>(i)] = l2;
    }
    auto* rules = new GridRules(CpicScroll);
    rules->setGeometry(0, 0, GridWidth, RefBaseHeight);
    rules->raise();

    CvsbBase = new QScrollBar(Qt::Vertical, this);
    CvsbBase->setGeometry(CpicFrame->geometry().right() + 1, 8, 17, RefBaseHeight + 2);
    ChsbBase = new QScrollBar(Qt::Horizontal, this);
    ChsbBase->setGeometry(8 + RowButtonWidth + 2, CpicFrame->geometry().bottom() + 1, RefBaseWidth, 17);
    connect(CvsbBase, &QScrollBar::valueChanged, this, [this] { RefreshReferenceRows(); });
    connect(ChsbBase, &QScrollBar::valueChanged, this, [this] { RefreshReferenceRows(); });

    const int buttonTop = height() - 8 - 23;
    CcmdOk = new QPushButton(QStringLiteral("OK"), this);
    CcmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    int left = width() - 3 * 81 - 8;
    for (QPushButton* b : {CcmdOk, CcmdCancel, CcmdHelp}) {
        b->setGeometry(left, buttonTop, 75, 23);
        left += 81;
    }
    CcmdOk->setDefault(true);
    connect(CcmdOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(CcmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CcmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpReference); });

    CpicBeforeOK = new QWidget(this);
    CpicAfterHelp = new QWidget(this);
    for (QWidget* sink : {CpicBeforeOK, CpicAfterHelp}) {
        sink->setFocusPolicy(Qt::TabFocus);
        sink->setGeometry(0, 0, 2, 2);
        sink->installEventFilter(this);
    }
    // Tab order as the window asks; the sinks turn Tab and Shift+Tab round at the ends.
    QWidget* order[] = {CsscNo[0], CsscNo[1], CsscNo[2], CsscNo[3], CsscNo[4], CsscNo[5],
                        CsscNo[6], CsscNo[7], CsscNo[8], CsscNo[9], CpicBeforeOK, CcmdOk,
                        CcmdCancel, CcmdHelp, CpicAfterHelp, ChsbBase, CvsbBase, CpicFrame,
                        CpicBase, CpicScroll};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Hourglass);
    // Right after the file dialog has closed no window of the program is active yet: the window
    // that opened this one is the one to stand over.
    if (parent != nullptr)
        platform::forms::CentreOver(this, parent);
    else
        platform::forms::CentreOverActiveWindow(this);
    InitReferenceGrid();
    RefreshReferenceRows();
}

void frmReference::InitReferenceGrid() {
    // The sinks sit out of sight; they only take part in the tab order.
    CpicBeforeOK->move(1000, 0);
    CpicAfterHelp->move(1000, 0);
    lastRowIndex_ = 0;
    // Row buttons ignore clicks until a mouse event has reached one of them.
    rowClicksArmed_ = false;
    setWindowTitle(QStringLiteral("References") + QString(55, QLatin1Char(' ')) +
                   GetPathFileName(RefFileName));
    if (RefCount > RefVisibleRows) {
        // With 25 records the range is 0 to 15, and at 15 the ten rows show records 16 to 25. With
        // ten or fewer the bar is hidden and its value held at 0.
        CvsbBase->setRange(0, static_cast<int>(RefCount - RefVisibleRows));
        CvsbBase->setVisible(true);
    } else {
        CvsbBase->setRange(0, 0);
        CvsbBase->setVisible(false);
    }
    for (int i = 0; i < RefVisibleRows; ++i) {
        const int top = FirstRowTop + i * RowHeight;
        ClblFrequency[static_cast<std::size_t>(i)]->setGeometry(0, top, RefLabel1Width, RowHeight);
        ClblFrequency2[static_cast<std::size_t>(i)]->setGeometry(RefLabel1Width, top, RefLabel2Width, RowHeight);
    }
    // Taken from the actual width of the box, so a box of another size still scrolls to the end of
    // the grid.
    ChsbBase->setRange(0, RefHScrollMax(CpicBase->width()));
    ChsbBase->setVisible(true);
    CpicScroll->setGeometry(0, 0, GridWidth, CpicBase->height());
    for (int i = 0; i < RefVisibleRows; ++i) {
        // The refresh stops at the last record and does not clear later rows, so the unused ones
        // are hidden here. The vertical range ensures that the shown rows always have a record.
        const bool shown = RefCount >= i + 1;
        CsscNo[static_cast<std::size_t>(i)]->setVisible(shown);
        ClblFrequency[static_cast<std::size_t>(i)]->setVisible(shown);
        ClblFrequency2[static_cast<std::size_t>(i)]->setVisible(shown);
    }
    CcmdOk->setEnabled(RefCount > 0);
}

// Records count from 1 and rows from 0: scrolled to 15, row 9 is record 25.
long frmReference::RecordOfRow(int row) const { return CvsbBase->value() + row + 1; }

// Writes number, texts and colours of the visible rows anew from RefTable and applies the
// horizontal position. Code that changes a record or its choice must call this to show it.
void frmReference::RefreshReferenceRows() {
    for (int i = 0; i < RefVisibleRows; ++i) {
        const long n = RecordOfRow(i);
        // Record numbers rise with the row, so the first one past the end finishes the loop.
        if (n > RefCount || n >= static_cast<long>(RefTable.size()))
            break;
        const RefRecord& r = RefTable[static_cast<std::size_t>(n)];
        CsscNo[static_cast<std::size_t>(i)]->setText(QString::number(n));
        QLabel* l1 = ClblFrequency[static_cast<std::size_t>(i)];
        QLabel* l2 = ClblFrequency2[static_cast<std::size_t>(i)];
        l1->setText(GridLabelText(RefRowText1(r)));
        l2->setText(GridLabelText(RefRowText2(r)));
        const QPalette::ColorRole back = r.Selected != 0 ? QPalette::Highlight : QPalette::Base;
        const QPalette::ColorRole fore = r.Selected != 0 ? QPalette::HighlightedText : QPalette::Text;
        for (QLabel* l : {l1, l2}) {
            QPalette pal = l->palette();
            // The colours come from the dialog's palette but go into the Window roles, which a
            // label uses for its ground and text.
            pal.setColor(QPalette::Window, palette().color(back));
            pal.setColor(QPalette::WindowText, palette().color(fore));
            l->setPalette(pal);
        }
    }
    // One scroll step is one character: at 254 the canvas sits at -1778 and shows its last 371
    // pixels.
    CpicScroll->move(-RefCharWidth * ChsbBase->value(), 0);
    CpicBase->repaint();
}

// Serves both the row buttons and the labels. The choice is stored in the shared table, where OK
// finds it even after the row has scrolled out of view.
void frmReference::ToggleRecordSelection(long n) {
    if (n < 1 || n > RefCount || n >= static_cast<long>(RefTable.size()))
        return;
    RefRecord& r = RefTable[static_cast<std::size_t>(n)];
    // Tested on every toggle, before the choice changes, so a refused row keeps its state.
    const RefRefusal refusal = CheckRefChoice(r.Frequency);
    if (refusal != RefRefusal::None) {
        ShowMsgDialog(RefRefusalMessage(refusal), MsgOK, MsgIconExclamation);
        return;
    }
    r.Selected = r.Selected != 0 ? 0 : -1;
    RefreshReferenceRows();
}

// rowClicksArmed_ is set by the event filter, which sees a mouse event before the button turns it
// into a click. Keyboard clicks before that are ignored; later ones count too.
void frmReference::RowButtonClick(int row) {
    if (!rowClicksArmed_)
        return;
    ToggleRecordSelection(RecordOfRow(row));
}

void frmReference::OkClick() {
    switch (FillPageFromReference(RefTable, RefCount, page_)) {
    case RefFillResult::Insufficient:
        // The page is untouched and the window stays open with the choices kept, so the user can
        // drop some rows and press OK again.
        ShowMsgDialog(QStringLiteral("Insufficient memory."), MsgOK, MsgIconExclamation);
        return;
    // OK with nothing chosen closes the window just as a completed fill does.
    case RefFillResult::NoneChosen:
    case RefFillResult::Filled:
        accept();
        return;
    }
}

// Compares by address, so the index is the row on screen and not the record; -1 means the object
// is not in labels.
int frmReference::RowOf(QObject* watched, const std::array<QLabel*, 10>& labels) const {
    for (int i = 0; i < RefVisibleRows; ++i) {
        if (labels[static_cast<std::size_t>(i)] == watched)
            return i;
    }
    return -1;
}

// Decides where focus goes when it lands on a widget that should not keep it. Without records OK
// is disabled and the row buttons hidden, so the targets are Cancel and Help, which then form the
// whole ring.
void frmReference::PassFocusFrom(QObject* sink) {
    const bool rows = RefCount > 0;
    QWidget* target = nullptr;
    if (sink == CpicBeforeOK) {
        // The last visible row: index 2 for three records, 9 for ten or more.
        target = rows ? CsscNo[static_cast<std::size_t>(MinOf<long>(RefCount, RefVisibleRows) - 1)] : CcmdHelp;
    } else if (sink == CpicAfterHelp) {
        target = rows ? CsscNo[0] : CcmdCancel;
    } else if (sink == CpicFrame || sink == CpicScroll) {
        target = rows ? CcmdOk : CcmdCancel;
    } else if (sink == CpicBase) {
        if (!rows) {
            target = CcmdCancel;
        } else {
            // The row button that lost the focus last gets it back, then the list scrolls by one
            // record. From row 0 it moves up and from any other row down: with 25 records,
            // scrolled to 4, row 9 goes from record 14 to 15. At either end the value stays.
            target = CsscNo[static_cast<std::size_t>(lastRowIndex_)];
            target->setFocus(Qt::OtherFocusReason);
            if (RefCount > RefVisibleRows) {
                if (lastRowIndex_ != 0 && CvsbBase->value() < CvsbBase->maximum())
                    CvsbBase->setValue(CvsbBase->value() + 1);
                else if (lastRowIndex_ == 0 && CvsbBase->value() > CvsbBase->minimum())
                    CvsbBase->setValue(CvsbBase->value() - 1);
            }
            // The focus is already set, so the common setFocus below is skipped.
            return;
        }
    }
    if (target != nullptr)
        target->setFocus(Qt::OtherFocusReason);
}

bool frmReference::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn &&
        (watched == CpicBeforeOK || watched == CpicAfterHelp || watched == CpicFrame ||
         watched == CpicScroll || watched == CpicBase)) {
        PassFocusFrom(watched);
        // The event ends here, so the widget never acts as if it had the focus.
        return true;
    }
    for (int i = 0; i < RefVisibleRows; ++i) {
        if (watched != CsscNo[static_cast<std::size_t>(i)])
            continue;
        // Any of these arms the row buttons for as long as the window lives.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseMove)
            rowClicksArmed_ = true;
        if (type == QEvent::FocusOut) {
            // Kept for CpicBase, which returns the focus to this row.
            lastRowIndex_ = i;
            // OK becomes the default again once a row button is left.
            CcmdOk->setDefault(true);
        }
        // The button still has to handle the event itself, so it is passed on.
        return QDialog::eventFilter(watched, event);
    }
    // A row consists of two labels, and a click on either one counts.
    int row = RowOf(watched, ClblFrequency);
    if (row < 0)
        row = RowOf(watched, ClblFrequency2);
    if (row >= 0) {
        // Remembered because the release is judged by the button that began the click.
        if (type == QEvent::MouseButtonPress)
            pressButton_ = static_cast<QMouseEvent*>(event)->button();
        // Qt sends the release to the label that was pressed, even when the mouse has left it, so
        // the position is checked. A drag from one label to another, even in the same row, chooses
        // nothing. The second press of a double click is another event type, but its release still
        // counts, so a double click toggles twice.
        if (type == QEvent::MouseButtonRelease && pressButton_ == Qt::LeftButton &&
            static_cast<QLabel*>(watched)->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            ToggleRecordSelection(RecordOfRow(row));
    }
    return QDialog::eventFilter(watched, event);
}

void frmReference::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F7 || event->key() == Qt::Key_F8) {
        // A changed value makes the bar signal, which refreshes the grid; at either end the value
        // is the same and nothing is redrawn.
        ChsbBase->setValue(RefHScrollByKey(ChsbBase->value(), ChsbBase->maximum(), event->key() == Qt::Key_F8));
        return;
    }
    // Leaves Enter and Escape to the dialog's usual handling.
    QDialog::keyPressEvent(event);
}

void frmReference::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window may be shown more than once; the hourglass begun while loading is ended the first
    // time.
    if (!activated_) {
        activated_ = true;
        platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default);
    }
}

void ShowReferenceWindow(MemoryPage& page, QWidget* parent) {
    frmReference window(page, parent);
    // Returns when the window closes; a page filled by OK is then ready for the caller.
    window.exec();
    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default);
}
