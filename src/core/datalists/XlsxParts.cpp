// The parts of an .xlsx package that both its reader and its patcher look up.
#include "XlsxParts.h"

#include "FileSupport.h"
#include "ZipArchive.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace quill {
namespace {

// A relationship target is relative to xl/ unless it starts with '/', which makes it
// package-absolute. "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", and "/xl/styles.xml"
// gives "xl/styles.xml".
QString resolveTarget(const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

} // namespace

// Reads the relationships first, mapping each Id to its part and its kind. It then walks
// workbook.xml and gives each <sheet> its member through that map. If either part is missing, the
// package is not taken as a workbook.
Result<XlsxWorkbookInfo> xlsxWorkbookInfo(const ZipArchive &zip, const QString &path)
{
    auto workbook = zip.read(QStringLiteral("xl/workbook.xml"));
    auto rels = zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !rels)
        return fileError(path, QStringLiteral("not an Excel workbook"));
    XlsxWorkbookInfo info;
    // Defaults for a package whose relationships name no styles or shared-strings part.
    info.stylesMember = QStringLiteral("xl/styles.xml");
    info.sharedStringsMember = QStringLiteral("xl/sharedStrings.xml");
    QHash<QString, QString> targets;
    QSet<QString> notWorksheets;
    QXmlStreamReader r(rels.value());
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes a = r.attributes();
        const QString id = a.value(QLatin1String("Id")).toString();
        const QString target = resolveTarget(a.value(QLatin1String("Target")).toString());
        const QStringView type = a.value(QLatin1String("Type"));
        // A repeated Id overwrites the earlier target.
        targets.insert(id, target);
        // The relationship's type tells the sheet's kind; a package that states none is read
        // by where the part lies.
        const QStringView kind = type.mid(type.lastIndexOf(u'/') + 1);
        if (kind == u"styles")
            info.stylesMember = target;
        else if (kind == u"sharedStrings")
            info.sharedStringsMember = target;
        else if (kind == u"chartsheet" || kind == u"dialogsheet" || kind == u"macrosheet"
                 || kind == u"xlMacrosheet" || kind == u"xlIntlMacrosheet"
                 || (type.isEmpty() && (target.contains(QLatin1String("chartsheets/"))
                                        || target.contains(QLatin1String("dialogsheets/"))
                                        || target.contains(QLatin1String("macrosheets/")))))
            notWorksheets.insert(id);
    }
    QXmlStreamReader w(workbook.value());
    bool properties = false;
    while (!w.atEnd()) {
        w.readNext();
        if (!w.isStartElement())
            continue;
        // Only the first: newer Excel adds an x15:workbookPr of its own in the extension list.
        if (w.name() == u"workbookPr" && !properties) {
            properties = true;
            const QStringView v = w.attributes().value(QLatin1String("date1904"));
            info.date1904 = v == u"1" || v == u"true";
        } else if (w.name() == u"sheet") {
            QString id;
            // Matched by local name only, because the attribute carries the relationships
            // namespace prefix (r:id).
            for (const QXmlStreamAttribute &a : w.attributes()) {
                if (a.name() == u"id")
                    id = a.value().toString();
            }
            // An id without a relationship gives an empty member.
            info.sheets.append({w.attributes().value(QLatin1String("name")).toString(), targets.value(id),
                                !notWorksheets.contains(id)});
        }
    }
    // An XML error refuses the whole package, even when some sheets were read before it.
    if (w.hasError() || info.sheets.isEmpty())
        return fileError(path, QStringLiteral("the workbook lists no sheets"));
    return info;
}

Result<QList<XlsxSheetRef>> xlsxSheets(const ZipArchive &zip, const QString &path)
{
    auto info = xlsxWorkbookInfo(zip, path);
    if (!info)
        return info.error();
    return info.value().sheets;
}

// Returns the first worksheet in workbook order that matches. A chart or macro sheet is skipped
// even when its name matches exactly.
int xlsxSheetIndex(const QList<XlsxSheetRef> &sheets, const QString &sheet)
{
    for (int i = 0; i < sheets.size(); ++i) {
        if (sheets.at(i).worksheet
            && (sheet.isEmpty() || sheets.at(i).name.compare(sheet, Qt::CaseInsensitive) == 0))
            return i;
    }
    return -1;
}

// Reads the leading letters in bijective base 26 and stops at the first non-letter. "AB12" gives
// A→1, then 1×26+2=28, and returns 27. A reference starting with a digit gives -1. Once column
// passes 16384, further letters are ignored, so the int cannot overflow.
int xlsxColumnOf(QByteArrayView ref)
{
    int column = 0;
    for (const char c : ref) {
        const char upper = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        if (upper < 'A' || upper > 'Z' || column > 16384)
            break;
        column = column * 26 + (upper - 'A' + 1);
    }
    return column - 1;
}

// Skips everything before the first digit, then reads digits, so "$C$12" gives 12. Digits stop
// being added once row reaches 2^40.
qint64 xlsxRowOf(QByteArrayView ref)
{
    qsizetype i = 0;
    while (i < ref.size() && !(ref.at(i) >= '0' && ref.at(i) <= '9'))
        ++i;
    qint64 row = 0;
    for (; i < ref.size() && ref.at(i) >= '0' && ref.at(i) <= '9' && row < (qint64(1) << 40); ++i)
        row = row * 10 + (ref.at(i) - '0');
    return row;
}

// The inverse of xlsxColumnOf. Column 27 gives n = 28, so 'B', then n = 1, so 'A': "AB". A
// negative column gives an empty result.
QByteArray xlsxColumnLetters(int column)
{
    QByteArray letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(char('A' + (n - 1) % 26));
    return letters;
}

} // namespace quill
