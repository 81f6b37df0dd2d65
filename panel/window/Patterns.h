// Display patterns on the main window: applying a pattern's background, pictures and colours,
// filling and colouring the panel list, and the pictures of the four scan-kind buttons.
#pragma once

class frmMain;

// LastStat.Pattern on the background, the pattern pictures and every display colour.
void ChangePattern(frmMain& f);
// Recolours the list of the current mode.
void ChangeNoTitleColor(frmMain& f);

// Fill the list with the memory pages, the program bands or the services.
void DispPageTitles(frmMain& f);
void DispBandTitles(frmMain& f);
void DispServiceTitles(frmMain& f);

// Disabled pictures during the priority display and in No Scanner and Power Off, else the
// scan kind last used selected and the others normal.
void SetScanButtonPictures(frmMain& f);

// The seven receive labels in their bright or their dim colours of the current pattern.
void SetReceiveLabelColors(frmMain& f, bool dim);
