// Open and save dialogs over QFileDialog.
#include "platform/forms/CommonDialog.h"

#include "platform/clock/EndWake.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform::forms {

// Runs one file dialog from the fields a caller has set and writes the choice back into the same
// fields. ShowOpen and ShowSave both lead to Show, which refuses a bad initial name before
// building a dialog, translates the filter text through QtNameFilters and ParseFilter, and picks
// the starting folder and name. A cancel leaves FileName and FilterIndex as they were.
QString ErrorMessageText(const CommonDialogError& error) {
    return error.Description + QLatin1Char('(') + QString::number(error.Number) + QLatin1Char(')');
}

std::vector<FilterEntry> ParseFilter(const QString& filter) {
    std::vector<FilterEntry> entries;
    if (filter.isEmpty()) return entries;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts go in pairs, so "Text (*.txt)|*.txt|All files(*.*)|*.*" gives two entries. A last
    // description without patterns still makes an entry, with an empty list.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        FilterEntry entry;
        entry.Description = parts[i];
        const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            entry.Patterns << p.trimmed();
        entries.push_back(entry);
    }
    return entries;
}

QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    for (const FilterEntry& entry : ParseFilter(filter)) {
        QStringList patterns;
        for (const QString& p : entry.Patterns)
            patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        const QString written =
            QLatin1Char('(') + entry.Patterns.join(QLatin1Char(';')) + QLatin1Char(')');
        // Qt reads the patterns from the last parentheses of each filter.
        QString description = entry.Description;
        // "All files(*.*)" loses its "(*.*)" and comes out as "All files (*)"; without the cut the
        // patterns would show twice. The match is exact, so patterns spelled differently in the
        // description stay in it.
        if (description.endsWith(written)) description.chop(written.size());
        result << description.trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    }
    return result;
}

bool IsValidDialogFileName(const QString& name) {
    // An empty name passes, as it only means that no name is proposed.
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

CommonDialogError CommonDialog::ShowOpen(QWidget* parent) {
    return Show(parent, false);
}
CommonDialogError CommonDialog::ShowSave(QWidget* parent) {
    return Show(parent, true);
}

CommonDialogError CommonDialog::Show(QWidget* parent, bool save) {
    if (!IsValidDialogFileName(FileName))
        return {CdlInvalidFileName, QStringLiteral("Invalid filename")};

    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CdlgCommon"));
    if (!DialogTitle.isEmpty())
        dialog.setWindowTitle(DialogTitle);
    else
        dialog.setWindowTitle(save ? QStringLiteral("Save As") : QStringLiteral("Open"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode((Flags & CdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                         : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told not to, hence the inverted flag.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(Flags & CdlOFNOverwritePrompt));
    dialog.setOption(QFileDialog::ReadOnly, false);

    const QStringList filters = QtNameFilters(Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // With two filters, a FilterIndex of 0 or 3 falls back to the first.
        const int index = FilterIndex >= 1 && FilterIndex <= filters.size() ? FilterIndex - 1 : 0;
        dialog.selectNameFilter(filters[index]);
    }

    // A file name with a folder opens there; else the initial folder, else the current one.
    const QFileInfo named(FileName);
    // The slash is required because a bare name such as "a.txt" has the current folder as its
    // dir(), which exists and would keep InitDir from being used.
    if (!FileName.isEmpty() && FileName.contains(QLatin1Char('/')) && named.dir().exists())
        dialog.setDirectory(named.dir());
    else if (!InitDir.isEmpty() && QDir(InitDir).exists())
        dialog.setDirectory(InitDir);
    if (!FileName.isEmpty()) dialog.selectFile(named.fileName());

    if (TopLeft) dialog.move(*TopLeft);
    // Once the program is ending nobody is left to choose: a cancel, without showing the dialog.
    if (platform::clock::EndAsked() || dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // With CancelError off, a cancel returns Number 0 just as an OK does.
        if (CancelError) return {CdlCancel, QStringLiteral("Cancel was selected.")};
        return {};
    }
    FileName = dialog.selectedFiles().constFirst();
    // Looked up in the list given to the dialog, so equal entries report the first of them.
    // Without filters this is -1 and FilterIndex stays.
    const int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    if (chosen >= 0) FilterIndex = chosen + 1;
    return {};
}

} // namespace platform::forms
