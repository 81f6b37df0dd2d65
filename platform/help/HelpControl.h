// The help function of the common dialog: a help file, a command and its argument, shown in
// the program's help window.
#pragma once

#include <QString>

namespace platform::help {

// Commands: open at a context id, or the keyword index at a keyword (empty: the whole index).
inline constexpr int HelpCommandContext = 1;
inline constexpr int HelpCommandKey = 257;

class HelpDialog {
public:
    QString HelpFile;
    int HelpCommand = HelpCommandContext;
    int HelpContext = 0;
    QString HelpKey;

    // Opens the help window on the file as the command says, and brings it to the front.
    // Any other command opens the contents.
    void ShowHelp() const;
};

} // namespace platform::help
