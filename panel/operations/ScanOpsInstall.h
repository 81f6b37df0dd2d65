// Puts the panel's real scan, tune and priority operations into the set that the start-up, the
// Power button and the status poll call, and fills the band edge table.
#pragma once

// Called once where the main window is attached; the operations act on MainForm().
void InstallScanOps();
