// The two modes without a working receiver, No Scanner and Power Off, and the notice that lets the
// open preference windows follow a change of connection.
#pragma once

// Priority display, skip tune and the shortcut guard off, mode 1 shown, and the port search started.
void DoNoScannerMode();
// Priority display off and mode 2 shown; the status poll goes on checking DSR only.
void DoPowerOffMode();
// SetControlEnabled of the open memory and skip preference windows (found by their objectName
// "frmMemPref" and "frmSkipPref"; the method must be a slot or Q_INVOKABLE).
void NotifyPrefForms();
