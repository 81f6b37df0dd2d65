// The tune window's tabs, lists, focus timer and tune calls.
#include "editors/tune/frmTune.h"

#include "editors/tune/TuneLists.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "link/TextHelpers.h"
#include "link/windows/FreqEntryGroup.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/WindowServices.h"
#include "panel/operations/Tuning.h"
#include "panel/window/frmMain.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace forms = platform::forms;

namespace {

QFont Font(const char* family, double points) {
    return forms::ProgramFont(QString::fromLatin1(family), points);
}

// The label belongs to its parent, so callers can drop the returned pointer.
QLabel* Label(const QString& text, QWidget* parent, int x, int y, int w, double points = 9) {
    auto* l = new QLabel(text, parent);
    l->setFont(Font("Arial", points));
    l->setGeometry(x, y, w, 16);
    return l;
}

} // namespace

// Builds the tabs and buttons, wires them, and only then chooses and fills the starting tab. The
// fill uses the controls, entry_ and the state flags, so all of these must be ready before
// FormActivate can run.
frmTune::frmTune(QWidget* parent) : QDialog(parent) {
    forms::SetUpFixedDialog(*this, QStringLiteral("frmTune"), 5880, 5220);
    setWindowTitle(QStringLiteral("Tune"));

    CsstTune = new QTabWidget(this);
    CsstTune->setGeometry(8, 8, width() - 16, height() - 52);
    auto* direct = new QWidget;
    auto* preset = new QWidget;
    auto* intel = new QWidget;
    CsstTune->addTab(direct, QStringLiteral("Direct"));
    CsstTune->addTab(preset, QStringLiteral("Preset"));
    CsstTune->addTab(intel, QStringLiteral("Intelligent"));

    Label(QStringLiteral(" Frequency"), direct, 16, 24, 70);
    CtxtFrequency = new QLineEdit(direct);
    CtxtFrequency->setMaxLength(9);
    CtxtFrequency->setGeometry(96, 20, 90, 22);
    CvsbSpin = new QScrollBar(Qt::Vertical, direct);
    CvsbSpin->setGeometry(186, 20, 16, 22);
    Label(QStringLiteral("MHz"), direct, 208, 24, 30);
    Label(QStringLiteral("Step"), direct, 16, 60, 70);
    CcboStep = new EntryComboBox(direct);
    CcboStep->setGeometry(96, 56, 106, 22);
    Label(QStringLiteral("kHz"), direct, 208, 60, 30);
    Label(QStringLiteral("Mode"), direct, 16, 96, 70);
    CcboMode = new QComboBox(direct);
    CcboMode->setGeometry(96, 92, 106, 22);

    Label(QStringLiteral("Page No."), preset, 8, 8, 60);
    Label(QStringLiteral("Title"), preset, 80, 8, 60);
    CcboMemoryTitle = new QComboBox(preset);
    CcboMemoryTitle->setFont(Font("Courier New", 9));
    CcboMemoryTitle->setGeometry(8, 26, 260, 22);
    const int listWidth = CsstTune->width() - 16;
    Label(QStringLiteral("No."), preset, 8, 56, 30, 8.25);
    Label(QStringLiteral("Frequency(MHz)"), preset, 30, 56, 90, 8.25);
    Label(QStringLiteral("Mode"), preset, 118, 56, 40, 8.25);
    Label(QStringLiteral("Frequency Title"), preset, 150, 56, 100, 8.25);
    Label(QStringLiteral("Delay"), preset, 300, 56, 40, 8.25);
    ClstMemoryChannel = new QListWidget(preset);
    ClstMemoryChannel->setFont(Font("Courier New", 9));
    ClstMemoryChannel->setGeometry(8, 74, listWidth, 170);

    Label(QStringLiteral("No."), intel, 8, 8, 30, 8.25);
    Label(QStringLiteral("Frequency(MHz)"), intel, 30, 8, 90, 8.25);
    Label(QStringLiteral("Mode"), intel, 130, 8, 40, 8.25);
    ClstIntelligentData = new QListWidget(intel);
    ClstIntelligentData->setFont(Font("Courier New", 9));
    ClstIntelligentData->setGeometry(8, 26, listWidth, 170);

    CcmdOk = new QPushButton(QStringLiteral("OK"), this);
    CcmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    // Each button takes an 86-pixel slot, 80 for itself and 6 for the gap, so the last one ends 14
    // pixels from the right edge.
    int left = width() - 3 * 86 - 8;
    for (QPushButton* b : {CcmdOk, CcmdCancel, CcmdHelp}) {
        // With auto-default on, a focused Cancel or Help button would take Enter from OK.
        b->setAutoDefault(false);
        b->setGeometry(left, height() - 34, 80, 23);
        left += 86;
    }
    CcmdOk->setDefault(true);
    connect(CcmdOk, &QPushButton::clicked, this, &frmTune::OkClick);
    connect(CcmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CcmdHelp, &QPushButton::clicked, this, [this] {
        static constexpr int topics[] = {HelpTuneDirect, HelpTunePreset, HelpTuneIntelligent};
        // The topics stand in tab order; the clamp keeps an index of -1 (no current tab) inside
        // the table.
        ShowHelpTopic(topics[MinOf(MaxOf(CsstTune->currentIndex(), 0), 2)]);
    });

    // Must exist before the first FormActivate call, since InitDirectTab dereferences entry_.
    entry_ = std::make_unique<FreqEntryGroup>(
        this, FreqEntryGroup::Controls{CtxtFrequency, CvsbSpin, CcboStep, CcboMode, CcmdCancel}, true);
    // The box is checked on leaving it only on the Direct tab, and so is a release on Cancel.
    entry_->CheckOnLeave = [this] { return CsstTune->currentIndex() == TuneTabDirect; };
    entry_->CheckOnCancelRelease = entry_->CheckOnLeave;

    // activated comes only from a user's choice, not from setCurrentIndex, so InitPresetTab has to
    // call PageClick itself.
    connect(CcboMemoryTitle, qOverload<int>(&QComboBox::activated), this, [this] { PageClick(); });
    // This signal also follows selection changes made by code, which is why ChannelClick tests
    // ChannelListGuard.
    connect(ClstMemoryChannel, &QListWidget::itemSelectionChanged, this, &frmTune::ChannelClick);
    // ChannelClick disables OK for an empty channel, and the test here keeps a double click from
    // getting round that.
    connect(ClstMemoryChannel, &QListWidget::itemDoubleClicked, this, [this] {
        if (CcmdOk->isEnabled())
            OkClick();
    });
    connect(ClstIntelligentData, &QListWidget::itemDoubleClicked, this, [this] {
        if (CcmdOk->isEnabled())
            OkClick();
    });
    for (QObject* o : {static_cast<QObject*>(CsstTune->tabBar()), static_cast<QObject*>(CtxtFrequency),
                       static_cast<QObject*>(CcboMemoryTitle), static_cast<QObject*>(ClstMemoryChannel)})
        o->installEventFilter(this);

    CtmrInitFocus = new QTimer(this);
    // The timer repeats, so work that was put off while a combo list was open or another window
    // was active is picked up at a later tick.
    CtmrInitFocus->setInterval(50);
    connect(CtmrInitFocus, &QTimer::timeout, this, &frmTune::InitFocusTick);
    CtmrInitFocus->start();

    // Load.
    forms::SetScreenPointer(forms::ScreenPointer::Hourglass);
    forms::CentreOverActiveWindow(this);
    FirstActivation = true;
    TabStripFocused = false;
    // LastStat.TuneTab is what done() stored when the window last closed; it counts only if the
    // request is TuneTabLastShown.
    StartTab = TuneStartTab(TuneTabRequest, LastStat.TuneTab, CurPanelMode);
    if (IsScanMode(CurPanelMode))
        CsstTune->setTabEnabled(TuneTabIntelligent, false);
    // Connected after the tabs were added and the start tab was chosen, because adding the first
    // tab already changes the current index and would run TabClick on unfinished controls.
    connect(CsstTune, &QTabWidget::currentChanged, this, [this] { TabClick(); });
    // The Intelligent tab may talk to the receiver, so it is filled once the window shows.
    if (StartTab != TuneTabIntelligent)
        FormActivate();
}

// Defined here, where FreqEntryGroup is a complete type, as deleting entry_ requires.
frmTune::~frmTune() = default;

// The zero timer lets the show event finish before the fill. Only a start on the Intelligent tab
// still has work here, as the other tabs were filled in the constructor and cleared
// FirstActivation. The window may have been closed before the callback runs, hence the isVisible
// test.
void frmTune::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (FirstActivation && isVisible())
            FormActivate();
    });
}

void frmTune::FormActivate() {
    if (!FirstActivation)
        return;
    // Cleared before the fill, so an event handled during it cannot start a second one.
    FirstActivation = false;
    // setCurrentIndex sends currentChanged only when the index really changes. Tab 0 is current
    // from the start, so Direct needs the direct call, while Preset and Intelligent are filled
    // through the signal.
    if (CsstTune->currentIndex() == StartTab)
        TabClick();
    else
        CsstTune->setCurrentIndex(StartTab);
    forms::SetScreenPointer(forms::ScreenPointer::Default);
}

// accept() and reject() both end here. The first call stores the tab for the next opening and sets
// closed_, after which TabClick does nothing; a repeated call leaves the stored tab alone.
void frmTune::done(int result) {
    if (!closed_) {
        closed_ = true;
        LastStat.TuneTab = static_cast<I2>(CsstTune->currentIndex());
    }
    QDialog::done(result);
}

void frmTune::TabClick() {
    if (closed_)
        return;
    // Draws the newly chosen tab at once, because filling the Intelligent tab may hold the thread
    // while the receiver is read.
    repaint();
    // While the tab strip has the focus the user may be moving along it by keyboard, so the focus
    // is left there. Otherwise the move is only requested here, and InitFocusTick carries it out.
    if (!TabStripFocused)
        FocusPending = true;
    switch (CsstTune->currentIndex()) {
    case TuneTabDirect:
        InitDirectTab();
        break;
    case TuneTabPreset:
        InitPresetTab();
        break;
    case TuneTabIntelligent:
        InitIntelligentTab();
        break;
    default:
        break;
    }
}

// Only the current tab's inputs are enabled. OK is not touched here: each tab's fill method sets
// it according to what can be tuned.
void frmTune::EnableTabControls() {
    const int tab = CsstTune->currentIndex();
    for (QWidget* w : {static_cast<QWidget*>(CtxtFrequency), static_cast<QWidget*>(CcboMode),
                       static_cast<QWidget*>(CcboStep)})
        w->setEnabled(tab == TuneTabDirect);
    CcboMemoryTitle->setEnabled(tab == TuneTabPreset);
    ClstMemoryChannel->setEnabled(tab == TuneTabPreset);
    ClstIntelligentData->setEnabled(tab == TuneTabIntelligent);
}

void frmTune::FocusTabControl() {
    switch (CsstTune->currentIndex()) {
    case TuneTabDirect:
        CtxtFrequency->setFocus();
        break;
    case TuneTabPreset:
        CcboMemoryTitle->setFocus();
        break;
    case TuneTabIntelligent:
        ClstIntelligentData->setFocus();
        break;
    default:
        break;
    }
}

// Runs at each switch to the tab and refills it from LastStat, so a frequency typed before
// switching away is replaced.
void frmTune::InitDirectTab() {
    FreqEntryGroup& g = *entry_;
    // Raised while code fills the controls and lowered as the last step; a return added in between
    // would have to lower it too.
    g.ValidationGuard = true;
    g.ValidationMessages = true;
    EnableTabControls();
    ClstIntelligentData->clear();
    g.ResetSpin(CvsbSpin);
    SetComboExtendedUI(CcboMode);
    SetComboExtendedUI(CcboStep);
    CtxtFrequency->setText(FormatMHz(LastStat.DirectTunePos.Freq));
    // The stored direct-tune mode and step are not offered: both lists start at "Default".
    FillModeCombo(CcboMode, -1, true);
    // The mode list and the frequency text are inputs to this call, so both are filled first.
    FillStepCombo(CcboStep, CcboMode, CtxtFrequency->text(), true);
    CcboStep->setCurrentIndex(0);
    // Another tab may have left OK disabled, for an empty channel or an empty list.
    CcmdOk->setEnabled(true);
    g.ValidationGuard = false;
}

void frmTune::InitPresetTab() {
    EnableTabControls();
    ClstIntelligentData->clear();
    // A guard left raised would make ChannelClick ignore the selections made below.
    ChannelListGuard = false;
    CcboMemoryTitle->clear();
    for (int p = 1; p <= MemoryPageCount; ++p)
        CcboMemoryTitle->addItem(TunePageItem(p, LastStat.Pages[static_cast<std::size_t>(p)].Title));
    SetComboDropHeight(CcboMemoryTitle, CcboMemoryTitle->width(), 10);
    // TunePage 3 with TuneChannel 12 selects combo index 2 and list row 11; TunePage 0 opens page
    // 1 at channel 1.
    const int page = LastStat.TunePage >= 1 && LastStat.TunePage <= MemoryPageCount ? LastStat.TunePage : 1;
    CcboMemoryTitle->setCurrentIndex(page - 1);
    // PageClick selects the first row, so the remembered channel has to be selected after it.
    PageClick();
    int channel = LastStat.TunePage == 0 ? 1 : LastStat.TuneChannel;
    if (channel < 1 || channel > ChannelsPerPage)
        channel = 1;
    ClstMemoryChannel->setCurrentRow(channel - 1);
    // The row may already be selected by PageClick, in which case no selection signal follows, so
    // the OK state is settled by a direct call.
    ChannelClick();
    // ChannelClick returns without touching OK when nothing is selected, so that case is handled
    // here.
    if (ClstMemoryChannel->selectedItems().isEmpty())
        CcmdOk->setEnabled(false);
    SetComboExtendedUI(CcboMemoryTitle);
}

void frmTune::PageClick() {
    // The channel list is not rebuilt while the drop-down is open. The request is kept, and
    // InitFocusTick or the box losing focus tries again.
    if (IsComboDropped(CcboMemoryTitle)) {
        PageClickPending = true;
        return;
    }
    PageClickPending = false;
    FillChannelList(CcboMemoryTitle->currentIndex() + 1);
    // Done after FillChannelList has put the guard back, so the selection reaches ChannelClick,
    // which sets LastChannelIndex and the OK state.
    ClstMemoryChannel->setCurrentRow(0);
}

void frmTune::FillChannelList(int pageNo) {
    if (pageNo < 1 || pageNo > MemoryPageCount)
        return;
    // The earlier value is restored rather than false, so a caller that had already raised the
    // guard keeps it. Meanwhile selection changes from the rebuild do not reach ChannelClick.
    const bool old = ChannelListGuard;
    ChannelListGuard = true;
    ClstMemoryChannel->clear();
    const MemoryPage& page = LastStat.Pages[static_cast<std::size_t>(pageNo)];
    // Empty channels get a row as well, which keeps row = channel - 1; ChannelClick and
    // TunePresetChannel rely on that.
    for (int k = 1; k <= ChannelsPerPage; ++k)
        ClstMemoryChannel->addItem(TuneChannelLine(k, page.Channels[static_cast<std::size_t>(k)]));
    ChannelListGuard = old;
}

void frmTune::ChannelClick() {
    if (ChannelListGuard)
        return;
    const QList<QListWidgetItem*> selected = ClstMemoryChannel->selectedItems();
    if (selected.isEmpty())
        return;
    // Stored before the empty test, so an empty channel is remembered too and the arrow keys can
    // go on from it.
    LastChannelIndex = ClstMemoryChannel->row(selected.first());
    const int page = CcboMemoryTitle->currentIndex() + 1;
    if (page < 1 || page > MemoryPageCount)
        return;
    const MemoryChannel& c = LastStat.Pages[static_cast<std::size_t>(page)].Channels[static_cast<std::size_t>(LastChannelIndex + 1)];
    // An empty channel cannot be tuned: its selection is removed and OK goes off. The guard keeps
    // the clearing from calling this method again.
    if (c.Freq == 0) {
        ChannelListGuard = true;
        ClstMemoryChannel->clearSelection();
        ChannelListGuard = false;
        CcmdOk->setEnabled(false);
    } else {
        CcmdOk->setEnabled(true);
    }
}

void frmTune::InitIntelligentTab() {
    EnableTabControls();
    ClstIntelligentData->clear();
    // In intelligent-memory tune mode the cached entries are shown and the receiver is not read.
    // Otherwise a failed read closes the window.
    if (CurPanelMode == ModeIntelMemTune) {
        TuneIntelData = IntelMemCache;
    } else if (!ReadIntelMemory(TuneIntelData)) {
        // The link layer has reported the failure.
        reject();
        return;
    }
    // Unused entries get no row, so row and entry number can differ: entries 2 and 5 alone stand
    // in rows 0 and 1. TuneIntelligentEntry therefore takes the number from the line's text.
    for (int n = 1; n <= IntelMemSize; ++n) {
        const double f = TuneIntelData.Freq[static_cast<std::size_t>(n)];
        if (f != 0)
            ClstIntelligentData->addItem(TuneIntelLine(n, f, TuneIntelData.Mode[static_cast<std::size_t>(n)]));
    }
    if (ClstIntelligentData->count() > 0)
        ClstIntelligentData->setCurrentRow(0);
    CcmdOk->setEnabled(ClstIntelligentData->count() > 0);
}

void frmTune::Refuse(const QString& message) { ShowMsgDialog(message, MsgOK, MsgIconExclamation); }

// Also reached by double clicks in the lists. Each tune method closes the window itself, and a
// refused frequency leaves it open for another choice.
void frmTune::OkClick() {
    switch (CsstTune->currentIndex()) {
    case TuneTabDirect:
        TuneDirectFrequency();
        break;
    case TuneTabPreset:
        TunePresetChannel();
        break;
    case TuneTabIntelligent:
        TuneIntelligentEntry();
        break;
    default:
        break;
    }
}

void frmTune::TuneDirectFrequency() {
    if (!entry_->ValidateFrequency())
        return;
    // An empty box is refused apart from ValidateFrequency, so blank text does not reach MHzToHz.
    if (CtxtFrequency->text().trimmed().isEmpty()) {
        CtxtFrequency->setFocus();
        Refuse(FreqRangeMessage);
        return;
    }
    const double f = MHzToHz(CtxtFrequency->text());
    // Both lists can stand at "Default", which names no mode or step of its own, so the typed
    // frequency goes into both lookups.
    const I2 mode = GetComboMode(CcboMode, f);
    const double step = GetComboStep(CcboMode, CcboStep, f);
    if (frmMain* m = MainForm())
        DoDirectTune(*m, TuneGiven, f, mode, GetStepIndex(step));
    accept();
}

void frmTune::TunePresetChannel() {
    const int page = CcboMemoryTitle->currentIndex() + 1;
    const QList<QListWidgetItem*> selected = ClstMemoryChannel->selectedItems();
    if (page < 1 || page > MemoryPageCount || selected.isEmpty())
        return;
    // Rows count from 0 and channels from 1: row 11 is channel 12.
    const int channel = ClstMemoryChannel->row(selected.first()) + 1;
    const double f = LastStat.Pages[static_cast<std::size_t>(page)].Channels[static_cast<std::size_t>(channel)].Freq;
    // A blocked frequency is refused before the tune call unless TestMode is on, and the window
    // stays open.
    if (!TestMode && IsBlockedFreq(f)) {
        Refuse(FreqBlockedMessage);
        return;
    }
    if (frmMain* m = MainForm())
        DoMemoryTune(*m, TuneGiven, static_cast<I2>(page), static_cast<I2>(channel));
    accept();
}

void frmTune::TuneIntelligentEntry() {
    QListWidgetItem* item = ClstIntelligentData->currentItem();
    const int n = item != nullptr ? TuneIntelLineNo(item->text()) : 0;
    // Covers both no current row and a line without a valid entry number.
    if (n == 0)
        return;
    const double f = TuneIntelData.Freq[static_cast<std::size_t>(n)];
    if (!TestMode && IsBlockedFreq(f)) {
        Refuse(FreqBlockedMessage);
        return;
    }
    // Replaced before the tune call, whose arguments are read from it. A refused entry has
    // returned by now and leaves the cache as it was.
    IntelMemCache = TuneIntelData;
    if (frmMain* m = MainForm())
        DoIntelMemTune(*m, TuneGiven, IntelMemCache.Freq[static_cast<std::size_t>(n)],
                       IntelMemCache.Mode[static_cast<std::size_t>(n)]);
    accept();
}

void frmTune::InitFocusTick() {
    // While another window is active, such as a message box of this one, pending work waits and
    // the focus is not taken.
    if (QApplication::activeWindow() != this)
        return;
    if (FocusPending) {
        // Cleared first, so one request moves the focus once and later ticks leave it where the
        // user puts it.
        FocusPending = false;
        FocusTabControl();
    }
    if (entry_->ModeClickPending && !IsComboDropped(CcboMode))
        entry_->ModeClickWork();
    // Picks up a page choice that PageClick put off because the list was still open.
    if (PageClickPending && !IsComboDropped(CcboMemoryTitle))
        PageClick();
}

// Only observes: each event still goes on to the base class, so the controls behave as usual. For
// the tab strip it keeps TabStripFocused current, which TabClick reads.
bool frmTune::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == CsstTune->tabBar()) {
        if (type == QEvent::FocusIn)
            TabStripFocused = true;
        else if (type == QEvent::FocusOut)
            TabStripFocused = false;
        else if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            CtmrInitFocus->stop(); // the focus stays put while a tab is being clicked
        else if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            CtmrInitFocus->start();
    } else if (watched == CtxtFrequency && type == QEvent::FocusIn) {
        // Selecting is put off until the current event is done, because a mouse click that brings
        // the focus would then place the cursor and drop the selection.
        QTimer::singleShot(0, CtxtFrequency, [this] { SelectAllText(CtxtFrequency); });
    } else if (watched == CcboMemoryTitle && type == QEvent::FocusOut) {
        // PageClick tests the drop-down again, so the request stays pending if the list is still
        // open.
        if (PageClickPending)
            PageClick();
    } else if (watched == ClstMemoryChannel) {
        if (type == QEvent::KeyPress) {
            // The key moves on from the channel last chosen, also after an empty one cleared it.
            ChannelListGuard = true;
            // After empty channel 5 no row is selected; row 4 is restored, and the Down key then
            // moves on to channel 6. Without the guard ChannelClick would clear the restored row
            // again.
            ClstMemoryChannel->setCurrentRow(LastChannelIndex);
            ChannelListGuard = false;
        } else if (type == QEvent::KeyRelease) {
            // A key that does not move the row, such as Up on the first one, sends no selection
            // signal. The release settles the state, so an empty channel reselected by the key
            // press is cleared again.
            ChannelClick();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The window lasts for one modal run; what must outlive it is kept in LastStat and IntelMemCache.
void ShowTune() {
    frmTune window(MainForm());
    window.exec();
}
