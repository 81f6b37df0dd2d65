// The shared window, file, timing, text and printer services.
#include "link/SharedServices.h"

#include "link/MsgDialogCaption.h"
#include "platform/clock/Clock.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStorageInfo>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

// --- Windows --------------------------------------------------------------------------------

std::array<std::int16_t, 4> SavedTimerEnabled{};

namespace {

std::array<QPointer<QTimer>, 4> MainTimers;

QList<QWidget*> LoadedWindows(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            found.append(window);
    return found;
}

// The down-arrow key drops the list instead of moving the selection.
class ExtendedUiFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            auto* combo = qobject_cast<QComboBox*>(watched);
            if (combo && key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier &&
                !IsComboDropped(combo)) {
                combo->showPopup();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void RegisterMainTimers(QTimer* chkScannerStatus, QTimer* chkCommPort, QTimer* buttonDown,
                        QTimer* chkActive) {
    MainTimers = {chkScannerStatus, chkCommPort, buttonDown, chkActive};
}

void SuspendMainTimers() {
    for (std::size_t i = 0; i < MainTimers.size(); ++i) {
        SavedTimerEnabled[i] = (MainTimers[i] && MainTimers[i]->isActive()) ? -1 : 0;
        if (MainTimers[i])
            MainTimers[i]->stop();
    }
}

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

void StopAllButtonDown() {
    static const QStringList names{QStringLiteral("frmMemPref"), QStringLiteral("frmProgPref"),
                                   QStringLiteral("frmServiceScanData")};
    for (QWidget* window : QApplication::topLevelWidgets())
        if (names.contains(window->objectName()))
            QMetaObject::invokeMethod(window, "StopButtonDown", Qt::DirectConnection);
}

bool IsFormLoaded(const QString& name) { return !LoadedWindows(name).isEmpty(); }

void DisableCloseMenu(QWidget* window) {
    if (!window)
        return;
    const bool visible = window->isVisible();
    Qt::WindowFlags flags = window->windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    // Changing the flags hides a shown window; bring it back as it was.
    if (visible)
        window->show();
}

void SelectAllText(QLineEdit* box) {
    if (box)
        box->setSelection(0, static_cast<int>(box->text().length()));
}

void SetComboExtendedUI(QComboBox* combo) {
    if (combo)
        combo->installEventFilter(new ExtendedUiFilter(combo));
}

bool IsComboDropped(QComboBox* combo) {
    return combo && combo->view() && combo->view()->window()->isVisible();
}

void SetComboDropHeight(QComboBox* combo, int widthPixels, int rows) {
    if (!combo)
        return;
    int itemHeight = combo->view()->sizeHintForRow(0);
    if (itemHeight <= 0)
        itemHeight = combo->fontMetrics().height();
    if (itemHeight <= 0)
        return;
    combo->resize(widthPixels, combo->height());
    combo->setMaxVisibleItems(rows);
}

// --- Clocks and waits -----------------------------------------------------------------------

namespace {

constexpr double TickWrap = 4294967296.0; // 2^32
constexpr double SecondsPerDay = 86400.0;
constexpr unsigned PollSleepMicroseconds = 200;

} // namespace

double SecondsClock() { return static_cast<float>(platform::clock::SecondsSinceMidnight()); }

double TickClock() { return static_cast<double>(platform::clock::TickCount()); }

double TicksToUnsigned(std::int32_t ticks) {
    return ticks < 0 ? static_cast<double>(ticks) + TickWrap : static_cast<double>(ticks);
}

double TickDiff(double start, double now) {
    const double diff = now - start;
    return diff < 0 ? diff + TickWrap : diff;
}

void WaitSinceTicks(double start, double seconds) {
    const double limitMs = seconds * 1000.0;
    double elapsedMs;
    // Sleep through what is left in one go; the short sleeps only wait for the last tick to turn.
    while ((elapsedMs = TickDiff(start, TickClock())) <= limitMs) {
        const double leftMicros = (limitMs - elapsedMs) * 1000.0;
        platform::clock::SleepMicroseconds(
            std::max(PollSleepMicroseconds, static_cast<unsigned>(leftMicros)));
    }
}

void WaitSeconds(double seconds) { WaitSinceTicks(TickClock(), seconds); }

double TimerElapsed(double start) {
    double now = SecondsClock();
    if (start > now)
        now += SecondsPerDay;
    return now - start;
}

// --- Files, folders and drives --------------------------------------------------------------

bool FileExists(const QString& path) {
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
    QDir dir(dirText == path ? QStringLiteral(".") : dirText);
    for (const QString& match : dir.entryList({name}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(match));
}

bool MakeUniqueFileName(QString& path, const QString& folder, const QString& base,
                        const QString& extension) {
    constexpr int MaxNumber = 32760;
    for (int n = 1; n <= MaxNumber; ++n) {
        path = folder + base + QString::number(n) + extension;
        if (!FileExists(path))
            return true;
    }
    return false;
}

QString GetPathDir(const QString& path) {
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
    QDir::setCurrent(path);
}

bool IsDriveReady(const QString& drive) {
    const QString noted = QDir::currentPath();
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

// --- System message box ---------------------------------------------------------------------

namespace {

SystemMessageSink& MessageSink() {
    static SystemMessageSink sink;
    return sink;
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void ShowSystemMessage(const QString& text, MessageIcon icon) {
    if (MessageSink()) {
        MessageSink()(text, icon);
        return;
    }
    QMessageBox box(BoxIcon(icon), QStringLiteral("Korvel Scanning Receiver Controller"), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    FitCaption(box);
    box.exec();
}

void SetSystemMessageSink(SystemMessageSink sink) { MessageSink() = std::move(sink); }

// --- Printer --------------------------------------------------------------------------------

bool ShowPrinterDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    // No page numbers, no selection.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() == QDialog::Accepted)
        return true;
    // A cancel (error 32755) is silent; the dialog reports no other errors.
    return false;
}

void PrinterNewPageIfFull(PrintTarget& printer) {
    if (printer.CurrentY() + 3 * printer.TextHeight(QStringLiteral("ABC")) < printer.ScaleHeight())
        return;
    printer.NewPage();
    printer.SetFont(QStringLiteral("Courier New"), 10);
    printer.PrintLine(QStringLiteral(" "));
    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
    printer.SetFont(QStringLiteral("Courier New"), 12);
    for (int i = 0; i < 3; ++i)
        printer.PrintLine(QString());
}
