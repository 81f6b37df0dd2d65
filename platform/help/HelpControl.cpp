// Showing help through the help window.
#include "platform/help/HelpControl.h"

#include "platform/help/HelpWindow.h"

namespace platform::help {

// Opens HelpFile in the shared window and picks the topic or index from HelpCommand. A failed
// OpenFile skips that choice, yet the window is still shown, raised and activated.
void HelpDialog::ShowHelp() const {
    HelpWindow* window = HelpWindow::Shared();
    if (window->OpenFile(HelpFile)) {
        if (HelpCommand == HelpCommandContext)
            window->ShowContext(HelpContext);
        else if (HelpCommand == HelpCommandKey)
            window->ShowIndex(HelpKey);
        else
            window->ShowContext(window->Document().Topics.front().ContextId);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace platform::help
