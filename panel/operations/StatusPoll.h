// The status poll: what the main window's poll timer runs while the receiver is connected. DSR
// only, every 0.5 s, in Power Off Mode; one status line every 0.1 s in every other mode, turned
// into the panel's mode changes. Every failure ends in CommError. Each tick sets the timer to
// fire again when the next check, collection or animation image is due.
#pragma once

void CheckScannerStatus();

// Forgets when DSR was last checked and a line last collected (both count as long past).
void ResetStatusPollClocks();
