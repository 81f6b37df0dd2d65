// Link failure reporting of the main panel: the report's text, which secondary windows a failure
// in the status poll closes, and the two reports themselves.
#pragma once

#include <QString>
#include <QStringList>

inline const QString FailedToConnectText = QStringLiteral("Failed to connect to receiver.");
inline const QString NoBatteryText = QStringLiteral(
    "Receiver has no battery or communication with receiver is delayed due to other application.\r\n"
    "After pressing OK button, (1) check receiver battery and (2) quit a few other applications, "
    "in order to know what a cause is.");

// The no-battery text after a time-out (2002) while DSR is on; else the plain failure text, also
// when DSR could not be read.
QString CommErrorText(int linkErrorNo, bool dsrRead, bool dsrOn);

// The windows to close, in order, given the loaded windows from the last loaded to the first: the
// message dialog when a transfer question is up; every other window but the main window, the trace
// window, the picture holders and the file dialog host unless a preference or the about window is open.
QStringList PlanUnloadSubForms(const QStringList& loadedLastToFirst, bool transferQuestionUp);

// Reports a failure after the greeting of the start-up dialogue: status poll off, test mode off,
// pressed rows released, the message, the port closed.
void CommError2();
// The same, then No Scanner Mode; inside the status poll it also closes the secondary windows and
// lets the preference windows refresh their buttons.
void CommError();
// Closes the secondary windows by PlanUnloadSubForms.
void UnloadSubForms();
