// Writing the user's changes back into a Paradox list in place. pxlib finds where each
// record lies and makes each value's bytes in the field's own type (a Short stays a Short, a
// Currency a Currency, an AutoInc keeps numbering); the changes are made in a copy of the
// file's bytes and only the parts that differ are written back. pxlib's own record writers
// are not used: every one of them rewrites the whole table header from what pxlib understands
// of it (change counts, block chain, index settings), and its update drops the record's memos
// and BLOBs.
#include "ListPatchers.h"

#include "FileSupport.h"
#include "ParadoxRecords.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

#include <unistd.h>

extern "C" {
#include <paradox.h>
}

namespace quill {
namespace {

// The stored Date value is PX_GregorianToSdn's day number minus this offset. Timestamp values
// start from the same day count.
constexpr long JulianOffset = 1721425; // as the reader: days since 1 January of year 1

// Closes and then deletes the pxlib document. The FILE it reads from is left open; FileClose owns
// that stream.
struct PxClose {
    void operator()(pxdoc_t *px) const
    {
        PX_close(px);
        PX_delete(px);
    }
};

// Deleter for the stream opened by PxTable::open().
struct FileClose {
    void operator()(FILE *fp) const { std::fclose(fp); }
};

// Handler given to PX_new3 that drops pxlib's messages, so a problem shows only as a failing
// return value, which each caller checks.
void ignoreError(pxdoc_t *, int, const char *, void *) {}

// The table opened for reading only: pxlib opens a file by name for writing too.
struct PxTable {
    // Declared before px, so the members are destroyed in reverse order: the pxlib document goes
    // first, then the stream it reads.
    std::unique_ptr<FILE, FileClose> fp;
    std::unique_ptr<pxdoc_t, PxClose> px;
    // Fails when the file cannot be opened, when pxlib cannot read its header, or when the table
    // has no fields. A failed open may leave fp or px set; close() or the destructor releases
    // them.
    bool open(const QString &path)
    {
        // PX_boot runs once per process, on the first open, through a function-local static.
        static const bool booted = [] {
            PX_boot();
            return true;
        }();
        Q_UNUSED(booted);
        px.reset(); // before its file
        fp.reset(std::fopen(QFile::encodeName(path).constData(), "rb"));
        if (!fp)
            return false;
        // The document is tied to the read-only stream opened above, not to the path.
        px.reset(PX_new3(ignoreError, nullptr, nullptr, nullptr, nullptr));
        return px && PX_open_fp(px.get(), fp.get()) >= 0 && PX_get_num_fields(px.get()) > 0;
    }
    // Releases pxlib's hold on the file before it is rewritten through QFile.
    void close()
    {
        px.reset(); // before its file
        fp.reset();
    }
    // Values are written as bytes: an encrypted table would get them unencrypted.
    bool encrypted() const { return px->px_head && px->px_head->px_encryption != 0; }
    // The leading fields of a keyed table order its primary index (.PX), which is not rewritten.
    int keyFields() const
    {
        // Only keyed tables (pxfFileTypIndexDB) report key fields. Any other file type gives 0, so
        // the "field < keyFields()" check in patchParadoxFile never refuses for them.
        return px->px_head && px->px_head->px_filetype == pxfFileTypIndexDB ? px->px_head->px_primarykeyfields : 0;
    }
};

// Names the field types fieldBytes refuses, for its refusal messages. An unlisted type shows its
// numeric code.
QString typeName(char type)
{
    switch (type) {
    case pxfAutoInc: return QStringLiteral("AutoInc");
    case pxfBCD: return QStringLiteral("BCD");
    case pxfTime: return QStringLiteral("Time");
    case pxfBytes: return QStringLiteral("Bytes");
    case pxfMemoBLOb: return QStringLiteral("memo");
    case pxfFmtMemoBLOb: return QStringLiteral("formatted memo");
    case pxfBLOb: return QStringLiteral("BLOB");
    case pxfOLE: return QStringLiteral("OLE");
    case pxfGraphic: return QStringLiteral("graphic");
    default: return QStringLiteral("type %1").arg(int(type));
    }
}

// A refusal in English and in Korean; valueRefusal passes both to writeBackRefusal.
struct Refusal {
    QString plain, korean;
};

// The text's bytes in the table's code page, as the reader decodes them back.
std::optional<QByteArray> alphaBytes(const QString &text, int codepage)
{
    // A UTF-8 table takes any text without a round-trip check.
    if (codepage == 65001)
        return text.toUtf8();
    // For these Western code pages, pure ASCII text falls through to the CP949 encoding below.
    // Other text becomes Latin-1 bytes only when every character survives toLatin1, checked by
    // decoding the bytes back.
    if (codepage == 1252 || codepage == 437 || codepage == 850) {
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (!ascii) {
            const QByteArray latin = text.toLatin1();
            return QString::fromLatin1(latin) == text ? std::optional(latin) : std::nullopt;
        }
    }
    // Any other code page, including 0 when the header gave none, uses CP949. The text is accepted
    // only if the bytes decode back to the same text, so a character CP949 lacks yields nullopt.
    const QByteArray bytes = encodeCp949(text);
    return decodeCp949(bytes) == text ? std::optional(bytes) : std::nullopt;
}

// The field's bytes for value, in the field's own type; a Refusal when it does not fit.
std::variant<QByteArray, Refusal> fieldBytes(pxdoc_t *px, const pxfield_t &f, const QVariant &value, int codepage)
{
    // Exactly the field's width, zero-filled, so Alpha text shorter than the field is padded with
    // zeros.
    QByteArray data(f.px_flen, '\0');
    // Blank or whitespace-only text empties every type except Alpha, where whitespace is kept as
    // typed.
    if (value.isNull() || (f.px_ftype != pxfAlpha && value.toString().trimmed().isEmpty()))
        return data; // all zeros: Paradox's empty value, whatever the type
    const QString shown = value.toString();
    // Builds a refusal that quotes the value as it was shown to the user.
    auto notA = [&shown](const QString &what, const QString &korean) {
        return Refusal{QStringLiteral("\"%1\" is not %2").arg(shown, what),
                       QCoreApplication::translate("DataLists", "\"%1\"은(는) %2이(가) 아닙니다").arg(shown, korean)};
    };
    bool ok = false;
    switch (f.px_ftype) {
    case pxfAlpha: {
        const auto bytes = alphaBytes(shown, codepage);
        if (!bytes)
            return Refusal{QStringLiteral("the text has characters outside the table's code page"),
                           QCoreApplication::translate("DataLists", "목록의 코드 페이지에 없는 글자가 있습니다")};
        // The width counts bytes, not characters. In CP949 a Hangul syllable takes two bytes, so
        // six syllables need 12 bytes and are refused by a 10-byte field.
        if (bytes->size() > f.px_flen)
            return Refusal{QStringLiteral("the text takes %1 bytes, longer than the field's width of %2")
                               .arg(bytes->size()).arg(f.px_flen),
                           QCoreApplication::translate("DataLists", "글자가 %1바이트로 필드 너비 %2바이트보다 깁니다")
                               .arg(bytes->size()).arg(f.px_flen)};
        data.replace(0, bytes->size(), *bytes);
        return data;
    }
    case pxfShort: case pxfLong: {
        const qlonglong v = value.toLongLong(&ok);
        // The smallest value of each is its empty mark, so the range is symmetric.
        const qlonglong limit = f.px_ftype == pxfShort ? std::numeric_limits<short>::max()
                                                       : std::numeric_limits<int>::max();
        // A Bool is refused although QVariant would turn true into 1.
        if (!ok || value.typeId() == QMetaType::Bool)
            return notA(QStringLiteral("a whole number"), QCoreApplication::translate("DataLists", "정수"));
        // For a Short the limit is 32767, so 40000 and -32768 (the empty mark) are both refused.
        if (v > limit || v < -limit)
            return Refusal{QStringLiteral("%1 is outside the %2 field's range of -%3 to %3")
                               .arg(v).arg(f.px_ftype == pxfShort ? QStringLiteral("Short") : QStringLiteral("Long"))
                               .arg(limit),
                           QCoreApplication::translate("DataLists", "%1은(는) 필드의 범위(-%2 ~ %2)를 벗어납니다").arg(v).arg(limit)};
        if (f.px_ftype == pxfShort)
            PX_put_data_short(px, data.data(), f.px_flen, short(v));
        else
            PX_put_data_long(px, data.data(), f.px_flen, int(v));
        return data;
    }
    case pxfNumber: case pxfCurrency: {
        // Number and Currency both go in as a double; NaN and infinities are refused.
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v) || value.typeId() == QMetaType::Bool)
            return notA(QStringLiteral("a number"), QCoreApplication::translate("DataLists", "숫자"));
        PX_put_data_double(px, data.data(), f.px_flen, v);
        return data;
    }
    // Never refused: any value is stored as 1 or 0 according to QVariant::toBool().
    case pxfLogical:
        PX_put_data_byte(px, data.data(), f.px_flen, value.toBool() ? 1 : 0);
        return data;
    case pxfDate: {
        // A QDateTime contributes its date part; any other value goes through toDate(), for
        // example ISO date text.
        const QDate d = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        if (!d.isValid() || d.year() < 1)
            return notA(QStringLiteral("a date"), QCoreApplication::translate("DataLists", "날짜"));
        // Stored as a Long day count from PX_GregorianToSdn, shifted by JulianOffset as the reader
        // expects.
        PX_put_data_long(px, data.data(), f.px_flen, int(PX_GregorianToSdn(d.year(), d.month(), d.day()) - JulianOffset));
        return data;
    }
    case pxfTimestamp: {
        const QDateTime t = value.toDateTime();
        if (!t.isValid() || t.date().year() < 1)
            return notA(QStringLiteral("a date and time"), QCoreApplication::translate("DataLists", "날짜와 시각"));
        const QDate d = t.date();
        const double days = double(PX_GregorianToSdn(d.year(), d.month(), d.day()) - JulianOffset);
        // Milliseconds: days × 86400000 plus the time of day. Day 2 at 06:00 gives 2 × 86400000 +
        // 21600000 = 194400000.
        PX_put_data_double(px, data.data(), f.px_flen, days * 86400000.0 + double(t.time().msecsSinceStartOfDay()));
        return data;
    }
    // Only an edited AutoInc cell with a value reaches this refusal; appended records get their
    // numbers in patchParadoxFile.
    case pxfAutoInc:
        return Refusal{QStringLiteral("an AutoInc field is numbered by the table itself and is not changed"),
                       QCoreApplication::translate("DataLists", "자동 증가(AutoInc) 필드는 목록이 스스로 매기는 번호라 고칠 수 없습니다")};
    // BCD, Time, Bytes, memos, BLOBs, OLE, graphics and any unknown type end here.
    default:
        return Refusal{QStringLiteral("a Paradox %1 field cannot be written by this program").arg(typeName(f.px_ftype)),
                       QCoreApplication::translate("DataLists", "Paradox %1 필드는 이 프로그램이 쓸 수 없습니다").arg(typeName(f.px_ftype))};
    }
}

} // namespace

// Decides up front whether write-back may be offered, giving the Korean message first and then the
// English one. An empty verdict means no objection. patchParadoxFile repeats these checks when it
// writes.
WriteBackVerdict paradoxWriteBackVerdict(const QString &path, const DataTable &read)
{
    PxTable table;
    if (!table.open(path))
        return {QCoreApplication::translate("DataLists", "Paradox 파일을 열 수 없어 고칠 수 없습니다."),
                QStringLiteral("read only: the Paradox table cannot be opened")};
    // Only the number of fields is compared, not their names or types.
    if (PX_get_num_fields(table.px.get()) != read.fields.size())
        return {QCoreApplication::translate("DataLists", "Paradox 파일의 필드 구성이 읽을 때와 다릅니다."),
                QStringLiteral("read only: the table's header names other fields than were read")};
    if (table.encrypted())
        return {QCoreApplication::translate("DataLists", "암호가 걸린 Paradox 파일은 고칠 수 없습니다."),
                QStringLiteral("read only: the Paradox table is encrypted")};
    return {};
}

// Order of work: open through pxlib read-only and check the table, build every value into a byte
// copy, close pxlib, reshape the copy for deletions and additions, then write the 512-byte chunks
// that differ. Any refusal before the chunk writes leaves the file unchanged.
Status patchParadoxFile(const QString &path, const DataTable &read, const ListChanges &changes)
{
    PxTable table;
    if (!table.open(path))
        return writeBackRefusal(path, QStringLiteral("the Paradox table cannot be opened"),
                                QCoreApplication::translate("DataLists", "Paradox 파일을 열 수 없습니다."));
    if (table.encrypted())
        return writeBackRefusal(path, QStringLiteral("the Paradox table is encrypted"),
                                QCoreApplication::translate("DataLists", "암호가 걸린 Paradox 파일은 고칠 수 없습니다."));
    // A keyed table accepts only edits of its non-key fields.
    if (table.keyFields() > 0 && (!changes.appended.isEmpty() || !changes.deleted.isEmpty()))
        return writeBackRefusal(path, QStringLiteral("records of a keyed Paradox table are not added or deleted here "
                                                     "(its primary index would not know them)"),
                                QCoreApplication::translate("DataLists", "키가 있는 Paradox 목록에는 레코드를 더하거나 지울 수 없습니다 "
                                               "(기본 색인이 따라가지 못합니다)."));
    pxdoc_t *px = table.px.get();
    const int fieldCount = PX_get_num_fields(px);
    const pxfield_t *fields = PX_get_fields(px);
    if (fieldCount != read.fields.size() || !fields)
        return writeBackRefusal(path, QStringLiteral("the table's header names other fields than were read"),
                                QCoreApplication::translate("DataLists", "Paradox 파일의 필드 구성이 읽을 때와 다릅니다."));
    float codepageValue = 0;
    // If the header gives no code page the value stays 0, and alphaBytes then uses CP949.
    PX_get_value(px, "codepage", &codepageValue);
    const int codepage = int(codepageValue);
    // A field's byte offset in a record is the sum of the widths before it; widths 10, 2 and 4
    // give offsets 0, 10 and 12.
    QList<int> offsets;
    for (int i = 0, offset = 0; i < fieldCount; offset += fields[i].px_flen, ++i)
        offsets.append(offset);
    // Filled only to confirm each record exists; only the position in "where" is used.
    QByteArray record(PX_get_recordsize(px), '\0');
    // key is pxlib's zero-based record index; shown is the number quoted in messages. A key out of
    // range or a record marked deleted is refused.
    auto place = [&](qint64 key, int shown, pxdatablockinfo_t *where) -> Status {
        int deleted = 0;
        if (key < 0 || key >= PX_get_num_records(px) || !PX_get_record2(px, int(key), record.data(), &deleted, where)
            || deleted)
            return writeBackRefusal(path, QStringLiteral("record %1 is not in the table any more").arg(shown),
                                    QCoreApplication::translate("DataLists", "%1번째 레코드가 파일에 없습니다.").arg(shown));
        return Status::success();
    };
    // The field is named as it appears in the table that was read.
    auto valueRefusal = [&](int shown, int field, const QString &plain, const QString &korean) {
        const QString name = read.fields.at(field).name;
        return writeBackRefusal(path, QStringLiteral("record %1, field %2: %3").arg(shown).arg(name, plain),
                                QCoreApplication::translate("DataLists", "%1번째 레코드의 %2 필드: %3").arg(shown).arg(name, korean));
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) // never truncated: the file is changed where it lies
        return writeBackRefusal(path, QStringLiteral("the file cannot be opened for writing"),
                                QCoreApplication::translate("DataLists", "파일을 쓰기용으로 열 수 없습니다."));
    // The whole file is held in memory; original is kept to find which chunks differ.
    const QByteArray original = file.readAll();
    QByteArray changed = original;

    // Every value is made and checked, in a copy of the file, before the first byte is written.
    for (const ChangedRecord &edit : changes.changed) {
        // Filled by place(): recordpos is the record's absolute offset in the file.
        pxdatablockinfo_t where {};
        if (Status found = place(edit.key, edit.record, &where); !found)
            return found;
        for (const CellChange &cell : edit.cells) {
            if (cell.field < 0 || cell.field >= fieldCount)
                return writeBackRefusal(path, QStringLiteral("a changed field is not in the table"),
                                        QCoreApplication::translate("DataLists", "고친 필드가 파일에 없습니다."));
            // A key field is refused even when the new value equals the old one.
            if (cell.field < table.keyFields())
                return valueRefusal(edit.record, cell.field,
                                    QStringLiteral("a key field of a keyed table is not changed (its index would "
                                                   "be out of order)"),
                                    QCoreApplication::translate("DataLists", "키 필드는 고칠 수 없습니다 (색인 순서가 어긋납니다)"));
            const auto made = fieldBytes(px, fields[cell.field], cell.value, codepage);
            if (const Refusal *r = std::get_if<Refusal>(&made))
                return valueRefusal(edit.record, cell.field, r->plain, r->korean);
            // Absolute offset = record position + field offset, checked to lie wholly inside the
            // copy.
            const qint64 at = qint64(where.recordpos) + offsets.at(cell.field);
            if (at < 0 || at + fields[cell.field].px_flen > changed.size())
                return writeBackRefusal(path, QStringLiteral("a record lies outside the table"),
                                        QCoreApplication::translate("DataLists", "레코드가 파일 밖에 있습니다."));
            changed.replace(at, fields[cell.field].px_flen, std::get<QByteArray>(made));
        }
    }
    // Each deletion is kept as its block's position and its index inside that block, the form
    // paradoxRemoveRecords takes.
    QList<ParadoxPlace> removed;
    for (qint64 key : changes.deleted) {
        pxdatablockinfo_t where {};
        // The number shown for a deleted record is its key + 1.
        if (Status found = place(key, int(key) + 1, &where); !found)
            return found;
        removed.append({qint64(where.blockpos), where.recno});
    }
    // An added record gets the table's next AutoInc number: a value typed there is not used,
    // as in Paradox, where the table numbers its records itself.
    qint64 autoInc = paradoxAutoInc(original);
    for (int i = 0; i < fieldCount; ++i) {
        for (const QVariantList &row : read.rows) {
            if (fields[i].px_ftype == pxfAutoInc)
                autoInc = qMax(autoInc, row.value(i).toLongLong());
        }
    }
    QList<QByteArray> added;
    // Each new record is laid out field by field, in the same order as offsets.
    for (const NewRecord &newRecord : changes.appended) {
        QByteArray bytes;
        for (int i = 0; i < fieldCount; ++i) {
            if (fields[i].px_ftype == pxfAutoInc) {
                QByteArray data(fields[i].px_flen, '\0');
                PX_put_data_long(px, data.data(), fields[i].px_flen, int(++autoInc));
                bytes += data;
                continue;
            }
            // A field with no value gets a null QVariant, so it is stored empty.
            const auto made = fieldBytes(px, fields[i], newRecord.values.value(i), codepage);
            if (const Refusal *r = std::get_if<Refusal>(&made))
                return valueRefusal(newRecord.record, i, r->plain, r->korean);
            bytes += std::get<QByteArray>(made);
        }
        // Pads with zeros up to pxlib's record size.
        added.append(bytes.leftJustified(record.size(), '\0'));
    }
    // pxlib reads nothing more; from here only the byte copy and QFile are used.
    table.close();
    // Deletions come before additions; additions go into the chain's last block. The counter is
    // set to the last AutoInc number handed out.
    QString problem = removed.isEmpty() ? QString() : paradoxRemoveRecords(changed, removed);
    if (problem.isEmpty() && !added.isEmpty()) {
        problem = paradoxAddRecords(changed, added);
        setParadoxAutoInc(changed, autoInc);
    }
    if (!problem.isEmpty())
        return writeBackRefusal(path, problem, QCoreApplication::translate("DataLists", "Paradox 파일의 구조를 알 수 없어 고칠 수 없습니다."));

    // Only the parts that differ are written, the file's end last.
    constexpr qint64 Chunk = 512;
    // Deletions keep the file's size and additions only grow it, so no truncation is needed. A new
    // block lies past the original end: its chunks differ from the empty original.mid() and are
    // written last.
    for (qint64 at = 0; at < changed.size(); at += Chunk) {
        const QByteArray part = changed.mid(at, Chunk);
        if (part == original.mid(at, Chunk))
            continue;
        if (!file.seek(at) || file.write(part) != part.size())
            return writeBackRefusal(path, QStringLiteral("the table could not be written: ") + file.errorString(),
                                    QCoreApplication::translate("DataLists", "목록 파일에 쓰지 못했습니다: ") + file.errorString());
    }
    // Flushes Qt's buffer and then fsyncs, so the bytes reach the disk before success is reported.
    if (!file.flush() || ::fsync(file.handle()) != 0)
        return writeBackRefusal(path, QStringLiteral("the table could not be written: ") + file.errorString(),
                                QCoreApplication::translate("DataLists", "목록 파일에 쓰지 못했습니다: ") + file.errorString());
    return Status::success();
}

} // namespace quill
