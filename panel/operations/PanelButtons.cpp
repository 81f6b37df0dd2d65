// Press, move, release and auto-repeat of the front-panel buttons.
#include "panel/operations/PanelButtons.h"

#include "link/Clocks.h"
#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/PanelHooks.h"
#include "panel/operations/Power.h"
#include "panel/operations/Priority.h"
#include "panel/operations/ScanControl.h"
#include "panel/operations/ScanDirection.h"
#include "panel/operations/Skip.h"
#include "panel/window/ButtonMasks.h"
#include "panel/window/PanelModes.h"
#include "panel/window/PanelTimers.h"
#include "panel/window/frmMain.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

// Turns mouse events on the front-panel hot areas into button operations, using press state kept
// on the window. ButtonHeld says a button went down, ButtonArmed that the pointer is still on it,
// and RepeatButton which of Minus and Plus may repeat. Press arms, move disarms and arms again,
// and release acts only while armed. In a tune mode Minus and Plus step at the press and then on
// timer ticks, so their release adds nothing.
constexpr double RepeatIntervalMs = 200;

bool IsMainActive(const frmMain& f) { return QApplication::activeWindow() == &f; }

bool IsRepeatButton(int button) { return button == ButtonMinus || button == ButtonPlus; }

void StartRepeat(frmMain& f, int button) {
    if (button == ButtonMinus)
        StartMinusRepeat(f);
    else
        StartPlusRepeat(f);
}

} // namespace

void MenuOperation(frmMain& f, int button) {
    switch (button) {
    case ButtonScan:
        PushScan(f);
        break;
    case ButtonMinus:
        DoMinusButtonOn(f);
        break;
    case ButtonPlus:
        DoPlusButtonOn(f);
        break;
    case ButtonPriority:
        PushPriority(f);
        break;
    case ButtonSkip:
        PushSkip(f);
        break;
    case ButtonDelay:
        PushDelay(f);
        break;
    case ButtonPower:
        PushPower();
        break;
    default:
        break;
    }
}

void ReleaseOperation(frmMain& f, int button) {
    // Outside the scan modes a step here would be a second one for a single click, as the press
    // has already stepped in a tune mode.
    if (IsRepeatButton(button) && !IsScanMode(CurPanelMode))
        return;
    MenuOperation(f, button);
}

void ButtonPress(frmMain& f, int button) {
    // The range test stands first so that ButtonEnabled is never indexed with a number that is no
    // button.
    if (button < ButtonScan || button > ButtonPower || !f.ButtonEnabled[button])
        return;
    ChangeToDownPicture(f, button);
    f.ButtonHeld = true;
    f.ButtonArmed = true;
    if (!IsRepeatButton(button))
        return;
    f.RepeatButton = button;
    if (IsTuneMode(CurPanelMode)) {
        // The timer goes on before the first step. If that step ends the repeat through
        // StopButtonRepeatMode, the timer stays off; the reverse order would switch it on again.
        SetButtonRepeatTimer(f, true);
        StartRepeat(f, button);
    }
}

void ButtonMove(frmMain& f, int button, int x, int y) {
    if (button < ButtonScan || button > ButtonPower || !f.ButtonEnabled[button] || !IsMainActive(f) ||
        !f.ButtonHeld)
        return;
    if (IsInButton(button, x, y)) {
        if (f.ButtonArmed)
            return;
        f.ButtonArmed = true;
        ChangeToDownPicture(f, button);
        // Coming back onto the button steps at once and restarts the interval. The timer kept
        // running meanwhile, but its ticks did nothing while disarmed.
        if (IsRepeatButton(button) && IsTuneMode(CurPanelMode))
            StartRepeat(f, button);
    } else if (f.ButtonArmed) {
        // Only the armed state goes; ButtonHeld stays, so moving back with the mouse still down
        // arms the button again.
        f.ButtonArmed = false;
        ChangeToUpPicture(f, button, true);
    }
}

void ButtonRelease(frmMain& f, int button, int mouseButton) {
    if (button == ButtonDelay)
        DebugPrint(QStringLiteral("QuarnAreaDelay_Click()"), 0);
    if (button < ButtonScan || button > ButtonPower || mouseButton != 1 || !f.ButtonEnabled[button] ||
        !IsMainActive(f))
        return;
    // The press state is cleared before the operation runs, because an operation may open a
    // message box, and events handled meanwhile must find nothing held.
    f.ButtonHeld = false;
    if (IsRepeatButton(button)) {
        f.RepeatButton = ButtonNone;
        SetButtonRepeatTimer(f, false);
    }
    if (f.ButtonArmed) {
        f.ButtonArmed = false;
        ReleaseOperation(f, button);
    }
    // The operation may have closed the window's controls down (a link failure) or redrawn it.
    if (f.ButtonShownDown[button])
        ChangeToUpPicture(f, button, false);
}

void StartMinusRepeat(frmMain& f) {
    f.MinusRepeatTime = TickClock();
    DoMinusButtonOn(f);
}

void StartPlusRepeat(frmMain& f) {
    f.PlusRepeatTime = TickClock();
    DoPlusButtonOn(f);
}

void ButtonRepeatTick(frmMain& f) {
    double* stamp = nullptr;
    bool (*step)(frmMain&) = nullptr;
    if (f.RepeatButton == ButtonMinus) {
        stamp = &f.MinusRepeatTime;
        step = DoMinusButtonOn;
    } else if (f.RepeatButton == ButtonPlus) {
        stamp = &f.PlusRepeatTime;
        step = DoPlusButtonOn;
    } else {
        return;
    }
    if (!f.ButtonArmed)
        return;
    // The interval runs from the start of one step to the start of the next: after a step at 1000,
    // a tick at 1150 returns and one at 1200 steps.
    const double now = TickClock();
    if (TickDiff(*stamp, now) < RepeatIntervalMs)
        return;
    *stamp = now;
    if (!step(f))
        SetButtonRepeatTimer(f, false);
}

void SetButtonRepeatTimer(frmMain& f, bool enabled) {
    QTimer* timer = PanelTimers().CtmrButtonDown;
    if (!timer)
        return;
    // The QPointer turns null when its timer is destroyed, so a later timer is connected even at
    // the same address. Without this check each switch would add a connection, and one tick would
    // run the handler several times.
    static QPointer<QTimer> connected;
    if (connected != timer) {
        QObject::connect(timer, &QTimer::timeout, &f, [&f] { ButtonRepeatTick(f); });
        connected = timer;
    }
    SetTimerEnabled(timer, enabled);
}

void StopButtonRepeatMode(frmMain& f) {
    SetButtonRepeatTimer(f, false);
    f.ButtonHeld = false;
    // Disarming also makes the mouse release that still follows skip its operation.
    f.ButtonArmed = false;
    f.MinusRepeatTime = 0;
    f.PlusRepeatTime = 0;
    f.RepeatButton = ButtonNone;
}

void AttachPanelButtons(frmMain& f) {
    f.Commands.ButtonPress = [&f](int button) { ButtonPress(f, button); };
    f.Commands.ButtonMove = [&f](int button, int x, int y) { ButtonMove(f, button, x, y); };
    f.Commands.ButtonRelease = [&f](int button, int mouseButton) { ButtonRelease(f, button, mouseButton); };
    Hooks().StopButtonRepeatMode = [&f] { StopButtonRepeatMode(f); };
}
