// Room for a whole caption: the window manager draws a window's title in the title bar and cuts
// it short when the window is narrower than the title needs.
#pragma once

class QMessageBox;
class QString;

// The title bar's icon, its three buttons and the margins at both ends, in pixels.
inline constexpr int CaptionDecorationPx = 4 * 24 + 16;

// Outer width in pixels that shows the caption whole: its text in the application's font, bold as
// title bars draw it, and the title bar's decoration.
int CaptionOuterWidth(const QString& caption);

// Widens the box to show its caption whole; its text, icon and buttons stay as they are.
void FitCaption(QMessageBox& box);
