// dBASE III tables read through shapelib, with the driver's run-time errors as DaoError.
#include "platform/dao/Dao.h"

#include <QDir>
#include <QFileInfo>
#include <shapefil.h>

namespace platform::dao {

namespace {

DBFHandle Handle(void* h) { return static_cast<DBFHandle>(h); }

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

std::unique_ptr<Recordset> Database::OpenRecordset(const QString& tableName) const {
    const QString file = FindTableFile(folder_, tableName);
    if (file.isEmpty())
        throw DaoError(DaoErrNoSuchTable,
                       QStringLiteral("Could not find the object '%1'.").arg(tableName));
    DBFHandle h = DBFOpen(QFile::encodeName(file).constData(), "rb");
    if (h == nullptr)
        throw DaoError(DaoErrNotATable,
                       QStringLiteral("'%1' is not a dBASE III table.").arg(tableName));
    return std::unique_ptr<Recordset>(new Recordset(h));
}

Recordset::Recordset(void* handle) : handle_(handle) {
    const int count = DBFGetRecordCount(Handle(handle_));
    rows_.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        // Deleted records are hidden, as the driver hides them.
        if (!DBFIsRecordDeleted(Handle(handle_), i))
            rows_.push_back(i);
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
    const char* raw = DBFReadStringAttribute(h, record, field);
    if (raw == nullptr)
        throw DaoError(DaoErrReadFailed, QStringLiteral("Cannot read record %1.").arg(record + 1));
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
