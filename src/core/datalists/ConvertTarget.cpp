// Writing a converted list into a file that may already exist: dispatch, permission checks and
// the SQLite table added to an existing database.
#include "ConvertTarget.h"

#include "DataListFile.h"
#include "FileSupport.h"
#include "ListChanges.h"
#include "SqlErrors.h"
#include "ListWriteBack.h"
#include "SqliteFile.h"
#include "WriteBack.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quill {

namespace {

// ::stat follows symbolic links, so this reports on the file a link names; false when nothing is
// there or stat fails.
bool existsAt(const QString &path, struct stat *st)
{
    return ::stat(QFile::encodeName(path).constData(), st) == 0;
}

Error replaceRefusal(const QString &path, const QString &what)
{
    return fileError(path, what + QStringLiteral(" already exists; nothing was written "
                                                 "(give --replace to replace it)"));
}


} // namespace

// The table is named by tableName or the file's base name; fields are renamed by exportFieldName,
// Memo fields become Text, and sizes are kept.
Result<DataTable> exportedTable(const DataTable &source, const QString &path, const QString &tableName)
{
    DataTable out;
    out.name = tableName.isEmpty() ? QFileInfo(path).completeBaseName() : tableName;
    for (const DataField &f : source.fields)
        out.fields.append({exportFieldName(f.name), f.type == FieldType::Memo ? FieldType::Text : f.type, f.size});
    // Maps each exported field back to its source column by name, so a renamed field ("rows" to
    // "L_rows") still finds its values; a field with no source gets index -1, which row.value()
    // reads as a null value.
    QList<int> from;
    for (const DataField &f : out.fields)
        from.append(sourceFieldIndex(source, f.name));
    out.rows.reserve(source.rows.size());
    for (const QVariantList &row : source.rows) {
        QVariantList values;
        values.reserve(from.size());
        for (int index : from)
            values.append(row.value(index));
        out.rows.append(values);
    }
    // A value the target cannot hold is refused by name, never cut or dropped on the way.
    if (const QList<FieldLoss> lost = fieldsLostWriting(out, dataListFormat(path), false); !lost.isEmpty()) {
        QStringList named;
        for (const FieldLoss &loss : lost)
            named.append(loss.field + QStringLiteral(" (") + loss.type + u')');
        return fileError(path, QStringLiteral("this file type cannot hold the values of ")
                                   + named.join(QStringLiteral(", ")));
    }
    return out;
}

// canonicalFilePath() is empty when the link's target does not exist; symLinkTarget() still gives
// where it points.
QString convertTargetPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    // A link to a file not made yet: the file is made where the link points.
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

Status checkConvertTarget(const QString &path)
{
    const QString target = convertTargetPath(path);
    struct stat st {};
    // A target that does not exist yet has nothing to overwrite.
    if (!existsAt(target, &st))
        return Status::success();
    if (!S_ISREG(st.st_mode))
        return Status::success(); // streams and devices are the output layer's business
    // Made before any conversion, so a read-only file is refused before its values are checked or
    // anything is opened for writing.
    if (!userMayWrite(target))
        return writeBackRefusal(path, QStringLiteral("the file is read-only; nothing was written"),
                                QCoreApplication::translate("DataLists", "읽기 전용 파일이라 쓸 수 없습니다."));
    return Status::success();
}

Status addSqliteTable(const QString &path, const DataTable &table, const QString &name, bool replace)
{
    if (table.fields.isEmpty())
        return fileError(path, QStringLiteral("a table needs at least one field"));
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fileError(path, QStringLiteral("the file cannot be read"));
        // The first 16 bytes of a SQLite database are its fixed header string, so they are
        // compared whole.
        const QByteArray head = file.read(16);
        // An empty file is an empty database to SQLite; anything else must be one.
        if (!head.isEmpty() && head != QByteArrayLiteral("SQLite format 3\0"))
            return fileError(path, QStringLiteral("the existing file is not a SQLite database; nothing was written"));
    }
    SqlConnection connection(path);
    if (!connection.isOpen())
        return fileError(path, QStringLiteral("the database cannot be opened"));
    QSqlDatabase db = connection.database();
    QSqlQuery q(db);
    // Used for every failure after BEGIN: the transaction is rolled back, so no dropped table or
    // half-filled new table stays. A failed BEGIN returns without it, as no transaction is open.
    const auto failed = [&](const QSqlError &error) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return fileError(path, describeSqlError(error));
    };
    // IMMEDIATE: the name is looked up and the table made under one write lock, so no other
    // writer can make a table of that name in between.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fileError(path, describeSqlError(q.lastError()));
    // SQLite names are case-insensitive, so NOCASE finds "orders" for "Orders"; sqlite_master also
    // lists views, indexes and triggers.
    if (!q.prepare(QStringLiteral("SELECT type, name FROM sqlite_master WHERE name = ? COLLATE NOCASE")))
        return failed(q.lastError());
    q.addBindValue(name);
    if (!q.exec())
        return failed(q.lastError());
    if (q.next()) {
        const QString type = q.value(0).toString();
        const QString existing = q.value(1).toString();
        // The lookup statement is ended before other statements run on the same connection.
        q.finish();
        // A view, index or trigger of that name is never dropped, even with replace.
        if (type != u"table") {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return fileError(path, QStringLiteral("the database has a %1 named %2; choose another table name; "
                                                  "nothing was written").arg(type, existing));
        }
        if (!replace) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return replaceRefusal(path, QStringLiteral("the table ") + existing);
        }
        // Dropped inside the transaction: if the new table cannot be made, the old one stays.
        if (!q.exec(QStringLiteral("DROP TABLE ") + sqlIdentifier(existing)))
            return failed(q.lastError());
    }
    // One placeholder per field, so each row is bound by position.
    QStringList columns, marks;
    for (const DataField &f : table.fields) {
        columns.append(sqliteColumnDefinition(f));
        marks.append(QStringLiteral("?"));
    }
    if (!q.exec(QStringLiteral("CREATE TABLE ") + sqlIdentifier(name) + u'(' + columns.join(u',') + u')'))
        return failed(q.lastError());
    if (!q.prepare(QStringLiteral("INSERT INTO ") + sqlIdentifier(name) + QStringLiteral(" VALUES (")
                   + marks.join(u',') + u')'))
        return failed(q.lastError());
    for (const QVariantList &row : table.rows) {
        for (int i = 0; i < table.fields.size(); ++i)
            q.bindValue(i, sqliteBindable(row.value(i), table.fields.at(i).type));
        if (!q.exec())
            return failed(q.lastError());
    }
    q.finish();
    if (!q.exec(QStringLiteral("COMMIT")))
        return failed(q.lastError());
    return Status::success();
}

// Permission is checked and the values are checked against the format before anything is written.
Status convertDataList(const DataTable &source, const QString &path, const QString &tableName, bool replace)
{
    if (Status s = checkConvertTarget(path); !s)
        return s;
    const QString target = convertTargetPath(path);
    Result<DataTable> table = exportedTable(source, target, tableName);
    if (!table)
        return Error(QString(table.error().message).replace(QFileInfo(target).fileName(), QFileInfo(path).fileName()), path);
    struct stat st {};
    const bool exists = existsAt(target, &st);
    if (exists && !S_ISREG(st.st_mode))
        return fileError(path, QStringLiteral("not a regular file; nothing was written"));
    const DataListFormat format = dataListFormat(target);
    // An existing database gets the table added, with the file's base name when none is given;
    // replace only decides an existing table of that name.
    if (exists && format == DataListFormat::Sqlite) {
        const QString name = tableName.isEmpty() ? QFileInfo(target).completeBaseName() : tableName;
        return addSqliteTable(target, table.value(), name, replace);
    }
    // With no sheet name an existing workbook falls through and is replaced whole, and only with
    // replace.
    if (exists && format == DataListFormat::ExcelXml && !tableName.isEmpty())
        return addXlsxSheet(target, table.value(), tableName);
    if (exists && !replace)
        return replaceRefusal(path, QStringLiteral("the file"));
    return writeDataList(target, table.value(), tableName);
}

} // namespace quill
