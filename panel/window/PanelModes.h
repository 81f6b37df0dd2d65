// Applying a panel mode to the main window: the enable table and its overrides, the three pictures
// of each front-panel button, and the hot areas' hints.
#pragma once

#include "link/Types.h"
#include "panel/rules/EnableTable.h"
#include "resources/PanelPictures.h"

class frmMain;

// The table and its overrides for CurPanelMode on every control of the table, then InitDispByMode.
void InitControlsByMode(frmMain& f);

void SetScanButtonEnabled(frmMain& f, bool flag);
void SetMinusButtonEnabled(frmMain& f, bool flag);
void SetPlusButtonEnabled(frmMain& f, bool flag);
void SetPriorityButtonEnabled(frmMain& f, bool flag);
void SetSkipButtonEnabled(frmMain& f, bool flag);
void SetDelayButtonEnabled(frmMain& f, bool flag);
void SetPowerButtonEnabled(frmMain& f, bool flag);

// The pressed picture, drawn before returning; stamps PressTime.
void ChangeToDownPicture(frmMain& f, int button);
// The released picture; unless noWait, not before more than 0.1 s have passed since PressTime.
void ChangeToUpPicture(frmMain& f, int button, bool noWait);
void ChangeToDisablePicture(frmMain& f, int button);

// The hint texts of the seven hot areas for the current state.
void SetBalloonHelp(frmMain& f);

// Hot areas off (every enabled button shown released at once) and on again, around a dialog.
void DisableQuarnArea(frmMain& f);
void EnableQuarnArea(frmMain& f);

// Which picture a button shows: released, pressed or disabled, in a mode (Scan reads STOP in the
// scan modes and START otherwise).
enum class ButtonLook { Up, Down, Disabled };
panelpictures::ButtonPic ButtonPictureFor(int button, ButtonLook look, int mode);
