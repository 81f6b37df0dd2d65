// Data access in place of the "dBASE III" driver: a folder opened as a database, a table in it
// opened as a record set, moving over its records and reading fields by column name.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <climits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform::dao {

// Error numbers raised by the operations below.
enum DaoErrorNumber : int {
    DaoErrTypeMismatch = 13,
    DaoErrNoSuchTable = 3011,
    DaoErrNoCurrentRecord = 3021,
    DaoErrBadPath = 3044,
    DaoErrReadFailed = 3040,
    DaoErrFieldNotFound = 3265,
    DaoErrNotATable = 3343,
};

// A run-time failure of the data layer: a description and its number.
class DaoError : public std::runtime_error {
public:
    DaoError(int number, const QString& description);
    int Number() const { return number_; }
    QString Description() const { return description_; }

private:
    int number_;
    QString description_;
};

class Recordset;

// A folder of tables.
class Database {
public:
    // Throws DaoError when the folder does not exist.
    static std::unique_ptr<Database> Open(const QString& folder);
    // The table file of that name in the folder (names are matched exactly first, then without
    // regard to case). Throws DaoError when it is missing or not a dBASE III table, and when
    // the file holds fewer records than its header claims (the first missing one is named).
    // With maxRecords the record set holds at most the table's first maxRecords live records,
    // and nothing after them is looked at.
    std::unique_ptr<Recordset> OpenRecordset(const QString& tableName, long maxRecords = LONG_MAX) const;
    void Close() {}

private:
    explicit Database(QString folder) : folder_(std::move(folder)) {}
    QString folder_;
};

// The live (not deleted) records of one table, with a current record.
class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool NoRecords() const { return rows_.empty(); }
    bool Eof() const { return current_ >= rows_.size(); }
    long RecordCount() const { return static_cast<long>(rows_.size()); }
    void MoveFirst() { current_ = 0; }
    void MoveLast() { current_ = rows_.empty() ? 0 : rows_.size() - 1; }
    void MoveNext() { if (current_ < rows_.size()) ++current_; }

    // The current record's field: an invalid QVariant for Null, a QByteArray (the stored bytes,
    // trailing blanks cut) for a character column, a double for a numeric one, and the stored text
    // as a QByteArray for any other type. Throws DaoError for an unknown column, no current
    // record or a record that cannot be read.
    QVariant Field(const QString& columnName) const;

    void Close();

private:
    friend class Database;
    // handle is closed when the records cannot be walked (DaoError).
    Recordset(void* handle, qint64 held, long maxRecords);
    void* handle_; // the shapelib table handle
    std::vector<int> rows_;
    std::size_t current_ = 0;
};

} // namespace platform::dao
