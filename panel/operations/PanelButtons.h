// The press state of the seven front-panel buttons: press, move and release on their hot areas,
// the 200 ms auto-repeat of Plus and Minus, and each button's operation.
#pragma once

class frmMain;

// Takes the window's hot-area events and the link's StopButtonRepeatMode on.
void AttachPanelButtons(frmMain& f);
// Ends a held button without acting: the repeat timer off, nothing held or armed.
void StopButtonRepeatMode(frmMain& f);

// The operation a held and armed button runs on release; Plus and Minus step only in a scan mode
// (in a tune mode they stepped at the press).
void ReleaseOperation(frmMain& f, int button);
// The operation of an Operations menu item: Plus and Minus step in every mode.
void MenuOperation(frmMain& f, int button);

// Hot-area events. Press is MouseDown with the left button or DblClick; mouseButton is the
// event's Button argument (1 left, 2 right, 4 middle).
void ButtonPress(frmMain& f, int button);
void ButtonMove(frmMain& f, int button, int x, int y);
void ButtonRelease(frmMain& f, int button, int mouseButton);

// A step at once and the repeat clock started.
void StartMinusRepeat(frmMain& f);
void StartPlusRepeat(frmMain& f);
// CtmrButtonDown's tick: one step of the held Plus or Minus every 200 ms while it is armed.
void ButtonRepeatTick(frmMain& f);
// Switches CtmrButtonDown, connecting its tick the first time.
void SetButtonRepeatTimer(frmMain& f, bool enabled);
