/*
 * Decides whether a list read from a server URL may be written back, and writes its changed cells
 * as UPDATE statements. serverWriteBackVerdict is the gate: writeBackServerChanges asks it first,
 * then refuses added or deleted records, opens its own connection and matches the server's key
 * columns to the fields read. Every record is updated inside one transaction, rolled back on the
 * first failure or on a record its key no longer finds.
 */
#include "ServerWriteBack.h"

#include "ServerConnection.h"
#include "ServerListUrl.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace quill {

namespace {

// The reason is kept twice: the Korean as given and the plain one behind a "read only: " prefix.
WriteBackVerdict readOnly(const QString &korean, const QString &plain)
{
    return {korean, QStringLiteral("read only: ") + plain};
}

Error refusal(const QString &url, const QString &plain, const QString &korean)
{
    Error e(url + QStringLiteral(": ") + plain, url);
    e.korean = korean;
    return e;
}

} // namespace

WriteBackVerdict serverWriteBackVerdict(const QString &text, const DataTable &read)
{
    Result<ServerListUrl> url = parseServerListUrl(text);
    // A URL that does not parse is read only, with the parse error as the reason.
    if (!url)
        return readOnly(url.error().shown(), url.error().message);
    if (url.value().kind != ServerSourceKind::Table)
        return readOnly(QCoreApplication::translate("DataLists", "데이터베이스 서버의 뷰와 질의 결과는 읽기만 할 수 있습니다."),
                        QStringLiteral("a view or a query on a database server is read only"));
    // Only a list with rows but no row keys counts as keyless; an empty table has no rows to key,
    // so it is not refused here.
    if (read.rowKeys.isEmpty() && read.rowCount() > 0)
        return readOnly(QCoreApplication::translate("DataLists", "기본 키가 없는 테이블은 읽기만 할 수 있습니다."),
                        QStringLiteral("the table has no primary key"));
    // The write=on test comes last, so a view or a keyless table is reported as such even when
    // writing is on.
    if (!url.value().writeRequested)
        return readOnly(QCoreApplication::translate("DataLists", "서버 테이블에 저장하려면 저장을 켜십시오 (write=on)."),
                        QStringLiteral("writing to the server's table is off (add &write=on to the URL)"));
    return {};
}

Status writeBackServerChanges(const QString &text, const DataTable &read, const ListChanges &changes)
{
    // No changes succeed at once, before the URL is parsed or a connection made.
    if (changes.isEmpty())
        return Status::success();
    if (const WriteBackVerdict verdict = serverWriteBackVerdict(text, read); !verdict.writable())
        return refusal(text, verdict.plain, verdict.korean);
    // Only changed cells are written: any added or deleted record refuses the whole write before a
    // connection is opened.
    if (!changes.deleted.isEmpty() || !changes.appended.isEmpty())
        return refusal(text, QStringLiteral("records are not added to or deleted from a server's table here; "
                                            "only changed values are written back"),
                       QCoreApplication::translate("DataLists", "서버 테이블에는 레코드를 더하거나 지울 수 없습니다. 바뀐 값만 저장합니다."));
    // The verdict above has parsed the same text, so the value is not checked again.
    Result<ServerListUrl> url = parseServerListUrl(text);
    Result<std::unique_ptr<ServerConnection>> opened = ServerConnection::open(url.value());
    if (!opened)
        return opened.error();
    const ServerConnection &c = *opened.value();
    QSqlDatabase db = c.database();
    QList<int> keyFields;
    QStringList keyTests;
    // The key is the server's, matched by name to the fields read; its order sets the order of the
    // key's bound values.
    for (const QString &k : c.primaryKey()) {
        keyFields.append(read.fieldIndex(k));
        keyTests.append(c.quoted(k) + QStringLiteral(" = ?"));
        if (keyFields.last() < 0)
            return refusal(text, QStringLiteral("the key column %1 is not among the fields read").arg(k),
                           QCoreApplication::translate("DataLists", "기본 키 필드 %1 이(가) 목록에 없습니다.").arg(k));
    }
    if (keyFields.isEmpty())
        return refusal(text, QStringLiteral("the table has no primary key"),
                       QCoreApplication::translate("DataLists", "기본 키가 없는 테이블은 읽기만 할 수 있습니다."));
    // One transaction covers all records, so a failure anywhere leaves the table as it was.
    if (!db.transaction())
        return c.failure(db.lastError());
    for (const ChangedRecord &record : changes.changed) {
        if (record.cells.isEmpty())
            continue;
        QStringList sets;
        for (const CellChange &cell : record.cells)
            sets.append(c.quoted(read.fields.at(cell.field).name) + QStringLiteral(" = ?"));
        QSqlQuery q(db);
        // Example: a change to the field name in a table t keyed by id gives UPDATE t SET name = ?
        // WHERE id = ?, each name passed through quoted().
        const bool prepared = q.prepare(QStringLiteral("UPDATE ") + c.quoted(url.value().source)
                                        + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "))
                                        + QStringLiteral(" WHERE ") + keyTests.join(QStringLiteral(" AND ")));
        // Values are bound in placeholder order, changed cells first and then the key; a null
        // value is bound as a null of string type.
        for (const CellChange &cell : record.cells)
            q.addBindValue(cell.value.isNull() ? QVariant(QMetaType::fromType<QString>()) : cell.value);
        // The key as read: a changed key cell still finds its record.
        for (int f : keyFields)
            q.addBindValue(read.rows.value(record.readRow).value(f));
        // A failed prepare is reported through the same test, with the query's last error.
        if (!prepared || !q.exec()) {
            const Error e = c.failure(q.lastError());
            db.rollback();
            return e;
        }
        // An update that touched no row means the key as read no longer finds the record;
        // everything written before it is rolled back.
        if (q.numRowsAffected() == 0) {
            db.rollback();
            return refusal(text, QStringLiteral("record %1 is no longer in the table (changed by someone else?); "
                                                "nothing was written").arg(record.record),
                           QCoreApplication::translate("DataLists", "레코드 %1 이(가) 서버 테이블에 더 이상 없습니다. 아무것도 저장하지 않았습니다.")
                               .arg(record.record));
        }
    }
    // A commit that fails is still rolled back before its error is returned.
    if (!db.commit()) {
        const Error e = c.failure(db.lastError());
        db.rollback();
        return e;
    }
    return Status::success();
}

} // namespace quill
