// dBASE III tables read through shapelib, with the driver's run-time errors as DaoError.
#include "platform/dao/Dao.h"

#include <QDir>
#include <QFileInfo>
#include <shapefil.h>

#include <climits>

namespace platform::dao {

namespace {

DBFHandle Handle(void* h) { return static_cast<DBFHandle>(h); }

// shapelib prints its failures on the terminal; here they are only noted, and each read that
// can fail looks at the note afterwards.
bool shapelibFailed = false;

void NoteShapelibError(const char*) { shapelibFailed = true; }

SAHooks* QuietHooks() {
    static SAHooks hooks = [] {
        SAHooks h;
        SASetupDefaultHooks(&h);
        h.Error = NoteShapelibError;
        return h;
    }();
    return &hooks;
}

DaoError ReadFailed(int record) {
    return DaoError(DaoErrReadFailed, QStringLiteral("Cannot read record %1.").arg(record + 1));
}

// The table's file: the name as given, else the one name in the folder that matches it when
// case is ignored.
QString FindTableFile(const QString& folder, const QString& tableName) {
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(tableName)).isFile())
        return dir.filePath(tableName);
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(tableName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

bool IsNumericType(char type) { return type == 'N' || type == 'F'; }

} // namespace

DaoError::DaoError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

std::unique_ptr<Database> Database::Open(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        throw DaoError(DaoErrBadPath, QStringLiteral("'%1' is not a valid path.").arg(folder));
    return std::unique_ptr<Database>(new Database(folder));
}

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& tableName, long maxRecords) const {
    const QString file = FindTableFile(folder_, tableName);
    if (file.isEmpty())
        throw DaoError(DaoErrNoSuchTable,
                       QStringLiteral("Could not find the object '%1'.").arg(tableName));
    DBFHandle h = DBFOpenLL(QFile::encodeName(file).constData(), "rb", QuietHooks());
    if (h != nullptr && h->nRecordLength <= 0) {
        DBFClose(h);
        h = nullptr;
    }
    if (h == nullptr)
        throw DaoError(DaoErrNotATable,
                       QStringLiteral("'%1' is not a dBASE III table.").arg(tableName));
    // The header's count may claim more records than the file holds; only those that are
    // really there are walked, and the first one missing is a read failure.
    const qint64 body = QFileInfo(file).size() - h->nHeaderLength;
    const qint64 held = body > 0 ? body / h->nRecordLength : 0;
    return std::unique_ptr<Recordset>(new Recordset(h, held, maxRecords));
}

Recordset::Recordset(void* handle, qint64 held, long maxRecords) : handle_(handle) {
    const qint64 claimed = static_cast<quint32>(Handle(handle_)->nRecords);
    const int walk = static_cast<int>(qMin(qMin(claimed, held), qint64(INT_MAX)));
    const std::size_t most = static_cast<std::size_t>(qMax(0L, maxRecords));
    rows_.reserve(qMin(static_cast<std::size_t>(walk), most));
    for (int i = 0; i < walk; ++i) {
        if (rows_.size() == most)
            return; // the records after these are never read
        shapelibFailed = false;
        const bool deleted = DBFIsRecordDeleted(Handle(handle_), i);
        if (shapelibFailed) {
            Close();
            throw ReadFailed(i);
        }
        // Deleted records are hidden, as the driver hides them.
        if (!deleted)
            rows_.push_back(i);
    }
    if (claimed > walk) {
        Close();
        throw ReadFailed(walk);
    }
}

Recordset::~Recordset() { Close(); }

void Recordset::Close() {
    if (handle_ != nullptr)
        DBFClose(Handle(handle_));
    handle_ = nullptr;
    rows_.clear();
    current_ = 0;
}

QVariant Recordset::Field(const QString& columnName) const {
    if (handle_ == nullptr || Eof())
        throw DaoError(DaoErrNoCurrentRecord, QStringLiteral("No current record."));
    DBFHandle h = Handle(handle_);
    const int field = DBFGetFieldIndex(h, columnName.toLatin1().constData());
    if (field < 0)
        throw DaoError(DaoErrFieldNotFound,
                       QStringLiteral("Item '%1' not found in this collection.").arg(columnName));
    const int record = rows_[current_];
    // A record that cannot be read gives no text at all; a Null field gives a blank one.
    shapelibFailed = false;
    const char* raw = DBFReadStringAttribute(h, record, field);
    if (raw == nullptr || shapelibFailed)
        throw ReadFailed(record);
    const QByteArray text(raw); // shapelib reuses its buffer
    if (DBFIsAttributeNULL(h, record, field))
        return {};
    if (IsNumericType(DBFGetNativeFieldType(h, field))) {
        bool ok = false;
        const double value = QString::fromLatin1(text).trimmed().toDouble(&ok);
        if (ok)
            return value;
    }
    return text;
}

} // namespace platform::dao
