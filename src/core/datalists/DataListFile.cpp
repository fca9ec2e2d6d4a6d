// Opening, listing, writing, creating and exporting data lists by file extension.
#include "DataListFile.h"

#include "DataListSniff.h"

#include "AccessFile.h"
#include "ConvertTarget.h"
#include "DbaseFile.h"
#include "DbaseLayout.h"
#include "FieldNames.h"
#include "FileSupport.h"
#include "ParadoxFile.h"
#include "SqliteFile.h"
#include "TextFile.h"
#include "WriteBack.h"
#include "WorkbookFiles.h"
#include "RegularFile.h"
#include "ServerListReader.h"
#include "ServerListUrl.h"

#include <QFileInfo>

namespace quill {

// Example: a .csv whose content has a signature only SQLite has is read as SQLite; a weak likeness
// to another format keeps Text; a file with no known extension takes whatever the sniffer found.
DataListFormat dataListFormat(const QString &path)
{
    const DataListFormat byName = extensionFormat(path);
    const SniffedFormat sniffed = sniffDataListFile(path);
    if (sniffed.format == DataListFormat::None || sniffed.format == byName)
        return byName;
    // A signature only one format has wins over the name; a weak likeness only where the name
    // says nothing (a file without a known extension).
    if (sniffed.strong || byName == DataListFormat::None)
        return sniffed.format;
    return byName;
}

// .xls writing depends on canWriteXls(); OpenDocument, Access and unknown files cannot be written.
bool canWriteFormat(DataListFormat format)
{
    switch (format) {
    case DataListFormat::Paradox: case DataListFormat::Dbase: case DataListFormat::ExcelXml:
    case DataListFormat::Text: case DataListFormat::Sqlite:
        return true;
    case DataListFormat::Excel:
        return canWriteXls();
    default:
        return false;
    }
}

// Formats whose files hold several tables or sheets, so a table name chooses one.
bool hasNamedTables(DataListFormat format)
{
    return format == DataListFormat::Excel || format == DataListFormat::ExcelXml
           || format == DataListFormat::OpenDocument || format == DataListFormat::Access
           || format == DataListFormat::Sqlite;
}

// The extensions named in the refusal messages of writeDataList.
QString writableFormatsText()
{
    return QStringLiteral(".db, .dbf, .xlsx, .xls, .csv, .txt, .sqlite");
}

namespace {

Error unknownFormat(const QString &path)
{
    return fileError(path, QStringLiteral("not a data list (unknown file type)"));
}

} // namespace

Result<QStringList> dataListTables(const QString &path)
{
    // A URL is not a file path, so it is handled before the regular-file check.
    if (isServerListUrl(path))
        return serverListTables(path);
    // A FIFO would block the reader's open and a device never ends: neither is a list.
    if (Status s = checkRegularFile(path); !s)
        return s.error();
    switch (dataListFormat(path)) {
    case DataListFormat::Excel: return xlsSheetNames(path);
    case DataListFormat::ExcelXml: return xlsxSheetNames(path);
    case DataListFormat::OpenDocument: return odsSheetNames(path);
    case DataListFormat::Access: return accessTableNames(path);
    case DataListFormat::Sqlite: return sqliteTableNames(path);
    case DataListFormat::None: return unknownFormat(path);
    // One table each: whether it opens, by the header alone.
    case DataListFormat::Paradox:
        if (Status s = checkParadoxFile(path); !s)
            return s.error();
        // Single-table formats list the file's own name as their one table.
        return QStringList{QFileInfo(path).fileName()};
    case DataListFormat::Dbase:
        if (auto layout = readDbaseLayout(path); !layout)
            return fileError(path, layout.error().message);
        return QStringList{QFileInfo(path).fileName()};
    default: {
        // Only whether it opens: the readers that can stop after the header do (text lists).
        auto table = readDataList(path, {}, 0);
        if (!table)
            return table.error();
        return QStringList{QFileInfo(path).fileName()};
    }
    }
}

namespace {

// Only the text and SQLite readers take maxRows; the others read the whole file and readDataList
// cuts the rows.
Result<DataTable> readByFormat(const QString &path, const QString &tableName, qsizetype maxRows)
{
    switch (dataListFormat(path)) {
    case DataListFormat::Paradox: return readParadoxFile(path);
    case DataListFormat::Dbase: return readDbaseFile(path);
    case DataListFormat::Excel: return readXlsFile(path, tableName);
    case DataListFormat::ExcelXml: return readXlsxFile(path, tableName);
    case DataListFormat::OpenDocument: return readOdsFile(path, tableName);
    case DataListFormat::Access: return readAccessFile(path, tableName);
    case DataListFormat::Text: return readTextFile(path, maxRows);
    case DataListFormat::Sqlite: return readSqliteFile(path, tableName, maxRows);
    case DataListFormat::None: break;
    }
    return unknownFormat(path);
}

} // namespace

Result<DataTable> readDataList(const QString &path, const QString &tableName, qsizetype maxRows)
{
    // A server's list is named by its URL, which says the table itself.
    if (isServerListUrl(path)) {
        Result<DataTable> table = readServerList(path, maxRows);
        if (table)
            normaliseFieldNames(table.value());
        return table;
    }
    if (Status s = checkRegularFile(path); !s)
        return s.error();
    Result<DataTable> table = readByFormat(path, tableName, maxRows);
    if (table) {
        // The other formats are bounded by their file's size; they are read whole and cut here.
        if (maxRows >= 0 && table.value().rows.size() > maxRows) {
            table.value().rows.resize(maxRows);
            if (table.value().rowKeys.size() > maxRows)
                table.value().rowKeys.resize(maxRows);
        }
        normaliseFieldNames(table.value());
    }
    return table;
}

Status writeDataList(const QString &path, const DataTable &table, const QString &tableName)
{
    // Refused for every format before dispatch.
    if (table.fields.isEmpty())
        return fileError(path, QStringLiteral("a table needs at least one field"));
    switch (dataListFormat(path)) {
    case DataListFormat::Paradox: return writeParadoxFile(path, table);
    case DataListFormat::Dbase: return writeDbaseFile(path, table);
    case DataListFormat::Excel: return writeXlsFile(path, table);
    case DataListFormat::ExcelXml:
        // A new workbook with no sheet name gets "Sheet1".
        return writeXlsxFile(path, table, tableName.isEmpty() ? QStringLiteral("Sheet1") : tableName);
    case DataListFormat::Text: return writeTextFile(path, table);
    case DataListFormat::Sqlite: return writeSqliteFile(path, table, tableName);
    case DataListFormat::Access: return Error(accessWriteMessage(), path);
    case DataListFormat::OpenDocument:
        return fileError(path, QStringLiteral("OpenDocument lists are read only; choose one of ")
                                   + writableFormatsText());
    case DataListFormat::None: break;
    }
    return fileError(path, QStringLiteral("unknown file type; choose one of ") + writableFormatsText());
}

// Example: "Rows" becomes "L_Rows" and "columns" becomes "L_columns"; every other name is kept.
QString exportFieldName(const QString &name)
{
    if (name.compare(u"rows", Qt::CaseInsensitive) == 0 || name.compare(u"columns", Qt::CaseInsensitive) == 0)
        return QStringLiteral("L_") + name;
    return name;
}

// A direct match counts only when that source field keeps its name on export; otherwise the source
// field whose exported name matches is searched for. Example: for exported "L_Rows" with a source
// field "Rows", the direct lookup finds nothing and the loop returns "Rows"'s index.
int sourceFieldIndex(const DataTable &source, const QString &exportedName)
{
    const int direct = source.fieldIndex(exportedName);
    if (direct >= 0 && exportFieldName(source.fields.at(direct).name) == source.fields.at(direct).name)
        return direct;
    for (int i = 0; i < source.fields.size(); ++i) {
        if (exportFieldName(source.fields.at(i).name).compare(exportedName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The same table as convertDataList, written by writeDataList without its handling of an existing
// target.
Status exportDataList(const DataTable &source, const QString &path, const QString &tableName)
{
    Result<DataTable> out = exportedTable(source, path, tableName);
    if (!out)
        return out.error();
    return writeDataList(path, out.value(), tableName);
}

Status createDataList(const QString &path, const QStringList &definitions, const QString &tableName)
{
    const DataListFormat format = dataListFormat(path);
    if (format == DataListFormat::Access)
        return Error(accessWriteMessage(), path);
    if (format != DataListFormat::Paradox && format != DataListFormat::Dbase
        && format != DataListFormat::Text && format != DataListFormat::Sqlite)
        return fileError(path, QStringLiteral("new lists can be .db, .dbf, .txt, .csv or .sqlite files"));
    DataTable table;
    table.name = tableName.isEmpty() ? QFileInfo(path).completeBaseName() : tableName;
    for (const QString &definition : definitions) {
        // A definition is split on ';': the first part is the name and the third the size; the
        // second part is not read. Example: "City;C;30" gives a Text field City of size 30, and
        // "Zip" one of size 20.
        const QStringList parts = definition.split(u';');
        const QString name = parts.value(0).trimmed();
        // Blank names and names already added are skipped, not refused.
        if (name.isEmpty() || table.fieldIndex(name) >= 0)
            continue;
        const int size = parts.size() > 2 && parts.at(2).trimmed().toInt() > 0 ? parts.at(2).trimmed().toInt() : 20;
        table.fields.append({name, FieldType::Text, size});
    }
    // Only a list with no usable definition at all is refused.
    if (table.fields.isEmpty())
        return fileError(path, QStringLiteral("the new list has no fields"));
    return writeDataList(path, table, tableName);
}

} // namespace quill
