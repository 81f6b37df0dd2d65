// Reading a reference table: the dialog, the temporary copy and the record-by-record read.
#include "editors/reference/RefTableLoader.h"

#include "editors/reference/RefTableCopy.h"
#include "editors/reference/frmReference.h"
#include "link/Files.h"
#include "link/FreqEntry.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/WindowServices.h"
#include "platform/dao/Dao.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Placement.h"
#include "platform/text/Cp1252.h"

#include <QFile>
#include <cmath>

using platform::dao::DaoError;
using platform::forms::ScreenPointer;
using platform::forms::SetScreenPointer;

namespace {

// Puts an error number and text into the wording the forms library uses, so the read and the copy
// report failures alike.
QString ErrorText(int number, const QString& description) {
    return platform::forms::ErrorMessageText({number, description});
}

// A column's value as the row keeps it: Null is the empty text, stored bytes are Windows-1252.
QString FieldText(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    if (value.typeId() == QMetaType::QByteArray)
        return platform::text::FromCp1252(value.toByteArray());
    return QString::number(value.toDouble(), 'g', 15);
}

// The frequency column holds MHz; the row keeps whole Hz.
double FrequencyHz(const QVariant& value) {
    bool ok = true;
    double mhz = 0;
    if (value.typeId() == QMetaType::Double)
        mhz = value.toDouble();
    else
        mhz = platform::text::FromCp1252(value.toByteArray()).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(mhz))
        throw DaoError(platform::dao::DaoErrTypeMismatch, QStringLiteral("Type mismatch"));
    return MHzToHz(mhz);
}

// False when the frequency is Null, which makes the whole table invalid.
bool ReadRow(const platform::dao::Recordset& rs, RefRecord& r) {
    const auto text = [&rs](const char* column) { return FieldText(rs.Field(QLatin1String(column))); };
    r.scanner = text("scanner");
    r.bank = text("bank");
    r.channel = text("channel");
    const QVariant freq = rs.Field(QStringLiteral("frequency"));
    // Returning here leaves r half filled, which does no harm because the caller drops the vector
    // that holds it.
    if (!freq.isValid() || freq.isNull())
        return false;
    r.Frequency = FrequencyHz(freq);
    r.callsign = text("callsign");
    r.pltone = text("pltone");
    r.mode = text("mode");
    r.dba_name = text("dba_name");
    r.xmit_addr = text("xmit_addr");
    r.xmit_city = text("xmit_city");
    r.xmit_count = text("xmit_count");
    r.xmit_state = text("xmit_state");
    r.xmit_lat = text("xmit_lat");
    r.xmit_long = text("xmit_long");
    r.radio_serv = text("radio_serv");
    r.class_stat = text("class_stat");
    r.date_first = text("date_first");
    r.time_first = text("time_first");
    r.notes = text("notes");
    r.Selected = 0;
    return true;
}

} // namespace

QString RefTempFileName() { return AppPath + QStringLiteral("$REFTMP$.DBF"); }

RefReadResult ReadReferenceTable(const QString& path, std::vector<RefRecord>& rows, long& count) {
    try {
        auto db = platform::dao::Database::Open(GetPathDir(path));
        // Only the first RefMaxRows are read, so the record set holds no more.
        auto rs = db->OpenRecordset(GetPathFileName(path), RefMaxRows);
        if (rs->NoRecords()) {
            count = 0;
            return {true, {}};
        }
        rs->MoveLast();
        const long n = MinOf(rs->RecordCount(), RefMaxRows);
        std::vector<RefRecord> read(static_cast<std::size_t>(n) + 1);
        rs->MoveFirst();
        for (long i = 1; i <= n; ++i) {
            if (!ReadRow(*rs, read[static_cast<std::size_t>(i)]))
                return {false, QStringLiteral("Cannot load file.\r\nNot a valid file.")};
            rs->MoveNext();
        }
        rows = std::move(read);
        count = n;
        return {true, {}};
    } catch (const DaoError& e) {
        return {false, ErrorText(e.Number(), e.Description())};
    }
}

bool LoadReferenceDbf(const QString& path) {
    SetScreenPointer(ScreenPointer::Hourglass);
    const RefReadResult result = ReadReferenceTable(path, RefTable, RefCount);
    // The pointer goes back before the message, so the user does not face a message box under an
    // hourglass.
    SetScreenPointer(ScreenPointer::Default);
    if (!result.Ok)
        ShowMsgDialog(result.Message, MsgOK, MsgIconExclamation);
    return result.Ok;
}

bool SelectReferenceFile(platform::forms::CommonDialog& dialog, QWidget* parent, QString& path) {
    dialog.Flags = platform::forms::CdlOFNFileMustExist | platform::forms::CdlOFNHideReadOnly;
    dialog.Filter = QStringLiteral("Dbf (*.dbf)|*.dbf");
    dialog.InitDir = AppPath + QStringLiteral("Reference/");
    // Cleared so that a name left from an earlier use of the dialog is not offered again.
    dialog.FileName.clear();
    // Makes a cancel come back as CdlCancel, which is tested before the general error so that it
    // stays silent.
    dialog.CancelError = true;
    const platform::forms::CommonDialogError error = dialog.ShowOpen(parent);
    if (error.Number == platform::forms::CdlCancel)
        return false;
    if (error.Number != 0) {
        ShowSystemMessage(platform::forms::ErrorMessageText(error), MessageIcon::Exclamation);
        return false;
    }
    path = dialog.FileName;
    return true;
}

bool CopyReferenceFile(const QString& path) {
    SetScreenPointer(ScreenPointer::Hourglass);
    const QString target = RefTempFileName();
    // CopyRegularFile can refuse the source before it touches the target, so an older copy is
    // removed first and cannot outlive a failed pick.
    QFile::remove(target);
    QString why;
    const bool ok = CopyRegularFile(path, target, why);
    SetScreenPointer(ScreenPointer::Default);
    if (!ok) {
        // The file error numbers of the copy, in the run-time error's form.
        ShowMsgDialog(ErrorText(75, QStringLiteral("Path/File access error: ") + why),
                      MsgOK, MsgIconExclamation);
        return false;
    }
    return true;
}

bool DoReferenceButton(platform::forms::CommonDialog& dialog, QWidget* parent, MemoryPage& page) {
    QString path;
    if (!SelectReferenceFile(dialog, parent, path))
        return false;
    // Redraws the area the file dialog covered before the copy and read keep the program busy.
    if (parent != nullptr)
        parent->repaint();
    if (!CopyReferenceFile(path))
        return false;
    // The result is kept so that the temporary copy is deleted whether or not the read worked.
    const bool loaded = LoadReferenceDbf(RefTempFileName());
    KillFile(RefTempFileName());
    if (!loaded)
        return false;
    SetScreenPointer(ScreenPointer::Hourglass);
    // Set after a successful read, so a failure keeps the former name, and before the window is
    // built, because its title shows this name.
    RefFileName = path;
    ShowReferenceWindow(page, parent);
    return true;
}
