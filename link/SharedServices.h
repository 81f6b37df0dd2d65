// Small services every window shares: the main timers' pause, pressed rows, loaded windows, clocks and
// busy waits, file and path helpers, text helpers, combo and text box helpers, the system message box
// and the printer helpers.
//
// The link layer cannot see the panel's or the editors' windows, so:
// - the panel hands its four timers over once with RegisterMainTimers (the order of SavedTimerEnabled);
// - windows are found by objectName among the top-level widgets (each window sets its objectName to
//   its own name, e.g. "frmMemPref"); StopAllButtonDown calls their public slot StopButtonDown.
#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;
class QPrinter;
class QTimer;
class QWidget;

// --- Windows --------------------------------------------------------------------------------
// The main window's timers CtmrChkScannerStatus, CtmrChkCommPort, CtmrButtonDown and CtmrChkActive.
void RegisterMainTimers(QTimer* chkScannerStatus, QTimer* chkCommPort, QTimer* buttonDown,
                        QTimer* chkActive);
// Enabled states saved by the last SuspendMainTimers; one set only, so the calls must not nest.
extern std::array<std::int16_t, 4> SavedTimerEnabled;
void SuspendMainTimers();
void ResumeMainTimers();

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

// --- Clocks and waits (none runs the event loop) --------------------------------------------
// Seconds since midnight, single precision as the receiver's software read it.
double SecondsClock();
// The 32-bit millisecond tick count as an unsigned number.
double TickClock();
double TicksToUnsigned(std::int32_t ticks);
// now - start in ms, across a wrap of the tick counter.
double TickDiff(double start, double now);
// Busy waits that sleep briefly between polls so they do not hold a core.
void WaitSeconds(double seconds);
void WaitSinceTicks(double start, double seconds);
// Seconds since start by SecondsClock, across midnight.
double TimerElapsed(double start);

// --- Files, folders and drives --------------------------------------------------------------
bool FileExists(const QString& path);
// Deletes a file; "*" and "?" in the file name delete every match. Failures are ignored.
void KillFile(const QString& path);
// First folder + base + n + extension (n = 1 to 32760) that does not exist. False when all exist
// (path then holds the last one tried).
bool MakeUniqueFileName(QString& path, const QString& folder, const QString& base,
                        const QString& extension);
QString GetPathDir(const QString& path);      // up to and including the last "/"
QString GetPathFileName(const QString& path); // after the last "/"
// A drive is the mount point that holds a path.
QString MountPointOf(const QString& path);
// To the drive's root unless the current folder is on that drive already.
void SetCurDrive(const QString& path);
void SetCurDirectory(const QString& path);
// Whether the drive can be made current; the current folder is the same afterwards.
bool IsDriveReady(const QString& drive);
// The first mounted CD-ROM (iso9660 or udf, or a /dev/sr device); empty when none.
QString FindCdromDrive();
// The same search over the text of a mounts table (/proc/self/mounts format).
QString FindCdromInMounts(const QString& mountsText);

// --- Text and numbers -----------------------------------------------------------------------
QString PadLeft(const QString& value, int n);
QString PadRight(const QString& value, int n);
// "&" doubled, blanks made no-break spaces: for label captions.
QString ToLabelText(const QString& text);
// Empty text for a database Null (an invalid or null QVariant).
QString NullToEmpty(const QVariant& value);
bool IsNumInRange(const QString& text, double low, double high);
template <typename T> T MinOf(T a, T b) { return a < b ? a : b; }
template <typename T> T MaxOf(T a, T b) { return a > b ? a : b; }

// --- System message box ---------------------------------------------------------------------
enum class MessageIcon { Critical, Question, Exclamation, Information };
// A QMessageBox with the program's title "Korvel Scanning Receiver Controller" and an OK button.
void ShowSystemMessage(const QString& text, MessageIcon icon);
// Tests replace the box with their own sink (e.g. to record the text); an empty sink restores it.
using SystemMessageSink = std::function<void(const QString& text, MessageIcon icon)>;
void SetSystemMessageSink(SystemMessageSink sink);

// --- Printer --------------------------------------------------------------------------------
// The printer dialog, without page numbers or selection. False on cancel (error 32755, silently)
// and on any other failure (after a message box).
bool ShowPrinterDialog(QPrinter& printer, QWidget* parent = nullptr);

// What PrinterNewPageIfFull needs of the printing window's printer (units of the printer's scale).
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual double ScaleHeight() const = 0; // the page's inner height
    virtual double TextHeight(const QString& text) const = 0;
    virtual void SetFont(const QString& name, double points) = 0;
    virtual void PrintLine(const QString& text) = 0;
    virtual void NewPage() = 0;
};
// A new page when fewer than three lines of the current font are left on it.
void PrinterNewPageIfFull(PrintTarget& printer);
