// Link failure reporting of the main panel.
#include "panel/operations/CommError.h"

#include "link/CommPort.h"
#include "link/Debug.h"
#include "link/Globals.h"
#include "link/LinkErrors.h"
#include "link/windows/WindowServices.h"
#include "panel/operations/ConnectionModes.h"
#include "panel/window/PanelTimers.h"
#include "platform/clock/EndWake.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Reports a lost link and decides which windows close with it. ReportFailure serves both
// CommError2 and CommError; the second also enters No Scanner Mode and, inside a status poll,
// clears the secondary windows. PlanUnloadSubForms makes that choice from names alone, while
// LoadedWindowsNewestFirst and UnloadWindows deal with the real widgets.
bool IsOneOf(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

// The program's windows are the top-level widgets named "frm...", newest first as far as Qt
// keeps an order: the active modal window leads, since it was loaded last.
QStringList LoadedWindowsNewestFirst() {
    QStringList names;
    if (QWidget* modal = QApplication::activeModalWidget())
        if (modal->objectName().startsWith(QLatin1String("frm")))
            names << modal->objectName();
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Walks the list backwards and skips names already taken, so the modal window keeps its place
    // at the front.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        const QString name = (*it)->objectName();
        if (name.startsWith(QLatin1String("frm")) && !names.contains(name))
            names << name;
    }
    return names;
}

void UnloadWindows(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            window->close();
}

void StopStatusPoll() {
    if (QTimer* poll = PanelTimers().CtmrChkScannerStatus)
        SetTimerEnabled(poll, false);
}

// A failure while the program ends is the end cutting a wait short, not the receiver failing:
// nobody is told, and the panel is left as it was for the exit to switch off and close.
bool EndingQuietly() {
    if (!platform::clock::EndAsked())
        return false;
    StopStatusPoll();
    DebugPrint(QStringLiteral("CommError(): not reported, the program is ending"));
    return true;
}

void ReportFailure() {
    StopStatusPoll();
    TestMode = false;
    StopAllButtonDown();
    I2 dsr = 0;
    const bool dsrRead = GetDSR(dsr) == 0;
    ShowSystemMessage(CommErrorText(LinkErrorNo, dsrRead, dsr != 0), MessageIcon::Exclamation);
    CloseCommPort();
}

} // namespace

QString CommErrorText(int linkErrorNo, bool dsrRead, bool dsrOn) {
    return linkErrorNo == ErrTimeOut && dsrRead && dsrOn ? NoBatteryText : FailedToConnectText;
}

QStringList PlanUnloadSubForms(const QStringList& loadedLastToFirst, bool transferQuestionUp) {
    QStringList plan;
    // With frmVersion open and a transfer question up, the plan is frmMsgDialog alone.
    bool secondPass = true;
    for (const QString& name : loadedLastToFirst) {
        if (name == QLatin1String("frmMsgDialog") && transferQuestionUp && !plan.contains(name))
            plan << name;
        if (IsOneOf(name, {"frmMemPref", "frmProgPref", "frmSkipPref", "frmVersion"}))
            secondPass = false;
    }
    if (!secondPass)
        return plan;
    for (const QString& name : loadedLastToFirst)
        if (!IsOneOf(name, {"frmMain", "frmDebug", "frmMainPicture", "frmPicture", "frmCommonDlg"}) &&
            !plan.contains(name))
            plan << name;
    return plan;
}

void CommError2() {
    if (EndingQuietly()) {
        CloseCommPort(); // Connect gives the port up as after any failure
        return;
    }
    ReportFailure();
}

void CommError() {
    if (EndingQuietly())
        return;
    ReportFailure();
    DoNoScannerMode();
    if (InStatusPoll) {
        UnloadSubForms();
        NotifyPrefForms();
    }
}

void UnloadSubForms() {
    for (const QString& name : PlanUnloadSubForms(LoadedWindowsNewestFirst(), TransferQuestionUp))
        UnloadWindows(name);
}
