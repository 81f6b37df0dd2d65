// The main window's menu items, Ctrl shortcuts, top-row 3-D buttons and list rows wired to their
// operations, with the held-shortcut guard.
#pragma once

class frmMain;
class QKeyEvent;

// Connects every menu item, the top row, the list's number buttons and titles, and the key
// handling of the window (it sees every key before the focused control).
void AttachMenus(frmMain& f);
// Takes the key and title handling off again; the window raises it first when it goes.
void DetachMenus(frmMain& f);

// An Operations item (Scan to Power as PanelButton), from its menu entry or its Ctrl shortcut.
void OperationsItem(frmMain& f, int button);

// The window's key handlers. Down: Ctrl alone with D, K, L, M, P, R or S arms the guard (0 -> 1)
// before the shortcut acts. Up: the guard back to 0; a keyboard repeat's own release is not a
// key coming up.
void MainKeyDown(const QKeyEvent& e);
void MainKeyUp(const QKeyEvent& e);

// A top-row button's click (CsscMemScan to CsscSkipPref by their index 0 to 7).
void TopRowClick(frmMain& f, int index);
// A list number button's click, row 1 to 20.
void NoButtonClick(frmMain& f, int row);
// A list title's press and click, row 1 to 20; mouseButton 1 left, 2 right, 4 middle.
void TitleMouseDown(frmMain& f, int row, int mouseButton);
void TitleClick(frmMain& f, int row);
