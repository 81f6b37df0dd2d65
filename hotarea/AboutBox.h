// Dialog 100, the about box.
#pragma once

class QWidget;

namespace quarn {

// Shows the box modally and returns when it is closed.
void ShowAboutBox(QWidget* owner);

} // namespace quarn
