// Writing new dBase (.dbf) tables through shapelib: level 4, Korean code page marked in the
// header. Reading is in DbaseRead.cpp.
#include "DbaseFile.h"

#include "DbaseLayout.h"
#include "FileSupport.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <memory>

#include <shapefil.h>

namespace quill {
namespace {

constexpr int MaxStringWidth = 254;

struct DbfCloser {
    void operator()(DBFInfo *h) const { DBFClose(h); }
};
using DbfHandle = std::unique_ptr<DBFInfo, DbfCloser>;

// A list read as UTF-8 is written in UTF-8 (LDID 0: a reader that finds its text valid UTF-8
// reads it so); any other is written in CP949.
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
