// The window type a fixed dialog announces to the window manager.
#pragma once

class QWidget;

namespace platform::forms {

// From now on, each time the window is shown, tells the window manager before the window is
// mapped that it is a fixed dialog. Openbox ignores the Motif hints that leave out the minimise
// and maximise buttons and drops those buttons from toolbar and menu windows only; there the
// window is announced as a toolbar first and a dialog second. Elsewhere the dialog type that Qt
// writes stays as it is.
void AnnounceFixedDialog(QWidget& window);

} // namespace platform::forms
