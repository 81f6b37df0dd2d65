// The main window: the receiver's front panel with its display controls, the seven panel buttons'
// images and hot areas, the top row of 3-D buttons, the list of twenty rows and the menu bar.
#pragma once

#include "link/Types.h"
#include "panel/window/HotAreaRef.h"
#include "panel/window/MainWindowCommands.h"
#include "panel/window/PanelControls.h"

#include <QMainWindow>
#include <array>

class QAction;
class QMenu;
class frmPicture;
class frmMainPicture;

class frmMain : public QMainWindow {
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Filled in by the operations that take the window on.
    MainWindowCommands Commands;

    // Public members the message dialog calls around its dialog.
    void DisableQuarnArea();
    void EnableQuarnArea();

    // List row i (1 to 20): enabled or not; a disabled row's title loses its hand pointer.
    void SetNoButtonEnabled(int i, bool flag);

    // The picture holders, loaded with the window and never shown.
    frmPicture& Picture() { return *picture_; }
    frmMainPicture& MainPicture() { return *mainPicture_; }

    // --- Display (client-area pixels) ---
    PanelSurface* Surface = nullptr; // the client area with the background picture
    PanelImage* CimgModeTitle = nullptr;
    PanelStrip* CpicScanning = nullptr;
    PanelLabel* ClblRcvFreq = nullptr;
    PanelLabel* ClblRcvMHz = nullptr;
    PanelLabel* ClblRcvMode = nullptr;
    PanelLabel* ClblStepFreq = nullptr;
    PanelLabel* ClblPreset = nullptr;
    PanelLabel* ClblPresetNo = nullptr;
    PanelLabel* ClblFreqTitle = nullptr;
    PanelLabel* ClblLowerFreq = nullptr;
    std::array<PanelLabel*, 2> ClblIndiMHz{};
    PanelLabel* ClblUpperFreq = nullptr;
    PanelImage* CimgIndicaterFrame = nullptr;
    PanelImage* CimgIndicater = nullptr;
    PanelLabel* ClblPriority = nullptr;
    PanelLabel* ClblPriorityFreq = nullptr;
    PanelLabel* ClblPriorityMHz = nullptr;
    PanelLabel* ClblPriorityMode = nullptr;
    PanelImage* CimgSkip = nullptr;
    PanelImage* CimgDelay = nullptr;
    PanelImage* CimgPauseIcon = nullptr;
    PanelImage* CimgNumberTitle = nullptr;
    // The list, rows 1 to 20 ([0] unused): number button and title of each row.
    std::array<ThreeDButton*, 21> CsscNo{};
    std::array<PanelLabel*, 21> ClblTitle{};
    struct PanelListRow {
        ThreeDButton* No = nullptr;
        PanelLabel* Title = nullptr;
    };
    std::array<PanelListRow, 21> PanelList{};

    // --- The seven panel buttons: images and hot areas, indexed by PanelButton ---
    PanelImage* CimgScan = nullptr;
    PanelImage* CimgMinus = nullptr;
    PanelImage* CimgPlus = nullptr;
    PanelImage* CimgPriority = nullptr;
    PanelImage* CimgSkipButton = nullptr;
    PanelImage* CimgDelayButton = nullptr;
    PanelImage* CimgPower = nullptr;
    PanelImage* ButtonImage(int button) const;
    HotAreaRef QuarnAreaScan, QuarnAreaMinus, QuarnAreaPlus, QuarnAreaPriority, QuarnAreaSkip,
        QuarnAreaDelay, QuarnAreaPower;
    HotAreaRef& HotArea(int button);

    // Button state of the current mode, indexed by PanelButton.
    std::array<bool, 7> ButtonEnabled{};
    std::array<bool, 7> ButtonShownDown{};
    double PressTime = 0; // unsigned tick count of the last pressed picture

    // Press state of the panel buttons, shared by the hot areas and the Operations items.
    bool ButtonHeld = false;  // pressed on its hot area and not released yet
    bool ButtonArmed = false; // the held button acts on release (the pointer is inside it)
    int RepeatButton = ButtonNone; // ButtonMinus or ButtonPlus while held
    double MinusRepeatTime = 0, PlusRepeatTime = 0; // unsigned ticks of the last repeat step
    // Ends any hold without acting: repeat off, not held, not armed; pictures stay.
    // The mouse button of the last press on a list title.
    int TitleMouseButton = 0;
    // The focus catchers below the visible panel that fence the hot areas off the Tab ring.
    std::array<QWidget*, 5> CchkDummy{}; // 1 to 4

    // What the display last applied: the pattern (0 none since No Scanner or Power Off) and the
    // indicator position.
    int LastPattern = 0;
    int LastIndicatorPos = 0;

    // --- Top row of 3-D buttons ---
    ThreeDButton* CsscMemScan = nullptr;
    ThreeDButton* CsscPrgScan = nullptr;
    ThreeDButton* CsscServScan = nullptr;
    ThreeDButton* CsscIntelScan = nullptr;
    ThreeDButton* CsscTune = nullptr;
    ThreeDButton* CsscMemPref = nullptr;
    ThreeDButton* CsscPrgPref = nullptr;
    ThreeDButton* CsscSkipPref = nullptr;

    // --- Menu bar ---
    QMenu* CmnuFile = nullptr;
    QAction* CmnuFileExit = nullptr;
    QMenu* CmnuOperations = nullptr;
    QMenu* CmnuOperationsTune = nullptr;
    QAction* CmnuOperationsTuneDirect = nullptr;
    QAction* CmnuOperationsTunePreset = nullptr;
    QAction* CmnuOperationsTuneIntel = nullptr;
    QAction* CmnuOperationsLine = nullptr;
    QAction* CmnuOperationsScan = nullptr;
    QAction* CmnuOperationsMinus = nullptr;
    QAction* CmnuOperationsPlus = nullptr;
    QAction* CmnuOperationsPriority = nullptr;
    QAction* CmnuOperationsSkip = nullptr;
    QAction* CmnuOperationsDelay = nullptr;
    QAction* CmnuOperationsPower = nullptr;
    QMenu* CmnuPref = nullptr;
    QAction* CmnuPrefMemScan = nullptr;
    QAction* CmnuPrefPrgScan = nullptr;
    QAction* CmnuPrefSkipFreq = nullptr;
    QMenu* CmnuPrefPause = nullptr;
    QAction* CmnuPrefPauseUSS = nullptr;
    QAction* CmnuPrefPause5sec = nullptr;
    QMenu* CmnuView = nullptr;
    std::array<QAction*, 5> CmnuViewPat{}; // 1 to 4
    QAction* CmnuViewLine = nullptr;
    QAction* CmnuViewGuide = nullptr;
    QMenu* CmnuOpt = nullptr;
    QAction* CmnuOptFreqSearch = nullptr;
    QAction* CmnuOptSendPrgData = nullptr;
    QAction* CmnuOptServScan = nullptr;
    QAction* CmnuOptIntelMem = nullptr;
    QMenu* CmnuOptAllClear = nullptr;
    QAction* CmnuOptAllClearMem = nullptr;
    QAction* CmnuOptAllClearSkip = nullptr;
    QMenu* CmnuHelp = nullptr;
    QAction* CmnuHelpContents = nullptr;
    QAction* CmnuHelpKeyWord = nullptr;
    QAction* CmnuHelpVerInfo = nullptr;

protected:
    // Closing by the title bar, File > Exit or the session manager: the exit, never cancelled.
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void CreateTopRow();
    void CreateDisplay();
    void CreateList();
    void CreateButtons();

    frmPicture* picture_ = nullptr;
    frmMainPicture* mainPicture_ = nullptr;
};

// The one main window while it exists, else nullptr.
frmMain* MainForm();
