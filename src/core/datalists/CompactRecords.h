// The records of a data list held as text in one buffer, for runs that only read them in order.
#pragma once

#include "DataTable.h"
#include "Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace quill {

// A DataTable keeps every value as a QVariant holding its own QString (about 100 bytes of
// bookkeeping per cell before the first character); a print of 100,000 labels held more in its
// lists than in everything else. Here the values are the characters of one UTF-16 buffer and
// an end offset per cell: two bytes a character, eight a cell and eight a record.
//
// Values are text as lists show them (listValueText()): an empty text and a missing value
// are the same. A record may hold fewer values than there are fields; the others are empty.
// Copies share the buffers (Qt's implicit sharing), so copying a list for a preview is cheap.
class CompactRecords {
public:
    CompactRecords() = default;
    // The table's values as text; the fields, name and warnings are kept.
    explicit CompactRecords(const DataTable &table);

    QString name;
    QStringList warnings;

    const QList<DataField> &fields() const { return mFields; }
    void setFields(QList<DataField> fields) { mFields = std::move(fields); }
    int fieldCount() const { return int(mFields.size()); }
    int recordCount() const { return int(mRecordStarts.size()); }
    // Case-insensitive lookup; -1 when there is no such field.
    int fieldIndex(const QString &name) const;

    // Appends a record; values past the last field are kept too (fields may be added after).
    void append(const QStringList &values);
    // Frees what appending reserved beyond the records held.
    void squeeze();

    // The text of (record, field), both from 0; empty out of range. Valid until the next append.
    QStringView value(int record, int field) const;
    QString text(int record, int field) const { return value(record, field).toString(); }

    // The records as a table (empty values become null cells, as readers leave them).
    DataTable toTable() const;

private:
    QList<DataField> mFields;
    QString mText;
    QList<qsizetype> mCellEnds;     // end of each cell's text in mText, records one after another
    QList<qsizetype> mRecordStarts; // index of each record's first cell in mCellEnds
};

// Reads a list held compactly, for a run that reads its records in order (printing): a text
// list goes straight from the file into the store, so its whole table is never held; the other
// formats are read as a table (readDataList()) first. An empty table name: the first one.
Result<CompactRecords> readDataListCompact(const QString &path, const QString &tableName = {});

// The text list at path as readTextFile() reads it, each record stored as it is read.
Result<CompactRecords> readTextFileCompact(const QString &path);

} // namespace quill
