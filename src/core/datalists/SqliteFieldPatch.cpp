// Fields added to or renamed in a SQLite table in place: ALTER TABLE keeps every row, rowid,
// index, trigger and the other tables as they are.
#include "ListPatchers.h"

#include "SqliteFile.h"

#include <QCoreApplication>
#include <QFile>

#include <sqlite3.h>

namespace quill {

Status patchSqliteFields(const QString &path, const QString &tableName, const DataTable &read,
                         const FieldStructureChange &change)
{
    // Renames run before additions, all inside one BEGIN IMMEDIATE transaction. Any failing
    // statement rolls back the whole batch. An empty tableName means the name the list was read
    // under.
    const QString table = tableName.isEmpty() ? read.name : tableName;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // db stays null only when SQLite could not allocate the connection; otherwise it holds the
        // reason and must still be closed.
        const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(db);
        return writeBackRefusal(path, QStringLiteral("the database cannot be opened: ") + why,
                                QCoreApplication::translate("DataLists", "데이터베이스를 열 수 없습니다: ") + why);
    }
    // Another writer holding the file is waited for up to 3000 ms before BEGIN IMMEDIATE fails as
    // busy.
    sqlite3_busy_timeout(db, 3000);
    QStringList statements{QStringLiteral("BEGIN IMMEDIATE")};
    for (const auto &[field, newName] : change.renames)
        statements << QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                          .arg(sqlIdentifier(table), sqlIdentifier(read.fields.at(field).name), sqlIdentifier(newName));
    for (const DataField &added : change.added)
        statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(sqlIdentifier(table), sqliteColumnDefinition(added));
    statements << QStringLiteral("COMMIT");
    for (const QString &sql : statements) {
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const QString why = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close_v2(db);
            return writeBackRefusal(path, QStringLiteral("the fields were not changed: ") + why,
                                    QCoreApplication::translate("DataLists", "필드를 바꾸지 못했습니다: ") + why);
        }
    }
    sqlite3_close_v2(db);
    return Status::success();
}

} // namespace quill
