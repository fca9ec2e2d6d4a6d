/*
 * Serves a SQLite table to BlockListReader one block of records at a time. open() reads only the
 * header through readSqliteFile, finds the rowid name, then steps every rowid once in order. It
 * keeps the rowid that starts each block and the file's size and modification time. readBlock and
 * readBlockValues both go through readRows, which checks that stamp, reuses one lazily opened
 * connection and prepared query, selects a block from its start rowid with a LIMIT, and returns
 * changed() when the rows no longer line up with the starts found at open.
 */
#include "SqliteListReader.h"

#include "FieldNames.h"
#include "FileSupport.h"
#include "ListLimits.h"
#include "SqliteFile.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace quill {

Result<std::shared_ptr<const BlockListReader>> SqliteListReader::open(const QString &path, const QString &table)
{
    // The fields, their types and the table's own name as a whole read finds them.
    Result<DataTable> header = readSqliteFile(path, table, 0);
    if (!header)
        return header.error();
    auto reader = std::make_shared<SqliteListReader>();
    reader->mPath = path;
    reader->mTable = header.value().name;
    const QFileInfo before(path);
    reader->mSize = before.size();
    reader->mModified = before.lastModified();
    QStringList columns;
    for (const DataField &field : header.value().fields)
        columns.append(field.name);
    {
        SqlConnection connection(path);
        if (!connection.isOpen())
            return fileError(path, QStringLiteral("not a readable SQLite database"));
        reader->mRowid = sqliteRowidName(connection.database(), reader->mTable, columns);
        // A successful null reader means a view or a table without a rowid, which the caller reads
        // whole.
        if (reader->mRowid.isEmpty())
            return std::shared_ptr<const BlockListReader>();
        SqliteReadGuard guard(connection.database());
        QSqlQuery q(connection.database());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(reader->mRowid, sqlIdentifier(reader->mTable))))
            return fileError(path, QStringLiteral("the table %1: %2").arg(reader->mTable, q.lastError().text()));
        // At least 1, so that the rows of a table without columns are still counted against
        // MaxListCells.
        const qint64 width = qMax<qint64>(1, columns.size());
        qint64 count = 0;
        while (q.next()) {
            // The limits of a whole read, so that a list it refuses is not printed either.
            if (count >= MaxListRows || (count + 1) * width > MaxListCells)
                return fileError(path, QStringLiteral("the table %1: too large (more than %2)")
                                           .arg(reader->mTable, count >= MaxListRows
                                                                    ? QStringLiteral("%1 rows").arg(MaxListRows)
                                                                    : QStringLiteral("%1 cells").arg(MaxListCells)));
            // Records 0, BlockRecords, 2·BlockRecords and so on start blocks, so a table of
            // BlockRecords+1 rows gets two starts.
            if (count % BlockRecords == 0)
                reader->mStarts.append(q.value(0).toLongLong());
            ++count;
        }
        if (q.lastError().isValid() || !guard.problem().isEmpty())
            return fileError(path, QStringLiteral("the table %1: %2")
                                       .arg(reader->mTable, guard.problem().isEmpty() ? q.lastError().text()
                                                                                      : guard.problem()));
        reader->mCount = int(count);
    }
    reader->mStarts.squeeze();
    DataTable named = std::move(header).value();
    named.rows.clear();
    named.rowKeys.clear();
    normaliseFieldNames(named); // as readDataList() names them
    reader->mHeader = CompactRecords(named);
    reader->mHeaderTable = std::move(named);
    return std::shared_ptr<const BlockListReader>(std::move(reader));
}

SqliteListReader::SqliteListReader() = default;

SqliteListReader::~SqliteListReader()
{
    // The query is finished before its connection is removed, so no statement outlives the
    // database it runs on.
    mBlockQuery.reset();
}

Result<CompactRecords> SqliteListReader::readBlock(int block) const
{
    // A copy of the header carries the fields, so an out-of-range block still yields a valid,
    // empty set of records.
    CompactRecords records = mHeader;
    if (block < 0 || block >= mStarts.size())
        return records;
    const QList<DataField> &fields = mHeader.fields();
    QStringList values;
    const Status read = readRows(block, [&](const QSqlQuery &q) {
        values.clear();
        for (int i = 0; i < fields.size(); ++i)
            values.append(listValueText(fromSql(q.value(i + 1), fields.at(i).type)));
        records.append(values);
    });
    if (!read)
        return read.error();
    return records;
}

Result<QList<QVariantList>> SqliteListReader::readBlockValues(int block) const
{
    QList<QVariantList> rows;
    if (block < 0 || block >= mStarts.size())
        return rows;
    const QList<DataField> &fields = mHeader.fields();
    const Status read = readRows(block, [&](const QSqlQuery &q) {
        QVariantList row;
        row.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            row.append(fromSql(q.value(i + 1), fields.at(i).type));
        rows.append(std::move(row));
    });
    if (!read)
        return read.error();
    return rows;
}

bool SqliteListReader::sameRecords(const QList<qint64> &keys) const
{
    if (keys.size() != mCount)
        return false;
    for (int block = 0; block < mStarts.size(); ++block) {
        // Only the first key of each block is compared. keys.size() equals mCount, so each index
        // block·BlockRecords is in range.
        if (keys.at(qsizetype(block) * BlockRecords) != mStarts.at(block))
            return false;
    }
    return true;
}

Status SqliteListReader::readRows(int block, const std::function<void(const QSqlQuery &)> &row) const
{
    const QFileInfo now(mPath);
    // Any change to the file's size or time since open makes every block refuse, rather than show
    // rows that may have moved.
    if (now.size() != mSize || now.lastModified() != mModified)
        return changed();
    // The last block may be short: with mCount = 2·BlockRecords+5, block 2 expects 5 rows.
    const int expected = qMin(BlockRecords, mCount - block * BlockRecords);
    if (!mConnection) {
        mConnection = std::make_unique<SqlConnection>(mPath);
        if (!mConnection->isOpen()) {
            mConnection.reset();
            return changed();
        }
        mBlockQuery.emplace(mConnection->database());
        mBlockQuery->setForwardOnly(true);
        // Prepared once, with only the start rowid and the LIMIT bound for each block.
        if (!mBlockQuery->prepare(QStringLiteral("SELECT %1, * FROM %2 WHERE %1 >= ? ORDER BY %1 LIMIT ?")
                                      .arg(mRowid, sqlIdentifier(mTable)))) {
            mBlockQuery.reset();
            mConnection.reset();
            return changed();
        }
    }
    SqliteReadGuard guard(mConnection->database());
    QSqlQuery &q = *mBlockQuery;
    q.bindValue(0, mStarts.at(block));
    q.bindValue(1, expected);
    const auto refused = [&] {
        q.finish(); // no statement left open between blocks
        return changed();
    };
    const QList<DataField> &fields = mHeader.fields();
    // One column more than the fields (the rowid, then *). A column added or dropped since open
    // changes the count.
    if (!q.exec() || q.record().count() != fields.size() + 1)
        return refused();
    int count = 0;
    // The block starts where the first reading found it and ends before the next one starts,
    // or the table changed.
    const bool last = block + 1 == mStarts.size();
    while (q.next()) {
        const qint64 rowid = q.value(0).toLongLong();
        // The first row must be the block's recorded start, and no row may reach the next block's
        // start. A row inserted or deleted earlier in the table breaks one of these.
        if ((count == 0 && rowid != mStarts.at(block)) || (!last && rowid >= mStarts.at(block + 1)))
            return refused();
        row(q);
        ++count;
    }
    // A short count also catches rows deleted at the end of the table.
    if (q.lastError().isValid() || !guard.problem().isEmpty() || count != expected)
        return refused();
    q.finish();
    return Status::success();
}

} // namespace quill
