// Writes small dBASE III reference tables for the tests with shapelib's own writer.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <shapefil.h>
#include <vector>

// The 19 columns of a reference table, in their usual order.
inline const std::vector<const char*> RefColumns = {
    "scanner",    "bank",       "channel",    "frequency", "callsign", "pltone",     "mode",
    "dba_name",   "xmit_addr",  "xmit_city",  "xmit_count", "xmit_state", "xmit_lat", "xmit_long",
    "radio_serv", "class_stat", "date_first", "time_first", "notes"};

// One row: column name and value; a column left out is written as Null.
struct RefRow {
    std::vector<std::pair<const char*, QByteArray>> values;
};

struct RefTableSpec {
    std::vector<const char*> columns = RefColumns;
    bool numericFrequency = true; // "frequency" as N(12,4), else C(20)
    bool numericBank = false;
};

// Writes the table; frequency values are MHz texts.
inline bool WriteRefTable(const QString& path, const RefTableSpec& spec, const std::vector<RefRow>& rows) {
    QFile::remove(path);
    DBFHandle h = DBFCreate(QFile::encodeName(path).constData());
    if (h == nullptr)
        return false;
    std::vector<int> index;
    for (const char* c : spec.columns) {
        const QByteArray name(c);
        if (name == "frequency" && spec.numericFrequency)
            index.push_back(DBFAddField(h, c, FTDouble, 12, 4));
        else if (name == "bank" && spec.numericBank)
            index.push_back(DBFAddField(h, c, FTInteger, 4, 0));
        else
            index.push_back(DBFAddField(h, c, FTString, 40, 0));
    }
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (std::size_t c = 0; c < spec.columns.size(); ++c) {
            std::optional<QByteArray> value;
            for (const auto& [name, v] : rows[static_cast<std::size_t>(r)].values) {
                if (QByteArray(name) == spec.columns[c])
                    value = v;
            }
            const int f = index[c];
            if (!value)
                DBFWriteNULLAttribute(h, r, f);
            else if (DBFGetFieldInfo(h, f, nullptr, nullptr, nullptr) == FTString)
                DBFWriteStringAttribute(h, r, f, value->constData());
            else
                DBFWriteDoubleAttribute(h, r, f, value->toDouble());
        }
    }
    DBFClose(h);
    return true;
}

// n rows with frequencies from 150 MHz up in 12.5 kHz steps and call signs "C<n>".
inline std::vector<RefRow> NumberedRefRows(int n) {
    std::vector<RefRow> rows;
    rows.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        rows.push_back({{{"frequency", QByteArray::number(150.0 + (i - 1) * 0.0125, 'f', 4)},
                         {"callsign", "C" + QByteArray::number(i)}}});
    }
    return rows;
}
