// ShowHelpTopic and the main window's help dialog.
#include "link/windows/HelpTopic.h"

#include "link/Globals.h"

// Opens the help file through one dialog built on first use and shared by its callers, so file,
// command and context id are all set again before each showing.
QString AppHelpFile;

QString ProgramHelpFile() {
    return AppHelpFile.isEmpty() ? AppPath + QStringLiteral("Tarnvale.hlp") : AppHelpFile;
}

platform::help::HelpDialog& MainHelpDialog() {
    static platform::help::HelpDialog dialog;
    return dialog;
}

void ShowHelpTopic(int contextId) {
    platform::help::HelpDialog& help = MainHelpDialog();
    help.HelpFile = ProgramHelpFile();
    help.HelpCommand = platform::help::HelpCommandContext;
    help.HelpContext = contextId;
    help.ShowHelp();
}
