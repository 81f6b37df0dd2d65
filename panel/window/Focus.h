// The main window's focus ring: Tab runs through the enabled top-row buttons and the shown list
// buttons and wraps at both ends; the hot areas are fenced off by four catchers below the panel.
#pragma once

class frmMain;
class QWidget;

// Makes the catchers CchkDummy1 to 4 and sets the tab order.
void CreateFocusRing(frmMain& f);
// Stops passing the focus on; the window's destructor calls it before its controls go.
void DetachFocusRing(frmMain& f);

// Where a catcher sends the focus: the first enabled top-row button (1), the last shown and
// enabled list button or else the last enabled top-row button (4); null when none is enabled.
QWidget* FirstRingStop(const frmMain& f);
QWidget* LastRingStop(const frmMain& f);
