// Writing the user's changes back into a SQLite list in place: plain SQL statements on the rows
// changed, added and deleted, by rowid, in one transaction under SQLite's own locking. The
// table itself (its declaration, generated columns, constraints, indexes and triggers), the
// other rows and their rowids, and the other tables are never touched: another program may keep
// the database open (in WAL mode its changes are not even in the file yet), and the database's
// triggers and constraints are the owner's rules, which a write obeys or is refused by.
#include "ListPatchers.h"

#include "SqliteFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <limits>

#include <sqlite3.h>

namespace quill {

namespace {

// How long a write waits for another program's lock on the database before giving up.
constexpr int WriteBusyMs = 3000;
// A verdict only reads the schema and must not keep the editor waiting long.
constexpr int VerdictBusyMs = 1000;

class Database {
public:
    Database(const QString &path, int flags, int busyMs)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &mDb, flags, nullptr) != SQLITE_OK) {
            mProblem = mDb ? QString::fromUtf8(sqlite3_errmsg(mDb)) : QStringLiteral("out of memory");
            sqlite3_close_v2(mDb);
            mDb = nullptr;
            return;
        }
        sqlite3_extended_result_codes(mDb, 1);
        sqlite3_busy_timeout(mDb, busyMs);
    }
    ~Database() { sqlite3_close_v2(mDb); }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    sqlite3 *handle() const { return mDb; }
    QString problem() const { return mProblem; }
    QString lastMessage() const { return QString::fromUtf8(sqlite3_errmsg(mDb)); }
    int exec(const char *sql) { return sqlite3_exec(mDb, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3 *mDb = nullptr;
    QString mProblem;
};

class Statement {
public:
    Statement(const Database &db, const QString &sql)
    {
        const QByteArray text = sql.toUtf8();
        mRc = sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &mStmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(mStmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isValid() const { return mRc == SQLITE_OK && mStmt; }
    sqlite3_stmt *handle() const { return mStmt; }
    int step() { return mRc = sqlite3_step(mStmt); }
    int reset()
    {
        sqlite3_reset(mStmt);
        return sqlite3_clear_bindings(mStmt);
    }

private:
    sqlite3_stmt *mStmt = nullptr;
    int mRc = SQLITE_OK;
};

bool isBusy(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// A value as Qt's SQLite driver gives it to the reader, so that a row is compared as read.
QVariant columnValue(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(stmt, i));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(stmt, i)));
    }
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, i)));
    }
    }
}

// Each value with its own type: SQLite's column affinity does the rest, as for any program.
// Dates go in as ISO text, which is what the reader turns back into dates.
int bindValue(sqlite3_stmt *stmt, int i, const QVariant &v)
{
    if (v.isNull())
        return sqlite3_bind_null(stmt, i);
    const auto text = [&](const QString &s) {
        const QByteArray utf8 = s.toUtf8();
        return sqlite3_bind_text64(stmt, i, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    };
    switch (v.typeId()) {
    case QMetaType::Bool: return sqlite3_bind_int(stmt, i, v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong: return sqlite3_bind_int64(stmt, i, v.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        if (v.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
            return sqlite3_bind_int64(stmt, i, v.toLongLong());
        return sqlite3_bind_double(stmt, i, v.toDouble());
    case QMetaType::Double:
    case QMetaType::Float: return sqlite3_bind_double(stmt, i, v.toDouble());
    case QMetaType::QDate: return text(v.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime: return text(v.toDateTime().toString(Qt::ISODate));
    case QMetaType::QTime: return text(v.toTime().toString(Qt::ISODate));
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        return sqlite3_bind_blob64(stmt, i, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    default: return text(v.toString());
    }
}

// Equal as the list shows it (as ListChanges compares a cell with the one read).
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.typeId() == b.typeId())
        return a == b;
    return listValueText(a) == listValueText(b);
}

struct Column {
    QString name;
    int hidden = 0; // table_xinfo: 1 hidden (virtual tables), 2 generated virtual, 3 generated stored
    bool generated() const { return hidden == 2 || hidden == 3; }
};

QList<Column> tableColumns(const Database &db, const QString &table, int *rc)
{
    QList<Column> columns;
    Statement info(db, QStringLiteral("PRAGMA table_xinfo(") + sqlIdentifier(table) + u')');
    if (!info.isValid()) {
        *rc = sqlite3_errcode(db.handle());
        return columns;
    }
    while ((*rc = info.step()) == SQLITE_ROW)
        columns.append({columnValue(info.handle(), 1).toString(), sqlite3_column_int(info.handle(), 6)});
    if (*rc == SQLITE_DONE)
        *rc = SQLITE_OK;
    return columns;
}

// The table as the database names it, and its kind ("table", "view"); empty when there is none.
QString tableKind(const Database &db, const QString &name, QString *realName, int *rc)
{
    Statement q(db, QStringLiteral("SELECT type, name FROM sqlite_master WHERE name = ?1 COLLATE NOCASE "
                                   "AND type IN ('table', 'view')"));
    if (!q.isValid()) {
        *rc = sqlite3_errcode(db.handle());
        return {};
    }
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(q.handle(), 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    *rc = q.step();
    if (*rc != SQLITE_ROW) {
        if (*rc == SQLITE_DONE)
            *rc = SQLITE_OK;
        return {};
    }
    *rc = SQLITE_OK;
    *realName = columnValue(q.handle(), 1).toString();
    return columnValue(q.handle(), 0).toString();
}

// The column of each field as read, by name; -1 for a field the table no longer has.
QList<int> fieldColumns(const DataTable &read, const QList<Column> &columns)
{
    QList<int> at;
    for (const DataField &f : read.fields) {
        int found = -1;
        for (int c = 0; c < columns.size() && found < 0; ++c) {
            if (columns[c].hidden != 1 && columns[c].name.compare(f.name, Qt::CaseInsensitive) == 0)
                found = c;
        }
        at.append(found);
    }
    return at;
}

QString listTable(const QString &tableName, const DataTable &read)
{
    return read.name.isEmpty() ? tableName : read.name;
}

// Where a write-back stands with the table: its real name, columns, rowid name and the column
// of each field, or why it cannot be written (plain, Korean).
struct Target {
    QString table;
    QList<Column> columns;
    QList<int> fieldColumn;
    QString rowid;
    QString plain, korean;
    int rc = SQLITE_OK;
};

Target examine(const Database &db, const QString &name, const DataTable &read)
{
    Target t;
    const QString kind = tableKind(db, name, &t.table, &t.rc);
    if (t.rc != SQLITE_OK)
        return t;
    if (kind.isEmpty()) {
        t.plain = QStringLiteral("the table %1 is no longer in the database").arg(name);
        t.korean = QCoreApplication::translate("DataLists", "데이터베이스에 %1 테이블이 더 이상 없어 읽기만 합니다.").arg(name);
        return t;
    }
    if (kind != u"table") {
        t.plain = QStringLiteral("%1 is a view, whose rows are computed from other tables").arg(t.table);
        t.korean = QCoreApplication::translate("DataLists", "%1은(는) 다른 테이블에서 계산되는 뷰(view)라서 읽기만 합니다.").arg(t.table);
        return t;
    }
    t.columns = tableColumns(db, t.table, &t.rc);
    if (t.rc != SQLITE_OK)
        return t;
    QStringList names;
    for (const Column &c : t.columns)
        names.append(c.name);
    t.rowid = rowidAlias(names);
    if (!t.rowid.isEmpty()
        && !Statement(db, QStringLiteral("SELECT ") + t.rowid + QStringLiteral(" FROM ") + sqlIdentifier(t.table)
                              + QStringLiteral(" LIMIT 0")).isValid())
        t.rowid.clear();
    if (t.rowid.isEmpty() || read.rowKeys.size() != read.rows.size()) {
        t.plain = QStringLiteral("the table %1 has no rowid to find its records by (a WITHOUT ROWID table, "
                                 "or columns named rowid, _rowid_ and oid)").arg(t.table);
        t.korean = QCoreApplication::translate("DataLists", "%1 테이블에는 레코드를 찾을 rowid가 없어(WITHOUT ROWID 테이블) 읽기만 합니다.")
                       .arg(t.table);
        return t;
    }
    for (qint64 key : read.rowKeys) {
        if (key < 0) {
            t.plain = QStringLiteral("the table %1 has records with a rowid below zero").arg(t.table);
            t.korean = QCoreApplication::translate("DataLists", "%1 테이블에 rowid가 0보다 작은 레코드가 있어 읽기만 합니다.").arg(t.table);
            return t;
        }
    }
    t.fieldColumn = fieldColumns(read, t.columns);
    const qsizetype missing = t.fieldColumn.indexOf(-1);
    if (missing >= 0) {
        t.plain = QStringLiteral("the table %1 no longer has the column %2; read the list again")
                      .arg(t.table, read.fields.at(missing).name);
        t.korean = QCoreApplication::translate("DataLists", "%1 테이블에 %2 열이 더 이상 없습니다. 목록을 다시 읽으십시오.")
                       .arg(t.table, read.fields.at(missing).name);
    }
    return t;
}

Error lockedError(const QString &path)
{
    return writeBackRefusal(path,
                            QStringLiteral("another program keeps the database locked (waited %1 seconds); "
                                           "nothing was written, try again later").arg(WriteBusyMs / 1000),
                            QCoreApplication::translate("DataLists", "다른 프로그램이 데이터베이스를 잠그고 있어 저장하지 못했습니다. 아무것도 "
                                           "바뀌지 않았으니 잠시 뒤에 다시 저장하십시오."));
}

Error sqlError(const QString &path, int rc, const QString &what, const QString &whatKorean, const QString &message)
{
    if (isBusy(rc))
        return lockedError(path);
    return writeBackRefusal(path,
                            QStringLiteral("the database refused %1: %2; nothing was written").arg(what, message),
                            QCoreApplication::translate("DataLists", "데이터베이스가 %1을(를) 받아들이지 않았습니다: %2. 아무것도 저장하지 "
                                           "않았습니다.").arg(whatKorean, message));
}

// Rolls the transaction back unless it was committed.
class Transaction {
public:
    explicit Transaction(Database &db) : mDb(db) {}
    ~Transaction()
    {
        if (mOpen)
            mDb.exec("ROLLBACK");
    }
    int begin()
    {
        const int rc = mDb.exec("BEGIN IMMEDIATE");
        mOpen = rc == SQLITE_OK;
        return rc;
    }
    int commit()
    {
        const int rc = mDb.exec("COMMIT");
        if (rc == SQLITE_OK)
            mOpen = false;
        return rc;
    }

private:
    Database &mDb;
    bool mOpen = false;
};

} // namespace

WriteBackVerdict sqliteWriteBackVerdict(const QString &path, const QString &tableName, const DataTable &read)
{
    Database db(path, SQLITE_OPEN_READONLY, VerdictBusyMs);
    if (!db.handle())
        return {QCoreApplication::translate("DataLists", "데이터베이스를 열 수 없어 읽기만 합니다."),
                QStringLiteral("read only: the database cannot be opened (%1)").arg(db.problem())};
    const Target t = examine(db, listTable(tableName, read), read);
    if (t.rc != SQLITE_OK)
        return {QCoreApplication::translate("DataLists", "데이터베이스를 읽을 수 없어 읽기만 합니다."),
                QStringLiteral("read only: the database cannot be read (%1)").arg(db.lastMessage())};
    if (!t.plain.isEmpty())
        return {t.korean, QStringLiteral("read only: ") + t.plain};
    return {};
}

Status patchSqliteFile(const QString &path, const QString &tableName, const DataTable &read,
                       const ListChanges &changes)
{
    Database db(path, SQLITE_OPEN_READWRITE, WriteBusyMs);
    if (!db.handle())
        return writeBackRefusal(path, QStringLiteral("the database cannot be opened for writing (%1)").arg(db.problem()),
                                QCoreApplication::translate("DataLists", "데이터베이스를 쓰기용으로 열 수 없습니다."));
    // The database's declared foreign keys are kept, as by a program that enforces them.
    db.exec("PRAGMA foreign_keys = ON");
    Transaction transaction(db);
    // The write lock is taken first: what is checked below cannot change before the commit.
    if (const int rc = transaction.begin(); rc != SQLITE_OK)
        return sqlError(path, rc, QStringLiteral("the change"), QCoreApplication::translate("DataLists", "변경"), db.lastMessage());
    const Target t = examine(db, listTable(tableName, read), read);
    if (t.rc != SQLITE_OK)
        return sqlError(path, t.rc, QStringLiteral("the change"), QCoreApplication::translate("DataLists", "변경"), db.lastMessage());
    if (!t.plain.isEmpty())
        return writeBackRefusal(path, t.plain, t.korean);
    const QString table = sqlIdentifier(t.table);

    // A generated column is computed by the database: a value typed into one cannot be kept.
    const auto generated = [&](int field) { return t.columns.at(t.fieldColumn.at(field)).generated(); };
    const auto generatedRefusal = [&](int record, int field) {
        const QString name = read.fields.at(field).name;
        return writeBackRefusal(path,
                                QStringLiteral("record %1: %2 is a generated column, computed by the database; "
                                               "it cannot be changed").arg(record).arg(name),
                                QCoreApplication::translate("DataLists", "%1번 레코드: %2 열은 데이터베이스가 계산하는 열이라 고칠 수 "
                                               "없습니다.").arg(record).arg(name));
    };
    for (const ChangedRecord &c : changes.changed)
        for (const CellChange &cell : c.cells)
            if (generated(cell.field))
                return generatedRefusal(c.record, cell.field);
    for (const NewRecord &n : changes.appended)
        for (int f = 0; f < read.fields.size(); ++f)
            if (generated(f) && !n.values.value(f).isNull())
                return generatedRefusal(n.record, f);

    // Every record changed or deleted must still hold what was read: another program may have
    // changed it, and in WAL mode the file's stamp does not show that.
    QStringList shown;
    for (const DataField &f : read.fields)
        shown.append(sqlIdentifier(f.name));
    Statement current(db, QStringLiteral("SELECT ") + shown.join(u',') + QStringLiteral(" FROM ") + table
                              + QStringLiteral(" WHERE ") + t.rowid + QStringLiteral("=?1"));
    if (!current.isValid())
        return sqlError(path, sqlite3_errcode(db.handle()), QStringLiteral("the change"), QCoreApplication::translate("DataLists", "변경"),
                        db.lastMessage());
    const auto check = [&](qint64 key, int readRow, const QString &which, const QString &whichKorean) -> Status {
        current.reset();
        sqlite3_bind_int64(current.handle(), 1, key);
        const int rc = current.step();
        if (rc == SQLITE_DONE)
            return writeBackRefusal(path,
                                    QStringLiteral("another program deleted %1 since the list was read; nothing "
                                                   "was written, read the list again").arg(which),
                                    QCoreApplication::translate("DataLists", "목록을 읽은 뒤에 다른 프로그램이 %1을(를) 지웠습니다. 아무것도 "
                                                   "저장하지 않았으니 목록을 다시 읽으십시오.").arg(whichKorean));
        if (rc != SQLITE_ROW)
            return sqlError(path, rc, QStringLiteral("the change"), QCoreApplication::translate("DataLists", "변경"), db.lastMessage());
        const QVariantList &before = read.rows.at(readRow);
        for (int f = 0; f < read.fields.size(); ++f) {
            if (!sameValue(fromSql(columnValue(current.handle(), f), read.fields.at(f).type), before.value(f)))
                return writeBackRefusal(path,
                                        QStringLiteral("another program changed %1 since the list was read; "
                                                       "nothing was written, read the list again").arg(which),
                                        QCoreApplication::translate("DataLists", "목록을 읽은 뒤에 다른 프로그램이 %1을(를) 바꿨습니다. "
                                                       "아무것도 저장하지 않았으니 목록을 다시 읽으십시오.")
                                            .arg(whichKorean));
        }
        return Status::success();
    };
    const auto recordName = [](int n) { return QStringLiteral("record %1").arg(n); };
    const auto recordKorean = [](int n) { return QCoreApplication::translate("DataLists", "%1번 레코드").arg(n); };
    const auto readName = [](int row) { return QStringLiteral("the record read as number %1").arg(row + 1); };
    const auto readKorean = [](int row) { return QCoreApplication::translate("DataLists", "처음 읽을 때 %1번이던 레코드").arg(row + 1); };
    for (const ChangedRecord &c : changes.changed)
        if (Status s = check(c.key, c.readRow, recordName(c.record), recordKorean(c.record)); !s)
            return s;
    for (int i = 0; i < changes.deleted.size(); ++i) {
        const int row = int(changes.deletedReadRows.value(i, -1));
        if (row < 0 || row >= read.rows.size())
            return writeBackRefusal(path, QStringLiteral("a deleted record is not among the records read"),
                                    QCoreApplication::translate("DataLists", "지운 레코드를 읽은 목록에서 찾을 수 없습니다."));
        if (Status s = check(changes.deleted.at(i), row, readName(row), readKorean(row)); !s)
            return s;
    }

    // Deletions first, so that a value they free (a unique code) can be taken by an edit or a
    // new record; each statement touches one row, so each trigger fires once for it.
    Statement remove(db, QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + t.rowid
                             + QStringLiteral("=?1"));
    if (!remove.isValid())
        return sqlError(path, sqlite3_errcode(db.handle()), QStringLiteral("the deletion"), QCoreApplication::translate("DataLists", "삭제"),
                        db.lastMessage());
    for (int i = 0; i < changes.deleted.size(); ++i) {
        remove.reset();
        sqlite3_bind_int64(remove.handle(), 1, changes.deleted.at(i));
        if (const int rc = remove.step(); rc != SQLITE_DONE) {
            const int row = int(changes.deletedReadRows.at(i));
            return sqlError(path, rc, QStringLiteral("the deletion of ") + readName(row),
                            QCoreApplication::translate("DataLists", "%1의 삭제").arg(readKorean(row)), db.lastMessage());
        }
    }
    for (const ChangedRecord &c : changes.changed) {
        QStringList sets;
        for (int i = 0; i < c.cells.size(); ++i)
            sets.append(sqlIdentifier(t.columns.at(t.fieldColumn.at(c.cells[i].field)).name)
                        + QStringLiteral("=?%1").arg(i + 1));
        Statement update(db, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(u',')
                                 + QStringLiteral(" WHERE ") + t.rowid + QStringLiteral("=?%1").arg(sets.size() + 1));
        int rc = update.isValid() ? SQLITE_OK : sqlite3_errcode(db.handle());
        for (int i = 0; rc == SQLITE_OK && i < c.cells.size(); ++i)
            rc = bindValue(update.handle(), i + 1, c.cells[i].value);
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_int64(update.handle(), int(sets.size()) + 1, c.key);
        if (rc == SQLITE_OK)
            rc = update.step();
        if (rc != SQLITE_DONE)
            return sqlError(path, rc, QStringLiteral("the change of ") + recordName(c.record),
                            QCoreApplication::translate("DataLists", "%1의 변경").arg(recordKorean(c.record)), db.lastMessage());
    }
    // A new record gets the values typed into it; its empty cells are left to the table's
    // defaults (an empty INTEGER PRIMARY KEY becomes the next rowid).
    for (const NewRecord &n : changes.appended) {
        QStringList names, marks;
        QVariantList values;
        for (int f = 0; f < read.fields.size(); ++f) {
            if (generated(f) || n.values.value(f).isNull())
                continue;
            names.append(sqlIdentifier(t.columns.at(t.fieldColumn.at(f)).name));
            marks.append(QStringLiteral("?%1").arg(values.size() + 1));
            values.append(n.values.value(f));
        }
        const QString sql = names.isEmpty()
                                ? QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES")
                                : QStringLiteral("INSERT INTO ") + table + u'(' + names.join(u',')
                                      + QStringLiteral(") VALUES (") + marks.join(u',') + u')';
        Statement insert(db, sql);
        int rc = insert.isValid() ? SQLITE_OK : sqlite3_errcode(db.handle());
        for (int i = 0; rc == SQLITE_OK && i < values.size(); ++i)
            rc = bindValue(insert.handle(), i + 1, values.at(i));
        if (rc == SQLITE_OK)
            rc = insert.step();
        if (rc != SQLITE_DONE)
            return sqlError(path, rc, QStringLiteral("the new ") + recordName(n.record),
                            QCoreApplication::translate("DataLists", "새 %1번 레코드").arg(n.record), db.lastMessage());
    }
    // In rollback-journal mode the commit waits for other programs' readers to finish.
    if (const int rc = transaction.commit(); rc != SQLITE_OK)
        return sqlError(path, rc, QStringLiteral("the change"), QCoreApplication::translate("DataLists", "변경"), db.lastMessage());
    return Status::success();
}

} // namespace quill
