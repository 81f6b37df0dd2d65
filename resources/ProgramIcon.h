// The program's icon, drawn by code: a small scanning receiver with its display and antenna.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace programart {

// Drawn at any square size; 32 is the icon of the about window.
QPixmap DrawProgramIcon(int size);

// 32 x 32, drawn once.
const QPixmap& ProgramIcon();

// The icon at the sizes a window manager asks for (16, 24, 32, 48, 64).
QIcon ProgramWindowIcon();

} // namespace programart
