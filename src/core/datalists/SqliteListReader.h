// A SQLite table read a block of records at a time (BlockListReader), by rowid.
#pragma once

#include "BlockListReader.h"

#include <QDateTime>
#include <QList>

namespace quill {

// A table is read in rowid order, the order of a whole read (SELECT without ORDER BY scans a
// table by rowid). Opening steps through the rowids once and keeps every BlockRecords-th one;
// a block is one SELECT from its first rowid on, so reading block n costs the same as block 0
// (an OFFSET would step over every record before it).
class SqliteListReader : public BlockListReader {
public:
    // A null pointer for a view or a table without a rowid (read whole instead).
    static Result<std::shared_ptr<const BlockListReader>> open(const QString &path, const QString &table);

    Result<CompactRecords> readBlock(int block) const override;

private:
    QString mTable;       // the table's own name, as SQL quotes it
    QString mRowid;       // the name its rowid is read by
    QList<qint64> mStarts; // the rowid of each block's first record
    qint64 mSize = 0;
    QDateTime mModified;
};

} // namespace quill
