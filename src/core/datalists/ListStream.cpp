#include "ListStream.h"

#include "DataListFile.h"
#include "FieldNames.h"
#include "FileSupport.h"
#include "ListLimits.h"
#include "RegularFile.h"
#include "ServerListReader.h"
#include "ServerListUrl.h"
#include "SqliteFile.h"
#include "TextFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace quill {

namespace {

constexpr qint64 ReadSize = 256 * 1024;

Error changedWhileRead(const QString &path)
{
    return fileError(path, QStringLiteral("the list changed while it was read; the records shown may be "
                                          "incomplete"));
}

// The values of a record as wide as the list: a short record's missing values are empty.
QStringList fitted(QStringList values, qsizetype width)
{
    if (values.size() > width)
        values.resize(width);
    while (values.size() < width)
        values.append(QString());
    return values;
}

// A text list: the reader's own scan checks the whole file and finds its fields, warnings and
// encoding (so they come first, as when the list is read whole); a second pass from the first
// record's start hands the records on with the same parser and decoder.
Status streamText(const QString &path, qsizetype maxRows, const std::function<void(const DataTable &)> &onHeader,
                  const std::function<bool(const QStringList &)> &onRecord)
{
    const QFileInfo before(path);
    const qint64 size = before.size();
    const QDateTime modified = before.lastModified();
    TextListForm form;
    TextRecordStart first;
    qsizetype count = 0;
    Result<DataTable> header = scanTextFile(
        path,
        [&](qsizetype row, const TextRecordStart &start, qint64) {
            if (row == 0)
                first = start; // the scan may start again (in CP949): the last start counts
            count = row + 1;
        },
        &form);
    if (!header)
        return header.error();
    onHeader(header.value());
    if (count == 0 || maxRows == 0)
        return Status::success();
    QFile file(path);
    const QFileInfo now(path);
    if (now.size() != size || now.lastModified() != modified || !file.open(QIODevice::ReadOnly)
        || !file.seek(first.offset))
        return changedWhileRead(path);
    const qsizetype width = header.value().fields.size();
    const qsizetype wanted = maxRows < 0 ? count : qMin(count, maxRows);
    qsizetype handed = 0;
    bool stop = false;
    CsvParser parser(
        [&](QStringList record, int) {
            if (record.isEmpty())
                return true; // a blank line is no record, as the scan found
            ++handed;
            if (!onRecord(fitted(std::move(record), width)))
                stop = true;
            return !stop && handed < wanted;
        },
        MaxListColumns, QLatin1Char(form.delimiter));
    parser.resumeAt(first.state);
    // The scan's decoder took the byte order mark off the file's start only.
    TextBytesDecoder decoder(form.encoding, true);
    const bool utf16 = form.encoding == TextEncoding::Utf16LE || form.encoding == TextEncoding::Utf16BE;
    while (!parser.stopped()) {
        const QByteArray bytes = file.read(ReadSize);
        if (bytes.isEmpty())
            break;
        if (!utf16 && bytes.contains('\0'))
            return changedWhileRead(path);
        parser.feed(decoder.decode(bytes));
    }
    if (file.error() != QFileDevice::NoError)
        return changedWhileRead(path);
    if (!parser.stopped()) {
        parser.feed(decoder.finish());
        parser.finish();
    }
    if (!stop && handed != wanted)
        return changedWhileRead(path);
    return Status::success();
}

// A SQLite table or view: its fields as the reader finds them, then one SELECT stepped a row at
// a time, under the same guard as a whole read.
Status streamSqlite(const QString &path, const QString &tableName, qsizetype maxRows,
                    const std::function<void(const DataTable &)> &onHeader,
                    const std::function<bool(const QStringList &)> &onRecord)
{
    Result<DataTable> header = readSqliteFile(path, tableName, 0);
    if (!header)
        return header.error();
    SqlConnection connection(path);
    if (!connection.isOpen())
        return fileError(path, QStringLiteral("not a readable SQLite database"));
    const QString name = header.value().name;
    const QList<DataField> &fields = header.value().fields;
    SqliteReadGuard guard(connection.database());
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    const auto failed = [&](const QString &sqlProblem) {
        const QString problem = guard.problem().isEmpty() ? sqlProblem : guard.problem();
        return fileError(path, QStringLiteral("the table %1: %2").arg(name, problem));
    };
    if (!q.exec(QStringLiteral("SELECT * FROM ") + sqlIdentifier(name)))
        return failed(q.lastError().text());
    if (q.record().count() != fields.size())
        return fileError(path, QStringLiteral("the table %1 changed while it was read").arg(name));
    onHeader(header.value());
    QStringList values;
    const qint64 width = qMax<qint64>(1, fields.size());
    for (qsizetype row = 0; (maxRows < 0 || row < maxRows) && q.next(); ++row) {
        // The same limits as a whole read, so that a view that never ends is stopped by them.
        if (row >= MaxListRows || (row + 1) * width > MaxListCells)
            return failed(QStringLiteral("too large (more than %1)")
                              .arg(row >= MaxListRows ? QStringLiteral("%1 rows").arg(MaxListRows)
                                                      : QStringLiteral("%1 cells").arg(MaxListCells)));
        values.clear();
        for (int i = 0; i < fields.size(); ++i)
            values.append(listValueText(fromSql(q.value(i), fields.at(i).type)));
        if (!onRecord(values))
            return Status::success();
    }
    if (q.lastError().isValid() || !guard.problem().isEmpty())
        return failed(q.lastError().text());
    return Status::success();
}

} // namespace

bool listStreams(const QString &path)
{
    if (isServerListUrl(path))
        return true;
    const DataListFormat format = dataListFormat(path);
    return format == DataListFormat::Sqlite || format == DataListFormat::Text;
}

Status streamDataList(const QString &path, const QString &tableName, qsizetype maxRows,
                      const std::function<void(const DataTable &header)> &onHeader,
                      const std::function<bool(const QStringList &values)> &onRecord)
{
    if (isServerListUrl(path)) {
        return streamServerList(path, maxRows, [&](const DataTable &read) {
            DataTable named = read;
            normaliseFieldNames(named);
            onHeader(named);
        }, onRecord);
    }
    if (Status s = checkRegularFile(path); !s)
        return s;
    // Field names as readDataList() gives them (blank and repeated names made unique).
    const auto header = [&](const DataTable &read) {
        DataTable named = read;
        normaliseFieldNames(named);
        onHeader(named);
    };
    switch (dataListFormat(path)) {
    case DataListFormat::Sqlite: return streamSqlite(path, tableName, maxRows, header, onRecord);
    case DataListFormat::Text: return streamText(path, maxRows, header, onRecord);
    default: return fileError(path, QStringLiteral("this kind of list is not read record by record"));
    }
}

} // namespace quill
