// Paradox (.db) tables through pxlib: the classic list format and the merge tables.
#include "ParadoxFile.h"

#include "DiskSpace.h"
#include "FileSupport.h"
#include "ParadoxBlobs.h"
#include "ParadoxCheck.h"
#include "CaptionFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

extern "C" {
#include <paradox.h>
}

namespace quill {
namespace {

// Paradox stores dates as days since 1 January of year 1; pxlib converts via Julian day numbers.
constexpr long JulianOffset = 1721425;
// Memo and binary fields are written back as alpha fields of this width, and alphaWidth never
// gives an alpha field more than this many bytes.
constexpr int MaxAlphaBytes = 255;

// Gathers pxlib's error text for one document; each caller declares it before its PxDoc, so it is
// still alive when the document is closed and deleted.
struct PxErrors {
    QString message;
};

// Only the first message is kept, so a report describes the first failure and not the ones that
// followed from it.
void collectError(pxdoc_t *, int, const char *msg, void *data)
{
    auto *errors = static_cast<PxErrors *>(data);
    if (errors && errors->message.isEmpty())
        errors->message = QString::fromUtf8(msg).trimmed();
}

// PX_boot runs once per process: a function-local static is initialised exactly once, even with
// several threads, and both the reader and the writer call this before PX_new3.
void bootOnce()
{
    static const bool booted = [] {
        PX_boot();
        return true;
    }();
    Q_UNUSED(booted);
}

// Closes and then deletes the document; PX_delete also frees the field array handed over by
// makeFields.
struct PxDeleter {
    void operator()(pxdoc_t *px) const
    {
        PX_close(px);
        PX_delete(px);
    }
};
using PxDoc = std::unique_ptr<pxdoc_t, PxDeleter>;

struct FileCloser {
    void operator()(FILE *fp) const { std::fclose(fp); }
};

// Code page 65001 is read as UTF-8; for 1252, 437 and 850, text with any byte of 0x80 or more is
// decoded byte for byte as Latin-1 (bytes "caf" plus 0xE9 under 1252 give "café"); ASCII text and
// every other code page go to decodeCp949.
QString decodeText(const QByteArray &bytes, int codepage)
{
    if (codepage == 65001)
        return QString::fromUtf8(bytes);
    if (codepage == 1252 || codepage == 437 || codepage == 850) {
        bool ascii = true;
        for (char c : bytes)
            ascii = ascii && quint8(c) < 0x80;
        if (!ascii)
            return QString::fromLatin1(bytes);
    }
    return decodeCp949(bytes);
}

// Time fields count as Text because readValue gives them as "HH:mm:ss" strings; alpha and any type
// not listed are Text as well.
FieldType typeOf(char pxType)
{
    switch (pxType) {
    case pxfShort: case pxfLong: case pxfAutoInc: return FieldType::Integer;
    case pxfCurrency: case pxfNumber: case pxfBCD: return FieldType::Float;
    case pxfTime: return FieldType::Text;
    case pxfLogical: return FieldType::Boolean;
    case pxfDate: return FieldType::Date;
    case pxfTimestamp: return FieldType::DateTime;
    case pxfMemoBLOb: case pxfFmtMemoBLOb: return FieldType::Memo;
    case pxfBLOb: case pxfOLE: case pxfGraphic: case pxfBytes: return FieldType::Binary;
    default: return FieldType::Text;
    }
}

// Adding JulianOffset turns Paradox's day count into a serial day number, which pxlib converts to
// a Gregorian year, month and day; putValue uses the inverse when writing.
QDate dateFromDays(long days)
{
    int y = 0, m = 0, d = 0;
    PX_SdnToGregorian(days + JulianOffset, &y, &m, &d);
    return QDate(y, m, d);
}

// What the writer cannot put back as it was read: the Paradox type's name for messages.
QString lostOnWriting(char pxType)
{
    // Each named type comes back from writeParadoxFile as another type: BCD as a double number
    // field, time as alpha text, and memos, BLOBs, OLE, graphics and bytes as alpha fields of at
    // most MaxAlphaBytes.
    switch (pxType) {
    case pxfBCD: return QStringLiteral("Paradox BCD");
    case pxfMemoBLOb: return QStringLiteral("Paradox memo");
    case pxfFmtMemoBLOb: return QStringLiteral("Paradox formatted memo");
    case pxfBLOb: return QStringLiteral("Paradox BLOB");
    case pxfOLE: return QStringLiteral("Paradox OLE");
    case pxfGraphic: return QStringLiteral("Paradox graphic");
    case pxfBytes: return QStringLiteral("Paradox bytes");
    case pxfTime: return QStringLiteral("Paradox time");
    default: return {};
    }
}

QVariant readValue(pxdoc_t *px, const pxfield_t &f, char *data, int codepage, ParadoxBlobFile &blobs)
{
    // A field of zero bytes is Paradox's null, whatever its type.
    if (std::all_of(data, data + f.px_flen, [](char c) { return c == 0; }))
        return {};
    switch (f.px_ftype) {
    case pxfAlpha: {
        char *value = nullptr;
        // A zero or negative result, or no string, gives a null value rather than an empty string.
        if (PX_get_data_alpha(px, data, f.px_flen, &value) <= 0 || !value)
            return {};
        const QString text = decodeText(QByteArray(value), codepage);
        // The text was copied into the QByteArray before this, so pxlib's buffer is freed with
        // pxlib's own allocator.
        px->free(px, value);
        return text;
    }
    case pxfShort: {
        short v = 0;
        return PX_get_data_short(px, data, f.px_flen, &v) > 0 ? QVariant(int(v)) : QVariant();
    }
    case pxfLong: case pxfAutoInc: {
        long v = 0;
        return PX_get_data_long(px, data, f.px_flen, &v) > 0 ? QVariant(qlonglong(v)) : QVariant();
    }
    case pxfCurrency: case pxfNumber: {
        double v = 0;
        return PX_get_data_double(px, data, f.px_flen, &v) > 0 ? QVariant(v) : QVariant();
    }
    case pxfLogical: {
        char v = 0;
        return PX_get_data_byte(px, data, f.px_flen, &v) > 0 ? QVariant(v != 0) : QVariant();
    }
    case pxfDate: {
        long v = 0;
        return PX_get_data_long(px, data, f.px_flen, &v) > 0 ? QVariant(dateFromDays(v))
                                                              : QVariant();
    }
    case pxfTimestamp: {
        double ms = 0;
        // Beyond some 30,000 years the value is damage (and would not convert to whole days).
        if (PX_get_data_double(px, data, f.px_flen, &ms) <= 0 || !std::isfinite(ms)
            || std::fabs(ms) > 1.0e15)
            return {};
        // Whole days are cut off toward zero and the rest is the time of day: 2 days and one hour
        // (176400000 ms) give day 2 at 01:00:00.
        const long days = long(ms / 86400000.0);
        const QTime time = QTime(0, 0).addMSecs(int(ms - double(days) * 86400000.0));
        return QDateTime(dateFromDays(days), time);
    }
    case pxfTime: {
        // The value is milliseconds since midnight and only whole seconds are shown: 37230000 ms
        // prints as "10:20:30".
        long v = 0;
        return PX_get_data_long(px, data, f.px_flen, &v) > 0
                   ? QVariant(QTime(0, 0).addMSecs(int(v)).toString(QStringLiteral("HH:mm:ss")))
                   : QVariant();
    }
    case pxfBCD: {
        // Decoded here: pxlib goes through a double and prints bytes that are no digits as
        // other characters. A BCD holds up to 32 digits, more than a double keeps.
        const auto text = paradoxBcdText(reinterpret_cast<const uchar *>(data), f.px_fdc);
        // A BCD with no digits is counted with the blob problems, so it appears in the table's
        // warning, and the cell is null.
        return text ? QVariant(*text)
                    : (blobs.noteDamaged(QStringLiteral("a BCD value holds no digits")), QVariant());
    }
    case pxfBytes:
        // Every byte of the field, zero padding included, since only a field of all zeros is null.
        return QByteArray(data, f.px_flen);
    case pxfMemoBLOb: case pxfFmtMemoBLOb: {
        auto bytes = blobs.read(data, f.px_flen, false);
        if (!bytes)
            return {};
        // An empty blob is left as it is: formattedMemoText would refuse anything shorter than its
        // eight-byte header.
        if (f.px_ftype == pxfFmtMemoBLOb && !bytes->isEmpty()) {
            // The blob holds the text and then its fonts and sizes: only the text is a value.
            const auto text = formattedMemoText(*bytes);
            if (!text) {
                blobs.noteDamaged(QStringLiteral("a formatted memo's text cannot be found"));
                return {};
            }
            bytes = text;
        }
        // The memo as stored, every byte: a zero at its end (some writers add one) is no text.
        while (bytes->endsWith('\0'))
            bytes->chop(1);
        return decodeText(*bytes, codepage);
    }
    case pxfBLOb: case pxfOLE: case pxfGraphic: {
        // Graphic fields pass true so that read skips the eight extra header bytes of their block.
        const auto bytes = blobs.read(data, f.px_flen, f.px_ftype == pxfGraphic);
        return bytes ? QVariant(*bytes) : QVariant();
    }
    default:
        return {};
    }
}

// Runs paradoxFileProblem on the file before pxlib sees it; an empty string means no problem was
// found.
QString headerProblem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be opened");
    return paradoxFileProblem(file);
}

} // namespace

// The same checks readParadoxFile makes first, without opening the table through pxlib.
Status checkParadoxFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return fileError(path, QStringLiteral("file not found"));
    if (const QString problem = headerProblem(path); !problem.isEmpty())
        return fileError(path, QStringLiteral("not a readable Paradox table (%1)").arg(problem));
    return Status::success();
}

Result<DataTable> readParadoxFile(const QString &path)
{
    bootOnce();
    if (!QFileInfo(path).isFile())
        return fileError(path, QStringLiteral("file not found"));
    if (const QString problem = headerProblem(path); !problem.isEmpty())
        return fileError(path, QStringLiteral("not a readable Paradox table (%1)").arg(problem));
    // pxlib opens a file by name for writing too, which a read-only list (the installed paper
    // catalogue, a file of another user) refuses: it is given a stream open for reading only.
    const std::unique_ptr<FILE, FileCloser> stream(std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!stream)
        return fileError(path, QStringLiteral("the file cannot be opened (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
    PxErrors errors;
    // collectError is the error handler and errors is its user data, so failures inside pxlib
    // calls end up in errors.message.
    PxDoc px(PX_new3(collectError, nullptr, nullptr, nullptr, &errors)); // closed before its stream
    if (!px)
        return fileError(path, QStringLiteral("out of memory"));
    // pxlib's first message, when there is one, is added in parentheses to the refusal.
    if (PX_open_fp(px.get(), stream.get()) < 0)
        return fileError(path, QStringLiteral("not a readable Paradox table")
                                   + (errors.message.isEmpty() ? QString()
                                                               : QStringLiteral(" (") + errors.message + QStringLiteral(")")));
    const int fieldCount = PX_get_num_fields(px.get());
    const pxfield_t *pxFields = PX_get_fields(px.get());
    const int recordSize = PX_get_recordsize(px.get());
    if (fieldCount <= 0 || !pxFields || recordSize <= 0)
        return fileError(path, QStringLiteral("the table has no fields"));
    // pxlib gives the header's code page as a float; it is truncated to the whole number
    // decodeText compares against.
    float codepageValue = 0;
    PX_get_value(px.get(), "codepage", &codepageValue);
    const int codepage = int(codepageValue);

    DataTable table;
    table.name = QFileInfo(path).fileName();
    // Each field starts where the earlier ones end: lengths 10, 4 and 8 give offsets 0, 10 and 14
    // into the record buffer.
    QList<int> offsets;
    int offset = 0;
    bool anyBlob = false;
    for (int i = 0; i < fieldCount; ++i) {
        const pxfield_t &f = pxFields[i];
        const FieldType type = typeOf(f.px_ftype);
        DataField field(decodeText(QByteArray(f.px_fname), codepage), type,
                        type == FieldType::Text && f.px_ftype == pxfAlpha ? f.px_flen : 0);
        field.keptOnlyByReading = lostOnWriting(f.px_ftype);
        table.fields.append(field);
        offsets.append(offset);
        offset += f.px_flen;
        // The .mb is looked for only when some field's type code lies in the memo-to-graphic
        // range; otherwise blobs gets an empty path and opens nothing.
        anyBlob = anyBlob || (f.px_ftype >= pxfMemoBLOb && f.px_ftype <= pxfGraphic);
    }
    ParadoxBlobFile blobs(anyBlob ? path : QString());
    // Fields that would run past the record would make readValue read beyond the buffer, so such a
    // header is refused before any record is read.
    if (offset > recordSize)
        return fileError(path, QStringLiteral("the table header is damaged"));
    const int recordCount = PX_get_num_records(px.get());
    // One buffer is reused for every record; readValue copies out whatever it keeps.
    QByteArray buffer(recordSize, '\0');
    table.rows.reserve(recordCount);
    for (int r = 0; r < recordCount; ++r) {
        // Any failure stops the whole read, and the record is reported counting from 1.
        if (!PX_get_record(px.get(), r, buffer.data()))
            return fileError(path, QStringLiteral("record %1 cannot be read").arg(r + 1));
        QVariantList row;
        row.reserve(fieldCount);
        for (int i = 0; i < fieldCount; ++i)
            row.append(readValue(px.get(), pxFields[i], buffer.data() + offsets.at(i), codepage, blobs));
        table.rows.append(row);
        table.rowKeys.append(r); // the record number pxlib finds it by
    }
    // One warning for the whole table: the number of values shown empty and the first problem met.
    if (blobs.damagedCount() > 0)
        table.warnings.append(QCoreApplication::translate("DataLists", "메모, BLOB 또는 BCD 값 %1개를 비워서 보여 줍니다: %2")
                                  .arg(blobs.damagedCount()).arg(blobs.problem()));
    return table;
}

namespace {

// A zero-terminated copy in malloc'd memory, because the names go into the field array that pxlib
// frees itself; null when allocation fails.
char *duplicate(const QByteArray &bytes)
{
    char *copy = static_cast<char *>(std::malloc(size_t(bytes.size()) + 1));
    if (copy)
        std::memcpy(copy, bytes.constData(), size_t(bytes.size()) + 1);
    return copy;
}

// The declared size or the longest text of any row in CP949 bytes, whichever is larger, kept
// within 1 to MaxAlphaBytes: size 10 with a longest text of 14 bytes gives 14, and an empty column
// of size 0 gives 1.
int alphaWidth(const DataTable &table, int field)
{
    const DataField &f = table.fields.at(field);
    if (f.type == FieldType::Memo || f.type == FieldType::Binary)
        return MaxAlphaBytes;
    int width = f.size;
    for (int r = 0; r < table.rows.size(); ++r)
        width = qMax(width, cp949Length(table.text(r, field)));
    return qBound(1, width, MaxAlphaBytes);
}

// The field array belongs to pxlib once the table is created: it frees it with PX_delete.
pxfield_t *makeFields(const DataTable &table)
{
    const int n = int(table.fields.size());
    // calloc zeroes every member that is not set below; when it fails the loop does nothing and
    // null is returned.
    auto *fields = static_cast<pxfield_t *>(std::calloc(size_t(n), sizeof(pxfield_t)));
    for (int i = 0; fields && i < n; ++i) {
        const DataField &f = table.fields.at(i);
        // Field names are cut to 25 CP949 bytes.
        fields[i].px_fname = duplicate(cp949Cut(f.name, 25));
        switch (f.type) {
        case FieldType::Integer: fields[i].px_ftype = pxfLong; fields[i].px_flen = 4; break;
        case FieldType::Float: fields[i].px_ftype = pxfNumber; fields[i].px_flen = 8; break;
        case FieldType::Boolean: fields[i].px_ftype = pxfLogical; fields[i].px_flen = 1; break;
        case FieldType::Date: fields[i].px_ftype = pxfDate; fields[i].px_flen = 4; break;
        case FieldType::DateTime: fields[i].px_ftype = pxfTimestamp; fields[i].px_flen = 8; break;
        default: fields[i].px_ftype = pxfAlpha; fields[i].px_flen = alphaWidth(table, i); break;
        }
    }
    return fields;
}

// The record is zero-filled before each row, so a value that is skipped, or does not convert,
// stays Paradox's null.
void putValue(pxdoc_t *px, const pxfield_t &f, char *data, const QVariant &value)
{
    if (value.isNull())
        return; // an all-zero field is Paradox's null
    switch (f.px_ftype) {
    case pxfLong: {
        bool ok = false;
        const qlonglong v = value.toLongLong(&ok);
        if (ok)
            PX_put_data_long(px, data, f.px_flen, int(v));
        return;
    }
    case pxfNumber: {
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (ok)
            PX_put_data_double(px, data, f.px_flen, v);
        return;
    }
    case pxfLogical:
        PX_put_data_byte(px, data, f.px_flen, value.toBool() ? 1 : 0);
        return;
    case pxfDate: {
        const QDate d = value.toDate();
        if (d.isValid())
            PX_put_data_long(px, data, f.px_flen,
                             int(PX_GregorianToSdn(d.year(), d.month(), d.day()) - JulianOffset));
        return;
    }
    case pxfTimestamp: {
        const QDateTime t = value.toDateTime();
        if (!t.isValid())
            return;
        const QDate d = t.date();
        // The inverse of the reader: whole days times 86400000, plus the milliseconds since
        // midnight.
        const double days = double(PX_GregorianToSdn(d.year(), d.month(), d.day()) - JulianOffset);
        PX_put_data_double(px, data, f.px_flen,
                           days * 86400000.0 + double(t.time().msecsSinceStartOfDay()));
        return;
    }
    default: {
        // Any other value is written as its text, cut to the field's width in CP949 bytes.
        QByteArray bytes = cp949Cut(value.toString(), f.px_flen);
        PX_put_data_alpha(px, data, f.px_flen, bytes.data());
        return;
    }
    }
}

} // namespace

// pxlib seeks and rewrites its header for every record; on a real file that costs a few
// system calls per record, so the table is built in memory and saved in one atomic write.
Status writeParadoxFile(const QString &path, const DataTable &table)
{
    bootOnce();
    if (table.fields.isEmpty())
        return fileError(path, QStringLiteral("a table needs at least one field"));
    PxErrors errors;
    PxDoc px(PX_new3(collectError, nullptr, nullptr, nullptr, &errors));
    pxfield_t *fields = makeFields(table);
    const int n = int(table.fields.size());
    if (!px || !fields)
        return fileError(path, QStringLiteral("out of memory"));
    qint64 recordSize = 0;
    for (int i = 0; i < n; ++i)
        recordSize += fields[i].px_flen;
    // Room for the header and for blocks that are at worst half full.
    QByteArray memory(qint64(1 << 20) + qint64(n) * 512 + recordSize * 2 * (table.rows.size() + 1), '\0');
    // The whole table is written into this buffer; nothing reaches the disk until
    // writeFileAtomically.
    FILE *fp = fmemopen(memory.data(), size_t(memory.size()), "w+");
    if (!fp)
        return fileError(path, QStringLiteral("out of memory"));
    const auto closeFile = qScopeGuard([fp] { std::fclose(fp); });
    if (PX_create_fp(px.get(), fields, n, fp, pxfFileTypNonIndexDB) < 0)
        return fileError(path, QStringLiteral("the table cannot be created: ") + errors.message);
    // Code page 949 matches the CP949 bytes that makeFields and putValue produce.
    PX_set_value(px.get(), "codepage", 949);
    PX_set_tablename(px.get(), QFile::encodeName(QFileInfo(path).completeBaseName()).constData());
    // The record size comes from pxlib, so the buffer fits the fields exactly as pxlib laid them
    // out.
    QByteArray record(PX_get_recordsize(px.get()), '\0');
    for (const QVariantList &row : table.rows) {
        record.fill('\0');
        int offset = 0;
        for (int i = 0; i < n; ++i) {
            // A row shorter than the field list gives null values for the missing fields, which
            // stay all zero.
            putValue(px.get(), fields[i], record.data() + offset, row.value(i));
            offset += fields[i].px_flen;
        }
        if (PX_put_record(px.get(), record.data()) < 0)
            return fileError(path, QStringLiteral("a record cannot be written: ") + errors.message);
    }
    px.reset(); // closing writes the header
    // Errors reported while the document was closed count too; after seeking to the end, ftell
    // gives how many bytes to save.
    if (!errors.message.isEmpty() || std::fflush(fp) != 0 || std::fseek(fp, 0, SEEK_END) != 0)
        return fileError(path, QStringLiteral("the table cannot be written: ") + errors.message);
    const long length = std::ftell(fp);
    if (length <= 0)
        return fileError(path, QStringLiteral("the file cannot be written"));
    // Only the first length bytes of the buffer are written to path.
    return writeFileAtomically(path, memory.constData(), length);
}

} // namespace quill
