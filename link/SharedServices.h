// Small services every part shares: the main timers' pause, clocks and busy waits, file and path
// helpers, text helpers and the printed page's overflow rule. None of them needs a widget; those
// that do (loaded windows, text and combo boxes, the system message box, the printer dialog) are
// in link/windows/WindowServices.h.
//
// The link layer cannot see the panel's windows, so the panel hands its four timers over once with
// RegisterMainTimers (the order of SavedTimerEnabled).
#pragma once

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>

class QTimer;

// --- Main timers ----------------------------------------------------------------------------
// The main window's timers CtmrChkScannerStatus, CtmrChkCommPort, CtmrButtonDown and CtmrChkActive.
void RegisterMainTimers(QTimer* chkScannerStatus, QTimer* chkCommPort, QTimer* buttonDown,
                        QTimer* chkActive);
// Enabled states saved by the last SuspendMainTimers; one set only, so the calls must not nest.
extern std::array<std::int16_t, 4> SavedTimerEnabled;
void SuspendMainTimers();
void ResumeMainTimers();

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

// --- Printer --------------------------------------------------------------------------------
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
