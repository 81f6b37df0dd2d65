// Opening the program's help file at a context id, through the main window's help dialog.
#pragma once

#include "platform/help/HelpControl.h"

#include <QString>

// The program's help file, set at start-up; while empty, AppPath + "Tarnvale.hlp".
extern QString AppHelpFile;
QString ProgramHelpFile();

// The main window's help dialog. The panel uses the same one for the keyword search
// (command platform::help::HelpCommandKey with an empty keyword).
platform::help::HelpDialog& MainHelpDialog();

// Help context ids of the program's windows.
enum HelpContextId : int {
    HelpContents = 101,
    HelpProgPref = 106,
    HelpProgBandEditor = 108,
    HelpSendProgBand = 111,
    HelpMemPref = 112, // also the memory page data window
    HelpMemChannelNew = 113,
    HelpMemChannelEdit = 115,
    HelpReference = 122,
    HelpServiceScanData = 123, // also the service window
    HelpIntelMemory = 126,
    HelpTuneDirect = 130,
    HelpTunePreset = 131,
    HelpTuneIntelligent = 132,
    HelpSkipPref = 137,
    HelpSkipNewData = 139,
};

// Opens the help file at the context id.
void ShowHelpTopic(int contextId);
