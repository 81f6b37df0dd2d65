// Showing help through the help window.
#include "platform/help/HelpControl.h"

#include "platform/help/HelpWindow.h"

#include <QApplication>

namespace platform::help {

void HelpDialog::ShowHelp() const {
    // The window help is asked from, before the help window takes the focus.
    QWidget* owner = QApplication::activeWindow();
    HelpWindow* window = HelpWindow::Shared();
    if (owner == window) owner = nullptr;
    if (window->OpenFile(HelpFile)) {
        if (HelpCommand == HelpCommandContext)
            window->ShowContext(HelpContext);
        else if (HelpCommand == HelpCommandKey)
            window->ShowIndex(HelpKey);
        else
            window->ShowContext(window->Document().Topics.front().ContextId);
    }
    // A window that is up stays where the user has it.
    if (!window->isVisible()) window->PlaceBeside(owner ? owner : window->parentWidget());
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace platform::help
