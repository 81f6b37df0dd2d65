// The common file dialog: open and save over QFileDialog with the flags, filter, initial folder,
// file name and title that callers set, reporting a cancel as error 32755 and failures by number.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace platform::forms {

// Error numbers the dialog raises.
inline constexpr int CdlCancel = 32755;
inline constexpr int CdlInvalidFileName = 20477;

// Flags of the open and save dialogs.
inline constexpr int CdlOFNOverwritePrompt = 0x2;
inline constexpr int CdlOFNHideReadOnly = 0x4;
inline constexpr int CdlOFNPathMustExist = 0x800;
inline constexpr int CdlOFNFileMustExist = 0x1000;

struct CommonDialogError {
    int Number = 0; // 0 none
    QString Description;
};

// "Description followed at once by its number in parentheses", as failures are shown.
QString ErrorMessageText(const CommonDialogError& error);

// One entry of a filter text "Text (*.txt)|*.txt|All files(*.*)|*.*".
struct FilterEntry {
    QString Description;
    QStringList Patterns; // as written, split at ";"
};
std::vector<FilterEntry> ParseFilter(const QString& filter);

// The Qt name filters for a filter text: "*.*" means every file here, and the patterns are
// added in parentheses unless the description already ends with them.
QStringList QtNameFilters(const QString& filter);

// An initial file name the dialog refuses: control characters cannot stand in a file name.
bool IsValidDialogFileName(const QString& name);

class CommonDialog {
public:
    int Flags = 0;
    QString Filter;
    int FilterIndex = 1; // 1-based entry of Filter shown first
    QString InitDir;
    QString FileName;
    QString DialogTitle;
    bool CancelError = true;       // a cancel raises CdlCancel; otherwise it returns with no error
    std::optional<QPoint> TopLeft; // where the dialog opens; else centred over its parent

    // Each shows the dialog modally over parent. On OK, FileName holds the chosen path and the
    // result has Number 0; on cancel or failure the result carries the error and FileName stays.
    CommonDialogError ShowOpen(QWidget* parent);
    CommonDialogError ShowSave(QWidget* parent);

private:
    CommonDialogError Show(QWidget* parent, bool save);
};

} // namespace platform::forms
