// SQLite (.sqlite, .db3) lists through Qt Sql: read and write, any number of tables per file.
#pragma once

#include "DataTable.h"
#include "Result.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace quill {

// A private Qt Sql connection to one SQLite database, removed again on destruction.
class SqlConnection {
public:
    explicit SqlConnection(const QString &databaseName); // a file path or ":memory:"
    ~SqlConnection();
    SqlConnection(const SqlConnection &) = delete;
    SqlConnection &operator=(const SqlConnection &) = delete;

    bool isOpen() const { return mOpen; }
    QSqlDatabase database() const;

private:
    QString mName;
    bool mOpen = false;
};

// Quotes an identifier for SQLite ("a""b").
QString sqlIdentifier(const QString &name);
// The SQLite column type of a field type.
QString sqlColumnType(FieldType type);
// The field type of a declared SQLite column type.
FieldType fieldTypeFromSql(const QString &declared);

// A value as SQLite gave it back, in the form of a field of the given type.
QVariant fromSql(const QVariant &v, FieldType type);
// Creates the table `name` in db (replacing one of that name) and inserts every row with bound
// values inside one transaction.
Status storeTable(QSqlDatabase db, const QString &name, const DataTable &table);
// A value as SQLite stores it (dates as ISO text, empty cells as NULL) and a field's column.
QVariant sqliteBindable(const QVariant &value, FieldType type);
QString sqliteColumnDefinition(const DataField &field);
// Writes the rows of table into the table `name` of db: an existing table with the same columns
// keeps its declared types and constraints and gets its rows rewritten in place; a new table,
// or one whose columns differ, is created as storeTable does. One transaction.
Status storeRows(QSqlDatabase db, const QString &name, const DataTable &table);
// Reads a whole table (or view) into a DataTable, each row of a table keyed by its rowid
// (DataTable::rowKeys); maxRows >= 0 stops after that many rows.
// The query runs under SqliteReadGuard and the limits of ListLimits.h.
Result<DataTable> loadTable(QSqlDatabase db, const QString &name, qsizetype maxRows = -1);
// Reads a query's result; columns named like a known field take its type and size. A result
// past the limits of ListLimits.h (rows, cells, characters) is refused with the limit named;
// maxRows >= 0 stops stepping after that many rows.
// keyed: the first column is each row's key (DataTable::rowKeys), not a field.
Result<DataTable> tableFromQuery(QSqlQuery &query, const QList<DataField> &known, qsizetype maxRows = -1,
                                 bool keyed = false);
// The first of SQLite's names for the rowid (rowid, _rowid_, oid) that is not one of columns;
// empty when the table's columns take all three.
QString rowidAlias(const QStringList &columns);
// The name to read the rowid of table name by (columns: all its columns), or empty when name
// is not a table with a rowid (a view, a WITHOUT ROWID table, one whose columns take every
// name of the rowid).
QString sqliteRowidName(QSqlDatabase db, const QString &name, const QStringList &columns);

// Bounds the work of the queries on one connection while it lives: a view of a list file is
// a query of its own, and an endless recursive one would run and grow until the kernel ends
// the program. Stops a query that makes SQLite hold MaxQueryMemory more than when the guard
// began, or that runs MaxQuerySteps virtual machine steps, and caps a single value at
// MaxListText bytes. problem() then says which.
class SqliteReadGuard {
public:
    static constexpr qint64 MaxQueryMemory = qint64(256) * 1024 * 1024;
    static constexpr qint64 MaxQuerySteps = qint64(200) * 1000 * 1000;

    explicit SqliteReadGuard(QSqlDatabase db);
    ~SqliteReadGuard();
    SqliteReadGuard(const SqliteReadGuard &) = delete;
    SqliteReadGuard &operator=(const SqliteReadGuard &) = delete;

    // Empty while no limit stopped a query.
    QString problem() const { return mProblem; }

private:
    static int progress(void *guard);
    void *mHandle = nullptr;
    qint64 mBaseline = 0;
    qint64 mTicks = 0;
    int mOldLength = 0;
    QString mProblem;
};

Result<QStringList> sqliteTableNames(const QString &path);
Result<DataTable> readSqliteFile(const QString &path, const QString &tableName = {}, qsizetype maxRows = -1);
// Writes (or replaces) one table; other tables of an existing file stay. Atomic.
Status writeSqliteFile(const QString &path, const DataTable &table, const QString &tableName = {});

} // namespace quill
