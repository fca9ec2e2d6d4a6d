// Writing the user's changes back into a Paradox list in place. pxlib finds where each
// record lies and makes each value's bytes in the field's own type (a Short stays a Short, a
// Currency a Currency); the bytes are then written over the changed fields only. pxlib's own
// record writers are not used: every one of them rewrites the whole table header from what
// pxlib understands of it (change counts, block chain, index settings), and its update also
// drops the record's memos and BLOBs. So records are not added or deleted either: that would
// need a new block chain and header written the same way.
#include "ListPatchers.h"

#include "FileSupport.h"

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

constexpr long JulianOffset = 1721425; // as the reader: days since 1 January of year 1

struct Write {
    qint64 pos = 0;
    QByteArray bytes;
};

struct PxClose {
    void operator()(pxdoc_t *px) const
    {
        PX_close(px);
        PX_delete(px);
    }
};

struct FileClose {
    void operator()(FILE *fp) const { std::fclose(fp); }
};

void ignoreError(pxdoc_t *, int, const char *, void *) {}

// The table opened for reading only: pxlib opens a file by name for writing too.
struct PxTable {
    std::unique_ptr<FILE, FileClose> fp;
    std::unique_ptr<pxdoc_t, PxClose> px;
    bool open(const QString &path)
    {
        static const bool booted = [] {
            PX_boot();
            return true;
        }();
        Q_UNUSED(booted);
        px.reset(); // before its file
        fp.reset(std::fopen(QFile::encodeName(path).constData(), "rb"));
        if (!fp)
            return false;
        px.reset(PX_new3(ignoreError, nullptr, nullptr, nullptr, nullptr));
        return px && PX_open_fp(px.get(), fp.get()) >= 0 && PX_get_num_fields(px.get()) > 0;
    }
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
        return px->px_head && px->px_head->px_filetype == pxfFileTypIndexDB ? px->px_head->px_primarykeyfields : 0;
    }
};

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

struct Refusal {
    QString plain, korean;
};

// The text's bytes in the table's code page, as the reader decodes them back.
std::optional<QByteArray> alphaBytes(const QString &text, int codepage)
{
    if (codepage == 65001)
        return text.toUtf8();
    if (codepage == 1252 || codepage == 437 || codepage == 850) {
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (!ascii) {
            const QByteArray latin = text.toLatin1();
            return QString::fromLatin1(latin) == text ? std::optional(latin) : std::nullopt;
        }
    }
    const QByteArray bytes = encodeCp949(text);
    return decodeCp949(bytes) == text ? std::optional(bytes) : std::nullopt;
}

// The field's bytes for value, in the field's own type; a Refusal when it does not fit.
std::variant<QByteArray, Refusal> fieldBytes(pxdoc_t *px, const pxfield_t &f, const QVariant &value, int codepage)
{
    QByteArray data(f.px_flen, '\0');
    if (value.isNull() || (f.px_ftype != pxfAlpha && value.toString().trimmed().isEmpty()))
        return data; // all zeros: Paradox's empty value, whatever the type
    const QString shown = value.toString();
    auto notA = [&shown](const QString &what, const QString &korean) {
        return Refusal{QStringLiteral("\"%1\" is not %2").arg(shown, what),
                       QStringLiteral("\"%1\"은(는) %2이(가) 아닙니다").arg(shown, korean)};
    };
    bool ok = false;
    switch (f.px_ftype) {
    case pxfAlpha: {
        const auto bytes = alphaBytes(shown, codepage);
        if (!bytes)
            return Refusal{QStringLiteral("the text has characters outside the table's code page"),
                           QStringLiteral("목록의 코드 페이지에 없는 글자가 있습니다")};
        if (bytes->size() > f.px_flen)
            return Refusal{QStringLiteral("the text takes %1 bytes, longer than the field's width of %2")
                               .arg(bytes->size()).arg(f.px_flen),
                           QStringLiteral("글자가 %1바이트로 필드 너비 %2바이트보다 깁니다")
                               .arg(bytes->size()).arg(f.px_flen)};
        data.replace(0, bytes->size(), *bytes);
        return data;
    }
    case pxfShort: case pxfLong: {
        const qlonglong v = value.toLongLong(&ok);
        // The smallest value of each is its empty mark, so the range is symmetric.
        const qlonglong limit = f.px_ftype == pxfShort ? std::numeric_limits<short>::max()
                                                       : std::numeric_limits<int>::max();
        if (!ok || value.typeId() == QMetaType::Bool)
            return notA(QStringLiteral("a whole number"), QStringLiteral("정수"));
        if (v > limit || v < -limit)
            return Refusal{QStringLiteral("%1 is outside the %2 field's range of -%3 to %3")
                               .arg(v).arg(f.px_ftype == pxfShort ? QStringLiteral("Short") : QStringLiteral("Long"))
                               .arg(limit),
                           QStringLiteral("%1은(는) 필드의 범위(-%2 ~ %2)를 벗어납니다").arg(v).arg(limit)};
        if (f.px_ftype == pxfShort)
            PX_put_data_short(px, data.data(), f.px_flen, short(v));
        else
            PX_put_data_long(px, data.data(), f.px_flen, int(v));
        return data;
    }
    case pxfNumber: case pxfCurrency: {
        const double v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v) || value.typeId() == QMetaType::Bool)
            return notA(QStringLiteral("a number"), QStringLiteral("숫자"));
        PX_put_data_double(px, data.data(), f.px_flen, v);
        return data;
    }
    case pxfLogical:
        PX_put_data_byte(px, data.data(), f.px_flen, value.toBool() ? 1 : 0);
        return data;
    case pxfDate: {
        const QDate d = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        if (!d.isValid() || d.year() < 1)
            return notA(QStringLiteral("a date"), QStringLiteral("날짜"));
        PX_put_data_long(px, data.data(), f.px_flen, int(PX_GregorianToSdn(d.year(), d.month(), d.day()) - JulianOffset));
        return data;
    }
    case pxfTimestamp: {
        const QDateTime t = value.toDateTime();
        if (!t.isValid() || t.date().year() < 1)
            return notA(QStringLiteral("a date and time"), QStringLiteral("날짜와 시각"));
        const QDate d = t.date();
        const double days = double(PX_GregorianToSdn(d.year(), d.month(), d.day()) - JulianOffset);
        PX_put_data_double(px, data.data(), f.px_flen, days * 86400000.0 + double(t.time().msecsSinceStartOfDay()));
        return data;
    }
    case pxfAutoInc:
        return Refusal{QStringLiteral("an AutoInc field is numbered by the table itself and is not changed"),
                       QStringLiteral("자동 증가(AutoInc) 필드는 목록이 스스로 매기는 번호라 고칠 수 없습니다")};
    default:
        return Refusal{QStringLiteral("a Paradox %1 field cannot be written by this program").arg(typeName(f.px_ftype)),
                       QStringLiteral("Paradox %1 필드는 이 프로그램이 쓸 수 없습니다").arg(typeName(f.px_ftype))};
    }
}

Error refusal(const QString &path, const Refusal &r)
{
    return writeBackRefusal(path, r.plain, r.korean);
}

} // namespace

WriteBackVerdict paradoxWriteBackVerdict(const QString &path, const DataTable &read)
{
    PxTable table;
    if (!table.open(path))
        return {QStringLiteral("Paradox 파일을 열 수 없어 고칠 수 없습니다."),
                QStringLiteral("read only: the Paradox table cannot be opened")};
    if (PX_get_num_fields(table.px.get()) != read.fields.size())
        return {QStringLiteral("Paradox 파일의 필드 구성이 읽을 때와 다릅니다."),
                QStringLiteral("read only: the table's header names other fields than were read")};
    if (table.encrypted())
        return {QStringLiteral("암호가 걸린 Paradox 파일은 고칠 수 없습니다."),
                QStringLiteral("read only: the Paradox table is encrypted")};
    return {};
}

Status patchParadoxFile(const QString &path, const DataTable &read, const ListChanges &changes)
{
    if (!changes.appended.isEmpty() || !changes.deleted.isEmpty())
        return writeBackRefusal(path,
                                QStringLiteral("records cannot be added to or deleted from a Paradox table here "
                                               "(its header and block chain would be rewritten); values of "
                                               "existing records can be changed"),
                                QStringLiteral("Paradox 목록에는 레코드를 더하거나 지울 수 없습니다. 있는 레코드의 "
                                               "값만 고칠 수 있습니다."));
    PxTable table;
    if (!table.open(path))
        return writeBackRefusal(path, QStringLiteral("the Paradox table cannot be opened"),
                                QStringLiteral("Paradox 파일을 열 수 없습니다."));
    if (table.encrypted())
        return writeBackRefusal(path, QStringLiteral("the Paradox table is encrypted"),
                                QStringLiteral("암호가 걸린 Paradox 파일은 고칠 수 없습니다."));
    pxdoc_t *px = table.px.get();
    const int fieldCount = PX_get_num_fields(px);
    const pxfield_t *fields = PX_get_fields(px);
    if (fieldCount != read.fields.size() || !fields)
        return writeBackRefusal(path, QStringLiteral("the table's header names other fields than were read"),
                                QStringLiteral("Paradox 파일의 필드 구성이 읽을 때와 다릅니다."));
    float codepageValue = 0;
    PX_get_value(px, "codepage", &codepageValue);
    QList<int> offsets;
    for (int i = 0, offset = 0; i < fieldCount; offset += fields[i].px_flen, ++i)
        offsets.append(offset);
    QByteArray record(PX_get_recordsize(px), '\0');

    // Every value is made and checked before the first byte is written.
    QList<Write> writes;
    for (const ChangedRecord &changed : changes.changed) {
        int deleted = 0;
        pxdatablockinfo_t where {};
        if (changed.key < 0 || changed.key >= PX_get_num_records(px)
            || !PX_get_record2(px, int(changed.key), record.data(), &deleted, &where) || deleted)
            return writeBackRefusal(path, QStringLiteral("record %1 is not in the table any more").arg(changed.record),
                                    QStringLiteral("%1번째 레코드가 파일에 없습니다.").arg(changed.record));
        for (const CellChange &cell : changed.cells) {
            if (cell.field < 0 || cell.field >= fieldCount)
                return writeBackRefusal(path, QStringLiteral("a changed field is not in the table"),
                                        QStringLiteral("고친 필드가 파일에 없습니다."));
            if (cell.field < table.keyFields()) {
                const QString name = read.fields.at(cell.field).name;
                return writeBackRefusal(path, QStringLiteral("record %1, field %2: a key field of a keyed table is not "
                                                             "changed (its index would be out of order)")
                                                  .arg(changed.record).arg(name),
                                        QStringLiteral("%1번째 레코드의 %2 필드: 키 필드는 고칠 수 없습니다 "
                                                       "(색인 순서가 어긋납니다)").arg(changed.record).arg(name));
            }
            const auto made = fieldBytes(px, fields[cell.field], cell.value, int(codepageValue));
            if (const Refusal *r = std::get_if<Refusal>(&made)) {
                const QString name = read.fields.at(cell.field).name;
                return refusal(path, {QStringLiteral("record %1, field %2: %3").arg(changed.record).arg(name, r->plain),
                                      QStringLiteral("%1번째 레코드의 %2 필드: %3").arg(changed.record).arg(name, r->korean)});
            }
            writes.append({qint64(where.recordpos) + offsets.at(cell.field), std::get<QByteArray>(made)});
        }
    }
    table.close(); // pxlib lets go of the file before it is written

    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) // never truncated: the file is changed where it lies
        return writeBackRefusal(path, QStringLiteral("the file cannot be opened for writing"),
                                QStringLiteral("파일을 쓰기용으로 열 수 없습니다."));
    for (const Write &w : writes) {
        if (!file.seek(w.pos) || file.write(w.bytes) != w.bytes.size())
            return writeBackRefusal(path, QStringLiteral("the table could not be written: ") + file.errorString(),
                                    QStringLiteral("목록 파일에 쓰지 못했습니다: ") + file.errorString());
    }
    if (!file.flush() || ::fsync(file.handle()) != 0)
        return writeBackRefusal(path, QStringLiteral("the table could not be written: ") + file.errorString(),
                                QStringLiteral("목록 파일에 쓰지 못했습니다: ") + file.errorString());
    return Status::success();
}

} // namespace quill
