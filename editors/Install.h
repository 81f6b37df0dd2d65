// Hands the editors' windows to the panel, which sits below them and opens them from its menus,
// top row and operations. Called once by the program's entry, before the main window is made.
#pragma once

void InstallEditors();

// One per group of windows, each in its own file.
void InstallMemoryEditors();   // memory scan preferences, list file, page and channel windows, transfers
void InstallSkipEditors();     // skip preferences, list file, new-data window
void InstallBandEditors();     // programmable scan preferences, band editor, send band, service data
void InstallTuneAndReference(); // tune window, reference table and window, printing
void InstallIntelMemWindow();  // intelligent memory window
