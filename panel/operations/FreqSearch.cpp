// The frequency-database program: its start, the dialog that finds it, and the loop between them.
#include "panel/operations/FreqSearch.h"

#include "link/Debug.h"
#include "link/Files.h"
#include "link/Globals.h"
#include "link/windows/frmCommonDlg.h"
#include "panel/window/frmMain.h"
#include "platform/forms/CommonDialog.h"

#include <QDir>
#include <QProcess>

namespace {

// The current folder back as it was however the start went.
class KeepCurrentDir {
public:
    KeepCurrentDir() : saved_(QDir::currentPath()) {}
    // Runs on every return of RunFreqSearchProgram, after the return value is worked out, so the
    // program has been started by the time the folder changes back.
    ~KeepCurrentDir() { SetCurDirectory(saved_); }

private:
    QString saved_;
};

bool NamesTheProgram(const QString& path) {
    // Only the path's side is lowered, so FreqSearchProgramName must itself stay in lower case or
    // nothing would match.
    return GetPathFileName(path).toLower() == FreqSearchProgramName;
}

} // namespace

bool RunFreqSearchProgram(const QString& path) {
    DebugPrint(QStringLiteral("RunFreqSearchProgram()"));
    KeepCurrentDir keep;
    const QString dir = GetPathDir(path);
    if (path.isEmpty() || dir.isEmpty())
        return false;
    SetCurDrive(path);
    if (!QDir::setCurrent(dir))
        return false;
    // Started directly: the stored path is a file to run, never a command line.
    return QProcess::startDetached(path, {}, dir);
}

bool SelectFreqSearchProgram(frmMain& f, QString& path) {
    frmCommonDlg dialog(&f);
    dialog.move(f.x(), f.y());
    platform::forms::CommonDialog& cd = dialog.CdlgCommon;
    const QString cdrom = FindCdromDrive();
    // The slash is added only when missing: "/media/cdrom" becomes "/media/cdrom/", while
    // "/media/cdrom/" stays as it is.
    if (!cdrom.isEmpty() && IsDriveReady(cdrom))
        cd.InitDir = cdrom.endsWith(QLatin1Char('/')) ? cdrom : cdrom + QLatin1Char('/');
    cd.DialogTitle = QStringLiteral("Select Frequency Database");
    cd.Flags = platform::forms::CdlOFNFileMustExist | platform::forms::CdlOFNHideReadOnly;
    cd.Filter = QStringLiteral("Programs |") + FreqSearchProgramName;
    cd.FileName = FreqSearchProgramName;
    // The dialog is told its mode through a shared variable, so this must be set before exec();
    // the outcome is read from shared variables afterwards.
    CommonDlgMode = CommonDlgOpen;
    dialog.exec();
    if (CommonDlgCancelled != 0)
        return false;
    path = CommonDlgFileName;
    return true;
}

QString FreqSearchLoop(const QString& storedPath, const std::function<bool(const QString&)>& run,
                       const std::function<bool(QString&)>& select) {
    // Only the stored path is trimmed; a picked one is used as select gave it.
    QString path = storedPath.trimmed();
    for (;;) {
        // The name is tested first, so run is never called for another file. Picking "other.exe"
        // simply leads to select being asked again.
        if (NamesTheProgram(path) && run(path))
            return path;
        // Cancelling is the only way out without a started program; DoFreqSearch then keeps the
        // stored path.
        if (!select(path))
            return QString();
    }
}

void DoFreqSearch(frmMain& f) {
    DebugPrint(QStringLiteral("CmnuOptFreqSearch_Click()"));
    const QString started = FreqSearchLoop(LastStat.FreqSearchPath, RunFreqSearchProgram,
                                           [&f](QString& path) { return SelectFreqSearchProgram(f, path); });
    if (!started.isEmpty())
        LastStat.FreqSearchPath = started;
}
