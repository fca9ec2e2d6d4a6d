// How the cells of an .xlsx workbook show their numbers.
#include "XlsxStyles.h"

#include "../../xlsreader/DateFormats.h"
#include "SheetGrid.h"
#include "XmlScanner.h"
#include "ZipArchive.h"

#include <QDateTime>
#include <QHash>

#include <string>

namespace quill {
namespace {

// Maps the reader's date kinds onto this class's kinds; any other kind becomes Number.
XlsxNumberStyles::Kind kindOfDate(xls::DateKind kind)
{
    switch (kind) {
    case xls::DateKind::Date: return XlsxNumberStyles::Date;
    case xls::DateKind::DateTime: return XlsxNumberStyles::DateTime;
    case xls::DateKind::Time: return XlsxNumberStyles::Time;
    default: return XlsxNumberStyles::Number;
    }
}

// Workbooks have a few dozen styles; one that claims more is damaged or hostile.
constexpr int MaxStyles = 65536;

// Trims surrounding whitespace and returns fallback when the text is not an integer: "" gives -1
// by default.
int parsedInt(QByteArrayView raw, int fallback = -1)
{
    bool ok = false;
    const int n = QByteArray::fromRawData(raw.data(), raw.size()).trimmed().toInt(&ok);
    return ok ? n : fallback;
}

} // namespace

XlsxNumberStyles XlsxNumberStyles::read(const ZipArchive &zip, const QString &stylesMember, bool date1904)
{
    XlsxNumberStyles styles;
    styles.mDate1904 = date1904;
    // A missing or unreadable styles part leaves mKinds empty, so kindOf returns Number for every
    // cell.
    if (!zip.contains(stylesMember))
        return styles;
    auto xml = zip.read(stylesMember);
    if (!xml)
        return styles;
    QHash<int, Kind> custom; // numFmtId -> kind, for the workbook's own format codes
    XmlScanner x(xml.value());
    bool inCellXfs = false;
    for (XmlScanner::Token t = x.next(); t != XmlScanner::EndDocument && t != XmlScanner::Invalid; t = x.next()) {
        if (t == XmlScanner::StartElement) {
            const QByteArrayView name = x.name();
            if (name == "numFmt") {
                // Only numFmt elements read before an xf can change that xf's kind.
                const int id = parsedInt(x.attribute("numFmtId"));
                const QByteArray code = x.decode(x.attribute("formatCode")).toUtf8();
                if (id >= 0)
                    custom.insert(id, kindOfDate(xls::formatCodeDateKind(std::string_view(code.constData(), size_t(code.size())))));
            } else if (name == "cellXfs") {
                inCellXfs = true;
            } else if (name == "xf" && inCellXfs && styles.mKinds.size() < MaxStyles) {
                // An xf with no numFmtId, or an unparsable one, uses format 0.
                const int id = parsedInt(x.attribute("numFmtId"), 0);
                // A workbook's own code under a built-in number replaces the built-in one.
                styles.mKinds.append(custom.contains(id) ? custom.value(id) : kindOfDate(xls::builtInDateKind(id)));
            } else if (inCellXfs) {
                // Skips other elements inside cellXfs whole, including an xf's children such as
                // alignment.
                x.skipElement();
            }
        } else if (t == XmlScanner::EndElement && x.name() == "cellXfs") {
            inCellXfs = false;
        }
    }
    if (x.hasError())
        styles.mKinds.clear(); // a damaged styles part: the numbers as they are
    return styles;
}

XlsxNumberStyles::Kind XlsxNumberStyles::kindOf(QByteArrayView styleIndex) const
{
    // With five stored kinds, s="3" gives mKinds[3], while s="9" or a non-numeric s gives Number.
    if (styleIndex.isEmpty() || mKinds.isEmpty())
        return Number;
    const int index = parsedInt(styleIndex);
    return index >= 0 && index < mKinds.size() ? mKinds.at(index) : Number;
}

QVariant XlsxNumberStyles::value(double number, Kind kind) const
{
    if (kind == Number)
        return numberValue(number);
    xls::DateKind dateKind = kind == Date ? xls::DateKind::Date
                             : kind == DateTime ? xls::DateKind::DateTime
                                                : xls::DateKind::Time;
    std::string text;
    // serialText spells the serial as text in the 1900 or 1904 system. When it fails, the cell
    // keeps its number.
    if (!xls::serialText(number, mDate1904, dateKind, text))
        return numberValue(number);
    const QString spelled = QString::fromLatin1(text.data(), qsizetype(text.size()));
    switch (dateKind) {
    case xls::DateKind::Date: return QDate::fromString(spelled, Qt::ISODate);
    case xls::DateKind::DateTime:
        return QDateTime::fromString(spelled, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default: return spelled;
    }
}

QVariant xlsxIsoDateValue(const QString &text)
{
    // A ten-character text is tried as a date only. A text starting with 'T', or with ':' at index
    // 2 (the size check keeps that index valid), is tried as a time and returned as "HH:mm:ss"
    // text. Otherwise a full date-time is rebuilt from its date and whole hours, minutes and
    // seconds, dropping fractions and zone. Text that parses as none of these is returned
    // untrimmed.
    const QString t = text.trimmed();
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            return d;
    }
    if (t.startsWith(u'T') || (t.size() >= 8 && t.at(2) == u':')) {
        const QTime time = QTime::fromString(t.startsWith(u'T') ? t.mid(1) : t, Qt::ISODate);
        if (time.isValid())
            return time.toString(QStringLiteral("HH:mm:ss"));
    }
    const QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    if (dt.isValid())
        return QDateTime(dt.date(), QTime(dt.time().hour(), dt.time().minute(), dt.time().second()));
    return text;
}

} // namespace quill
