// The trace window frmDebug.
#include "link/windows/frmDebug.h"

#include "link/Debug.h"
#include "link/Globals.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <cstring>

namespace {

// Shows trace lines in six read-only boxes and keeps tracing switched on from the window's
// construction. The constructor builds the controls, then registers the window as the trace sink
// and sets TraceOn; the destructor ends both. A line arrives through PrintLine(), which stores it
// twice: in the box's document, newest at the top, and in the box's deque in Lines, newest at the
// back. DropOldestLine() works only while the two agree.
QPointer<frmDebug> LoadedWindow;

constexpr int Px(int twips) { return platform::forms::TwipsToPixels(twips); }

struct BoxPlace {
    const char* Name;
    const char* Caption;
    int Left, Top, Width, Height; // twips
};

// The order is the box number: entry n describes the box that Box(n) returns and whose lines are
// in Lines[n]. A change of order here has to be matched in the constructor and in Box().
constexpr std::array<BoxPlace, 6> BoxPlaces{{
    {"CtxtProcedure", "Procedure", 5205, 1320, 4155, 3000},
    {"CtxtCommStatus", "Comm Status", 120, 285, 2460, 2775},
    {"CtxtCommError", "Comm Error", 2670, 270, 2280, 2775},
    {"CtxtRcvData", "Receive Data", 3240, 4590, 3000, 1650},
    {"CtxtSndData", "Send Data", 120, 4590, 3000, 1650},
    {"CtxtRawRcvData", "Raw Receive Data", 6390, 4590, 2970, 1650},
}};

constexpr int CaptionHeight = 16; // pixels, the label sits just above its box

// The parent owns both the label and the box. Wrapping changes only how a line is drawn: a wrapped
// line is still one text block, so the block counts in PrintLine() hold with or without
// horizontalScroll.
QPlainTextEdit* MakeBox(QWidget* parent, const BoxPlace& place, bool horizontalScroll) {
    auto* caption = new QLabel(QString::fromLatin1(place.Caption), parent);
    caption->setGeometry(Px(place.Left), Px(place.Top) - CaptionHeight, Px(place.Width), CaptionHeight);
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(place.Name));
    box->setReadOnly(true);
    // Nobody undoes a trace: without this every line would stay in the undo history for ever.
    box->setUndoRedoEnabled(false);
    box->setGeometry(Px(place.Left), Px(place.Top), Px(place.Width), Px(place.Height));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (horizontalScroll) {
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    return box;
}

} // namespace

frmDebug::frmDebug(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDebug"));
    setWindowTitle(QStringLiteral("Debug"));
    // Closing must destroy the window, because the destructor is what ends tracing. It also means
    // the window has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(Px(9480), Px(6375));

    CtxtProcedure = MakeBox(this, BoxPlaces[0], true);
    CtxtCommStatus = MakeBox(this, BoxPlaces[1], false);
    CtxtCommError = MakeBox(this, BoxPlaces[2], false);
    CtxtRcvData = MakeBox(this, BoxPlaces[3], false);
    CtxtSndData = MakeBox(this, BoxPlaces[4], false);
    CtxtRawRcvData = MakeBox(this, BoxPlaces[5], false);

    CchkDebugMode = new QCheckBox(QStringLiteral("Debug Mode"), this);
    CchkDebugMode->setObjectName(QStringLiteral("CchkDebugMode"));
    CchkDebugMode->setGeometry(Px(5205), Px(120), Px(2000), Px(300));
    CchkErrorSession = new QCheckBox(QStringLiteral("Error on next Session"), this);
    CchkErrorSession->setObjectName(QStringLiteral("CchkErrorSession"));
    CchkErrorSession->setGeometry(Px(5205), Px(450), Px(2600), Px(300));
    CchkStop = new QCheckBox(QStringLiteral("Stop Transaction"), this);
    CchkStop->setObjectName(QStringLiteral("CchkStop"));
    CchkStop->setGeometry(Px(5205), Px(780), Px(2600), Px(300));
    CcmdClear = new QPushButton(QStringLiteral("Clear"), this);
    CcmdClear->setObjectName(QStringLiteral("CcmdClear"));
    CcmdClear->setGeometry(Px(7950), Px(120), Px(1400), Px(400));
    ClblActiveControl = new QLabel(this);
    ClblActiveControl->setObjectName(QStringLiteral("ClblActiveControl"));
    ClblActiveControl->setFrameStyle(QFrame::Box | QFrame::Plain);
    ClblActiveControl->setGeometry(Px(120), Px(3240), Px(4830), Px(330));
    ClblEtc = new QLabel(this);
    ClblEtc->setObjectName(QStringLiteral("ClblEtc"));
    ClblEtc->setFrameStyle(QFrame::Box | QFrame::Plain);
    ClblEtc->setGeometry(Px(120), Px(3660), Px(4830), Px(330));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20);
    connect(Timer1, &QTimer::timeout, this, &frmDebug::Timer1_Timer);
    // setChecked() does not emit clicked, so the setChecked(true) below never reaches this handler
    // and TraceOn needs its own assignment.
    connect(CchkDebugMode, &QCheckBox::clicked, this, &frmDebug::CchkDebugMode_Click);
    connect(CcmdClear, &QPushButton::clicked, this, &frmDebug::CcmdClear_Click);

    PlaceOnScreen();
    // Registration waits until the boxes exist, since PrintLine() writes straight into them.
    LoadedWindow = this;
    SetTraceSink(this);
    TraceOn = true;
    CchkDebugMode->setChecked(true);
    Timer1->start();
}

frmDebug::~frmDebug() {
    // Unload ends tracing.
    TraceOn = false;
    // The sink pointer has to go before the window does, or a later trace call would reach a
    // destroyed object. The test leaves a newer window's registration in place.
    if (LoadedWindow == this) {
        LoadedWindow = nullptr;
        SetTraceSink(nullptr);
    }
}

frmDebug* frmDebug::Loaded() { return LoadedWindow.data(); }

bool frmDebug::ErrorOnNextSession() const { return CchkErrorSession->isChecked(); }

bool frmDebug::StopTransaction() const { return CchkStop->isChecked(); }

void frmDebug::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The outer height counts the frame: the window manager's once it has framed the window,
    // else a dialog frame's.
    const int framed = frameGeometry().height();
    // Before the window is framed both heights are equal, so the estimate is used; moveEvent()
    // repeats the placing with the real frame.
    const int outer = framed > height() ? framed : height() + platform::forms::DialogFrameHeightPx;
    move(0, screen->geometry().height() - outer - Px(425));
}

void frmDebug::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // The frame is known once the window manager has put it round the window: place it again by
    // its real outer height, once, so a move by the user later stays.
    if (!placedByFrame_ && isVisible() && frameGeometry().height() > height()) {
        // Set before the call, because the move() inside PlaceOnScreen() can bring another
        // moveEvent() at once.
        placedByFrame_ = true;
        PlaceOnScreen();
    }
}

// A number outside 0 to 5 gives null. PrintLine() tests for that; DropOldestLine() and
// CcmdClear_Click() do not and must pass a valid number.
QPlainTextEdit* frmDebug::Box(int box) const {
    const std::array<QPlainTextEdit*, 6> boxes{CtxtProcedure, CtxtCommStatus, CtxtCommError,
                                               CtxtRcvData,   CtxtSndData,    CtxtRawRcvData};
    return (box >= 0 && box < 6) ? boxes[static_cast<std::size_t>(box)] : nullptr;
}

void frmDebug::PrintLine(int box, const QString& text) {
    QPlainTextEdit* edit = Box(box);
    if (!edit)
        return;
    QTextDocument* document = edit->document();
    // The difference in block count tells how many blocks the line took: "a\r\nb" is inserted as
    // "a\nb\n" and adds 2. Measuring it covers whatever else the cursor splits on.
    const int blocksBefore = document->blockCount();
    // Insert at the top rather than setting the whole text again: a long trace stays quick.
    QTextCursor top(document);
    top.movePosition(QTextCursor::Start);
    // The added line feed pushes the older text into a block of its own and, from the first line
    // on, keeps one empty block at the end of the document.
    top.insertText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + QLatin1Char('\n'));
    std::deque<TraceLine>& lines = Lines[static_cast<std::size_t>(box)];
    lines.push_back({text, document->blockCount() - blocksBefore});
    while (lines.size() > BoxLineLimit)
        DropOldestLine(box);
    // Draws now instead of waiting for the event loop, which the caller may be holding up.
    edit->repaint();
}

// Needs at least one kept line, as front() is read unchecked; PrintLine() calls it only when the
// box is over its limit.
void frmDebug::DropOldestLine(int box) {
    std::deque<TraceLine>& lines = Lines[static_cast<std::size_t>(box)];
    QTextDocument* document = Box(box)->document();
    // The oldest line's blocks stand last, before the empty block that ends the text.
    const QTextBlock first =
        document->findBlockByNumber(document->blockCount() - 1 - lines.front().Blocks);
    // With 5 blocks and an oldest line of 2, the cut starts at block 5 - 1 - 2 = 2. Removing from
    // there to the end leaves block 2 empty, so the closing empty block is there again for the
    // next drop.
    QTextCursor oldest(document);
    oldest.setPosition(first.position());
    oldest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    oldest.removeSelectedText();
    lines.pop_front();
}

// Reads the kept lines, not the document, so line ends inside a line come back unchanged. Writing
// "a" and then "b" gives "b\r\na\r\n".
QString frmDebug::BoxText(int box) const {
    QString text;
    if (box < 0 || box >= 6)
        return text;
    const std::deque<TraceLine>& lines = Lines[static_cast<std::size_t>(box)];
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        text += line->Text + QStringLiteral("\r\n");
    return text;
}

void frmDebug::CchkDebugMode_Click() { TraceOn = CchkDebugMode->isChecked(); }

// List and document are emptied together; otherwise DropOldestLine() would work out block numbers
// for text that is gone.
void frmDebug::CcmdClear_Click() {
    for (int box = 0; box < 6; ++box) {
        Lines[static_cast<std::size_t>(box)].clear();
        Box(box)->clear();
    }
}

void frmDebug::Timer1_Timer() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1String("frmMain"))
            continue;
        // This is the widget that holds the focus within frmMain, even while another window is
        // active. When there is none, the label keeps its last text.
        if (const QWidget* active = window->focusWidget())
            ClblActiveControl->setText(active->objectName());
        break;
    }
    ClblEtc->setText(TestMode ? QStringLiteral("TEST MODE") : QStringLiteral("NOT TEST MODE"));
}

// Needs the QApplication to exist already, since it creates a widget. Both forms must match
// exactly: "--trace=1" does not count.
bool ShowTraceWindowIfAsked(int argc, char** argv) {
    bool asked = qEnvironmentVariable("TARNVALE_TRACE") == QLatin1String("1");
    for (int i = 1; i < argc && !asked; ++i)
        asked = std::strcmp(argv[i], "--trace") == 0;
    if (!asked || frmDebug::Loaded())
        return false;
    auto* window = new frmDebug;
    window->show();
    return true;
}
