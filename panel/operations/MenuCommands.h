// The small operations only the menus start: pause time, display pattern, guide, the receiver's
// All Clear, help contents, the help keyword search and the version window.
#pragma once

class frmMain;

// value 0 until the signal stops ("AF0"), 1 five seconds ("AF1"). Nothing is sent when the chosen
// entry is already checked.
void DoPauseTime(frmMain& f, int value);
// Pattern 1 to 4; the pattern already shown does nothing.
void DoViewPattern(frmMain& f, int pattern);
// The guide (hint texts on the hot areas) on when off, off when on.
void DoViewGuide(frmMain& f);
// After an OK to its question: "AA1" erases the receiver's skip frequencies, "AA0" its memories.
// The program's own bank and skip list stay.
void DoAllClear(frmMain& f, bool skipData);
void DoHelpContents();
void DoHelpKeyWord();
void DoVersionInformation(frmMain& f);
