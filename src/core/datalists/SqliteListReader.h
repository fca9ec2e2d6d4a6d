// A SQLite table read a block of records at a time (BlockListReader), by rowid.
#pragma once

#include "BlockListReader.h"

#include <QDateTime>
#include <QList>
#include <QSqlQuery>

#include <functional>
#include <memory>
#include <optional>

namespace quill {

// A table is read in rowid order, the order of a whole read (SELECT without ORDER BY scans a
// table by rowid). Opening steps through the rowids once and keeps every BlockRecords-th one;
// a block is one SELECT from its first rowid on, so reading block n costs the same as block 0
// (an OFFSET would step over every record before it).
class SqlConnection;

class SqliteListReader : public BlockListReader {
public:
    SqliteListReader();
    ~SqliteListReader() override;

    // A null pointer for a view or a table without a rowid (read whole instead).
    static Result<std::shared_ptr<const BlockListReader>> open(const QString &path, const QString &table);

    Result<CompactRecords> readBlock(int block) const override;
    Result<QList<QVariantList>> readBlockValues(int block) const override;
    bool sameRecords(const QList<qint64> &keys) const override;

private:
    // Steps the block's rows, handing each one's values (as SQLite gives them, the rowid
    // first) to row; fails when the table changed.
    Status readRows(int block, const std::function<void(const QSqlQuery &)> &row) const;

    QString mTable;       // the table's own name, as SQL quotes it
    QString mRowid;       // the name its rowid is read by
    QList<qint64> mStarts; // the rowid of each block's first record
    qint64 mSize = 0;
    QDateTime mModified;
    // One connection and prepared query for every block a run reads (opening the database
    // for each of a long list's thousands of blocks cost more than reading them); made on the
    // first block, closed with the reader. The query goes before its connection.
    mutable std::unique_ptr<SqlConnection> mConnection;
    mutable std::optional<QSqlQuery> mBlockQuery;
};

} // namespace quill
