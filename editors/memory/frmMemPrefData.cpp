// The memory page data window.
#include "editors/memory/frmMemPrefData.h"

#include "editors/TitleBox.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/memory/frmMemPrefDataDetail.h"
#include "editors/printing/PrinterDevice.h"
#include "editors/printing/frmPrinting.h"
#include "editors/reference/RefTableLoader.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/WindowServices.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace {

// Edits one page of the working bank through a private copy. InitPageData copies
// WorkMemPages[CurMemPageNo] into EditPage, the handlers change EditPage and rebuild the list from
// it, and OkClick stores it back; Cancel just closes. List row r shows slot r + 1 throughout.
// Rebuilding the list moves the selection to the first row, so handlers that must keep the user's
// place save the top row first and restore it and the selection afterwards. The channel window is
// told its task through ChannelEditMode and reports its slot in WrittenChannelNo.
bool IsPageNo(int page) { return page >= 1 && page <= MemoryPageCount; }

} // namespace

void ChannelListBox::mousePressEvent(QMouseEvent* event) {
    // The base class goes first because it makes the pressed row current, and ListMouseDown reads
    // the current row.
    QListWidget::mousePressEvent(event);
    if (MouseDown)
        MouseDown(event);
}

void ChannelListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (MouseUp)
        MouseUp(event);
}

void ChannelListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (DblClick)
        DblClick();
}

namespace {

class FixedRowHeight : public QStyledItemDelegate {
public:
    // The delegate is given a parent because setItemDelegate does not take ownership; the list
    // then deletes it.
    FixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Only the height is replaced; the width still follows the row's text.
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

} // namespace

void ChannelListBox::SetVisibleRows(int rows) {
    const int inside = maximumViewportSize().height();
    // Integer division leaves a remainder that is cut off below. With 152 pixels inside and 10
    // rows, each row gets 15 and the list shrinks by 2. The value of rows must not be 0.
    const int rowHeight = inside / rows;
    setItemDelegate(new FixedRowHeight(rowHeight, this));
    // A list box keeps to whole rows: the pixels left under the last row go.
    resize(width(), height() - (inside - rows * rowHeight));
}

// The function is empty until someone fills it in, and ShowChannelWindow then opens
// frmMemPrefDataDetail itself. Being a local static, it exists from the first call on, whatever
// the start-up order of other code.
std::function<void(int, const QString&, QWidget*)>& MemChannelWindow() {
    static std::function<void(int, const QString&, QWidget*)> show;
    return show;
}

frmMemPrefData::frmMemPrefData(QWidget* parent) : QDialog(parent) {
    using platform::forms::TwipsToPixels;
    platform::forms::SetUpFixedDialog(*this, QStringLiteral("frmMemPrefData"), 7005, 3930);
    setWindowTitle(QStringLiteral("Memory Scan Preferences - Data"));
    const QFont small = platform::forms::ProgramFont(QStringLiteral("Arial"), 8.25);

    ClblPageNo = new QLabel(this);
    QFont bold = font();
    bold.setBold(true);
    ClblPageNo->setFont(bold);
    ClblPageNo->move(TwipsToPixels(1290), TwipsToPixels(180));
    for (int i = 0; i < 2; ++i) {
        ClinPage[i] = new QFrame(this);
        ClinPage[i]->setFrameShape(QFrame::NoFrame);
        ClinPage[i]->setAutoFillBackground(true);
        QPalette p = ClinPage[i]->palette();
        p.setColor(QPalette::Window, i == 0 ? Qt::black : Qt::white);
        ClinPage[i]->setPalette(p);
        ClinPage[i]->setGeometry(TwipsToPixels(1275), TwipsToPixels(i == 0 ? 420 : 435),
                                 TwipsToPixels(1935 - 1275), 1);
    }
    CtxtPageTitle = new QLineEdit(this);
    CtxtPageTitle->setObjectName(QStringLiteral("CtxtPageTitle"));
    SetUpTitleBox(CtxtPageTitle);
    CtxtPageTitle->setGeometry(platform::forms::TwipsRect(2070, 150, 3630, 330));
    // Lets eventFilter see the title box gain the focus without a subclass of QLineEdit.
    CtxtPageTitle->installEventFilter(this);

    ClblNo = new QLabel(QStringLiteral("No."), this);
    ClblNo->setFont(small);
    ClblNo->adjustSize();
    ClblNo->move(TwipsToPixels(1410), TwipsToPixels(750));
    // The headings must stay in the order of SortColumnKind, because SortClick turns the button's
    // index straight into a sort column. Each left edge plus its width gives the next left edge,
    // as in 1740 + 1380 = 3120, so the buttons join without gaps.
    const char* const headings[] = {"Frequency(MHz)", "Mode", "Frequency Title", "Delay"};
    const int lefts[] = {1740, 3120, 3825, 6105};
    const int widths[] = {1380, 705, 2280, 555};
    for (int i = 0; i < 4; ++i) {
        CcmdSort[i] = new QPushButton(QString::fromLatin1(headings[i]), this);
        CcmdSort[i]->setFont(small);
        CcmdSort[i]->setAutoDefault(false);
        CcmdSort[i]->setGeometry(platform::forms::TwipsRect(lefts[i], 750, widths[i], 240));
        connect(CcmdSort[i], &QPushButton::clicked, this, [this, i] { SortClick(i); });
    }

    ClstMemoryChannel = new ChannelListBox(this);
    ClstMemoryChannel->setObjectName(QStringLiteral("ClstMemoryChannel"));
    // Whole-pixel glyph widths (7 pixels a character) let the 50-character rows fit the list's
    // width, as a list box without a horizontal scroll bar needs.
    QFont rowFont = platform::forms::ProgramFont(QStringLiteral("Courier New"), 9);
    rowFont.setHintingPreference(QFont::PreferFullHinting);
    ClstMemoryChannel->setFont(rowFont);
    ClstMemoryChannel->setSelectionMode(QAbstractItemView::SingleSelection);
    // With scrolling by item the scroll bar's value is a row number, which TopRow, SetTopRow and
    // the view test in NewClick depend on.
    ClstMemoryChannel->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ClstMemoryChannel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ClstMemoryChannel->setGeometry(platform::forms::TwipsRect(1260, 960, 5640, 2310));
    // Must follow setGeometry, since the row height is worked out from the list's present size.
    ClstMemoryChannel->SetVisibleRows(10);
    ClstMemoryChannel->MouseDown = [this](QMouseEvent* e) { ListMouseDown(e); };
    ClstMemoryChannel->MouseUp = [this](QMouseEvent* e) { ListMouseUp(e); };
    ClstMemoryChannel->DblClick = [this] { EditClick(); };

    struct ButtonSpec {
        // Points at the member to be filled, so that one loop can both create the buttons and
        // store them.
        QPushButton** button;
        const char* caption;
        int left, top, width;
    };
    const ButtonSpec buttons[] = {
        {&CcmdNew, "New", 75, 975, 1080},         {&CcmdEdit, "Edit", 75, 1335, 1080},
        {&CcmdDelete, "Delete", 75, 1815, 1080},   {&CcmdReference, "Reference", 75, 2970, 1080},
        {&CcmdPrint, "Print", 75, 3480, 1080},     {&CcmdEnd, "OK", 4005, 3480, 900},
        {&CcmdCancel, "Cancel", 4965, 3480, 900},  {&CcmdHelp, "Help", 5925, 3480, 900},
    };
    for (const ButtonSpec& b : buttons) {
        *b.button = new QPushButton(QString::fromLatin1(b.caption), this);
        (*b.button)->setAutoDefault(false);
        (*b.button)->setGeometry(platform::forms::TwipsRect(b.left, b.top, b.width, 300));
    }
    CcmdEnd->setDefault(true);
    // The designed size counts the caption and frame; the inside still holds the bottom buttons.
    setFixedSize(width(), std::max(height(), CcmdEnd->geometry().bottom() + 5));
    connect(CcmdNew, &QPushButton::clicked, this, &frmMemPrefData::NewClick);
    connect(CcmdEdit, &QPushButton::clicked, this, &frmMemPrefData::EditClick);
    connect(CcmdDelete, &QPushButton::clicked, this, &frmMemPrefData::DeleteClick);
    connect(CcmdReference, &QPushButton::clicked, this, &frmMemPrefData::ReferenceClick);
    connect(CcmdPrint, &QPushButton::clicked, this, &frmMemPrefData::PrintClick);
    connect(CcmdEnd, &QPushButton::clicked, this, &frmMemPrefData::OkClick);
    // Leaves without a question. The edits sit only in EditPage, which the next opening
    // overwrites.
    connect(CcmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CcmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpMemPref); });

    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Hourglass);
    platform::forms::CentreOverActiveWindow(this);
    // Fills EditPage, so it has to run before the list is built from it.
    InitPageData();
    RefreshChannelList();
}

// The base class handles the event first; on activation the pointer then goes back to normal,
// which also ends the constructor's hourglass.
bool frmMemPrefData::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default);
    return handled;
}

bool frmMemPrefData::eventFilter(QObject* watched, QEvent* event) {
    // Selecting is put off until the event loop runs again. When a mouse click brings the focus,
    // the press is handled after this event and would clear a selection made right here. With the
    // box as context object, the call is dropped if the box is gone by then.
    if (watched == CtxtPageTitle && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, CtxtPageTitle, [this] { SelectAllText(CtxtPageTitle); });
    return QDialog::eventFilter(watched, event);
}

// The leading :: is needed because the member of the same name hides the free function.
bool frmMemPrefData::IsFullPage() const { return ::IsFullPage(EditPage); }

void frmMemPrefData::InitPageData() {
    DragSourceSlot = 0;
    // Forgetting the last column makes the first click on any heading sort in that column's first
    // direction.
    Sort = SortState{};
    // A page number outside 1 to 10 gives a blank page instead of an access outside the bank;
    // OkClick makes the same test before storing.
    EditPage = IsPageNo(CurMemPageNo) ? WorkMemPages[CurMemPageNo] : MemoryPage{};
    ClblPageNo->setText(QStringLiteral("Page") + QString::number(CurMemPageNo));
    ClblPageNo->adjustSize();
    CtxtPageTitle->setText(TitleFromBox(EditPage.Title));
}

void frmMemPrefData::FillChannelList() {
    ClstMemoryChannel->clear();
    for (int slot = 1; slot <= ChannelsPerPage; ++slot)
        ClstMemoryChannel->addItem(ChannelRowText(slot, EditPage.Channels[slot]));
}

void frmMemPrefData::RefreshChannelList() {
    FillChannelList();
    ClstMemoryChannel->setCurrentRow(0);
}

int frmMemPrefData::TopRow() const { return ClstMemoryChannel->verticalScrollBar()->value(); }

void frmMemPrefData::SetTopRow(int row) {
    // The scroll range follows the rows only once they are laid out.
    ClstMemoryChannel->doItemsLayout();
    // Qt limits the value to the scroll range. With 30 rows and 10 in view the highest top row is
    // 20, so asking for 28 gives 20 and row 28 is still visible.
    ClstMemoryChannel->verticalScrollBar()->setValue(row);
}

void frmMemPrefData::SortClick(int index) {
    SetSortKey(Sort, static_cast<I2>(index));
    // Sorts the page itself, not just its display: channels change slots and gaps between them
    // close. Cancel is the way to get the old order back.
    SortChannels(EditPage, Sort.Column, Sort.Descending);
    RefreshChannelList();
}

void frmMemPrefData::ListMouseDown(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        DragSourceSlot = static_cast<I2>(ClstMemoryChannel->currentRow() + 1);
}

void frmMemPrefData::ListMouseUp(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || DragSourceSlot < 1 || DragSourceSlot > ChannelsPerPage)
        return;
    // The event's position is relative to the viewport, while the bounds tested below are those of
    // the whole list with its frame, so the point is converted first. A release outside the list
    // abandons the move.
    const QPoint at = ClstMemoryChannel->viewport()->mapTo(ClstMemoryChannel, event->position().toPoint());
    if (at.x() < 0 || at.x() > ClstMemoryChannel->width() || at.y() < 0 || at.y() > ClstMemoryChannel->height())
        return;
    // Qt moves the current row along with the pointer while the button is held, so on release it
    // is the drop row. Pressing on row 2 and releasing on row 6 moves slot 3 to slot 7.
    const int row = ClstMemoryChannel->currentRow();
    const int target = row + 1;
    // A plain click ends on the slot it began on and changes nothing.
    if (target == DragSourceSlot || target < 1)
        return;
    const int top = TopRow();
    MoveChannel(EditPage, DragSourceSlot, target);
    RefreshChannelList();
    SetTopRow(top);
    // The moved channel now sits in this row, so the selection stays with it.
    ClstMemoryChannel->setCurrentRow(row);
}

void frmMemPrefData::ShowChannelWindow() {
    const int slot = ClstMemoryChannel->currentRow() + 1;
    if (const auto& show = MemChannelWindow()) {
        // The title comes from the box, not from EditPage.Title, which receives the typed text
        // only on OK.
        show(slot, CtxtPageTitle->text(), this);
        return;
    }
    frmMemPrefDataDetail window(slot, CtxtPageTitle->text(), this);
    window.exec();
}

void frmMemPrefData::NewClick() {
    if (IsFullPage()) {
        ShowMsgDialog(QStringLiteral("All memories of this page are already programmed."), MsgOK,
                      MsgIconExclamation);
        return;
    }
    const int top = TopRow();
    const int selected = ClstMemoryChannel->currentRow();
    // Must be set before the channel window opens, since that window learns its task from it.
    ChannelEditMode = NewChannel;
    ShowChannelWindow();
    RefreshChannelList();
    const int written = WrittenChannelNo;
    if (written >= 1 && written <= ChannelsPerPage) {
        // The slots in view are top + 1 to top + 10, where 10 matches the row count given to
        // SetVisibleRows. With top 5, slot 15 keeps the view, while slot 16 makes row 15 the top
        // row.
        const bool inView = written >= top + 1 && written <= top + 10;
        SetTopRow(inView ? top : written - 1);
        ClstMemoryChannel->setCurrentRow(written - 1);
    } else {
        SetTopRow(top);
        ClstMemoryChannel->setCurrentRow(selected);
    }
}

void frmMemPrefData::EditClick() {
    const int selected = ClstMemoryChannel->currentRow();
    // A double-click on the list also leads here. The test covers the case of no current row, -1,
    // before it is used as an index.
    if (selected < 0 || selected >= ChannelsPerPage)
        return;
    const int top = TopRow();
    ChannelEditMode = EditPage.Channels[selected + 1].Freq != 0 ? EditProgrammed : EditEmpty;
    ShowChannelWindow();
    RefreshChannelList();
    SetTopRow(top);
    ClstMemoryChannel->setCurrentRow(selected);
}

void frmMemPrefData::DeleteClick() {
    const int selected = ClstMemoryChannel->currentRow();
    if (selected < 0 || selected >= ChannelsPerPage || EditPage.Channels[selected + 1].Freq == 0)
        return;
    const int top = TopRow();
    // The slot is emptied where it is; the channels after it keep their numbers, and only a sort
    // closes the gap.
    ClearChannel(EditPage.Channels[selected + 1]);
    RefreshChannelList();
    SetTopRow(top);
    ClstMemoryChannel->setCurrentRow(selected);
}

void frmMemPrefData::ReferenceClick() {
    // The rows are rebuilt only when the call returns true; otherwise selection and scroll
    // position stay untouched.
    if (DoReferenceButton(CdlgCommon, this, EditPage))
        RefreshChannelList();
}

void frmMemPrefData::PrintClick() {
    if (!ShowPrinterDialog(ProgramPrinter(), this))
        return;
    // Set only once the printer dialog is accepted, and before the printing window opens.
    PrintKind = PrintMemoryPage;
    ShowPrintingWindow(this);
}

void frmMemPrefData::OkClick() {
    // The typed title enters the page only here, so it must be taken over before EditPage is
    // copied into the bank.
    EditPage.Title = TitleFromBox(CtxtPageTitle->text());
    if (IsPageNo(CurMemPageNo))
        WorkMemPages[CurMemPageNo] = EditPage;
    accept();
}
