// Set-up shared by the program's fixed-size dialogs: their flags, size, fonts and boxed lists.
#pragma once

#include <QFont>
#include <QString>

class QDialog;
class QFrame;
class QWidget;

namespace platform::forms {

// A font of the window designs: family and size in points; Courier New asks for a fixed pitch
// face where the family itself is missing.
QFont ProgramFont(const QString& family, qreal points);

// The designed outer size in twips, less the dialog frame, as the fixed inner size.
void SetFixedDialogSize(QDialog& dialog, int widthTwips, int heightTwips);

// A fixed dialog frame: a title bar with the caption and, when asked, the close box; no minimise
// or maximise box, and the window manager is told so in the terms it heeds. The size is set apart.
void SetFixedDialogFrame(QDialog& dialog, bool closeBox = true);

// The fixed dialog frame with its close box, and Arial 9, for a dialog sized later.
void SetUpFixedDialogLook(QDialog& dialog);

// The same, with the object name and the designed outer size in twips less the dialog frame.
void SetUpFixedDialog(QDialog& dialog, const QString& objectName, int widthTwips, int heightTwips);

// A plain boxed frame with a white ground, which holds a list of labels.
QFrame* NewWhiteBoxFrame(QWidget* parent);

} // namespace platform::forms
