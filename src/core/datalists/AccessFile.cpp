// Access (.mdb, .accdb) lists, read through mdbtools. Access files cannot be created or written here.
#include "AccessFile.h"

#include "FileSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <QScopeGuard>

#include <cstdio>
#include <optional>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <glib.h> // mdbtools.h includes it inside extern "C"
#include <mdbtools.h>

namespace quill {
namespace {

// Column types mdbtools 1.0 does not know: its text conversion prints a warning and gives an
// empty text, so these are read from the row's bytes here.
constexpr int MdbBigInt = 0x13;    // a 64-bit integer (Access 2016 "Large Number")
constexpr int MdbComplex = 0x12;   // MDB_COMPLEX: attachments and multi-valued fields
constexpr int TableDefinitionPage = 0x02;

// mdbtools prints its warnings straight to stderr, with no switch to turn them off. While it
// reads, stderr goes to a temporary file instead, and what it said becomes one warning of the
// list in plain words. (The redirection is of the process's stderr: it is kept to the library
// calls.)
class LibraryNoise {
public:
    LibraryNoise()
    {
        std::fflush(stderr);
        mCapture = std::tmpfile();
        mSaved = mCapture ? dup(STDERR_FILENO) : -1;
        if (mSaved >= 0)
            dup2(fileno(mCapture), STDERR_FILENO);
    }
    ~LibraryNoise() { restore(); }
    LibraryNoise(const LibraryNoise &) = delete;
    LibraryNoise &operator=(const LibraryNoise &) = delete;

    // Ends the capture; the lines mdbtools printed, if any.
    QStringList restore()
    {
        QStringList lines;
        if (mSaved >= 0) {
            std::fflush(stderr);
            dup2(mSaved, STDERR_FILENO);
            close(mSaved);
            mSaved = -1;
            QByteArray text(4096, '\0');
            std::rewind(mCapture);
            text.truncate(qsizetype(std::fread(text.data(), 1, size_t(text.size()), mCapture)));
            for (const QByteArray &line : text.split('\n')) {
                if (!line.trimmed().isEmpty())
                    lines.append(QString::fromLocal8Bit(line.trimmed()));
            }
        }
        if (mCapture) {
            std::fclose(mCapture);
            mCapture = nullptr;
        }
        return lines;
    }

private:
    FILE *mCapture = nullptr;
    int mSaved = -1;
};

struct MdbCloser {
    void operator()(MdbHandle *mdb) const { mdb_close(mdb); }
};
using Mdb = std::unique_ptr<MdbHandle, MdbCloser>;

using Catalogue = std::vector<MdbCatalogEntry>;

// The tables of the database (only the user's, or the system tables too), read from MSysObjects
// the way mdbtools' own catalogue reader does but without each object's property blob: its
// parser loops without end, allocating, on a damaged blob, and the lists need only names,
// types, flags and pages.
Result<Catalogue> databaseTables(MdbHandle *mdb, const QString &path, bool userOnly)
{
    const Error unreadable = fileError(path, QStringLiteral("the database catalogue cannot be read"));
    MdbCatalogEntry objects{};
    objects.mdb = mdb;
    objects.object_type = MDB_TABLE;
    objects.table_pg = 2;
    std::strcpy(objects.object_name, "MSysObjects");
    MdbTableDef *table = mdb_read_table(&objects);
    if (!table)
        return unreadable;
    const auto freeTable = qScopeGuard([table] { mdb_free_tabledef(table); });
    mdb_read_columns(table);
    // mdbtools writes up to its bind size into each bound buffer.
    QByteArray id(MDB_BIND_SIZE, '\0'), name(MDB_BIND_SIZE, '\0'), type(MDB_BIND_SIZE, '\0'),
        flags(MDB_BIND_SIZE, '\0');
    char idName[] = "Id", nameName[] = "Name", typeName[] = "Type", flagsName[] = "Flags";
    if (mdb_bind_column_by_name(table, idName, id.data(), nullptr) == -1
        || mdb_bind_column_by_name(table, nameName, name.data(), nullptr) == -1
        || mdb_bind_column_by_name(table, typeName, type.data(), nullptr) == -1
        || mdb_bind_column_by_name(table, flagsName, flags.data(), nullptr) == -1)
        return unreadable;
    mdb_rewind_table(table);
    Catalogue tables;
    while (mdb_fetch_row(table)) {
        MdbCatalogEntry entry{};
        entry.mdb = mdb;
        entry.object_type = std::atoi(type.constData()) & 0x7F;
        entry.table_pg = std::strtoul(id.constData(), nullptr, 10) & 0x00FFFFFF;
        entry.flags = int(std::strtol(flags.constData(), nullptr, 10));
        qstrncpy(entry.object_name, name.constData(), sizeof(entry.object_name));
        if (entry.object_type == MDB_TABLE && !(userOnly && mdb_is_system_table(&entry)))
            tables.push_back(entry);
    }
    return tables;
}

Result<Catalogue> userTables(MdbHandle *mdb, const QString &path)
{
    return databaseTables(mdb, path, true);
}

// The rows of a table, the named columns of each as mdbtools gives them as text; nothing when
// the table cannot be read or a column is missing.
std::optional<QList<QStringList>> tableColumns(MdbCatalogEntry entry, const QList<QByteArray> &names)
{
    MdbTableDef *table = mdb_read_table(&entry);
    if (!table)
        return std::nullopt;
    const auto freeTable = qScopeGuard([table] { mdb_free_tabledef(table); });
    mdb_read_columns(table);
    QList<QByteArray> buffers(names.size(), QByteArray(MDB_BIND_SIZE, '\0'));
    for (int i = 0; i < names.size(); ++i) {
        QByteArray name = names.at(i);
        if (mdb_bind_column_by_name(table, name.data(), buffers[i].data(), nullptr) == -1)
            return std::nullopt;
    }
    mdb_rewind_table(table);
    QList<QStringList> rows;
    while (mdb_fetch_row(table)) {
        QStringList row;
        for (const QByteArray &buffer : buffers)
            row.append(QString::fromUtf8(buffer.constData()));
        rows.append(row);
    }
    return rows;
}

// The file names of the attachments of an attachment column, by the value the table's rows
// hold (the key of the column's hidden table, found through MSysComplexColumns).
QHash<quint32, QStringList> attachmentNames(const Catalogue &all, quint32 tablePage, const QString &column)
{
    QHash<quint32, QStringList> names;
    auto find = [&all](auto matches) -> const MdbCatalogEntry * {
        for (const MdbCatalogEntry &e : all) {
            if (matches(e))
                return &e;
        }
        return nullptr;
    };
    const MdbCatalogEntry *complex = find([](const MdbCatalogEntry &e) { return qstrcmp(e.object_name, "MSysComplexColumns") == 0; });
    if (!complex)
        return names;
    const auto columns = tableColumns(*complex, {"ColumnName", "ConceptualTableID", "FlatTableID"});
    quint32 flatPage = 0;
    for (const QStringList &row : columns.value_or(QList<QStringList>())) {
        if ((row.at(1).toUInt() & 0x00FFFFFF) == tablePage && row.at(0) == column)
            flatPage = row.at(2).toUInt() & 0x00FFFFFF;
    }
    const MdbCatalogEntry *flat = find([flatPage](const MdbCatalogEntry &e) { return flatPage && e.table_pg == flatPage; });
    if (!flat)
        return names;
    // The hidden table holds the attachment's fields and one more: the key the rows hold.
    MdbCatalogEntry entry = *flat;
    MdbTableDef *def = mdb_read_table(&entry);
    if (!def)
        return names;
    QByteArray key;
    if (mdb_read_columns(def)) {
        static const QStringList own{QStringLiteral("FileURL"), QStringLiteral("FileName"), QStringLiteral("FileType"),
                                     QStringLiteral("FileFlags"), QStringLiteral("FileTimeStamp"), QStringLiteral("FileData")};
        for (guint i = 0; i < def->num_cols; ++i) {
            const auto *col = static_cast<MdbColumn *>(g_ptr_array_index(def->columns, i));
            if (col->col_type == MDB_LONGINT && !own.contains(QString::fromUtf8(col->name)))
                key = col->name;
        }
    }
    mdb_free_tabledef(def);
    if (key.isEmpty())
        return names;
    for (const QStringList &row : tableColumns(*flat, {key, "FileName"}).value_or(QList<QStringList>()))
        names[row.at(0).toUInt()].append(row.at(1));
    return names;
}

Result<Mdb> openDatabase(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return fileError(path, QStringLiteral("file not found"));
    QFile probe(path);
    // mdbtools trusts the page structure; refuse files without the Jet signature up front, and
    // files cut short (a database is whole pages: 2 KiB in Jet 3, 4 KiB later).
    const QByteArray head = probe.open(QIODevice::ReadOnly) ? probe.read(21) : QByteArray();
    // Access 97-2003 files say "Standard Jet DB", Access 2007 and later (.accdb) "Standard ACE DB".
    const QByteArray signature = head.mid(4, 15);
    if (probe.size() < 4096 || head.size() < 21
        || (signature != QByteArrayLiteral("Standard Jet DB") && signature != QByteArrayLiteral("Standard ACE DB")))
        return fileError(path, QStringLiteral("not a readable Access database"));
    const qint64 pageSize = head.at(20) == 0 ? 2048 : 4096;
    if (probe.size() % pageSize != 0)
        return fileError(path, QStringLiteral("the database is cut short"));
    Mdb mdb(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb)
        return fileError(path, QStringLiteral("not a readable Access database"));
    // The catalogue starts on page 2. An encoded database has a key in its header; mdbtools
    // decodes only the old Jet encoding, so a database encrypted with a password by Access
    // 2007 or later shows other bytes there.
    if (mdb_read_pg(mdb.get(), 2) != mdb->fmt->pg_size || mdb->pg_buf[0] != TableDefinitionPage)
        return fileError(path, mdb->f->db_key != 0
                                   ? QStringLiteral("the database is encrypted (protected with a password); "
                                                    "remove the password in Access to use it as a list")
                                   : QStringLiteral("the database catalogue cannot be read"));
    mdb_set_date_fmt(mdb.get(), "%Y-%m-%d %H:%M:%S");
    return mdb;
}

FieldType typeOf(int colType)
{
    switch (colType) {
    case MDB_BOOL: return FieldType::Boolean;
    case MDB_BYTE: case MDB_INT: case MDB_LONGINT: case MdbBigInt: return FieldType::Integer;
    case MDB_MONEY: case MDB_FLOAT: case MDB_DOUBLE: case MDB_NUMERIC: return FieldType::Float;
    case MDB_DATETIME: return FieldType::DateTime;
    case MDB_MEMO: return FieldType::Memo;
    case MDB_OLE: case MDB_BINARY: return FieldType::Binary;
    default: return FieldType::Text;
    }
}

QVariant convert(const QByteArray &bytes, FieldType type)
{
    const QString text = QString::fromUtf8(bytes);
    switch (type) {
    case FieldType::Integer: return QVariant(text.toLongLong());
    case FieldType::Float: return QVariant(text.toDouble());
    case FieldType::Boolean: return QVariant(text != u"0");
    case FieldType::DateTime: {
        const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return t.isValid() ? QVariant(t) : QVariant(text);
    }
    case FieldType::Binary: return {};
    default: return text;
    }
}

} // namespace

QString accessWriteMessage()
{
    return QCoreApplication::translate("DataLists", "Access(*.mdb, *.accdb) 파일은 만들거나 저장할 수 없습니다. "
                          "Paradox(*.db), dBASE(*.dbf), Excel(*.xlsx), 텍스트(*.csv, *.txt) "
                          "또는 SQLite(*.sqlite) 형식을 선택하십시오.");
}

namespace {

Result<DataTable> readTable(const QString &path, const QString &tableName)
{
    auto mdb = openDatabase(path);
    if (!mdb)
        return mdb.error();
    MdbHandle *handle = mdb.value().get();
    auto all = databaseTables(handle, path, false);
    if (!all)
        return all.error();
    const MdbCatalogEntry *chosen = nullptr;
    for (const MdbCatalogEntry &entry : all.value()) {
        if (!chosen && !mdb_is_system_table(const_cast<MdbCatalogEntry *>(&entry))
            && (tableName.isEmpty() || QString::fromUtf8(entry.object_name).compare(tableName, Qt::CaseInsensitive) == 0))
            chosen = &entry;
    }
    if (!chosen)
        return fileError(path, tableName.isEmpty() ? QStringLiteral("the database has no tables")
                                                   : QStringLiteral("there is no table %1").arg(tableName));
    MdbCatalogEntry entry = *chosen;
    MdbTableDef *def = mdb_read_table(&entry);
    if (!def || !mdb_read_columns(def)) {
        if (def)
            mdb_free_tabledef(def);
        return fileError(path, QStringLiteral("the table %1 cannot be read").arg(tableName));
    }
    const auto freeTable = qScopeGuard([def] { mdb_free_tabledef(def); });
    DataTable table;
    table.name = QString::fromUtf8(entry.object_name);
    const int columns = int(def->num_cols);
    QList<QByteArray> buffers(columns, QByteArray(MDB_BIND_SIZE, '\0'));
    QList<int> lengths(columns, 0);
    QList<MdbColumn *> cols;
    QHash<int, QHash<quint32, QStringList>> attachments; // by column
    for (int i = 0; i < columns; ++i) {
        auto *col = static_cast<MdbColumn *>(g_ptr_array_index(def->columns, i));
        cols.append(col);
        const FieldType type = typeOf(col->col_type);
        table.fields.append({QString::fromUtf8(col->name), type, type == FieldType::Text ? col->col_size / 2 : 0});
        // The types mdbtools cannot make text of are read from the row's bytes below.
        if (col->col_type == MdbComplex)
            attachments.insert(i, attachmentNames(all.value(), entry.table_pg, QString::fromUtf8(col->name)));
        else if (col->col_type != MdbBigInt)
            mdb_bind_column(def, i + 1, buffers[i].data(), &lengths[i]);
    }
    mdb_rewind_table(def);
    while (mdb_fetch_row(def)) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i) {
            const MdbColumn *col = cols.at(i);
            // After a fetch the row's page is in pg_buf and each column knows where its bytes are.
            const uchar *raw = handle->pg_buf + col->cur_value_start;
            const bool rawFits = col->cur_value_start >= 0
                                 && col->cur_value_start + col->cur_value_len <= handle->fmt->pg_size;
            if (col->col_type == MdbBigInt) {
                row.append(col->cur_value_len == 8 && rawFits ? QVariant(qlonglong(qFromLittleEndian<qint64>(raw))) : QVariant());
            } else if (col->col_type == MdbComplex) {
                if (col->cur_value_len != 4 || !rawFits) {
                    row.append(QVariant());
                    continue;
                }
                const QStringList files = attachments.value(i).value(qFromLittleEndian<quint32>(raw));
                // Names are found for attachment columns; other multi-valued fields say what they are.
                row.append(!files.isEmpty() ? QVariant(files.join(QStringLiteral(", ")))
                           : attachments.value(i).isEmpty() ? QVariant(QStringLiteral("(attachment)")) : QVariant());
            } else {
                const QByteArray bytes(buffers.at(i).constData(), qBound(0, lengths.at(i), MDB_BIND_SIZE));
                row.append(lengths.at(i) == 0 ? QVariant() : convert(bytes, table.fields.at(i).type));
            }
        }
        table.rows.append(row);
    }
    return table;
}

} // namespace

Result<QStringList> accessTableNames(const QString &path)
{
    LibraryNoise noise;
    auto mdb = openDatabase(path);
    if (!mdb)
        return mdb.error();
    auto tables = userTables(mdb.value().get(), path);
    if (!tables)
        return tables.error();
    QStringList names;
    for (const MdbCatalogEntry &entry : tables.value())
        names.append(QString::fromUtf8(entry.object_name));
    return names;
}

Result<DataTable> readAccessFile(const QString &path, const QString &tableName)
{
    LibraryNoise noise;
    auto table = readTable(path, tableName);
    const QStringList said = noise.restore();
    if (table && !said.isEmpty())
        table.value().warnings.append(QCoreApplication::translate("DataLists", "Access 읽기 도구가 문제 %1개를 알렸습니다. "
                                                                          "일부 값이 빠졌을 수 있습니다 (첫째: %2)").arg(said.size()).arg(said.first()));
    return table;
}

} // namespace quill
