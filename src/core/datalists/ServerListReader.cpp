/*
 * Reads a list held on a database server in pages of PageRecords rows, each page a DataTable. open
 * parses the URL and connects. It learns the columns from a query that returns no rows, takes the
 * primary key when every key column is found among them, and counts the rows when asked. readPage
 * pages a keyed table by rows after the previous page's last key, any other table or view by
 * LIMIT/OFFSET, and a query source by walking one forward-only cursor. The last keys, the cursor
 * and its block position change inside const calls. readServerList and streamServerList read
 * blocks from 0 in order, stop at a short page and apply their own limits.
 */
#include "ServerListReader.h"

#include "ListLimits.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

namespace quill {

namespace {

Error changedWhileRead(const ServerListUrl &url)
{
    // The English text names the source; both languages name the server.
    Error e(QStringLiteral("the %1 on the database server %2 changed while it was read (rows are gone); "
                           "nothing after that was read").arg(url.sourceText(), url.serverText()),
            url.toString());
    e.korean = QCoreApplication::translate("DataLists", "데이터베이스 서버 %1 의 데이터목록이 읽는 동안 바뀌었습니다 (행이 지워졌습니다).")
                   .arg(url.serverText());
    return e;
}

Error tooLarge(const ServerListUrl &url, const QString &limit)
{
    Error e(QStringLiteral("the %1 on the database server %2 is too large (more than %3)")
                .arg(url.sourceText(), url.serverText(), limit), url.toString());
    e.korean = QCoreApplication::translate("DataLists", "데이터베이스 서버 %1 의 데이터목록이 너무 큽니다 (%2 초과).").arg(url.serverText(), limit);
    return e;
}

} // namespace

Result<std::shared_ptr<const ServerListReader>> ServerListReader::open(const QString &text, bool counted)
{
    // A malformed URL or a failed connection returns its own error before any reader state is
    // built.
    Result<ServerListUrl> url = parseServerListUrl(text);
    if (!url)
        return url.error();
    Result<std::unique_ptr<ServerConnection>> connection = ServerConnection::open(url.value());
    if (!connection)
        return connection.error();
    std::shared_ptr<ServerListReader> reader(new ServerListReader);
    reader->mConnection = std::move(connection).value();
    const ServerConnection &c = *reader->mConnection;
    QSqlQuery q(c.database());
    q.setForwardOnly(true);
    // WHERE 1=0 returns no rows, yet the result's record still gives each column's name and value
    // type.
    if (!q.exec(QStringLiteral("SELECT * FROM ") + c.fromClause() + QStringLiteral(" WHERE 1=0")))
        return c.failure(q.lastError());
    const QSqlRecord record = q.record();
    if (record.count() > MaxListColumns)
        return tooLarge(url.value(), QStringLiteral("%1 columns").arg(MaxListColumns));
    for (int i = 0; i < record.count(); ++i)
        reader->mFields.append(DataField(record.fieldName(i), fieldTypeOfSql(record.field(i).metaType().id())));
    reader->mKey = c.primaryKey();
    for (const QString &column : reader->mKey) {
        const int index = record.indexOf(column);
        if (index < 0) { // a key the driver names otherwise than the columns: paged by offset
            reader->mKey.clear();
            reader->mKeyIndexes.clear();
            break;
        }
        reader->mKeyIndexes.append(index);
    }
    // The cap keeps block * PageRecords below INT_MAX for every block that passes readPage's first
    // check. An uncounted reader takes the cap as its count and stops at the first short page
    // instead.
    qint64 count = std::numeric_limits<int>::max() - PageRecords;
    reader->mCounted = counted;
    if (counted) {
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + c.fromClause()) || !q.next())
            return c.failure(q.lastError());
        count = q.value(0).toLongLong();
    }
    // A counted source above the cap is refused rather than read in part.
    if (counted && count > std::numeric_limits<int>::max() - PageRecords)
        return tooLarge(url.value(), QStringLiteral("%1 rows").arg(std::numeric_limits<int>::max() - PageRecords));
    reader->mCount = int(count);
    reader->mHeader.setFields(reader->mFields);
    // A query source has no name of its own, so the header is called "query".
    reader->mHeader.name = url.value().kind == ServerSourceKind::Query ? QStringLiteral("query") : url.value().source;
    reader->mPath = text;
    reader->mHeaderTable.fields = reader->mFields;
    reader->mHeaderTable.name = reader->mHeader.name;
    return std::shared_ptr<const ServerListReader>(std::move(reader));
}

// Traced without a key, block 3 gives "SELECT * FROM src LIMIT P OFFSET 3P", where P is
// PageRecords. With key id and afterKey, it gives "... WHERE "id" > ? ORDER BY "id" LIMIT P". Two
// key columns use a row comparison, (a,b) > (?,?). Block 0 has no WHERE and starts from the lowest
// key.
QString ServerListReader::pageQuery(int block, bool afterKey) const
{
    const ServerConnection &c = *mConnection;
    QString sql = QStringLiteral("SELECT * FROM ") + c.fromClause();
    if (mKey.isEmpty())
        return sql + QStringLiteral(" LIMIT %1 OFFSET %2").arg(PageRecords).arg(qint64(block) * PageRecords);
    QStringList columns, marks;
    for (const QString &k : mKey) {
        columns.append(c.quoted(k));
        marks.append(QStringLiteral("?"));
    }
    if (afterKey) {
        sql += columns.size() == 1 ? QStringLiteral(" WHERE %1 > ?").arg(columns.first())
                                   : QStringLiteral(" WHERE (%1) > (%2)").arg(columns.join(u','), marks.join(u','));
    }
    return sql + QStringLiteral(" ORDER BY ") + columns.join(u',') + QStringLiteral(" LIMIT %1").arg(PageRecords);
}

Result<DataTable> ServerListReader::readPage(int block) const
{
    DataTable page;
    page.name = mHeader.name;
    page.fields = mFields;
    // Block -1 and blocks past the count return an empty page that still has the name and fields;
    // the readers below take their header this way.
    if (block < 0 || qint64(block) * PageRecords >= mCount)
        return page;
    // Keyed paging starts after the last key of the block before: the blocks up to it are
    // walked first when a run jumps ahead (a print from a later sheet).
    while (!mKey.isEmpty() && block > 0 && mBlockLastKeys.size() < block) {
        // Each call reads the next block in sequence and appends its last key. Traced: with one
        // key stored and block 3 asked for, blocks 1 and 2 are read first.
        Result<DataTable> before = readPage(int(mBlockLastKeys.size()));
        if (!before)
            return before.error();
    }
    // Asked of a closed database, Qt's queries fail with a warning of their own on stderr.
    if (!mConnection->database().isOpen())
        return mConnection->failure(QSqlError());
    const bool isQuery = mConnection->url().kind == ServerSourceKind::Query;
    // A query runs its own text once as a forward-only cursor. Asking for an earlier block than
    // the cursor has reached runs the query again from its first row.
    if (isQuery && (!mCursor || block < mCursorBlock)) {
        mCursor = std::make_unique<QSqlQuery>(mConnection->database());
        mCursor->setForwardOnly(true);
        mCursorBlock = 0;
        if (!mCursor->exec(mConnection->url().source))
            return mConnection->failure(mCursor->lastError());
    }
    // The rows of the blocks before this one, when a run jumped ahead.
    for (; isQuery && mCursorBlock < block; ++mCursorBlock) {
        // Skips one block's rows for each block between the cursor's position and the block asked
        // for.
        for (int skipped = 0; skipped < PageRecords && mCursor->next(); ++skipped) { }
    }
    QSqlQuery paged(mConnection->database());
    // q refers to the query's shared cursor or to a fresh statement for this one page.
    QSqlQuery &q = isQuery ? *mCursor : paged;
    if (!isQuery) {
        q.setForwardOnly(true);
        const bool afterKey = !mKey.isEmpty() && block > 0;
        if (!q.prepare(pageQuery(block, afterKey)))
            return mConnection->failure(q.lastError());
        if (afterKey) {
            for (const QVariant &v : mBlockLastKeys.at(block - 1))
                q.addBindValue(v);
        }
        if (!q.exec())
            return mConnection->failure(q.lastError());
    }
    const int n = int(mFields.size());
    QVariantList lastKey;
    // The query cursor holds every row, so reading stops after PageRecords; a paged statement's
    // LIMIT ends it already.
    while ((!isQuery || page.rows.size() < PageRecords) && q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(q.value(i));
        page.rows.append(std::move(row));
    }
    if (q.lastError().isValid())
        return mConnection->failure(q.lastError());
    if (isQuery)
        ++mCursorBlock;
    // Traced: for 2P+10 counted rows, block 2 expects 10 rows and earlier blocks expect P.
    const int expected = qMin(PageRecords, mCount - block * PageRecords);
    // Only a counted reader treats a short page as rows that are gone; for an uncounted reader it
    // marks the end.
    if (mCounted && page.rows.size() < expected)
        return changedWhileRead(mConnection->url());
    if (page.rows.size() > expected)
        page.rows.resize(expected); // rows added since the count are not part of this reading
    // A block's last key is stored only when it is the next block in sequence, so
    // mBlockLastKeys[i] always belongs to block i.
    if (!mKey.isEmpty() && !page.rows.isEmpty()) {
        for (int index : mKeyIndexes)
            lastKey.append(page.rows.last().at(index));
        // Rereading an earlier block finds its key already stored and adds nothing.
        if (mBlockLastKeys.size() == block)
            mBlockLastKeys.append(lastKey);
    }
    return page;
}

Result<CompactRecords> ServerListReader::readBlock(int block) const
{
    Result<DataTable> page = readPage(block);
    if (!page)
        return page.error();
    // readBlock returns readPage's rows as CompactRecords, and passes any error on unchanged.
    return CompactRecords(page.value());
}

Result<QStringList> serverListTables(const QString &text)
{
    Result<ServerListUrl> url = parseServerListUrl(text, false);
    if (!url)
        return url.error();
    Result<std::unique_ptr<ServerConnection>> connection = ServerConnection::open(url.value());
    if (!connection)
        return connection.error();
    // Tables come first, sorted regardless of letter case, then the views sorted the same way. A
    // view whose name is already listed is not added again.
    QStringList names = connection.value()->database().tables(QSql::Tables);
    names.sort(Qt::CaseInsensitive);
    QStringList views = connection.value()->database().tables(QSql::Views);
    views.sort(Qt::CaseInsensitive);
    for (const QString &v : views) {
        if (!names.contains(v))
            names.append(v);
    }
    return names;
}

Result<DataTable> readServerList(const QString &url, qsizetype maxRows)
{
    // Opened uncounted, so reading ends at the first page shorter than PageRecords.
    Result<std::shared_ptr<const ServerListReader>> reader = ServerListReader::open(url, false);
    if (!reader)
        return reader.error();
    const ServerListReader &r = *reader.value();
    const ServerListUrl &source = r.connection().url();
    Result<DataTable> whole = r.readPage(-1);
    // Block -1 cannot fail, so the empty table with the source's name and fields is taken without
    // a check and filled row by row.
    DataTable &table = whole.value();
    const qsizetype n = table.fields.size();
    qint64 text = 0;
    for (int block = 0; block < r.blockCount() && (maxRows < 0 || table.rows.size() < maxRows); ++block) {
        Result<DataTable> page = r.readPage(block);
        if (!page)
            return page.error();
        const bool last = page.value().rows.size() < ServerListReader::PageRecords;
        for (QVariantList &row : page.value().rows) {
            if (maxRows >= 0 && table.rows.size() >= maxRows)
                break;
            if (table.rows.size() >= MaxListRows)
                return tooLarge(source, QStringLiteral("%1 rows").arg(MaxListRows));
            // Checked before the row is added: with 10 columns, row count r may grow only while
            // (r+1)*10 stays within MaxListCells.
            if (qint64(table.rows.size() + 1) * n > MaxListCells)
                return tooLarge(source, QStringLiteral("%1 cells").arg(MaxListCells));
            for (const QVariant &v : row)
                text += v.typeId() == QMetaType::QByteArray ? v.toByteArray().size() : listValueText(v).size();
            if (text > MaxListText)
                return tooLarge(source, QStringLiteral("%1 characters of values").arg(MaxListText));
            table.rows.append(std::move(row));
        }
        if (last)
            break;
    }
    // The rows of a keyed table are numbered as read: a write-back finds each one's key there.
    if (!r.primaryKey().isEmpty()) {
        // Row numbers 0, 1, 2 … follow the key order the pages were read in.
        table.rowKeys.reserve(table.rows.size());
        for (qsizetype i = 0; i < table.rows.size(); ++i)
            table.rowKeys.append(i);
    }
    return whole;
}

Status streamServerList(const QString &url, qsizetype maxRows,
                        const std::function<void(const DataTable &header)> &onHeader,
                        const std::function<bool(const QStringList &values)> &onRecord)
{
    Result<std::shared_ptr<const ServerListReader>> reader = ServerListReader::open(url, false);
    if (!reader)
        return reader.error();
    const ServerListReader &r = *reader.value();
    Result<DataTable> header = r.readPage(-1);
    // The header is handed over first, as an empty table with the source's name and fields.
    onHeader(header.value());
    qsizetype handed = 0;
    for (int block = 0; block < r.blockCount(); ++block) {
        Result<DataTable> page = r.readPage(block);
        if (!page)
            return page.error();
        const bool last = page.value().rows.size() < ServerListReader::PageRecords;
        for (const QVariantList &row : page.value().rows) {
            // Reaching maxRows or a false from onRecord ends the stream with success, just as the
            // end of the data does.
            if (maxRows >= 0 && handed >= maxRows)
                return {};
            QStringList values;
            values.reserve(row.size());
            // Each value is handed on in its text form, in column order.
            for (const QVariant &v : row)
                values.append(listValueText(v));
            ++handed;
            if (!onRecord(values))
                return {};
        }
        if (last)
            break;
    }
    return {};
}

} // namespace quill
