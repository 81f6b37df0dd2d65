// The shared timer, clock, file, text and printed-page services.
#include "link/SharedServices.h"

#include "platform/clock/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>
#include <cmath>

// --- Main timers ----------------------------------------------------------------------------

std::array<std::int16_t, 4> SavedTimerEnabled{};

namespace {

// QPointer turns null when its timer is destroyed, and the entries are null until
// RegisterMainTimers runs, so suspending and resuming simply pass over a missing timer.
std::array<QPointer<QTimer>, 4> MainTimers;

} // namespace

void RegisterMainTimers(QTimer* chkScannerStatus, QTimer* chkCommPort, QTimer* buttonDown,
                        QTimer* chkActive) {
    MainTimers = {chkScannerStatus, chkCommPort, buttonDown, chkActive};
}

// The states are read before the stops, because a stopped timer no longer counts as active. A
// second call without a resume between would save four zeros, and ResumeMainTimers would then
// leave every timer stopped.
void SuspendMainTimers() {
    for (std::size_t i = 0; i < MainTimers.size(); ++i) {
        SavedTimerEnabled[i] = (MainTimers[i] && MainTimers[i]->isActive()) ? -1 : 0;
        if (MainTimers[i])
            MainTimers[i]->stop();
    }
}

// Puts each timer back as noted, so one that was started during the pause but idle before it is
// stopped again. start() uses the timer's own interval and counts it from the beginning.
void ResumeMainTimers() {
    for (std::size_t i = 0; i < MainTimers.size(); ++i) {
        if (!MainTimers[i])
            continue;
        if (SavedTimerEnabled[i] != 0)
            MainTimers[i]->start();
        else
            MainTimers[i]->stop();
    }
}

// --- Clocks and waits -----------------------------------------------------------------------

namespace {

constexpr double TickWrap = 4294967296.0; // 2^32
constexpr double SecondsPerDay = 86400.0;
constexpr unsigned PollSleepMicroseconds = 200;

} // namespace

// The cast leaves steps of 1/128 s late in the day. A start time for TimerElapsed must come from
// here too: an unrounded one could lie just above the rounded clock and read as almost a full day.
double SecondsClock() { return static_cast<float>(platform::clock::SecondsSinceMidnight()); }

double TickClock() { return static_cast<double>(platform::clock::TickCount()); }

// Negative counts are the upper half of the unsigned range: -1 becomes 4294967295.
double TicksToUnsigned(std::int32_t ticks) {
    return ticks < 0 ? static_cast<double>(ticks) + TickWrap : static_cast<double>(ticks);
}

// With start 4294967290 and now 10 the plain difference is -4294967280, and adding 2^32 gives 16
// ms. One wrap can be told this way, so spans must stay below about 49 days.
double TickDiff(double start, double now) {
    const double diff = now - start;
    return diff < 0 ? diff + TickWrap : diff;
}

// The limit counts from start, so work done since then shortens the wait, and a limit already
// passed returns at once. The loop goes on while elapsed equals the limit, since the starting tick
// may have been almost over: 0.5 s ends at a difference of 501 ms or more.
void WaitSinceTicks(double start, double seconds) {
    const double limitMs = seconds * 1000.0;
    double elapsedMs;
    // Sleep through what is left in one go; the short sleeps only wait for the last tick to turn.
    while ((elapsedMs = TickDiff(start, TickClock())) <= limitMs) {
        const double leftMicros = (limitMs - elapsedMs) * 1000.0;
        // At 120 ms of 500 this asks for 380000 microseconds. At exactly 500 nothing is left, and
        // the minimum of 200 keeps the loop from spinning.
        platform::clock::SleepMicroseconds(
            std::max(PollSleepMicroseconds, static_cast<unsigned>(leftMicros)));
    }
}

void WaitSeconds(double seconds) { WaitSinceTicks(TickClock(), seconds); }

// A start later than now means midnight has passed: start 86399.5 and now 0.5 give 86400.5 -
// 86399.5 = 1 s. Spans of a day or more cannot be told apart from shorter ones.
double TimerElapsed(double start) {
    double now = SecondsClock();
    if (start > now)
        now += SecondsPerDay;
    return now - start;
}

// --- Files, folders and drives --------------------------------------------------------------

bool FileExists(const QString& path) {
    // A name with a wildcard counts as not existing without a look at the disk. Folders are also
    // answered with false below.
    if (path.isEmpty() || path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?')))
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

void KillFile(const QString& path) {
    if (path.isEmpty())
        return;
    const QString name = GetPathFileName(path);
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
        if (!QFileInfo(path).isDir())
            QFile::remove(path);
        return;
    }
    const QString dirText = GetPathDir(path);
    // GetPathDir returns a path without a slash unchanged, so equality means a bare pattern such
    // as "*.tmp", which is searched in the current folder.
    QDir dir(dirText == path ? QStringLiteral(".") : dirText);
    // The list is complete before the first removal. Hidden files are included, folders are not,
    // and the match ignores case, which is QDir's default.
    for (const QString& match : dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(match));
}

bool MakeUniqueFileName(QString& path, const QString& folder, const QString& base,
                        const QString& extension) {
    constexpr int MaxNumber = 32760;
    for (int n = 1; n <= MaxNumber; ++n) {
        // The parts are joined as they stand, so folder must bring its own final slash. Nothing is
        // created here: until the caller writes the file, another call gives the same name.
        path = folder + base + QString::number(n) + extension;
        if (!FileExists(path))
            return true;
    }
    return false;
}

QString GetPathDir(const QString& path) {
    // "/a/b.txt" gives "/a/". Without a slash the whole text comes back, which KillFile relies on.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.left(slash + 1);
}

QString GetPathFileName(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString MountPointOf(const QString& path) {
    const QStorageInfo storage(path);
    return storage.isValid() ? storage.rootPath() : QString();
}

// Each drive kept its own current folder: staying on the same drive keeps the folder.
void SetCurDrive(const QString& path) {
    const QString drive = MountPointOf(path);
    if (!drive.isEmpty() && drive != MountPointOf(QDir::currentPath()))
        QDir::setCurrent(drive);
}

void SetCurDirectory(const QString& path) {
    SetCurDrive(path);
    // When this fails the program stays where SetCurDrive left it: at the new drive's root, or in
    // the old folder if the drive is the same.
    QDir::setCurrent(path);
}

bool IsDriveReady(const QString& drive) {
    const QString noted = QDir::currentPath();
    // The test really changes the current folder of the whole process for a moment, so relative
    // paths used meanwhile would resolve elsewhere.
    const bool ready = !drive.isEmpty() && QDir::setCurrent(drive);
    // Back to the noted folder itself, as a return to its drive found it.
    QDir::setCurrent(noted);
    return ready;
}

namespace {

// /proc/self/mounts escapes blanks and a few other characters as octal "\ooo".
QString UnescapeMountField(const QString& field) {
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            // "\040" is octal 40, which is 32, a blank. The three digits are skipped here and the
            // backslash by the loop; a sequence that is not octal is copied as it stands.
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

QString FindCdromInMounts(const QString& mountsText) {
    for (const QString& line : mountsText.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Splitting must come before unescaping, or a mount point with a blank would fall into two
        // fields. "/dev/sr0 /media/My\040Disc udf" gives "/media/My Disc/".
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 3)
            continue;
        const QString& device = fields[0];
        const QString& type = fields[2];
        if (type == QLatin1String("iso9660") || type == QLatin1String("udf") ||
            device.startsWith(QLatin1String("/dev/sr"))) {
            QString mountPoint = UnescapeMountField(fields[1]);
            if (!mountPoint.endsWith(QLatin1Char('/')))
                mountPoint += QLatin1Char('/');
            return mountPoint;
        }
    }
    return QString();
}

QString FindCdromDrive() {
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return QString();
    return FindCdromInMounts(QString::fromLocal8Bit(mounts.readAll()));
}

// --- Text and numbers -----------------------------------------------------------------------

QString PadLeft(const QString& value, int n) {
    if (n <= 0)
        return QString();
    // Longer values lose their front: "12345" at width 3 gives "345", whereas PadRight keeps
    // "123".
    return (QString(n, QLatin1Char(' ')) + value).right(n);
}

QString PadRight(const QString& value, int n) {
    if (n <= 0)
        return QString();
    return (value + QString(n, QLatin1Char(' '))).left(n);
}

QString ToLabelText(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&&");
        else if (c == QLatin1Char(' '))
            out += QChar(0xA0);
        else
            out += c;
    }
    return out;
}

QString NullToEmpty(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}

bool IsNumInRange(const QString& text, double low, double high) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok && low <= value && value <= high;
}

// --- Printer --------------------------------------------------------------------------------

void PrinterNewPageIfFull(PrintTarget& printer) {
    // With lines of 10 on a page of 100, a position of 69 stays and 70 already starts a new page.
    if (printer.CurrentY() + 3 * printer.TextHeight(QStringLiteral("ABC")) < printer.ScaleHeight())
        return;
    printer.NewPage();
    printer.SetFont(QStringLiteral("Courier New"), 10);
    printer.PrintLine(QStringLiteral(" "));
    printer.SetCurrentX(0);
    // Going back to the origin takes away the advance of the blank line just printed. The three
    // empty lines that follow form the top margin, and the font is left at Courier New 12,
    // whatever the caller had set.
    printer.SetCurrentY(0);
    printer.SetFont(QStringLiteral("Courier New"), 12);
    for (int i = 0; i < 3; ++i)
        printer.PrintLine(QString());
}
