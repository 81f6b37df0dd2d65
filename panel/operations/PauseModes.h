// The four scan-pause entries: the status poll found the receiver stopped on a signal.
#pragma once

class frmMain;

// Each shows the frequency paused on and keeps it as the one received; the mode is entered (enable
// table, layout and hints) only when the panel is not in it yet.
void DoMemScanPauseMode(frmMain& f); // channel PausedChannel of page MemScanPage, with its title
void DoPrgScanPauseMode(frmMain& f, double freq, int mode);
void DoServScanPauseMode(frmMain& f, double freq, int mode);
// Also entered again while the shown frequency has no "INTELLIGENT" number, so that the layout
// shows or hides it.
void DoIntelScanPauseMode(frmMain& f, double freq, int mode);
