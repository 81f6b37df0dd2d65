// The life of the main window from its start to its exit.
#include "panel/operations/StartUp.h"

#include "link/AppPath.h"
#include "link/Clocks.h"
#include "link/CommPort.h"
#include "link/Debug.h"
#include "link/EndingWaits.h"
#include "link/Files.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/LinkErrors.h"
#include "link/PanelHooks.h"
#include "link/Parsers.h"
#include "link/Session.h"
#include "link/Tables.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/WindowServices.h"
#include "link/windows/frmOpening.h"
#include "panel/laststat/LastStatFile.h"
#include "panel/operations/ActivationCheck.h"
#include "panel/operations/CommError.h"
#include "panel/operations/ConnectionModes.h"
#include "panel/operations/Menus.h"
#include "panel/operations/ModeRefresh.h"
#include "panel/operations/OperationSteps.h"
#include "panel/operations/PanelButtons.h"
#include "panel/operations/Power.h"
#include "panel/operations/ScannerOnMode.h"
#include "panel/operations/StartUpNotices.h"
#include "panel/operations/StatusPoll.h"
#include "panel/rules/PriorityData.h"
#include "panel/rules/ScanSelection.h"
#include "panel/rules/StartUpCommands.h"
#include "panel/rules/WindowPosition.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"
#include "platform/clock/EndWake.h"
#include "platform/forms/EndSignals.h"
#include "platform/forms/SingleInstance.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <memory>

// Carries the panel from start to exit. AttachMainWindow comes first, as it creates the timers and
// arms FormUnload. FormLoad then reads the stored record, tries the ports and enters either the
// last mode or No Scanner Mode, where a timer goes on searching until Connect succeeds.
// CurPanelMode tells the later steps whether a port is open and which stop position to keep.
// FormUnload stops the timers, switches the receiver off and saves the record.
QString InstanceCaption = MainCaption;

namespace {

constexpr I2 PortCount = 4;

I2 portCounter = 0;
bool unloaded = true; // until AttachMainWindow: a window never started has nothing to store
bool loading = false;  // inside FormLoad, where an end asked for waits until the start is done

void Trace(const QString& text, int box = 0) { DebugPrint(text, box); }

// Opens the port and greets the receiver; false on any failure, with the number in LinkErrorNo.
bool OpenAndGreet(I2 port) {
    if ((LinkErrorNo = OpenCommPort(port)) != 0)
        return false;
    if ((LinkErrorNo = SetCommParams(QStringLiteral("9600,e,8,2"))) != 0)
        return false;
    // The buffer is emptied and waiting input read into a string that is dropped, so old bytes are
    // not taken for the answer to "AC".
    ReceiveBuffer.clear();
    QString dropped;
    if ((LinkErrorNo = ReadCommPort(dropped)) != 0)
        return false;
    if ((LinkErrorNo = SetDTRLine(SETDTR)) != 0)
        return false;
    WaitSeconds(0.1);
    if ((LinkErrorNo = SetRTSLine(CLRRTS)) != 0)
        return false;
    QString reply;
    if (!DoSession(QStringLiteral("AC"), reply))
        return false;
    // Any other reply that DoSession accepts also counts as a receiver, only without test mode.
    TestMode = reply == QLatin1String("BT1");
    return true;
}

void CheckTunePosition() {
    const I2 page = LastStat.TunePage;
    const I2 channel = LastStat.TuneChannel;
    const bool inBank = page >= 1 && page <= MemoryPageCount && channel >= 1 && channel <= ChannelsPerPage;
    if (!inBank || !IsReceivableFreq(LastStat.Pages[page].Channels[channel].Freq, TestMode))
        GetAvailableMemory(1, 1, false, LastStat.TunePage, LastStat.TuneChannel, LastStat,
                           TestMode);
}

// Steps 5 to 9 of the dialogue, after the greeting.
bool SendRecord() {
    const QStringList commands =
        StartUpCommands(LastStat, GetPriorityData(LastStat, TestMode), DefaultBands);
    for (const QString& cmd : commands) {
        if (cmd == QLatin1String("AO0"))
            LastStat.PriorityOn = 0;
        if (!DoSession(cmd))
            return false;
    }
    QString reply;
    if (!DoSession(QStringLiteral("AR40"), reply))
        return false;
    IntelMemData read;
    if (!ParseIntelMemReply(reply, read)) {
        LinkErrorNo = ErrFreqItem;
        return false;
    }
    IntelMemCache = read;
    WaitSeconds(0.5);
    return DoSession(QStringLiteral("AP1"));
}

void SetMenuChecks(frmMain& f) {
    for (int i = 1; i < static_cast<int>(f.CmnuViewPat.size()); ++i)
        if (f.CmnuViewPat[i])
            f.CmnuViewPat[i]->setChecked(i == LastStat.Pattern);
    if (f.CmnuViewGuide)
        f.CmnuViewGuide->setChecked(LastStat.Guide == 1);
    // Any pause time other than 0 is shown as the 5 second choice.
    if (LastStat.PauseTime != 0) {
        if (f.CmnuPrefPause5sec)
            f.CmnuPrefPause5sec->setChecked(true);
    } else if (f.CmnuPrefPauseUSS) {
        f.CmnuPrefPauseUSS->setChecked(true);
    }
}

// An ordinary end (a signal at logout, shutdown, kill, a closed terminal or Ctrl+C; the session's
// end) runs the exit at once and leaves every event loop: an open box or window ends as Cancel
// without its own close handling, and none opens any more. Inside the start the exit waits for
// the start's end, which the asked end makes quick: the exit then has a whole panel to store.
void BeginEnding() {
    platform::clock::AskEnd(); // a signal has asked it already; the session's end has not
    if (!loading) {
        FormUnload();
        if (frmMain* f = MainForm())
            f->hide();
    }
    QCoreApplication::exit(0);
}

// The session manager ends the program with a Quit event; left to Qt, it would close each window
// through its own close handling first, and an editor's question would hold the end. The Quit
// that follows the window's own close (the exit has run) is left to Qt.
class SessionEndFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::Quit || unloaded)
            return false;
        BeginEnding();
        return true;
    }
};

void StopAllTimers() {
    const PanelTimerSet& t = PanelTimers();
    for (QTimer* timer : {t.CtmrChkScannerStatus, t.CtmrChkCommPort, t.CtmrButtonDown, t.CtmrChkActive})
        SetTimerEnabled(timer, false);
}

} // namespace

void AttachMainWindow(frmMain& f) {
    AttachMenus(f);
    AttachPanelButtons(f);
    f.Commands.Unload = FormUnload;
    f.Commands.Detach = [&f] {
        DetachMenus(f);
        Hooks().StopButtonRepeatMode = nullptr;
    };
    CreatePanelTimers(&f);
    const PanelTimerSet& t = PanelTimers();
    QObject::connect(t.CtmrChkScannerStatus, &QTimer::timeout, &f, CheckScannerStatusTick);
    QObject::connect(t.CtmrChkCommPort, &QTimer::timeout, &f, CheckCommPortTick);
    AttachActivationCheck(f);
    if (f.CmnuFileExit)
        QObject::connect(f.CmnuFileExit, &QAction::triggered, &f, &QWidget::close);
    // The session manager may end the program without closing the window.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &f, FormUnload);
    qApp->installEventFilter(new SessionEndFilter(&f));
    auto* ends = new platform::forms::EndSignals(&f);
    QObject::connect(ends, &platform::forms::EndSignals::Received, &f, BeginEnding);
    Hooks().CommError = [] { CommError(); };
    Hooks().CommError2 = [] { CommError2(); };
    QObject::connect(&f, &QObject::destroyed, [] {
        Hooks().CommError = nullptr;
        Hooks().CommError2 = nullptr;
    });
    portCounter = 0;
    unloaded = false;
    loading = false;
    ResetStatusPollClocks();
}

namespace {
// The start itself; FormLoad around it holds back an end asked for meanwhile.
bool LoadPanel(frmMain& f);
} // namespace

bool FormLoad(frmMain& f) {
    loading = true;
    const bool started = LoadPanel(f);
    loading = false;
    if (started && platform::clock::EndAsked()) {
        FormUnload();
        return false;
    }
    return started;
}

namespace {
bool LoadPanel(frmMain& f) {
    Trace(QStringLiteral("Main: Form_Load()"));
    if (!platform::forms::ClaimFirstInstance(InstanceCaption)) {
        platform::forms::ActivatePrevInstance(InstanceCaption);
        return false;
    }
    auto splash = std::make_unique<frmOpening>();
    splash->show();
    splash->SetMessage(QStringLiteral("Loading files..."));
    if (!InitData())
        return false;
    InitControls(f);
    splash->SetMessage(QStringLiteral("Connecting with receiver..."));
    bool connected = false;
    for (I2 port = 1; port <= PortCount && !connected && !platform::clock::EndAsked(); ++port)
        connected = Connect(port);
    splash.reset();
    if (platform::clock::EndAsked()) {
        // The exit follows; a mode entered now would only have its exchanges cut short.
        if (connected)
            CloseCommPort();
        return true;
    }
    if (connected)
        DoScannerOnMode();
    else
        DoNoScannerMode();
    // From the event loop: a box shown there closes with the rest when an ending signal comes.
    QTimer::singleShot(0, &f, ShowStartUpNotices);
    return true;
}
} // namespace

bool InitData() {
    Trace(QStringLiteral("InitData()"));
    InitBandData();
    InitAppPath();
    SetPanelMode(ModeNoScanner);
    ScanAnimFrame = 1;

    LeaveLastStatFile(false);
    switch (CheckLastStatPlace()) {
    case LastStatPlace::InTheWay:
        // Named in the message; it is the user's to move, so nothing is written or removed.
        return false;
    case LastStatPlace::Empty:
        InitLastStat(LastStat);
        // A failed write leaves nothing behind, so there is nothing to delete.
        if (!SaveLastStat())
            return false;
        break;
    case LastStatPlace::File:
        break;
    }
    if (!ReadLastStat(LastStat)) {
        // A file that cannot be read may well be whole (a permission, a failing disk): it is
        // kept, and this run goes on with the defaults and writes nothing over it.
        InitLastStat(LastStat);
        LeaveLastStatFile(true);
        return true;
    }
    if (!CheckLastStatData(LastStat)) {
        ShowSystemMessage(QStringLiteral("Problem in data file.\r\nRestart \"") + ProgramTitle +
                              QStringLiteral("\"."),
                          MessageIcon::Exclamation);
        KillFile(LastStatPath());
        return false;
    }
    return true;
}

void InitControls(frmMain& window) {
    Trace(QStringLiteral("InitControls()"));
    frmMain* f = &window;
    AppHelpFile = AppPath + QStringLiteral("Tarnvale.hlp");
    f->setWindowTitle(MainCaption);
    auto* listener = new platform::forms::InstanceListener(f);
    // Listens under the caption that FormLoad claimed and that a second start uses to find this
    // instance.
    listener->Listen(InstanceCaption);
    f->move(StoredTwipsToPixels(LastStat.WindowLeft), StoredTwipsToPixels(LastStat.WindowTop));
    // The texts and small pictures lie above the front-panel picture.
    if (f->CimgIndicater)
        f->CimgIndicater->raise();
    if (f->CpicScanning)
        f->CpicScanning->move(120, 100);
    if (f->CimgIndicater)
        f->CimgIndicater->move(180, f->CimgIndicater->y());
    if (f->ClblPreset && f->ClblStepFreq)
        f->ClblPreset->move(f->ClblPreset->x(), f->ClblStepFreq->y() + 1);
    if (f->ClblPresetNo && f->ClblStepFreq)
        f->ClblPresetNo->move(f->ClblPresetNo->x(), f->ClblStepFreq->y() - 1);
    SetMenuChecks(*f);
}

// A port that fails the greeting is closed again here, so the search can go on to the next. A
// failure after the greeting goes to CommError2 instead.
bool Connect(I2 port) {
    Trace(QStringLiteral("Connect() : COM") + QString::number(port));
    if (!OpenAndGreet(port)) {
        Trace(QStringLiteral("Connect() error: errno = %1 errmask = %2").arg(LinkErrorNo).arg(LinkErrorMask));
        TestMode = false;
        CloseCommPort();
        return false;
    }
    CheckTunePosition();
    if (!SendRecord()) {
        CommError2();
        return false;
    }
    return true;
}

void CheckCommPortTick() {
    if (IsFormLoaded(QStringLiteral("frmMsgDialog")) || platform::clock::EndAsked())
        return;
    portCounter = static_cast<I2>(portCounter % PortCount + 1);
    Trace(QStringLiteral("Check COMM") + QString::number(portCounter), 1);
    if (Connect(portCounter)) {
        SetTimerEnabled(PanelTimers().CtmrChkCommPort, false);
        DoScannerOnMode();
    }
}

void CheckScannerStatusTick() {
    if (platform::clock::EndAsked())
        return;
    InStatusPoll = true;
    CheckScannerStatus();
    InStatusPoll = false;
}

I2 PortSearchCounter() { return portCounter; }

void FormUnload() {
    if (unloaded)
        return;
    unloaded = true;
    Trace(QStringLiteral("Form_Unload()"));
    // Nothing may poll a port that is about to close.
    StopAllTimers();
    // After an asked end the receiver gets a short while to answer "AP0", then the exit goes on.
    BeginExitWaits();
    if (CurPanelMode != ModeNoScanner && CurPanelMode != ModePowerOff)
        SwitchOffKeepingPosition();
    if (CurPanelMode != ModeNoScanner)
        CloseCommPort();
    if (frmMain* f = MainForm()) {
        LastStat.WindowLeft = PixelsToStoredTwips(f->x());
        LastStat.WindowTop = PixelsToStoredTwips(f->y());
    }
    SaveLastStat();
}
