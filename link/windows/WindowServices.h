// The services every window shares: loaded windows, text and combo box helpers, the system
// message box and the printer dialog.
//
// Windows are found by objectName among the top-level widgets (each window sets its objectName to
// its own name, e.g. "frmMemPref"); StopAllButtonDown calls their public slot StopButtonDown.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QPrinter;
class QWidget;

// --- Windows --------------------------------------------------------------------------------
// Calls StopButtonDown of every loaded frmMemPref, frmProgPref and frmServiceScanData.
void StopAllButtonDown();
// True when a loaded (existing top-level) window has exactly this objectName.
bool IsFormLoaded(const QString& name);

// Takes the close command off the window's title bar. There is no system menu here, and a
// window manager's own close key still reaches the window.
void DisableCloseMenu(QWidget* window);
void SelectAllText(QLineEdit* box);
// The list drops with the down-arrow key.
void SetComboExtendedUI(QComboBox* combo);
bool IsComboDropped(QComboBox* combo);
// Width in pixels; the dropped list shows this many rows.
void SetComboDropHeight(QComboBox* combo, int widthPixels, int rows);

// --- System message box ---------------------------------------------------------------------
enum class MessageIcon { Critical, Question, Exclamation, Information };
// A QMessageBox with the program's title "Korvel Scanning Receiver Controller" and an OK button.
// The box is at least as wide as the widest of wholeLines, as far as the screen allows, so that
// those lines (commands to type) are not broken. Ctrl+C copies the box's text.
void ShowSystemMessage(const QString& text, MessageIcon icon, const QStringList& wholeLines = {});
// Tests replace the box with their own sink (e.g. to record the text); an empty sink restores it.
using SystemMessageSink = std::function<void(const QString& text, MessageIcon icon)>;
void SetSystemMessageSink(SystemMessageSink sink);

// --- Printer --------------------------------------------------------------------------------
// The printer dialog, without page numbers or selection. False on cancel (error 32755, silently)
// and on any other failure (after a message box).
bool ShowPrinterDialog(QPrinter& printer, QWidget* parent = nullptr);
