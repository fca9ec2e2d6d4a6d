// dBase (.dbf) tables through shapelib: level 4, Korean code page marked in the header.
#include "DbaseFile.h"

#include "DbaseLayout.h"
#include "DbaseMemo.h"
#include "FileSupport.h"
#include "shell/CaptionFile.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstring>
#include <memory>

#include <shapefil.h>

namespace quill {
namespace {

constexpr int MaxStringWidth = 254;

struct DbfCloser {
    void operator()(DBFInfo *h) const { DBFClose(h); }
};
using DbfHandle = std::unique_ptr<DBFInfo, DbfCloser>;

bool isUtf8Table(DBFHandle h)
{
    const char *cp = DBFGetCodePage(h);
    if (!cp)
        return false;
    const QByteArray page = QByteArray(cp).toUpper();
    return page == "UTF-8" || page == "UTF8" || page == "65001";
}

FieldType typeOf(DBFHandle h, int field, DBFFieldType type)
{
    switch (DBFGetNativeFieldType(h, field)) {
    case 'M': return FieldType::Memo;
    case 'D': return FieldType::Date;
    default: break;
    }
    switch (type) {
    case FTInteger: return FieldType::Integer;
    case FTDouble: return FieldType::Float;
    case FTLogical: return FieldType::Boolean;
    default: return FieldType::Text;
    }
}

// A number of a numeric field. A double keeps 15 significant digits: longer numbers (an
// N(19,0) code) are read as a 64-bit integer when they are whole and fit, else as the exact
// digits written, so that nothing is changed by reading and writing them back.
QVariant exactNumber(const QString &t)
{
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return {};
    QString digits = t;
    if (digits.contains(u'.')) { // zeros ending a fraction are the field's decimals, not digits
        while (digits.endsWith(u'0'))
            digits.chop(1);
    }
    int significant = 0;
    bool leading = true;
    for (QChar c : digits) {
        if (!c.isDigit())
            continue;
        leading = leading && c == u'0';
        if (!leading)
            ++significant;
    }
    if (significant <= 15)
        return v;
    const qsizetype point = t.indexOf(u'.');
    const bool whole = point < 0 || t.mid(point + 1).count(u'0') == t.size() - point - 1;
    const qlonglong n = t.left(point < 0 ? t.size() : point).toLongLong(&ok);
    if (whole && ok)
        return n;
    return t;
}

QVariant convert(const QString &text, FieldType type)
{
    const QString t = text.trimmed();
    switch (type) {
    case FieldType::Integer: {
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case FieldType::Float:
        return exactNumber(t);
    case FieldType::Boolean:
        if (t.isEmpty() || t == u"?")
            return {};
        return QVariant(QStringLiteral("TtYy").contains(t.at(0)));
    case FieldType::Date: {
        const QDate d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    default:
        return text;
    }
}

// shapelib accepts some garbage as a table; check that the header's sizes add up.
bool headerLooksSound(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(32);
    if (head.size() < 32)
        return false;
    const quint32 records = quint8(head[4]) | quint8(head[5]) << 8 | quint8(head[6]) << 16
                            | quint32(quint8(head[7])) << 24;
    const int headerSize = quint8(head[8]) | quint8(head[9]) << 8;
    const int recordSize = quint8(head[10]) | quint8(head[11]) << 8;
    if (headerSize < 65 || recordSize < 2 || (headerSize - 33) % 32 != 0)
        return false;
    return qint64(headerSize) + qint64(records) * recordSize <= file.size() + 1;
}

} // namespace

namespace {

// Versions of Visual FoxPro, where a 'B' field is a binary double, not a binary memo.
bool isVisualFoxPro(quint8 version)
{
    return version == 0x30 || version == 0x31 || version == 0x32;
}

// How a field of the given native type is read, and what a write-back would make of it.
struct NativeKind {
    FieldType type;
    bool memo = false;       // its value lives in the memo file
    QString lostOnWriting;   // the type as the file names it, when the writer cannot keep it
};

NativeKind nativeKind(char native, FieldType readAs, quint8 version)
{
    switch (native) {
    case 'C': case 'N': case 'F': case 'L': case 'D':
        return {readAs, false, {}};
    case 'M':
        return {FieldType::Memo, true, QStringLiteral("dBase memo (M)")};
    case 'G':
        return {FieldType::Binary, true, QStringLiteral("FoxPro general (G)")};
    case 'P':
        return {FieldType::Binary, true, QStringLiteral("FoxPro picture (P)")};
    case 'B':
        if (!isVisualFoxPro(version))
            return {FieldType::Binary, true, QStringLiteral("dBase binary memo (B)")};
        break;
    default:
        break;
    }
    // Types shapelib reads only as raw characters (Visual FoxPro integers, dates with time,
    // currency, ...): shown as read, but a write-back would turn them into characters.
    return {FieldType::Text, false, QStringLiteral("dBase field type %1").arg(QChar::fromLatin1(native))};
}

quint8 tableVersion(const QString &path)
{
    QFile file(path);
    char version = 0;
    if (file.open(QIODevice::ReadOnly))
        file.getChar(&version);
    return quint8(version);
}

// At most a few lines about damaged memos: one per damaged block would bury the list.
constexpr int MaxMemoWarnings = 5;

} // namespace

Result<DataTable> readDbaseFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return fileError(path, QStringLiteral("file not found"));
    if (!headerLooksSound(path))
        return fileError(path, QStringLiteral("not a readable dBase table"));
    DbfHandle h(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!h)
        return fileError(path, QStringLiteral("not a readable dBase table"));
    const quint8 version = tableVersion(path);
    const bool utf8 = isUtf8Table(h.get());
    auto decodeBytes = [utf8](const char *s, qsizetype n) {
        return utf8 ? QString::fromUtf8(s, n) : decodeCp949(s, n);
    };
    auto decode = [&decodeBytes](const char *s) { return decodeBytes(s, qsizetype(std::strlen(s))); };
    DataTable table;
    table.name = QFileInfo(path).fileName();
    if (utf8)
        table.codePage = QStringLiteral("UTF-8");
    const int fieldCount = DBFGetFieldCount(h.get());
    QList<bool> memoFields;
    bool anyMemo = false;
    for (int i = 0; i < fieldCount; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        const DBFFieldType t = DBFGetFieldInfo(h.get(), i, name, &width, &decimals);
        const NativeKind kind = nativeKind(DBFGetNativeFieldType(h.get(), i), typeOf(h.get(), i, t), version);
        DataField field(decode(name), kind.type, kind.type == FieldType::Text ? width : 0);
        field.keptOnlyByReading = kind.lostOnWriting;
        table.fields.append(field);
        memoFields.append(kind.memo);
        anyMemo = anyMemo || kind.memo;
    }
    std::shared_ptr<DbaseMemoFile> memo;
    if (anyMemo) {
        auto opened = DbaseMemoFile::open(path, version);
        if (opened)
            memo = opened.value();
        else
            table.warnings.append(opened.error().message + QStringLiteral("; memo fields are shown empty"));
    }
    int memoProblems = 0;
    const int recordCount = DBFGetRecordCount(h.get());
    table.rows.reserve(recordCount);
    for (int r = 0; r < recordCount; ++r) {
        if (DBFIsRecordDeleted(h.get(), r))
            continue;
        QByteArray record;
        if (anyMemo) {
            const char *tuple = DBFReadTuple(h.get(), r);
            if (!tuple)
                return fileError(path, QStringLiteral("record %1 cannot be read").arg(r + 1));
            record = QByteArray(tuple, h->nRecordLength);
        }
        QVariantList row;
        row.reserve(fieldCount);
        for (int i = 0; i < fieldCount; ++i) {
            const FieldType type = table.fields.at(i).type;
            if (memoFields.at(i)) {
                const int offset = h->panFieldOffset[i], width = h->panFieldSize[i];
                if (offset < 0 || width <= 0 || offset + width > record.size()) {
                    row.append(QVariant());
                    continue;
                }
                const quint32 block = memoBlockNumber(record.constData() + offset, width);
                if (block == 0 || !memo) {
                    row.append(QVariant());
                    continue;
                }
                QString problem;
                const QByteArray bytes = memo->read(block, &problem);
                if (!problem.isEmpty()) {
                    if (++memoProblems <= MaxMemoWarnings)
                        table.warnings.append(QStringLiteral("%1, record %2: %3; shown empty")
                                                  .arg(table.fields.at(i).name).arg(r + 1).arg(problem));
                    row.append(QVariant());
                } else if (type == FieldType::Binary || !memo->isTextBlock(block)) {
                    row.append(bytes);
                } else {
                    row.append(decodeBytes(bytes.constData(), bytes.size()));
                }
                continue;
            }
            const char *s = DBFReadStringAttribute(h.get(), r, i);
            if (!s)
                return fileError(path, QStringLiteral("record %1 cannot be read").arg(r + 1));
            row.append(DBFIsAttributeNULL(h.get(), r, i) && type != FieldType::Text
                           ? QVariant()
                           : convert(decode(s), type));
        }
        table.rows.append(row);
        table.rowKeys.append(r); // its place in the file, deleted records counted
    }
    if (memoProblems > MaxMemoWarnings)
        table.warnings.append(QStringLiteral("%1 more damaged memos shown empty").arg(memoProblems - MaxMemoWarnings));
    return table;
}

namespace {

// A list read as UTF-8 is written back in UTF-8: its .cpg file beside it still says so.
bool writesUtf8(const DataTable &table)
{
    return table.codePage == u"UTF-8";
}

QByteArray utf8Cut(const QString &text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    int end = maxBytes;
    while (end > 0 && (quint8(bytes.at(end)) & 0xC0) == 0x80)
        --end; // not inside a character's continuation bytes
    bytes.truncate(end);
    return bytes;
}

QByteArray encodeCut(const DataTable &table, const QString &text, int maxBytes)
{
    return writesUtf8(table) ? utf8Cut(text, maxBytes) : cp949Cut(text, maxBytes);
}

// Names are cut to ten bytes at a character boundary; names that become equal get a number.
QList<QByteArray> dbaseFieldNames(const DataTable &table)
{
    QList<QByteArray> names;
    QSet<QByteArray> seen;
    for (const DataField &f : table.fields) {
        QByteArray name = encodeCut(table, f.name, XBASE_FLDNAME_LEN_WRITE);
        for (int n = 1; seen.contains(name.toUpper()) && n < 1000; ++n) {
            const QByteArray suffix = QByteArray::number(n);
            name = encodeCut(table, f.name, XBASE_FLDNAME_LEN_WRITE - int(suffix.size())) + suffix;
        }
        seen.insert(name.toUpper());
        names.append(name);
    }
    return names;
}

int stringWidth(const DataTable &table, int field)
{
    const DataField &f = table.fields.at(field);
    int width = f.type == FieldType::Memo ? MaxStringWidth : f.size;
    const bool utf8 = writesUtf8(table);
    for (int r = 0; r < table.rows.size(); ++r) {
        const QString text = table.text(r, field);
        width = qMax(width, utf8 ? int(text.toUtf8().size()) : cp949Length(text));
    }
    return qBound(1, width, MaxStringWidth);
}

// shapelib reads a numeric field of ten or more digits as a floating point one: integers
// that fit in nine stay integers when the table is read again.
int integerWidth(const DataTable &table, int field)
{
    for (const QVariantList &row : table.rows) {
        const qlonglong v = row.value(field).toLongLong();
        if (v > 999999999LL || v < -99999999LL)
            return 18;
    }
    return 9;
}

constexpr int FloatDecimals = 8;

// Numbers are written N(24,8), wider when the list holds exact numbers of more digits (an
// N(19,0) code read as a 64-bit integer or as its digits).
int floatWidth(const DataTable &table, int field)
{
    int width = 24;
    for (const QVariantList &row : table.rows) {
        const QVariant &v = row.value(field);
        if (!v.isNull() && v.typeId() != QMetaType::Double)
            width = qMax(width, int(dbaseNumberText(v, FloatDecimals).size()));
    }
    return qMin(width, MaxStringWidth);
}

bool addField(DBFHandle h, const DataTable &table, int i, const QByteArray &name)
{
    switch (table.fields.at(i).type) {
    case FieldType::Integer: return DBFAddField(h, name.constData(), FTInteger, integerWidth(table, i), 0) >= 0;
    case FieldType::Float: return DBFAddField(h, name.constData(), FTDouble, floatWidth(table, i), FloatDecimals) >= 0;
    case FieldType::Boolean: return DBFAddField(h, name.constData(), FTLogical, 1, 0) >= 0;
    case FieldType::Date: return DBFAddNativeFieldType(h, name.constData(), 'D', 8, 0) >= 0;
    default:
        return DBFAddField(h, name.constData(), FTString, stringWidth(table, i), 0) >= 0;
    }
}

bool writeValue(DBFHandle h, const DataTable &table, int r, int i, int width, const QVariant &v)
{
    const FieldType type = table.fields.at(i).type;
    if (v.isNull() || (type != FieldType::Text && v.toString().isEmpty()))
        return DBFWriteNULLAttribute(h, r, i) != 0;
    bool ok = true;
    switch (type) {
    case FieldType::Integer: {
        const double n = double(v.toLongLong(&ok));
        return ok ? DBFWriteDoubleAttribute(h, r, i, n) != 0 : DBFWriteNULLAttribute(h, r, i) != 0;
    }
    case FieldType::Float: {
        if (v.typeId() != QMetaType::Double) {
            // Exact numbers (more digits than a double keeps) go in as their own digits.
            const QByteArray number = dbaseNumberText(v, FloatDecimals);
            if (number.isEmpty() || number.size() > width)
                return DBFWriteNULLAttribute(h, r, i) != 0;
            QByteArray text = number.rightJustified(width, ' ');
            return DBFWriteAttributeDirectly(h, r, i, text.data()) != 0;
        }
        const double n = v.toDouble(&ok);
        return ok ? DBFWriteDoubleAttribute(h, r, i, n) != 0 : DBFWriteNULLAttribute(h, r, i) != 0;
    }
    case FieldType::Boolean:
        return DBFWriteLogicalAttribute(h, r, i, v.toBool() ? 'T' : 'F') != 0;
    case FieldType::Date: {
        // shapelib formats date fields as numbers; hand it the eight characters directly.
        const QDate d = v.toDate();
        if (!d.isValid())
            return DBFWriteNULLAttribute(h, r, i) != 0;
        QByteArray text = d.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        return DBFWriteAttributeDirectly(h, r, i, text.data()) != 0;
    }
    default: {
        const QByteArray bytes = encodeCut(table, v.toString(), width);
        return DBFWriteStringAttribute(h, r, i, bytes.constData()) != 0;
    }
    }
}

} // namespace

Status writeDbaseFile(const QString &path, const DataTable &table)
{
    if (table.fields.isEmpty())
        return fileError(path, QStringLiteral("a table needs at least one field"));
    AtomicPath target(path, QStringLiteral("dbf")); // shapelib writes .dbf whatever the case
    if (!target.isValid())
        return fileError(path, QStringLiteral("the folder is not writable"));
    {
        // UTF-8 has no language driver id: LDID 0, and the list's .cpg keeps naming UTF-8.
        DbfHandle h(DBFCreateEx(target.tempPathBytes().constData(), writesUtf8(table) ? "LDID/0" : "LDID/121"));
        if (!h)
            return fileError(path, QStringLiteral("the table cannot be created"));
        const QList<QByteArray> names = dbaseFieldNames(table);
        QList<int> widths;
        for (int i = 0; i < table.fields.size(); ++i) {
            if (!addField(h.get(), table, i, names.at(i)))
                return fileError(path, QStringLiteral("the field %1 cannot be created")
                                           .arg(table.fields.at(i).name));
            int width = 0;
            DBFGetFieldInfo(h.get(), i, nullptr, &width, nullptr);
            widths.append(width);
        }
        const QDate today = QDate::currentDate();
        DBFSetLastModifiedDate(h.get(), today.year() - 1900, today.month(), today.day());
        for (int r = 0; r < table.rows.size(); ++r) {
            for (int i = 0; i < table.fields.size(); ++i) {
                if (!writeValue(h.get(), table, r, i, widths.at(i), table.rows.at(r).value(i)))
                    return fileError(path, QStringLiteral("record %1 cannot be written").arg(r + 1));
            }
        }
    }
    return target.commit();
}

} // namespace quill
