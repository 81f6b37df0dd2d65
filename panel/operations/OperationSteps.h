// Steps the panel's scan, tune, priority, skip and delay operations share: the status poll switched
// on, a link failure reported once, a command sent with its failure reported, a run mode entered.
#pragma once

#include "link/Types.h"

#include <QString>

class frmMain;
class QWidget;

// The main window's status poll timer on.
void StatusPollOn();

// Reports a link failure through CommError and gives false; errorNo, when not 0, is set first
// (a reply that failed a check of the caller's own).
bool ReportLinkFailure(int errorNo = 0);

// One exchange; a failure is reported before false is returned.
bool SendOrReport(const QString& cmd);
bool SendOrReport(const QString& cmd, QString& reply);

// CurPanelMode, RestoreMode and ScanKind := mode, then the display for it; the scan-kind pictures
// are left alone when the panel comes from the pause mode of the same kind.
void EnterRunMode(frmMain& f, PanelMode mode);
// The redraw half of that entry, for starters that set the mode first and redraw after the reply.
void RedrawRunMode(frmMain& f, PanelMode previous);

// The Skip or Delay mark shown or hidden and painted at once.
void ShowMarkNow(QWidget* mark, bool visible);

// The shown control's own Visible state, whether or not the window is on screen yet.
bool IsShown(const QWidget* w);
