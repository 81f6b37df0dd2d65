// File procedures of the memory scan preferences.
#include "editors/memory/MemFileCommands.h"

#include "editors/memory/MemListFile.h"
#include "editors/memory/MemoryEditing.h"
#include "link/Files.h"
#include "link/Globals.h"
#include "link/MainTimers.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/frmCommonDlg.h"

#include <QWidget>

namespace forms = platform::forms;

namespace {

// Moves the working bank, WorkMemPages, and its path, WorkMemFileName, between memory and disk,
// and asks the user about paths and unsaved changes. Both file dialogs go through RunFileDialog,
// which talks to frmCommonDlg by globals. Saving and loading set the working path only after the
// file operation has succeeded. AskSaveMemChanges combines the question, SelectSaveFile and
// SaveMemFile; it does not test for changes itself, so that is up to its caller.
const QString FileFilter = QStringLiteral("Text (*.txt)|*.txt|All files(*.*)|*.*");

bool RunFileDialog(QWidget* owner, I2 mode, int flags, const QString& initDir, const QString& fileName,
                   QString& path) {
    frmCommonDlg dlg(owner);
    if (owner)
        dlg.move(owner->pos());
    dlg.CdlgCommon.Flags = flags;
    dlg.CdlgCommon.Filter = FileFilter;
    dlg.CdlgCommon.InitDir = initDir;
    dlg.CdlgCommon.FileName = fileName;
    // The mode must be set before exec, and the outcome is read from globals after it. On cancel,
    // path keeps the caller's value.
    CommonDlgMode = mode;
    dlg.exec();
    if (CommonDlgCancelled != 0)
        return false;
    path = CommonDlgFileName;
    return true;
}

} // namespace

QString MemoryFolder() {
    // AppPath has to end with a separator, since the folder name is appended directly.
    return AppPath + QStringLiteral("Memory/");
}

bool SaveMemFile(const QString& path) {
    ListFileError error;
    if (!WriteMemFile(path, WorkMemPages, error)) {
        ShowMsgDialog(ListFileErrorText(error), MsgOK, MsgIconExclamation);
        return false;
    }
    WorkMemFileName = path;
    return true;
}

bool LoadMemFile(const QString& path) {
    // The file is read into a local bank, so a failure halfway through leaves the working bank as
    // it was.
    MemoryBank bank;
    const MemFileResult r = ReadMemFile(path, bank);
    if (r.Status == MemFileRead::NotValid) {
        ShowMsgDialog(QStringLiteral("Cannot load file.\r\nNot a valid file."), MsgOK, MsgIconExclamation);
        return false;
    }
    if (r.Status != MemFileRead::Ok) {
        ShowMsgDialog(ListFileErrorText(r.Error), MsgOK, MsgIconExclamation);
        return false;
    }
    WorkMemFileName = path;
    WorkMemPages = bank;
    return true;
}

bool IsDefaultMemData() {
    return IsDefaultBank(WorkMemPages);
}

bool IsMemFileChanged(const QString& path) {
    // A new untitled bank that is still at its defaults has no file and counts as unchanged.
    if (!FileExists(path))
        return !IsDefaultMemData();
    MemoryBank bank;
    if (ReadMemFile(path, bank).Status != MemFileRead::Ok)
        return true;
    // SameBank pads titles before comparing, so trailing blanks alone make no difference.
    return !SameBank(bank, WorkMemPages);
}

void NewMemFile() {
    QString path;
    if (!MakeUniqueFileName(path, MemoryFolder(), QStringLiteral("untitled_m"), QStringLiteral(".txt"))) {
        ShowMsgDialog(QStringLiteral("We can't make a new file."), MsgOK, MsgIconExclamation);
        return;
    }
    // Only the name is taken here. Until the first save FileExists is false for it, which is why
    // AskSaveMemChanges then opens the save dialog.
    WorkMemFileName = path;
    WorkMemPages = DefaultBank();
}

bool SelectOpenFile(QWidget* owner, QString& path) {
    return RunFileDialog(owner, CommonDlgOpen, forms::CdlOFNFileMustExist | forms::CdlOFNHideReadOnly,
                         MemoryFolder(), QString(), path);
}

bool SelectSaveFile(QWidget* owner, QString& path) {
    return RunFileDialog(owner, CommonDlgSave, forms::CdlOFNOverwritePrompt | forms::CdlOFNHideReadOnly,
                         GetPathDir(WorkMemFileName), GetPathFileName(WorkMemFileName), path);
}

bool AskSaveMemChanges(QWidget* owner, bool forImport) {
    const bool suspendTimers = forImport;
    if (forImport)
        TransferQuestionUp = true;
    const I2 answer = ShowMsgDialog(QStringLiteral("Do you want to save the changes you made to ") +
                                        GetPathFileName(WorkMemFileName) + QStringLiteral("?"),
                                    MsgYesNoCancel, MsgIconQuestion, MsgDefault1);
    // Cleared before the answer is examined, so no return below leaves it set.
    if (forImport)
        TransferQuestionUp = false;
    // No lets the asking command go on without saving.
    if (answer == MsgResultNo)
        return true;
    if (answer != MsgResultYes)
        return false;
    QString target = WorkMemFileName;
    if (!FileExists(target)) {
        if (suspendTimers)
            SuspendMainTimers();
        const bool chosen = SelectSaveFile(owner, target);
        // Resumed before the test, so cancelling the dialog does not leave the timers suspended.
        if (suspendTimers)
            ResumeMainTimers();
        if (!chosen)
            return false;
    }
    if (suspendTimers)
        SuspendMainTimers();
    SaveMemFile(target);
    if (suspendTimers)
        ResumeMainTimers();
    return true;
}
