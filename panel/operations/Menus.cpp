// Wiring of the menus, the Ctrl shortcuts' guard, the top row and the list rows.
#include "panel/operations/Menus.h"

#include "link/Debug.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "panel/operations/FreqSearch.h"
#include "panel/operations/ListClick.h"
#include "panel/operations/MemScanPref.h"
#include "panel/operations/MenuCommands.h"
#include "panel/operations/PanelButtons.h"
#include "panel/operations/PanelWindows.h"
#include "panel/operations/ScanControl.h"
#include "panel/window/Focus.h"
#include "panel/window/PanelModes.h"
#include "panel/window/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <utility>

namespace {

// Only these keys, pressed with Ctrl, arm KeyRepeatGuard.
bool IsGuardedKey(int key) {
    switch (key) {
    case Qt::Key_D:
    case Qt::Key_K:
    case Qt::Key_L:
    case Qt::Key_M:
    case Qt::Key_P:
    case Qt::Key_R:
    case Qt::Key_S:
        return true;
    default:
        return false;
    }
}

// The window's key preview and the list titles' mouse, seen before the controls get them.
class MainEventFilter : public QObject {
public:
    // The object name is how DetachMenus finds the filter again, so the two must stay the same.
    explicit MainEventFilter(frmMain& f) : QObject(&f), f_(&f) { setObjectName(QStringLiteral("MainEventFilter")); }

protected:
    // Installed on the application, so events of every object pass here and each case must first
    // check whose they are. It returns false throughout: the filter watches and never holds an
    // event back.
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        // Qt sends ShortcutOverride before it triggers a shortcut's action, so the guard is armed
        // by the time OperationsItem looks at it. A press that becomes a shortcut may bring no
        // KeyPress at all.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (InMainWindow(watched))
                MainKeyDown(*static_cast<QKeyEvent*>(e));
            break;
        case QEvent::KeyRelease:
            if (InMainWindow(watched))
                MainKeyUp(*static_cast<QKeyEvent*>(e));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (const int row = TitleRow(watched)) {
                // The second press of a double click is a double click, not another click.
                secondPress_ = e->type() == QEvent::MouseButtonDblClick;
                // The button is kept now because TitleClick gets no mouse event of its own.
                TitleMouseDown(*f_, row, ButtonCode(static_cast<QMouseEvent*>(e)->button()));
            }
            break;
        case QEvent::MouseButtonRelease:
            if (const int row = TitleRow(watched)) {
                auto* me = static_cast<QMouseEvent*>(e);
                auto* title = static_cast<QWidget*>(watched);
                // A release outside the title is no click. A double click arrives as press,
                // release, double click, release: the first release selects the row, and the
                // second only clears secondPress_, so the row is not toggled back.
                if (title->rect().contains(me->position().toPoint()) && !std::exchange(secondPress_, false))
                    TitleClick(*f_, row);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool InMainWindow(QObject* watched) const {
        // Objects that are not widgets give null here and count as outside, as do the widgets of
        // dialogs, so keys typed there leave the guard alone.
        auto* w = qobject_cast<QWidget*>(watched);
        return w && w->window() == f_;
    }
    int TitleRow(QObject* watched) const {
        // Slot 0 is not searched, which leaves 0 free to mean that the object is no title.
        for (int i = 1; i <= 20; ++i)
            if (f_->ClblTitle[static_cast<std::size_t>(i)] == watched)
                return i;
        return 0;
    }
    // TitleClick accepts only code 1, the left button.
    static int ButtonCode(Qt::MouseButton b) {
        switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
        }
    }

    frmMain* f_; // the filter goes before its window does (DetachMenus)
    bool secondPress_ = false;
};

template <typename Fn> void OnTriggered(frmMain& f, QAction* action, Fn fn) {
    // With f as the context object the connection ends with the window, so the commands holding a
    // reference to it can't run later.
    QObject::connect(action, &QAction::triggered, &f, fn);
}

// A checkable entry whose mark the command itself sets: Qt's own toggle is undone first, so the
// command sees the mark as it was before the choice.
template <typename Fn> void OnChecked(frmMain& f, QAction* action, Fn fn) {
    // setChecked does not emit triggered, so undoing the mark doesn't start the command again. An
    // unchecked entry arrives here with checked true and is set back to false before fn runs.
    QObject::connect(action, &QAction::triggered, &f, [action, fn](bool checked) {
        action->setChecked(!checked);
        fn();
    });
}

} // namespace

namespace {

// The last release that cleared the guard. The X server sends a release before every repeated
// press of a held key, at the same time as the press; Qt marks it a repeat only when the press has
// already come in, so a release left unmarked is known by its press.
struct KeyRelease {
    bool pending = false;
    int key = 0;
    quint64 time = 0;
    int guard = 0; // the guard before the release
};
// One record is shared by MainKeyUp, which fills it, and MainKeyDown, which uses it up.
KeyRelease lastRelease;

} // namespace

// KeyRepeatGuard goes from 0 to 1 here when a guarded shortcut is pressed, from 1 to 2 in
// OperationsItem once the command has had its one run, and back to 0 in MainKeyUp. At 2 further
// menu commands are refused.
void MainKeyDown(const QKeyEvent& e) {
    // Example: with S held and the guard at 2, an unmarked release at time 5000 sets it to 0; the
    // press of S also at 5000 puts 2 back, so the repeat is still refused. A press at 5040 is a
    // new one and starts from 0.
    if (lastRelease.pending && e.key() == lastRelease.key && e.timestamp() == lastRelease.time)
        KeyRepeatGuard = lastRelease.guard; // the key never came up
    // Any press uses the record up, whether it matched or not.
    lastRelease.pending = false;
    // Other modifiers, such as the keypad's, are masked out, so only Ctrl without Shift and Alt
    // passes the comparison.
    const Qt::KeyboardModifiers shift = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Arming only from 0 keeps a 2 in place while the key repeats.
    if (shift == Qt::ControlModifier && IsGuardedKey(e.key()) && KeyRepeatGuard == 0)
        KeyRepeatGuard = 1;
}

// The release of any key clears the guard, not only that of the key which armed it.
void MainKeyUp(const QKeyEvent& e) {
    // The key is still down.
    if (e.isAutoRepeat())
        return;
    // The same release reaches the focused control and then its parents.
    if (!(lastRelease.pending && e.key() == lastRelease.key && e.timestamp() == lastRelease.time))
        lastRelease = {true, e.key(), e.timestamp(), KeyRepeatGuard};
    // Cleared after the record is saved. When the same release arrives again the guard is already
    // 0, and saving it anew would lose the value that MainKeyDown has to restore.
    KeyRepeatGuard = 0;
}

// Serves the menu and its shortcuts alike. Chosen by mouse, the guard is normally 0 and the
// command runs each time.
void OperationsItem(frmMain& f, int button) {
    if (f.ButtonHeld || KeyRepeatGuard == 2)
        return;
    const bool stepper = button == ButtonMinus || button == ButtonPlus;
    // Minus and Plus outside the scan modes leave the guard at 1, so holding the shortcut goes on
    // stepping. Every other case moves it to 2 and runs once until a key is released.
    if (KeyRepeatGuard == 1 && (!stepper || IsScanMode(CurPanelMode)))
        KeyRepeatGuard = 2;
    ChangeToDownPicture(f, button);
    MenuOperation(f, button);
    // Checked after the command, so a button that no longer shows down is not put up a second
    // time.
    if (f.ButtonShownDown[static_cast<std::size_t>(button)])
        ChangeToUpPicture(f, button, false);
}

// The index is the place in the top array of AttachMenus; the order there and the cases here must
// change together.
void TopRowClick(frmMain& f, int index) {
    static const char* const traces[] = {"CsscMemScan_Click()", "CsscPrgScan_Click()", "CsscServScan_Click()",
                                         "CsscIntelScan_Click()"};
    // Only the four scan buttons have a trace text, and it is written even when the held button
    // then stops the click.
    if (index >= 0 && index < 4)
        DebugPrint(QString::fromLatin1(traces[index]));
    if (f.ButtonHeld)
        return;
    // A click on the scan that is already running or paused does nothing, so a paused memory scan
    // is not resumed by case 0.
    const int mode = CurPanelMode;
    switch (index) {
    case 0:
        if (mode != ModeMemScanRun && mode != ModeMemScanPause)
            DoMemScanRun(f, HowSavedPosition);
        break;
    case 1:
        if (mode != ModePrgScanRun && mode != ModePrgScanPause)
            DoPrgScanRun(f, HowSavedPosition);
        break;
    case 2:
        if (mode != ModeServScanRun && mode != ModeServScanPause)
            DoServScanRun(f, HowSavedPosition);
        break;
    case 3:
        if (mode != ModeIntelScanRun && mode != ModeIntelScanPause)
            DoIntelScanRun(f, HowSavedPosition);
        break;
    case 4:
        // Values 0 to 2 are the three tune entries of the menu; this button passes its own.
        ShowTuneWindow(3);
        break;
    case 5:
        DoMemScanPref(f);
        break;
    case 6:
        DoPrgScanPref(f);
        break;
    case 7:
        DoSkipFreqPref(f);
        break;
    default:
        break;
    }
}

void NoButtonClick(frmMain& f, int row) {
    if (f.ButtonHeld)
        return;
    DoClickNoTitle(f, row);
}

void TitleMouseDown(frmMain& f, int, int mouseButton) { f.TitleMouseButton = mouseButton; }

void TitleClick(frmMain& f, int row) {
    if (f.TitleMouseButton != 1)
        return;
    // The title stands in for its number button, so the focus is moved there by hand, as long as
    // that button can take it.
    ThreeDButton* no = f.CsscNo[static_cast<std::size_t>(row)];
    if (no->isEnabled())
        no->setFocus(Qt::MouseFocusReason);
    DoClickNoTitle(f, row);
}

// To be called once for a window until DetachMenus: a second call would connect everything again
// and run each command twice.
void AttachMenus(frmMain& f) {
    qApp->installEventFilter(new MainEventFilter(f));
    // File > Exit is the start-up's: its close runs the exit.
    OnTriggered(f, f.CmnuOperationsTuneDirect, [] { ShowTuneWindow(0); });
    OnTriggered(f, f.CmnuOperationsTunePreset, [] { ShowTuneWindow(1); });
    OnTriggered(f, f.CmnuOperationsTuneIntel, [] { ShowTuneWindow(2); });
    const std::pair<QAction*, int> operations[] = {
        {f.CmnuOperationsScan, ButtonScan},         {f.CmnuOperationsMinus, ButtonMinus},
        {f.CmnuOperationsPlus, ButtonPlus},         {f.CmnuOperationsPriority, ButtonPriority},
        {f.CmnuOperationsSkip, ButtonSkip},         {f.CmnuOperationsDelay, ButtonDelay},
        {f.CmnuOperationsPower, ButtonPower},
    };
    for (const auto& [action, button] : operations) {
        // A copy for the lambda to hold by value, since the loop's variable is gone when the
        // action fires.
        const int b = button;
        OnTriggered(f, action, [&f, b] { OperationsItem(f, b); });
    }

    OnTriggered(f, f.CmnuPrefMemScan, [&f] { DoMemScanPref(f); });
    OnTriggered(f, f.CmnuPrefPrgScan, [&f] { DoPrgScanPref(f); });
    OnTriggered(f, f.CmnuPrefSkipFreq, [&f] { DoSkipFreqPref(f); });
    // The pause, pattern and guide entries go through OnChecked because their commands compare
    // with the current mark or set it themselves.
    OnChecked(f, f.CmnuPrefPauseUSS, [&f] { DoPauseTime(f, 0); });
    OnChecked(f, f.CmnuPrefPause5sec, [&f] { DoPauseTime(f, 1); });

    for (int i = 1; i <= 4; ++i)
        OnChecked(f, f.CmnuViewPat[static_cast<std::size_t>(i)], [&f, i] { DoViewPattern(f, i); });
    OnChecked(f, f.CmnuViewGuide, [&f] { DoViewGuide(f); });

    OnTriggered(f, f.CmnuOptFreqSearch, [&f] { DoFreqSearch(f); });
    OnTriggered(f, f.CmnuOptSendPrgData, [] {
        // Looked up when the entry is chosen, so the function may be filled in after this wiring;
        // while it is empty the entry does nothing.
        if (PanelWindows().SendProgData) PanelWindows().SendProgData();
    });
    OnTriggered(f, f.CmnuOptServScan, [] {
        if (PanelWindows().ServiceScanData) PanelWindows().ServiceScanData();
    });
    OnTriggered(f, f.CmnuOptIntelMem, [] {
        if (PanelWindows().IntelMemData) PanelWindows().IntelMemData();
    });
    OnTriggered(f, f.CmnuOptAllClearMem, [&f] { DoAllClear(f, false); });
    OnTriggered(f, f.CmnuOptAllClearSkip, [&f] { DoAllClear(f, true); });

    OnTriggered(f, f.CmnuHelpContents, [] { DoHelpContents(); });
    OnTriggered(f, f.CmnuHelpKeyWord, [] { DoHelpKeyWord(); });
    OnTriggered(f, f.CmnuHelpVerInfo, [&f] { DoVersionInformation(f); });

    ThreeDButton* const top[] = {f.CsscMemScan, f.CsscPrgScan, f.CsscServScan, f.CsscIntelScan,
                                 f.CsscTune,    f.CsscMemPref, f.CsscPrgPref,  f.CsscSkipPref};
    // Each lambda copies i, so every button keeps its own index after the loop.
    for (int i = 0; i < 8; ++i)
        QObject::connect(top[i], &QPushButton::clicked, &f, [&f, i] { TopRowClick(f, i); });
    // Rows count from 1, and the number is passed on unchanged to DoClickNoTitle.
    for (int i = 1; i <= 20; ++i)
        QObject::connect(f.CsscNo[static_cast<std::size_t>(i)], &QPushButton::clicked, &f,
                         [&f, i] { NoButtonClick(f, i); });

    CreateFocusRing(f);
}

// Must run while the window is still whole: the filter reads its titles on mouse events, and as a
// plain child it would outlive the members of frmMain.
void DetachMenus(frmMain& f) {
    // Deleting the filter also takes it off the application. When none is found, deleting null
    // does nothing.
    delete f.findChild<QObject*>(QStringLiteral("MainEventFilter"), Qt::FindDirectChildrenOnly);
    DetachFocusRing(f);
}
