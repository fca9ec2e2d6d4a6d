// What a value the user typed becomes in a worksheet cell.
#include "XlsxCellValue.h"

#include "XlsxSheetXml.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include <cmath>

namespace quill {
namespace {

// Length limit counted in UTF-16 code units.
constexpr qsizetype MaxCellText = 32767; // Excel's limit for a cell's text
// Integers beyond ±2^53 cannot be held exactly in a double, which is how a cell stores numbers.
constexpr qint64 MaxExactInteger = qint64(1) << 53;

// An error carrying both the plain message and the Korean one.
Error refused(const QString &plain, const QString &korean)
{
    Error e(plain);
    e.korean = korean;
    return e;
}

QByteArray numberText(double d)
{
    // Uses the shortest text that reads back as the same double, for example "0.1" for 0.1.
    return QString::number(d, 'g', QLocale::FloatingPointShortest).toLatin1();
}

// The serial is the whole days from the system's base plus the fraction of the day. In the 1900
// system, 1900-03-01 is 2+31+28 = 61 days after 1899-12-30, so its serial is 61. In the 1904
// system, 1904-01-01 gives 0.
Result<XlsxValue> serial(const QDate &date, qint64 msecs, bool date1904)
{
    const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    // Excel's 1900 system counts a 29 February 1900 that never was: serials before March 1900
    // would show the day before.
    const QDate first = date1904 ? base : QDate(1900, 3, 1);
    if (!date.isValid() || date < first)
        return refused(QStringLiteral("the date %1 is before the first date the workbook can show (%2)")
                           .arg(date.toString(Qt::ISODate), first.toString(Qt::ISODate)),
                       QCoreApplication::translate("DataLists", "%1 날짜는 이 통합 문서가 나타낼 수 있는 첫 날(%2)보다 앞섭니다.")
                           .arg(date.toString(Qt::ISODate), first.toString(Qt::ISODate)));
    // Example: 18:00 is 64800000 ms, which adds 0.75 to the day's serial.
    const double value = double(base.daysTo(date)) + double(msecs) / 86400000.0;
    return XlsxValue{XlsxValue::Number, numberText(value)};
}

Result<XlsxValue> number(double d)
{
    if (!std::isfinite(d))
        return refused(QStringLiteral("a cell cannot hold the number %1").arg(d),
                       QCoreApplication::translate("DataLists", "셀에 %1 값을 넣을 수 없습니다.").arg(d));
    return XlsxValue{XlsxValue::Number, numberText(d)};
}

// The text escaped for XML. Text such as "_x0041_" is written as it stands: this program's
// reader and openpyxl read inline strings literally (Excel alone would show "A").
Result<XlsxValue> text(const QString &s)
{
    // The limit applies to the unescaped text, so the longer entity forms are not counted against
    // it.
    if (s.size() > MaxCellText)
        return refused(QStringLiteral("the text has %1 characters; an Excel cell holds at most %2").arg(s.size()).arg(MaxCellText),
                       QCoreApplication::translate("DataLists", "글자가 %1자라 Excel 셀에 넣을 수 있는 %2자를 넘습니다.").arg(s.size()).arg(MaxCellText));
    // Refuses an unpaired surrogate, which could not be encoded as UTF-8.
    if (!QStringView(s).isValidUtf16())
        return refused(QStringLiteral("the text holds a broken character"),
                       QCoreApplication::translate("DataLists", "글자 가운데 깨진 문자가 있습니다."));
    QString escaped;
    escaped.reserve(s.size() + 16);
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == u'&')
            escaped += QStringLiteral("&amp;");
        else if (u == u'<')
            escaped += QStringLiteral("&lt;");
        else if (u == u'>')
            escaped += QStringLiteral("&gt;");
        else if (u == u'\r')
            escaped += QStringLiteral("&#13;");
        else if ((u < 0x20 && u != u'\t' && u != u'\n') || u == 0xFFFE || u == 0xFFFF)
            return refused(QStringLiteral("the text holds the control character U+%1, which a cell cannot hold")
                               .arg(int(u), 4, 16, QLatin1Char('0')),
                           QCoreApplication::translate("DataLists", "글자 가운데 셀에 넣을 수 없는 제어 문자(U+%1)가 있습니다.")
                               .arg(int(u), 4, 16, QLatin1Char('0')));
        else
            escaped += c;
    }
    return XlsxValue{XlsxValue::Text, escaped.toUtf8()};
}

bool holdsNumber(const XlsxCellPlace *model)
{
    // A cell with a value and no t attribute, or t="n", holds a number.
    return model && model->hasValue && (model->type.isEmpty() || model->type == "n");
}

} // namespace

// Typed values are written by their own type and ignore model; only string values consult it. A
// null value or an empty string gives Empty.
Result<XlsxValue> xlsxValue(const QVariant &value, const XlsxCellPlace *model, bool date1904)
{
    if (value.isNull())
        return XlsxValue{};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return XlsxValue{XlsxValue::Boolean, value.toBool() ? "1" : "0"};
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: {
        const qlonglong n = value.toLongLong();
        // Unsigned 64-bit values are checked in unsigned form because they can exceed the signed
        // range. For example, 9007199254740992 (2^53) is accepted and 9007199254740993 is refused.
        if ((value.typeId() == QMetaType::ULongLong && value.toULongLong() > quint64(MaxExactInteger))
            || n > MaxExactInteger || n < -MaxExactInteger)
            return refused(QStringLiteral("the number %1 has more digits than Excel keeps").arg(value.toString()),
                           QCoreApplication::translate("DataLists", "%1 값은 Excel이 지키는 자릿수보다 깁니다.").arg(value.toString()));
        return XlsxValue{XlsxValue::Number, QByteArray::number(n)};
    }
    case QMetaType::Double: case QMetaType::Float:
        return number(value.toDouble());
    case QMetaType::QDate:
        return serial(value.toDate(), 0, date1904);
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return serial(dt.date(), dt.time().msecsSinceStartOfDay(), date1904);
    }
    // Binary data is refused here, before the string conversion below.
    case QMetaType::QByteArray:
        return refused(QStringLiteral("a cell cannot hold binary data"),
                       QCoreApplication::translate("DataLists", "셀에는 이진 자료를 넣을 수 없습니다."));
    default:
        break;
    }
    const QString s = value.toString();
    if (s.isEmpty())
        return XlsxValue{};
    // A number is tried first, then an ISO date-time, then an ISO date, each on the trimmed text.
    // The text branch below keeps the untrimmed original.
    if (holdsNumber(model)) {
        bool ok = false;
        const double d = s.trimmed().toDouble(&ok);
        if (ok && std::isfinite(d))
            return number(d);
        const QDateTime dt = QDateTime::fromString(s.trimmed(), Qt::ISODate);
        if (dt.isValid())
            return serial(dt.date(), dt.time().msecsSinceStartOfDay(), date1904);
        const QDate date = QDate::fromString(s.trimmed(), Qt::ISODate);
        if (date.isValid())
            return serial(date, 0, date1904);
    }
    // Case is ignored and spaces are trimmed, so " TRUE " becomes a boolean 1. Text such as "yes"
    // is kept as a string.
    if (model && model->hasValue && model->type == "b") {
        const QString t = s.trimmed().toLower();
        if (t == u"true" || t == u"1")
            return XlsxValue{XlsxValue::Boolean, "1"};
        if (t == u"false" || t == u"0")
            return XlsxValue{XlsxValue::Boolean, "0"};
    }
    return text(s);
}

QByteArray xlsxCellXml(const QByteArray &prefix, const QByteArray &ref, const QByteArray &style,
                       const XlsxValue &value)
{
    if (value.kind == XlsxValue::Empty && style.isEmpty())
        return {};
    // Each element carries the prefix so that it stays in the sheet's namespace. For example,
    // prefix "x:", ref B5, style 3 and Number 42 give <x:c r="B5" s="3"><x:v>42</x:v></x:c>.
    QByteArray xml = '<' + prefix + "c r=\"" + ref + '"';
    if (!style.isEmpty())
        xml += " s=\"" + style + '"';
    switch (value.kind) {
    case XlsxValue::Empty:
        return xml + "/>";
    case XlsxValue::Number:
        return xml + "><" + prefix + "v>" + value.text + "</" + prefix + "v></" + prefix + "c>";
    case XlsxValue::Boolean:
        return xml + " t=\"b\"><" + prefix + "v>" + value.text + "</" + prefix + "v></" + prefix + "c>";
    case XlsxValue::Text:
        return xml + " t=\"inlineStr\"><" + prefix + "is><" + prefix + "t xml:space=\"preserve\">" + value.text
               + "</" + prefix + "t></" + prefix + "is></" + prefix + "c>";
    }
    return {};
}

} // namespace quill
