// The activation check run by the main window's activation changes instead of a poll.
#pragma once

class frmMain;

// Runs CheckActiveTick whenever the main window becomes active or stops being so, and each time
// CtmrChkActive is switched on, while that timer is on: the timer is the check's switch (the
// shared timer pause saves and restores it with the other three), not its clock. Starts it.
void AttachActivationCheck(frmMain& f);
// The check: repaints the scan-kind pictures once each time the main window comes to the front.
void CheckActiveTick();
