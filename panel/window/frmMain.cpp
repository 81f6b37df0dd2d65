// Builds the main window's controls at their places, fonts and sizes, and hooks it to the link.
#include "panel/window/frmMain.h"

#include "link/PanelHooks.h"
#include "panel/window/HotAreas.h"
#include "panel/window/PanelModes.h"
#include "panel/window/frmMainPicture.h"
#include "panel/window/frmPicture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QMenu>
#include <QMenuBar>

namespace {

// Set late in the constructor and cleared by the destructor, so MainForm() gives nullptr while the
// controls are still being built.
frmMain* theMainForm = nullptr;

constexpr int ClientWidth = 599;
constexpr int ClientHeight = 411;

// Fonts are given in points at 96 dots per inch; pixel sizes keep them the same on every screen.
// Full hinting gives whole-pixel glyph widths, the metrics the display's places were made for:
// unhinted, "INTELLIGENT" grows two pixels and runs into its number.
QFont PanelFont(const char* family, double points, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    // The cast truncates, so 0.5 is added to round to the nearest pixel: 8.25 points give 11
    // pixels and 20.25 give 27.
    f.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    // The hint steers Qt's substitute when the family is not installed, so Courier New text falls
    // back to a typewriter face and the rest to a sans serif one.
    f.setStyleHint(QString::fromLatin1(family) == QLatin1String("Courier New") ? QFont::TypeWriter
                                                                               : QFont::SansSerif);
    return f;
}

// Makes a label in one of three ways: sizing itself, in a fixed box of w by h, or, with neither,
// fixed at the size its first caption needs. h is ignored while w is 0.
PanelLabel* Label(QWidget* parent, const char* name, int x, int y, const QFont& font, bool autoSize,
                  const QString& caption = QString(), int w = 0, int h = 0) {
    auto* l = new PanelLabel(parent, QString::fromLatin1(name), autoSize);
    l->setFont(font);
    l->move(x, y);
    if (w > 0) l->resize(w, h);
    l->SetCaption(caption);
    // Has to follow setFont and SetCaption, because the size hint is taken from both. Later
    // captions do not change this size, which suits constant texts such as "MHz".
    if (!autoSize && w == 0) l->resize(l->sizeHint());
    return l;
}

PanelImage* Image(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* i = new PanelImage(parent, QString::fromLatin1(name));
    i->setGeometry(x, y, w, h);
    return i;
}

} // namespace

frmMain* MainForm() {
    return theMainForm;
}

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Korvel Scanning Receiver Controller MAIN MENU"));
    picture_ = new frmPicture(this);
    // The holder is a window of its own by its Qt::Window flag, yet still a child of this one, so
    // Qt deletes it along with the main window.
    mainPicture_ = new frmMainPicture(this);

    Surface = new PanelSurface(this);
    Surface->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(Surface);

    CreateMenus();
    // Lightweight pictures lie under the windowed controls: images first, then labels and buttons.
    CreateButtons();
    CreateDisplay();
    CreateTopRow();
    CreateList();
    // Siblings stack in the order they are created, so the labels and list rows made after the
    // indicator would lie above it without this.
    CimgIndicater->raise();

    // The size hint covers the menu bar as well as the fixed surface, so both must exist by now.
    // Fixing it keeps the user from resizing the window, whose controls all sit at absolute
    // pixels.
    setFixedSize(sizeHint());
    theMainForm = this;

    // Comes after the Create calls, so the hot areas are handed a window whose button images and
    // other controls already exist.
    CreateHotAreas(*this);

    // The hooks capture this window's pointer, so they may not outlive it; the destructor empties
    // all three.
    Hooks().DisableQuarnArea = [this] { DisableQuarnArea(); };
    Hooks().EnableQuarnArea = [this] { EnableQuarnArea(); };
    // The picture is looked up on each call, and a pattern or frame out of range gives an empty
    // one. repaintNow picks ShowNow over SetPicture for the strip.
    Hooks().ShowScanningImage = [this](int pattern, int image, bool repaintNow) {
        if (repaintNow)
            CpicScanning->ShowNow(picture_->CimlScanning(pattern, image));
        else
            CpicScanning->SetPicture(picture_->CimlScanning(pattern, image));
    };
}

frmMain::~frmMain() {
    // The filters look into this window; they must not see the events of its controls' deletion.
    if (Commands.Detach)
        Commands.Detach();
    // Runs while the controls still exist: Qt deletes the child widgets only in the base class
    // destructor, after this body has ended.
    DestroyHotAreas(*this);
    // If a second window has been built meanwhile, the pointer and the hooks are already its own,
    // and this older window must leave them alone.
    if (theMainForm == this) {
        theMainForm = nullptr;
        Hooks().DisableQuarnArea = nullptr;
        Hooks().EnableQuarnArea = nullptr;
        Hooks().ShowScanningImage = nullptr;
    }
}

// Unload runs first, while the window and its controls are still whole. Its result is not looked
// at, so it cannot hold the closing up.
void frmMain::closeEvent(QCloseEvent* event) {
    if (Commands.Unload)
        Commands.Unload();
    event->accept();
    // Asks the application itself to quit, so the exit does not depend on this being the last open
    // window.
    QCoreApplication::quit();
}

// The leading :: reaches the free function. Without it the name would find this member, which
// takes no argument, and the call would not compile.
void frmMain::DisableQuarnArea() {
    ::DisableQuarnArea(*this);
}
void frmMain::EnableQuarnArea() {
    ::EnableQuarnArea(*this);
}

// Entries appear in the order they are added here, so moving a line moves the item on screen. Each
// entry gets its member's name as object name, the patterns with their number added.
void frmMain::CreateMenus() {
    QMenuBar* bar = menuBar();
    auto item = [](QMenu* menu, const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    // A submenu consists of two objects, the QMenu and the action that opens it. Both carry the
    // name, so a search by name finds either type.
    auto submenu = [](QMenu* menu, const char* name, const char* caption) {
        QMenu* m = menu->addMenu(QString::fromLatin1(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto top = [bar](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(QString::fromLatin1(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    CmnuFile = top("CmnuFile", "&File");
    CmnuFileExit = item(CmnuFile, "CmnuFileExit", "E&xit");

    CmnuOperations = top("CmnuOperations", "Ope&rations");
    CmnuOperationsTune = submenu(CmnuOperations, "CmnuOperationsTune", "&Tune");
    CmnuOperationsTuneDirect = item(CmnuOperationsTune, "CmnuOperationsTuneDirect", "&Direct");
    CmnuOperationsTunePreset = item(CmnuOperationsTune, "CmnuOperationsTunePreset", "&Preset");
    CmnuOperationsTuneIntel = item(CmnuOperationsTune, "CmnuOperationsTuneIntel", "&Intelligent");
    CmnuOperationsLine = separator(CmnuOperations, "CmnuOperationsLine");
    CmnuOperationsScan = item(CmnuOperations, "CmnuOperationsScan", "&Scan");
    CmnuOperationsMinus = item(CmnuOperations, "CmnuOperationsMinus", "&Minus");
    CmnuOperationsPlus = item(CmnuOperations, "CmnuOperationsPlus", "P&lus");
    CmnuOperationsPriority = item(CmnuOperations, "CmnuOperationsPriority", "P&riority");
    CmnuOperationsSkip = item(CmnuOperations, "CmnuOperationsSkip", "S&kip");
    CmnuOperationsDelay = item(CmnuOperations, "CmnuOperationsDelay", "&Delay");
    CmnuOperationsPower = item(CmnuOperations, "CmnuOperationsPower", "&Power");
    // Each shortcut uses the letter underlined in its caption. Power has P and Scan has S, which
    // is why Plus takes L, Priority R and Skip K.
    CmnuOperationsScan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    CmnuOperationsMinus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    CmnuOperationsPlus->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    CmnuOperationsPriority->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    CmnuOperationsSkip->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    CmnuOperationsDelay->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    CmnuOperationsPower->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    CmnuPref = top("CmnuPref", "&Preferences");
    CmnuPrefMemScan = item(CmnuPref, "CmnuPrefMemScan", "&Memory Scan Preferences");
    CmnuPrefPrgScan = item(CmnuPref, "CmnuPrefPrgScan", "&Programmable Scan Preferences");
    CmnuPrefSkipFreq = item(CmnuPref, "CmnuPrefSkipFreq", "&Skip Frequency Preferences");
    CmnuPrefPause = submenu(CmnuPref, "CmnuPrefPause", "Pause &Time");
    CmnuPrefPauseUSS = item(CmnuPrefPause, "CmnuPrefPauseUSS", "&Until The Signal Stops");
    CmnuPrefPause5sec = item(CmnuPrefPause, "CmnuPrefPause5sec", "5 &Seconds");
    // No QActionGroup joins these two, so checking one does not uncheck the other; code that
    // changes the pause time has to set both marks.
    CmnuPrefPauseUSS->setCheckable(true);
    CmnuPrefPause5sec->setCheckable(true);

    CmnuView = top("CmnuView", "&View");
    // The index equals the pattern number and slot 0 stays null. The digit is the underlined key,
    // and as with the pause times the marks are independent of each other.
    for (int i = 1; i <= 4; ++i) {
        CmnuViewPat[i] = CmnuView->addAction(QStringLiteral("Pattern&%1").arg(i));
        CmnuViewPat[i]->setObjectName(QStringLiteral("CmnuViewPat%1").arg(i));
        CmnuViewPat[i]->setCheckable(true);
    }
    CmnuViewLine = separator(CmnuView, "CmnuViewLine");
    CmnuViewGuide = item(CmnuView, "CmnuViewGuide", "&Guide");
    CmnuViewGuide->setCheckable(true);

    CmnuOpt = top("CmnuOpt", "&Options");
    CmnuOptFreqSearch = item(CmnuOpt, "CmnuOptFreqSearch", "&Frequency Search");
    CmnuOptSendPrgData = item(CmnuOpt, "CmnuOptSendPrgData", "Send &Programmable Data To Receiver");
    CmnuOptServScan = item(CmnuOpt, "CmnuOptServScan", "&Service Scan Data");
    CmnuOptIntelMem = item(CmnuOpt, "CmnuOptIntelMem", "&Intelligent Memory Data");
    CmnuOptAllClear = submenu(CmnuOpt, "CmnuOptAllClear", "&All Clear");
    CmnuOptAllClearMem =
        item(CmnuOptAllClear, "CmnuOptAllClearMem", "&Memory Data Of The Receiver");
    CmnuOptAllClearSkip =
        item(CmnuOptAllClear, "CmnuOptAllClearSkip", "&Skip Data Of The Receiver");

    CmnuHelp = top("CmnuHelp", "&Help");
    CmnuHelpContents = item(CmnuHelp, "CmnuHelpContents", "&Contents");
    CmnuHelpKeyWord = item(CmnuHelp, "CmnuHelpKeyWord", "&Key Word Search");
    CmnuHelpVerInfo = item(CmnuHelp, "CmnuHelpVerInfo", "&Version Information");
}

void frmMain::CreateTopRow() {
    QWidget* s = Surface;
    // These four get no caption, as they show pictures instead. They are 72 wide at steps of 75,
    // which leaves gaps of 3 pixels: the first ends at 89, the next starts at 92.
    auto scanKind = [s](const char* name, int x) {
        auto* b = new ThreeDButton(s, QString::fromLatin1(name));
        b->setGeometry(x, 24, 72, 24);
        return b;
    };
    CsscMemScan = scanKind("CsscMemScan", 17);
    CsscPrgScan = scanKind("CsscPrgScan", 92);
    CsscServScan = scanKind("CsscServScan", 167);
    CsscIntelScan = scanKind("CsscIntelScan", 242);

    const QFont captionFont = PanelFont("Arial", 8.25, true);
    // The font is captured by reference, which holds only because the lambda is not used after
    // this function returns.
    auto caption = [s, &captionFont](const char* name, const char* text, int x, int w, int h) {
        auto* b = new ThreeDButton(s, QString::fromLatin1(name), QString::fromLatin1(text));
        b->setFont(captionFont);
        b->setGeometry(x, 24, w, h);
        return b;
    };
    CsscTune = caption("CsscTune", "TUNE", 326, 50, 24);
    CsscMemPref = caption("CsscMemPref", "MEMORY", 388, 63, 25);
    CsscPrgPref = caption("CsscPrgPref", "PROGRAM", 455, 63, 25);
    CsscSkipPref = caption("CsscSkipPref", "SKIP", 522, 63, 25);
}

void frmMain::CreateDisplay() {
    QWidget* s = Surface;
    CimgModeTitle = Image(s, "CimgModeTitle", 110, 67, 474, 21);
    // The strip covers the same spot as the receive frequency below, so a layout has to choose
    // which of them to show.
    CpicScanning = new PanelStrip(s, QStringLiteral("CpicScanning"));
    CpicScanning->setGeometry(120, 100, 230, 32);
    CimgIndicaterFrame = Image(s, "CimgIndicaterFrame", 177, 224, 120, 12);
    // Starts 3 pixels inside the frame's left edge. Being 10 high in a frame of 12, it leaves one
    // pixel free above and below.
    CimgIndicater = Image(s, "CimgIndicater", 180, 225, 6, 10);
    CimgSkip = Image(s, "CimgSkip", 122, 347, 34, 12);
    CimgDelay = Image(s, "CimgDelay", 122, 371, 48, 11);
    CimgPauseIcon = Image(s, "CimgPauseIcon", 215, 343, 134, 41);
    CimgNumberTitle = Image(s, "CimgNumberTitle", 377, 97, 69, 10);

    ClblRcvFreq = Label(s, "ClblRcvFreq", 122, 100, PanelFont("Arial", 20.25), true);
    ClblRcvMHz =
        Label(s, "ClblRcvMHz", 122, 105, PanelFont("Arial", 18), true, QStringLiteral("MHz"));
    ClblRcvMode = Label(s, "ClblRcvMode", 122, 140, PanelFont("Arial", 9.75, true), true);
    // A fixed box, so a long or short step text never changes its extent; it ends at 349, just
    // inside the strip's right edge at 350.
    ClblStepFreq = Label(s, "ClblStepFreq", 163, 140, PanelFont("Arial", 9.75, true), false,
                         QString(), 186, 16);
    ClblPreset = Label(s, "ClblPreset", 163, 141, PanelFont("Arial", 9, true), true);
    ClblPresetNo = Label(s, "ClblPresetNo", 214, 139, PanelFont("Arial", 11.25, true), true);
    ClblFreqTitle =
        Label(s, "ClblFreqTitle", 122, 169, PanelFont("Courier New", 11.25, true), true);

    ClblLowerFreq = Label(s, "ClblLowerFreq", 122, 218, PanelFont("Arial", 8.25), true);
    ClblLowerFreq->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ClblIndiMHz[0] =
        Label(s, "ClblIndiMHz0", 152, 231, PanelFont("Arial", 8.25), false, QStringLiteral("MHz"));
    ClblUpperFreq =
        Label(s, "ClblUpperFreq", 299, 219, PanelFont("Arial", 8.25), false, QString(), 53, 14);
    ClblIndiMHz[1] =
        Label(s, "ClblIndiMHz1", 329, 231, PanelFont("Arial", 8.25), false, QStringLiteral("MHz"));

    ClblPriority = Label(s, "ClblPriority", 122, 273, PanelFont("Arial", 9, true), false,
                         QStringLiteral("PRIORITY"));
    ClblPriorityFreq = Label(s, "ClblPriorityFreq", 122, 285, PanelFont("Arial", 18), true);
    // 211 is only a starting place: DispPriority moves the unit behind the frequency each time it
    // shows the line.
    ClblPriorityMHz = Label(s, "ClblPriorityMHz", 211, 287, PanelFont("Arial", 15.75), false,
                            QStringLiteral("MHz"));
    // Right-aligned in a box that ends at the display's right edge.
    ClblPriorityMode =
        Label(s, "ClblPriorityMode", 304, 287, PanelFont("Arial", 15.75), false, QString(), 46, 24);
    ClblPriorityMode->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // Child widgets become visible together with their window unless hidden beforehand. A control
    // added to the display has to join this list too, or it shows before any layout asks for it.
    for (QWidget* w : std::initializer_list<QWidget*>{
             CimgModeTitle,  CpicScanning,     ClblRcvFreq,     ClblRcvMHz,         ClblRcvMode,
             ClblStepFreq,   ClblPreset,       ClblPresetNo,    ClblFreqTitle,      ClblLowerFreq,
             ClblIndiMHz[0], ClblUpperFreq,    ClblIndiMHz[1],  CimgIndicaterFrame, CimgIndicater,
             ClblPriority,   ClblPriorityFreq, ClblPriorityMHz, ClblPriorityMode,   CimgSkip,
             CimgDelay,      CimgPauseIcon,    CimgNumberTitle})
        w->hide();
}

void frmMain::CreateList() {
    const QFont numberFont = PanelFont("Arial", 8.25);
    const QFont titleFont = PanelFont("Courier New", 9.75);
    // Rows count from 1 so that index, caption and object name agree; slot 0 of the three arrays
    // stays null.
    for (int i = 1; i <= 20; ++i) {
        auto* no = new ThreeDButton(Surface, QStringLiteral("CsscNo%1").arg(i), QString::number(i));
        no->setFont(numberFont);
        // A darker face than the top row's, so white and black numbers both read.
        no->SetFaceColor(QColor(140, 140, 140));
        // Rows are 14 pixels apart and the buttons 14 high, so they touch without a gap. Row 1
        // starts at 112 and row 20 at 378, ending at 392 of the 411 available.
        no->setGeometry(370, 112 + 14 * (i - 1), 28, 14);
        no->hide();
        CsscNo[i] = no;
        auto* title = new PanelLabel(Surface, QStringLiteral("ClblTitle%1").arg(i), false);
        title->setFont(titleFont);
        // The title is 16 high on a 14 pixel step, so neighbours overlap by 2: row 1 ends at 127
        // and row 2 starts at 125.
        title->setGeometry(397, 111 + 14 * (i - 1), 187, 16);
        title->setCursor(Qt::PointingHandCursor);
        title->hide();
        ClblTitle[i] = title;
        // Holds the same two pointers as CsscNo and ClblTitle, not further controls, so a change
        // made through one is seen through the other.
        PanelList[i] = {no, title};
    }
}

// Unlike the display's controls these are not hidden, as the panel buttons belong to every layout.
// CimgSkipButton and CimgDelayButton are the buttons; CimgSkip and CimgDelay are the signs on the
// display.
void frmMain::CreateButtons() {
    QWidget* s = Surface;
    CimgScan = Image(s, "CimgScan", 49, 101, 51, 51);
    // Ends at 56, exactly where Plus begins, so the two halves join; changing one width means
    // moving the other.
    CimgMinus = Image(s, "CimgMinus", 12, 160, 44, 28);
    CimgPlus = Image(s, "CimgPlus", 56, 160, 43, 28);
    CimgPriority = Image(s, "CimgPriority", 67, 281, 35, 18);
    CimgSkipButton = Image(s, "CimgSkipButton", 67, 344, 35, 18);
    CimgDelayButton = Image(s, "CimgDelayButton", 67, 369, 35, 18);
    CimgPower = Image(s, "CimgPower", 67, 66, 33, 16);
}

// A number that is none of the seven buttons gives nullptr, so callers have to test the result
// before using it.
PanelImage* frmMain::ButtonImage(int button) const {
    switch (button) {
    case ButtonScan:
        return CimgScan;
    case ButtonMinus:
        return CimgMinus;
    case ButtonPlus:
        return CimgPlus;
    case ButtonPriority:
        return CimgPriority;
    case ButtonSkip:
        return CimgSkipButton;
    case ButtonDelay:
        return CimgDelayButton;
    case ButtonPower:
        return CimgPower;
    default:
        return nullptr;
    }
}

// Returns a reference and so cannot report a bad number: ButtonScan and anything unknown both end
// in the default and give the Scan area, where ButtonImage would give nullptr.
HotAreaRef& frmMain::HotArea(int button) {
    switch (button) {
    case ButtonMinus:
        return QuarnAreaMinus;
    case ButtonPlus:
        return QuarnAreaPlus;
    case ButtonPriority:
        return QuarnAreaPriority;
    case ButtonSkip:
        return QuarnAreaSkip;
    case ButtonDelay:
        return QuarnAreaDelay;
    case ButtonPower:
        return QuarnAreaPower;
    default:
        return QuarnAreaScan;
    }
}

void frmMain::SetNoButtonEnabled(int i, bool flag) {
    // Besides keeping the index inside the arrays, this shuts out slot 0, whose pointers are null.
    if (i < 1 || i > 20) return;
    // Only the number button is really disabled. The title label stays enabled and merely changes
    // its pointer, so its enabled state says nothing about the row.
    CsscNo[i]->setEnabled(flag);
    if (flag)
        ClblTitle[i]->setCursor(Qt::PointingHandCursor);
    else
        ClblTitle[i]->unsetCursor();
}
