// The start's notices of what cannot work: the panel buttons and the single-instance folder.
#include "panel/operations/StartUpNotices.h"

#include "link/windows/WindowServices.h"
#include "panel/rules/MainFormData.h"
#include "panel/window/HotAreas.h"
#include "platform/com/Registration.h"
#include "platform/com/RegistryStore.h"
#include "platform/forms/SingleInstance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A path as it would be typed in a shell.
QString ShellWord(const QString& path) {
    // A path with a space, a tilde or a dollar sign fails this test and is quoted below. So is an
    // empty path, which comes out as '' and still counts as one word of the command.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+,:@%=-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    QString quoted = path;
    // Nothing can be escaped inside single quotes, so each quote in the path closes the string,
    // adds an escaped quote and opens the string again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The panel buttons' notice with its commands apart, so that the box can keep each one whole.
struct Notice {
    QString text;
    QStringList commands;
};

// Both HotAreaNotice and ShowHotAreaNotice build on this, so the text that is returned and the
// text that is shown cannot drift apart.
Notice MakeHotAreaNotice(const QString& reason, const QString& store, const QString& library,
                         const QString& programDir, bool storeFromEnvironment) {
    const QString regserver = ShellWord(programDir + QStringLiteral("/regserver"));
    const QString lib = ShellWord(library);
    // The store named once, so that each command stays short enough for a line of its own.
    const QStringList storeLine =
        storeFromEnvironment ? QStringList{QStringLiteral("export TARNVALE_COM_REGISTRY=") + ShellWord(store)}
                             : QStringList{};
    // With a store from the environment each list holds two lines, the export first because it
    // must be in force when regserver starts. Otherwise the list is the regserver line alone.
    const QStringList add = storeLine + QStringList{regserver + QLatin1Char(' ') + lib};
    const QStringList remove = storeLine + QStringList{regserver + QStringLiteral(" -u ") + lib};
    const QString lineEnd = QStringLiteral("\r\n");
    Notice notice;
    notice.text = HotAreaNoticeLead +
                  QStringLiteral(": the buttons on the panel do not respond to the mouse; the Operations menu "
                                 "and its shortcuts still work.\r\n\r\n") +
                  QStringLiteral("Reason: ") + reason + QStringLiteral("\r\nRegistry store: ") + store +
                  QStringLiteral("\r\nControl library: ") + library +
                  QStringLiteral("\r\n\r\nTo register the library in the store, run in a shell:\r\n") +
                  add.join(lineEnd) + QStringLiteral("\r\nTo remove it again:\r\n") + remove.join(lineEnd) +
                  QStringLiteral("\r\n\r\nSee \"Program folder\" in the README.");
    // The same strings that were joined into the text, so each entry occurs in it letter for
    // letter. The export line is in here twice when the store came from the environment.
    notice.commands = add + remove;
    return notice;
}

} // namespace

QString HotAreaNotice(const QString& reason, const QString& store, const QString& library,
                      const QString& programDir, bool storeFromEnvironment) {
    return MakeHotAreaNotice(reason, store, library, programDir, storeFromEnvironment).text;
}

void ShowHotAreaNotice(const QString& reason, const QString& store, const QString& library,
                       const QString& programDir, bool storeFromEnvironment) {
    const Notice notice = MakeHotAreaNotice(reason, store, library, programDir, storeFromEnvironment);
    ShowSystemMessage(notice.text, MessageIcon::Exclamation, notice.commands);
}

QString InstanceFolderNotice(const platform::forms::InstanceFolderCheck& check) {
    using platform::forms::InstanceRemedy;
    const QString folder = ShellWord(check.folder);
    QString remedy;
    switch (check.remedy) {
    case InstanceRemedy::Chmod:
        remedy = QStringLiteral("To make it yours alone, run:\r\nchmod 0700 ") + folder;
        break;
    case InstanceRemedy::MoveAway:
        // The suffix goes on before the quoting, so that the target stays one shell word: /run/my
        // dir gives '/run/my dir' and '/run/my dir.old'.
        remedy = QStringLiteral("To move it out of the way, run:\r\nmv ") + folder + QLatin1Char(' ') +
                 ShellWord(check.folder + QStringLiteral(".old")) +
                 QStringLiteral("\r\nThe next start makes a new one.");
        break;
    case InstanceRemedy::OtherRuntimeDir:
        remedy = QStringLiteral("Unset XDG_RUNTIME_DIR, or set it to a folder of your own with mode 0700.");
        break;
    // These two share the advice to set the variable; unlike the case above, the text does not
    // offer to unset it.
    case InstanceRemedy::None:
    case InstanceRemedy::OwnRuntimeDir:
        remedy = QStringLiteral("Set XDG_RUNTIME_DIR to a folder of your own with mode 0700.");
        break;
    }
    // The problem opens the sentence that goes on here, so it has to be a clause without a full
    // stop.
    return check.problem +
           QStringLiteral(", so it cannot hold the program's single-instance files safely: this start "
                          "cannot find a copy of the program that already runs, and a later start cannot "
                          "find this one. Both would write LastStat.dat at their exit.\r\n\r\n") +
           remedy;
}

// The two checks are independent: a refused folder does not end the function, so one call can show
// both notices, the folder's first.
void ShowStartUpNotices() {
    const platform::forms::InstanceFolderCheck folder = platform::forms::CheckInstanceFolder();
    if (!folder.problem.isEmpty())
        ShowSystemMessage(InstanceFolderNotice(folder), MessageIcon::Exclamation);
    // An empty reason means that the buttons were made. All that follows only gathers details for
    // the notice.
    const QString reason = HotAreaCreateError();
    if (reason.isEmpty())
        return;
    // Made absolute because the user may paste the command into a shell that stands in another
    // folder.
    const QString store = QFileInfo(platform::com::RegistryPath()).absoluteFilePath();
    // The library the store names for the class, else the one the build puts beside the program.
    QString library;
    // A lookup that succeeds but yields an empty name is treated like a failed one, so the notice
    // names a library in either case.
    if (platform::com::Failed(platform::com::ServerPathOfClass(QuarnAreaClassId, &library)) || library.isEmpty())
        library = QCoreApplication::applicationDirPath() + QStringLiteral("/libQUARN32.so");
    // The variable counts as set even when its value is empty; the export line then carries the
    // absolute store path worked out above.
    ShowHotAreaNotice(reason, store, library, QCoreApplication::applicationDirPath(),
                      qEnvironmentVariableIsSet("TARNVALE_COM_REGISTRY"));
}
