// Values of dBase fields from their bytes in a record.
#include "DbaseValues.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstring>

namespace quill {
namespace {

quint32 le32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint64 le64(const char *p)
{
    return quint64(le32(p)) | quint64(le32(p + 4)) << 32;
}

quint64 be(const char *p, int n)
{
    quint64 v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | quint8(p[i]);
    return v;
}

bool allBytes(const char *data, int width, char c)
{
    for (int i = 0; i < width; ++i) {
        if (data[i] != c)
            return false;
    }
    return true;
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

// A Julian day number and the milliseconds of that day (Visual FoxPro T, dBase 7 @).
QVariant julianDateTime(quint32 day, quint32 ms)
{
    if (day == 0)
        return {};
    const QDate date = QDate::fromJulianDay(day);
    if (!date.isValid() || ms >= 86400000u)
        return {};
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// dBase 7 keeps its binary numbers big-endian with the sign bit turned over, so that their
// bytes sort as the numbers do: a set top bit marks a positive number.
qint64 dbase7Integer(const char *data, int width)
{
    const quint64 raw = be(data, width);
    const quint64 top = quint64(1) << (width * 8 - 1);
    const quint64 flipped = raw ^ top;
    if (flipped & top) // negative: extend the sign
        return qint64(flipped | ~((top << 1) - 1));
    return qint64(flipped);
}

double dbase7Double(const char *data)
{
    quint64 raw = be(data, 8);
    if (raw & (quint64(1) << 63))
        raw ^= quint64(1) << 63;
    else
        raw = ~raw;
    double d = 0;
    std::memcpy(&d, &raw, sizeof d);
    return d;
}

double littleEndianDouble(const char *data)
{
    const quint64 raw = le64(data);
    double d = 0;
    std::memcpy(&d, &raw, sizeof d);
    return d;
}

QString typeLetter(char type)
{
    return QChar::fromLatin1(type);
}

} // namespace

DbaseFieldKind dbaseFieldKind(const DbaseFieldLayout &field, const DbaseLayout &layout)
{
    const QString letter = typeLetter(field.type);
    switch (field.type) {
    case 'C':
        return {FieldType::Text, false, false, {}};
    case 'N': case 'F':
        // Numbers with decimals or of ten digits and more are listed as floating point ones.
        return {field.decimals > 0 || field.width >= 10 ? FieldType::Float : FieldType::Integer, false, false, {}};
    case 'L':
        return {FieldType::Boolean, false, false, {}};
    case 'D':
        return {FieldType::Date, false, false, {}};
    case 'M':
        return {FieldType::Memo, true, false, QStringLiteral("dBase memo (M)")};
    case 'G':
        return {FieldType::Binary, true, true, QStringLiteral("FoxPro general (G)")};
    case 'P':
        return {FieldType::Binary, true, true, QStringLiteral("FoxPro picture (P)")};
    case 'B':
        if (layout.isVisualFoxPro() && field.width == 8)
            return {FieldType::Float, false, false, QStringLiteral("Visual FoxPro double (B)")};
        return {FieldType::Binary, true, true, QStringLiteral("dBase binary memo (B)")};
    case 'I':
        if (field.width == 4)
            return {FieldType::Integer, false, false, QStringLiteral("dBase integer (I)")};
        break;
    case '+':
        if (field.width == 4)
            return {FieldType::Integer, false, false, QStringLiteral("dBase autoincrement (+)")};
        break;
    case 'Y':
        if (field.width == 8)
            return {FieldType::Float, false, false, QStringLiteral("Visual FoxPro currency (Y)")};
        break;
    case 'T': case '@':
        if (field.width == 8)
            return {FieldType::DateTime, false, false, QStringLiteral("dBase date and time (%1)").arg(letter)};
        break;
    case 'O':
        if (field.width == 8)
            return {FieldType::Float, false, false, QStringLiteral("dBase 7 double (O)")};
        break;
    case 'V':
        return {FieldType::Text, false, false, QStringLiteral("Visual FoxPro varchar (V)")};
    case 'Q':
        return {FieldType::Binary, false, true, QStringLiteral("Visual FoxPro varbinary (Q)")};
    default:
        break;
    }
    // Other types are shown as the characters they hold; a write-back would not keep them.
    return {FieldType::Text, false, false, QStringLiteral("dBase field type %1").arg(letter)};
}

QByteArray dbaseCharacterBytes(const char *data, int width)
{
    int end = width;
    while (end > 0 && (data[end - 1] == ' ' || data[end - 1] == '\0'))
        --end;
    return QByteArray(data, end);
}

QVariant dbaseLogical(char c, bool *ok)
{
    *ok = true;
    switch (c) {
    case 'Y': case 'y': case 'T': case 't': return true;
    case 'N': case 'n': case 'F': case 'f': return false;
    case '?': case ' ': case '\0': return {};
    default:
        *ok = false;
        return {};
    }
}

QVariant dbaseValue(const DbaseFieldLayout &field, const DbaseLayout &layout, FieldType type,
                    const char *data, bool *unreadable)
{
    *unreadable = false;
    const int width = field.width;
    switch (field.type) {
    case 'N': case 'F': {
        const QString t = QString::fromLatin1(data, width).trimmed();
        if (t.isEmpty() || t.count(u'*') == t.size() || t == u"-" || t == u".")
            return {}; // blank, or stars for a number that did not fit
        QString number = t;
        number.replace(u',', u'.');
        if (type == FieldType::Integer) {
            bool ok = false;
            const qlonglong v = number.toLongLong(&ok);
            *unreadable = !ok;
            return ok ? QVariant(v) : QVariant();
        }
        const QVariant v = exactNumber(number);
        *unreadable = v.isNull();
        return v;
    }
    case 'L': {
        bool ok = true;
        const QVariant v = dbaseLogical(width > 0 ? data[0] : ' ', &ok);
        *unreadable = !ok;
        return v;
    }
    case 'D': {
        const QByteArray t = QByteArray(data, width).trimmed();
        if (t.isEmpty() || t.count('0') == t.size())
            return {};
        const QDate d = QDate::fromString(QString::fromLatin1(t), QStringLiteral("yyyyMMdd"));
        *unreadable = !d.isValid();
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case 'I':
        if (layout.isDbase7())
            return allBytes(data, width, '\0') ? QVariant() : QVariant(qlonglong(dbase7Integer(data, 4)));
        return qlonglong(qint32(le32(data)));
    case '+':
        return allBytes(data, width, '\0') ? QVariant() : QVariant(qlonglong(dbase7Integer(data, 4)));
    case 'Y': {
        // Currency: a 64-bit integer of ten-thousandths, given as its exact decimal text.
        const qint64 v = qint64(le64(data));
        const quint64 magnitude = v < 0 ? quint64(-(v + 1)) + 1 : quint64(v);
        const QString text = (v < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10000) + u'.'
                             + QString::number(magnitude % 10000).rightJustified(4, u'0');
        return exactNumber(text);
    }
    case 'B':
        return littleEndianDouble(data);
    case 'O':
        return allBytes(data, width, '\0') ? QVariant() : QVariant(dbase7Double(data));
    case 'T': case '@':
        if (allBytes(data, width, ' ') || allBytes(data, width, '\0'))
            return {};
        return julianDateTime(le32(data), le32(data + 4));
    default:
        break;
    }
    *unreadable = true;
    return {};
}

} // namespace quill
