// SQLite (.sqlite, .db3) lists through Qt Sql: read and write, any number of tables per file.
#include "SqliteFile.h"

#include "DiskSpace.h"
#include "FileSupport.h"
#include "ListLimits.h"
#include "SqlErrors.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QSqlRecord>

#include <sqlite3.h>

namespace quill {

SqlConnection::SqlConnection(const QString &databaseName)
{
    static QAtomicInt counter;
    // The process-wide atomic counter gives every connection its own Qt connection name, so two
    // SqlConnections never replace each other's database.
    mName = QStringLiteral("quill-datalist-%1").arg(counter.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mName);
    db.setDatabaseName(databaseName);
    mOpen = db.open();
}

SqlConnection::~SqlConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(mName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(mName);
}

QSqlDatabase SqlConnection::database() const
{
    // Passing false returns the connection as it is, without trying to reopen it.
    return QSqlDatabase::database(mName, false);
}

QString sqlIdentifier(const QString &name)
{
    // Doubles each double quote and wraps the name in quotes: my "x" becomes "my ""x""".
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString sqlColumnType(FieldType type)
{
    // Each declared type is chosen so that fieldTypeFromSql maps it back to the same FieldType:
    // REAL to Float, BLOB to Binary, MEMO TEXT to Memo. Text and unlisted types become TEXT.
    switch (type) {
    case FieldType::Integer: return QStringLiteral("INTEGER");
    case FieldType::Float: return QStringLiteral("REAL");
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::DateTime: return QStringLiteral("DATETIME");
    case FieldType::Binary: return QStringLiteral("BLOB");
    case FieldType::Memo: return QStringLiteral("MEMO TEXT"); // TEXT affinity: "007\n" stays text
    default: return QStringLiteral("TEXT");
    }
}

FieldType fieldTypeFromSql(const QString &declared)
{
    // Substring tests in fixed order, where the first match wins. BIGINT and POINT give Integer
    // through INT, DECIMAL gives Float, and TIMESTAMP gives DateTime. Only the exact word DATE is
    // Date, and anything unmatched is Text.
    const QString t = declared.toUpper();
    if (t.contains(u"INT"))
        return FieldType::Integer;
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB") || t.contains(u"NUM")
        || t.contains(u"DEC") || t.contains(u"MONEY") || t.contains(u"CURRENCY"))
        return FieldType::Float;
    if (t.contains(u"BOOL") || t.contains(u"LOGICAL") || t.contains(u"YESNO"))
        return FieldType::Boolean;
    if (t == u"DATE")
        return FieldType::Date;
    if (t.contains(u"DATETIME") || t.contains(u"TIMESTAMP"))
        return FieldType::DateTime;
    if (t.contains(u"BLOB"))
        return FieldType::Binary;
    if (t.contains(u"MEMO"))
        return FieldType::Memo;
    return FieldType::Text;
}

namespace {

int declaredSize(const QString &declared)
{
    // Reads the number between the first '(' and the first ')'. VARCHAR(40) gives 40, while TEXT
    // and (40) give 0 because '(' must not come first.
    const qsizetype open = declared.indexOf(u'('), close = declared.indexOf(u')');
    return open > 0 && close > open ? declared.mid(open + 1, close - open - 1).toInt() : 0;
}

} // namespace

QVariant sqliteBindable(const QVariant &v, FieldType type)
{
    // A null is bound as a null QString, which SQLite stores as NULL. Dates and date-times are
    // stored as ISO text, which fromSql parses back.
    if (v.isNull())
        return QVariant(QMetaType::fromType<QString>());
    if (type == FieldType::Date)
        return v.toDate().toString(Qt::ISODate);
    if (type == FieldType::DateTime)
        return v.toDateTime().toString(Qt::ISODate);
    return v;
}

QString sqliteColumnDefinition(const DataField &field)
{
    // A sized Text field keeps its size as VARCHAR(n), which loadTable reads back through
    // declaredSize; an unsized Text field becomes TEXT.
    if (field.type == FieldType::Text && field.size > 0)
        return sqlIdentifier(field.name) + QStringLiteral(" VARCHAR(%1)").arg(field.size);
    return sqlIdentifier(field.name) + u' ' + sqlColumnType(field.type);
}

Status storeTable(QSqlDatabase db, const QString &name, const DataTable &table)
{
    QSqlQuery q(db);
    QStringList columns, marks;
    for (const DataField &f : table.fields) {
        columns.append(sqliteColumnDefinition(f));
        marks.append(QStringLiteral("?"));
    }
    // DROP and CREATE run inside the transaction that the inserts commit.
    if (!db.transaction() || !q.exec(QStringLiteral("DROP TABLE IF EXISTS ") + sqlIdentifier(name))
        || !q.exec(QStringLiteral("CREATE TABLE ") + sqlIdentifier(name) + u'(' + columns.join(u',') + u')'))
        return Error(describeSqlError(q.lastError()), name);
    if (!q.prepare(QStringLiteral("INSERT INTO ") + sqlIdentifier(name) + QStringLiteral(" VALUES (")
                   + marks.join(u',') + u')'))
        return Error(describeSqlError(q.lastError()), name);
    for (const QVariantList &row : table.rows) {
        for (int i = 0; i < table.fields.size(); ++i)
            q.bindValue(i, sqliteBindable(row.value(i), table.fields.at(i).type));
        if (!q.exec()) {
            db.rollback();
            return Error(describeSqlError(q.lastError()), name);
        }
    }
    if (!db.commit())
        return Error(describeSqlError(db.lastError()), name);
    return Status::success();
}

namespace {

// The column names of table name in db, in order; empty when there is no such table.
QStringList columnNames(QSqlDatabase db, const QString &name)
{
    QSqlQuery info(db);
    QStringList names;
    if (info.exec(QStringLiteral("PRAGMA table_info(") + sqlIdentifier(name) + u')')) {
        while (info.next())
            names.append(info.value(1).toString());
    }
    return names;
}

bool sameValue(const QVariant &stored, const QVariant &bound)
{
    // Values are compared as text, so a stored 42 and a bound "42" count as the same; null matches
    // only null. Only rows with a difference are updated.
    if (stored.isNull() || bound.isNull())
        return stored.isNull() == bound.isNull();
    return stored.toString() == bound.toString();
}

// Rewrites the rows of an existing table with the same columns without re-creating it, so that
// its declared types, keys, constraints, defaults, indexes and triggers stay as they are. With
// the same number of rows only the rows that changed are updated (by rowid, in the order the
// table is read); otherwise, or when an update would break a constraint in passing (two rows
// trading a unique value), the rows are replaced. Runs inside the caller's transaction.
Status rewriteRows(QSqlDatabase db, const QString &name, const DataTable &table)
{
    const QString quoted = sqlIdentifier(name);
    QStringList columns, marks, sets;
    for (const DataField &f : table.fields) {
        columns.append(sqlIdentifier(f.name));
        marks.append(QStringLiteral("?"));
        sets.append(sqlIdentifier(f.name) + QStringLiteral("=?"));
    }
    const qsizetype n = table.fields.size();
    QList<qint64> rowids;
    QList<QVariantList> stored;
    QSqlQuery read(db);
    read.setForwardOnly(true);
    // A WITHOUT ROWID table has no rowid: its rows are replaced.
    if (read.exec(QStringLiteral("SELECT rowid, ") + columns.join(u',') + QStringLiteral(" FROM ")
                  + quoted)) {
        while (read.next()) {
            rowids.append(read.value(0).toLongLong());
            QVariantList row;
            for (int i = 0; i < n; ++i)
                row.append(read.value(i + 1));
            stored.append(row);
        }
    }
    QSqlQuery q(db);
    // Updating in place needs equal row counts. The r-th stored row is matched with the r-th list
    // row, which is the order loadTable reads them in.
    if (!rowids.isEmpty() && rowids.size() == table.rows.size()) {
        bool updated = q.prepare(QStringLiteral("UPDATE ") + quoted + QStringLiteral(" SET ")
                                 + sets.join(u',') + QStringLiteral(" WHERE rowid=?"));
        for (qsizetype r = 0; updated && r < table.rows.size(); ++r) {
            bool changed = false;
            for (int i = 0; i < n; ++i) {
                const QVariant value = sqliteBindable(table.rows[r].value(i), table.fields.at(i).type);
                changed = changed || !sameValue(stored[r].value(i), value);
                q.bindValue(i, value);
            }
            // The rowid fills the last '?', after the n SET values.
            q.bindValue(int(n), rowids[r]);
            if (changed)
                updated = q.exec();
        }
        // A failed update ends the loop and falls through to a full replacement. That replacement
        // runs in the same transaction, so partly applied updates are deleted with the rest.
        if (updated)
            return Status::success();
    }
    // Replacement deletes every row and inserts the list's rows in order, which gives them new
    // rowids.
    if (!q.exec(QStringLiteral("DELETE FROM ") + quoted))
        return Error(describeSqlError(q.lastError()), name);
    if (!q.prepare(QStringLiteral("INSERT INTO ") + quoted + u'(' + columns.join(u',')
                   + QStringLiteral(") VALUES (") + marks.join(u',') + u')'))
        return Error(describeSqlError(q.lastError()), name);
    for (const QVariantList &row : table.rows) {
        for (int i = 0; i < n; ++i)
            q.bindValue(i, sqliteBindable(row.value(i), table.fields.at(i).type));
        if (!q.exec())
            return Error(describeSqlError(q.lastError()), name);
    }
    return Status::success();
}

} // namespace

Status storeRows(QSqlDatabase db, const QString &name, const DataTable &table)
{
    QStringList fields;
    for (const DataField &f : table.fields)
        fields.append(f.name);
    // Names must match exactly and in order. A missing table yields no names, so it is created by
    // storeTable. Different columns rebuild the table, losing its declared types, keys and
    // indexes.
    if (columnNames(db, name) != fields)
        return storeTable(db, name, table);
    if (!db.transaction())
        return Error(describeSqlError(db.lastError()), name);
    if (Status ok = rewriteRows(db, name, table); !ok) {
        db.rollback();
        return ok;
    }
    if (!db.commit())
        return Error(describeSqlError(db.lastError()), name);
    return Status::success();
}

QVariant fromSql(const QVariant &v, FieldType type)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QByteArray) // a blob is bytes in any column (POINT, INT ...)
        return v;
    switch (type) {
    case FieldType::Boolean: return QVariant(v.toBool());
    // Under SQLite's affinity an Integer column can hold text; such text is kept as text rather
    // than becoming 0.
    case FieldType::Integer: return v.typeId() == QMetaType::QString ? v : QVariant(v.toLongLong());
    case FieldType::Date: {
        const QDate d = QDate::fromString(v.toString(), Qt::ISODate);
        // Text that is not an ISO date is returned as it came.
        return d.isValid() ? QVariant(d) : v;
    }
    case FieldType::DateTime: {
        const QDateTime t = QDateTime::fromString(v.toString(), Qt::ISODate);
        return t.isValid() ? QVariant(t) : v;
    }
    default: return v;
    }
}

namespace {

constexpr int ProgressInterval = 1000; // virtual machine steps between two checks

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    // The driver handle must name its type "sqlite3*". With another driver, or with none, this
    // returns null and the guard does nothing.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

SqliteReadGuard::SqliteReadGuard(QSqlDatabase db)
{
    sqlite3 *handle = sqliteHandle(db);
    mHandle = handle;
    if (!handle)
        return;
    // sqlite3_memory_used is SQLite's total across the process, so only growth past this baseline
    // counts against MaxQueryMemory.
    mBaseline = sqlite3_memory_used();
    // sqlite3_limit returns the previous length limit, which the destructor restores.
    mOldLength = sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, int(MaxListText));
    sqlite3_progress_handler(handle, ProgressInterval, &SqliteReadGuard::progress, this);
}

SqliteReadGuard::~SqliteReadGuard()
{
    auto *handle = static_cast<sqlite3 *>(mHandle);
    if (!handle)
        return;
    // The handler is removed first because it points at this guard, which is being destroyed.
    sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, mOldLength);
}

// SQLite calls this every ProgressInterval steps, and a non-zero return interrupts the running
// statement. mTicks counts calls, so the step limit is reached after about MaxQuerySteps steps.
int SqliteReadGuard::progress(void *data)
{
    auto *guard = static_cast<SqliteReadGuard *>(data);
    if (sqlite3_memory_used() - guard->mBaseline > MaxQueryMemory) {
        guard->mProblem = QStringLiteral("the query of the list needs more than %1 MB of memory")
                              .arg(MaxQueryMemory / (1024 * 1024));
        return 1;
    }
    if (++guard->mTicks > MaxQuerySteps / ProgressInterval) {
        guard->mProblem = QStringLiteral("the query of the list did not end within %1 steps "
                                         "(an endless view?)").arg(MaxQuerySteps);
        return 1;
    }
    return 0;
}

Result<DataTable> tableFromQuery(QSqlQuery &q, const QList<DataField> &known, qsizetype maxRows, bool keyed)
{
    DataTable table;
    const QSqlRecord record = q.record();
    // With keyed, column 0 is the rowid; it goes to rowKeys, parallel to rows, and not to fields.
    const int first = keyed ? 1 : 0; // the key column is not a field
    for (int i = first; i < record.count(); ++i) {
        DataField field{record.fieldName(i), FieldType::Text, 0};
        for (const DataField &k : known) {
            // A matching known field gives its type and size. A later match overrides an earlier
            // one, and the name keeps the query's spelling.
            if (k.name.compare(field.name, Qt::CaseInsensitive) == 0)
                field = DataField{field.name, k.type, k.size};
        }
        table.fields.append(field);
    }
    const int n = int(table.fields.size());
    if (n > MaxListColumns)
        return Error(QStringLiteral("too wide (more than %1 columns)").arg(MaxListColumns));
    qint64 text = 0;
    // Stepping ends at maxRows: a view may go on for ever, and what is not asked for is not read.
    while ((maxRows < 0 || table.rows.size() < maxRows) && q.next()) {
        // The check runs before each row is added. With 10 columns, a new row is refused once
        // (rows + 1) * 10 would exceed MaxListCells.
        if (table.rows.size() >= MaxListRows || qint64(table.rows.size() + 1) * n > MaxListCells)
            return Error(QStringLiteral("too large (more than %1)")
                             .arg(table.rows.size() >= MaxListRows ? QStringLiteral("%1 rows").arg(MaxListRows)
                                                                   : QStringLiteral("%1 cells").arg(MaxListCells)));
        QVariantList row;
        row.reserve(n);
        if (keyed)
            table.rowKeys.append(q.value(0).toLongLong());
        for (int i = 0; i < n; ++i) {
            QVariant value = q.value(i + first);
            // Characters of text and bytes of blobs add to one running total, which is checked
            // against MaxListText after each row.
            if (value.typeId() == QMetaType::QString)
                text += static_cast<const QString *>(value.constData())->size();
            else if (value.typeId() == QMetaType::QByteArray)
                text += static_cast<const QByteArray *>(value.constData())->size();
            row.append(fromSql(value, table.fields.at(i).type));
        }
        if (text > MaxListText)
            return Error(QStringLiteral("too large (more than %1 characters of values)").arg(MaxListText));
        table.rows.append(row);
    }
    if (q.lastError().isValid())
        return Error(describeSqlError(q.lastError()));
    return table;
}

Result<DataTable> loadTable(QSqlDatabase db, const QString &name, qsizetype maxRows)
{
    // The guard lives for the whole read, so the SELECT and every row step are bounded by it.
    SqliteReadGuard guard(db);
    QSqlQuery info(db);
    QList<DataField> fields;
    QStringList columns;
    // table_xinfo also names the generated columns SELECT * shows, so they keep their types.
    if (!info.exec(QStringLiteral("PRAGMA table_xinfo(") + sqlIdentifier(name) + u')'))
        return Error(describeSqlError(info.lastError()), name);
    while (info.next()) {
        const QString declared = info.value(2).toString();
        const FieldType type = fieldTypeFromSql(declared);
        // table_xinfo gives the name in column 1 and the declared type in column 2; only Text
        // fields keep a declared size.
        fields.append({info.value(1).toString(), type, type == FieldType::Text ? declaredSize(declared) : 0});
        columns.append(info.value(1).toString());
    }
    if (fields.isEmpty())
        return Error(QStringLiteral("there is no table %1").arg(name), name);
    // Each row of a table is read with its rowid, the key a write-back changes it by; a view
    // or a WITHOUT ROWID table has none, and is read without keys.
    const QString rowid = sqliteRowidName(db, name, columns);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString select = rowid.isEmpty() ? QStringLiteral("SELECT * FROM ")
                                           : QStringLiteral("SELECT ") + rowid + QStringLiteral(", * FROM ");
    if (!q.exec(select + sqlIdentifier(name))) {
        // When the guard interrupted the query, its reason is reported instead of SQLite's own
        // error.
        if (!guard.problem().isEmpty())
            return Error(QStringLiteral("the table %1: %2").arg(name, guard.problem()), name);
        return Error(describeSqlError(q.lastError()), name);
    }
    auto table = tableFromQuery(q, fields, maxRows, !rowid.isEmpty());
    // Checked before the result itself, because an interrupted step also surfaces as a query
    // error.
    if (!guard.problem().isEmpty())
        return Error(QStringLiteral("the table %1: %2").arg(name, guard.problem()), name);
    if (!table)
        return Error(QStringLiteral("the table %1: %2").arg(name, table.error().message), name);
    table.value().name = name;
    return table;
}

QString rowidAlias(const QStringList &columns)
{
    // Returns the first of these names that no column uses, ignoring case: a table with a column
    // named rowid is read through _rowid_. The result is empty when all three are taken.
    for (const QString &alias : {QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")}) {
        if (!columns.contains(alias, Qt::CaseInsensitive))
            return alias;
    }
    return {};
}

QString sqliteRowidName(QSqlDatabase db, const QString &name, const QStringList &columns)
{
    QSqlQuery type(db);
    // Matches the name ignoring case, as SQLite does; a view or an unknown name gives no rowid.
    type.prepare(QStringLiteral("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE"));
    type.addBindValue(name);
    if (!type.exec() || !type.next() || type.value(0).toString() != u"table")
        return {};
    const QString alias = rowidAlias(columns);
    if (alias.isEmpty())
        return {};
    // A WITHOUT ROWID table refuses the name.
    QSqlQuery probe(db);
    if (!probe.prepare(QStringLiteral("SELECT ") + alias + QStringLiteral(" FROM ") + sqlIdentifier(name)
                       + QStringLiteral(" LIMIT 0")))
        return {};
    return alias;
}

namespace {

bool looksLikeSqlite(const QString &path)
{
    QFile file(path);
    // Compares all 16 header bytes, the closing zero byte included. A short, empty or different
    // file fails here, before any connection is opened on it.
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArrayLiteral("SQLite format 3\0");
}

QStringList tableNames(QSqlDatabase db)
{
    QSqlQuery q(db);
    QStringList names;
    // Lists tables and views but not SQLite's own sqlite_ objects, in sqlite_master rowid order. A
    // failed query gives an empty list.
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                          "AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    while (q.next())
        names.append(q.value(0).toString());
    return names;
}

} // namespace

Result<QStringList> sqliteTableNames(const QString &path)
{
    if (!looksLikeSqlite(path))
        return fileError(path, QStringLiteral("not a readable SQLite database"));
    SqlConnection connection(path);
    if (!connection.isOpen())
        return fileError(path, QStringLiteral("not a readable SQLite database"));
    return tableNames(connection.database());
}

Result<DataTable> readSqliteFile(const QString &path, const QString &tableName, qsizetype maxRows)
{
    if (!looksLikeSqlite(path))
        return fileError(path, QStringLiteral("not a readable SQLite database"));
    SqlConnection connection(path);
    if (!connection.isOpen())
        return fileError(path, QStringLiteral("not a readable SQLite database"));
    const QStringList names = tableNames(connection.database());
    QString chosen;
    for (const QString &n : names) {
        // The first name that matches ignoring case wins; an empty tableName picks the first table
        // or view listed.
        if (chosen.isEmpty() && (tableName.isEmpty() || n.compare(tableName, Qt::CaseInsensitive) == 0))
            chosen = n;
    }
    if (chosen.isEmpty())
        return fileError(path, tableName.isEmpty() ? QStringLiteral("the database has no tables")
                                                   : QStringLiteral("there is no table %1").arg(tableName));
    auto table = loadTable(connection.database(), chosen, maxRows);
    if (!table)
        return fileError(path, table.error().message);
    return table;
}

Status writeSqliteFile(const QString &path, const DataTable &table, const QString &tableName)
{
    if (table.fields.isEmpty())
        return fileError(path, QStringLiteral("a table needs at least one field"));
    // Work happens on a temporary file that commit moves into place, so any failure before commit
    // leaves the original file untouched.
    AtomicPath target(path);
    if (!target.isValid())
        return fileError(path, QStringLiteral("the folder is not writable"));
    if (QFileInfo::exists(path)) {
        if (!looksLikeSqlite(path))
            return fileError(path, QStringLiteral("the existing file is not a SQLite database"));
        // The other tables of the file are kept by working on a copy of it.
        if (!target.copyFrom(path))
            return fileError(path, diskFullAt(target.tempPath(), QFileInfo(path).size())
                                       ? diskFullMessage()
                                       : QStringLiteral("the existing file cannot be copied"));
    }
    {
        SqlConnection connection(target.tempPath());
        if (!connection.isOpen())
            return fileError(path, QStringLiteral("the database cannot be created"));
        QString name = tableName;
        // The table name is tableName, else the base name of table.name, else that of path: a list
        // named people.csv written without a table name becomes table people.
        if (name.isEmpty())
            name = table.name.isEmpty() ? QFileInfo(path).completeBaseName() : QFileInfo(table.name).completeBaseName();
        if (Status s = storeRows(connection.database(), name, table); !s)
            return fileError(path, diskFullAt(target.tempPath()) ? diskFullMessage()
                                                                 : s.error().message);
    }
    return target.commit();
}

} // namespace quill
