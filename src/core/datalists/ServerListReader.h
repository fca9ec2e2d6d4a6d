// A list on a database server (a table, a view or a query; see ServerListUrl.h) read by pages:
// the server counts the rows, and each block is one query of PageRecords rows, so a print of a
// million-row table holds a page at a time and its first page comes at once.
//
// A table with a primary key is paged by its key (WHERE key > last key ORDER BY key): each page
// costs the same wherever it lies, and the order is the key's. Views and tables without a key
// are paged by LIMIT/OFFSET in the order the server gives their rows. A query is run as written
// (wrapped, MariaDB would drop its ORDER BY) and its result read on a page at a time; a block
// before the one read last runs it again. A lost connection fails the block it was reading,
// never giving other records.
#pragma once

#include "BlockListReader.h"
#include "ServerConnection.h"

#include <QList>
#include <QSqlQuery>
#include <QVariantList>

#include <functional>
#include <memory>

namespace quill {

class ServerListReader : public BlockListReader {
public:
    static constexpr int PageRecords = 1000;

    // Connects, reads the fields and counts the rows; a run that reads on until a short page
    // (counted false) is spared the count, which on a long view costs as much as reading it.
    // recordCount() is then unknown (the largest count), and a block past the end is empty.
    static Result<std::shared_ptr<const ServerListReader>> open(const QString &url, bool counted = true);

    int blockRecords() const override { return PageRecords; }
    Result<CompactRecords> readBlock(int block) const override;

    // Reads block as a table, with its values as the driver gives them.
    Result<DataTable> readPage(int block) const;
    const ServerConnection &connection() const { return *mConnection; }
    // The table's primary key columns (empty: read-only).
    const QStringList &primaryKey() const { return mKey; }

private:
    ServerListReader() = default;
    QString pageQuery(int block, bool afterKey) const;

    std::unique_ptr<ServerConnection> mConnection;
    QList<DataField> mFields;
    QStringList mKey;
    QList<int> mKeyIndexes;                  // the key columns among the fields
    bool mCounted = true;
    mutable QList<QVariantList> mBlockLastKeys; // the key of the last row of each block read
    mutable std::unique_ptr<QSqlQuery> mCursor;  // a query's result being read
    mutable int mCursorBlock = 0;                // the block mCursor gives next
};

// The tables and views of the database url names (its table= is not looked at).
Result<QStringList> serverListTables(const QString &url);
// Reads the whole list (maxRows >= 0: its first rows only) within the limits of ListLimits.h.
// A table with a primary key gets row keys (each row's place as read), for a write-back.
Result<DataTable> readServerList(const QString &url, qsizetype maxRows = -1);
// Hands the list on record by record as streamDataList() does, a page in memory at a time.
Status streamServerList(const QString &url, qsizetype maxRows,
                        const std::function<void(const DataTable &header)> &onHeader,
                        const std::function<bool(const QStringList &values)> &onRecord);

} // namespace quill
