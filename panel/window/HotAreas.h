// The seven hot areas of the main window, created through the COM layer from the window's stored
// form data and hooked to the panel buttons' press, move and release.
#pragma once

#include <QString>

class frmMain;
class QWidget;

// Creates the hot areas over the button images and attaches them to the window's hot-area
// references. A control that cannot be created is left out (the trace says why); the panel's
// other controls and the menus still work. Gives the number created.
int CreateHotAreas(frmMain& f);

// Lets the controls go; the window's destructor calls it while the window is still whole.
void DestroyHotAreas(frmMain& f);

// The control's window of hot area `button`, or null when it was not created.
QWidget* HotAreaWidget(const frmMain& f, int button);

// Why the last creation failed, empty when all seven were created.
QString HotAreaCreateError();
