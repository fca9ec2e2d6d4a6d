// Writing the user's changes back into an .xlsx list in place: the worksheet's XML gets new
// bytes only where a cell changed or a row was added, and every other member of the package is
// copied as it was (XlsxPackage.h). What such an edit cannot keep whole makes the sheet read-only.
#include "ListPatchers.h"

#include "FileSupport.h"
#include "XlsxCellValue.h"
#include "XlsxPackage.h"
#include "XlsxParts.h"
#include "XlsxSheetXml.h"
#include "ZipArchive.h"

#include <QCoreApplication>
#include <QMap>
#include <QXmlStreamReader>

namespace quill {
namespace {

// Everything a patch needs from one read of the package. index is the sheet's position among all
// sheets, which is how localSheetId counts. The layout's byte offsets point into xml, and only
// into this copy.
struct SheetParts {
    QString name, member;
    int index = -1;
    QByteArray workbook, xml;
    XlsxSheetLayout layout;
};

// An empty sheet name picks the first worksheet. Both parts are read before either result is
// checked, so a workbook.xml error is reported first.
Result<SheetParts> loadSheet(const QString &path, const QString &sheet)
{
    auto zip = ZipArchive::open(path);
    if (!zip)
        return zip.error();
    auto sheets = xlsxSheets(zip.value(), path);
    if (!sheets)
        return sheets.error();
    SheetParts parts;
    parts.index = xlsxSheetIndex(sheets.value(), sheet);
    if (parts.index < 0)
        return fileError(path, QStringLiteral("there is no sheet %1").arg(sheet));
    parts.name = sheets.value().at(parts.index).name;
    parts.member = sheets.value().at(parts.index).member;
    auto workbook = zip.value().read(QStringLiteral("xl/workbook.xml"));
    auto xml = zip.value().read(parts.member);
    if (!workbook)
        return workbook.error();
    if (!xml)
        return xml.error();
    parts.workbook = workbook.value();
    parts.xml = xml.value();
    // A UTF-16 byte-order mark is refused, because the splices insert UTF-8 bytes into this XML.
    if (parts.xml.startsWith("\xFF\xFE") || parts.xml.startsWith("\xFE\xFF"))
        return fileError(path, QStringLiteral("the sheet %1 is not written in UTF-8").arg(parts.name));
    auto layout = scanSheetLayout(parts.xml);
    if (!layout)
        return fileError(path, QStringLiteral("the sheet %1: %2").arg(parts.name, layout.error().message));
    parts.layout = layout.value();
    return parts;
}

// Only the first workbookPr decides; the function returns as soon as it meets one.
bool usesDate1904(const QByteArray &workbook)
{
    QXmlStreamReader r(workbook);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"workbookPr") {
            const auto v = r.attributes().value(QLatin1String("date1904"));
            return v == u"1" || v == u"true";
        }
    }
    return false;
}

// The defined names (print areas, filters, named ranges) that refer to the sheet: rows added or
// cells changed would not move them along.
QStringList namesReferringTo(const QByteArray &workbook, const QString &sheet, int index)
{
    // Single quotes are doubled the way formulas write a quoted sheet name: a sheet Q1's appears
    // as 'Q1''s'!.
    QString quoted = sheet;
    quoted.replace(u'\'', QStringLiteral("''"));
    const QString plainRef = sheet + u'!', quotedRef = u'\'' + quoted + QStringLiteral("'!");
    QStringList names;
    QXmlStreamReader r(workbook);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != u"definedName")
            continue;
        const QString name = r.attributes().value(QLatin1String("name")).toString();
        const QString local = r.attributes().value(QLatin1String("localSheetId")).toString();
        // Reading the element's text moves the reader past its end tag, so the loop resumes after
        // the definedName.
        const QString formula = r.readElementText(QXmlStreamReader::IncludeChildElements);
        // A name counts when it is scoped to this sheet's index, or when its formula mentions the
        // sheet in plain or quoted form, ignoring letter case.
        if ((!local.isEmpty() && local.toInt() == index) || formula.contains(plainRef, Qt::CaseInsensitive)
            || formula.contains(quotedRef, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

// Only the three features named here have translations; any other passes through as its English
// text.
QString featureInKorean(const QString &feature)
{
    if (feature == u"merged cells")
        return QCoreApplication::translate("DataLists", "병합된 셀");
    if (feature == u"an autofilter")
        return QCoreApplication::translate("DataLists", "자동 필터");
    if (feature == u"an Excel table")
        return QCoreApplication::translate("DataLists", "Excel 표");
    return feature;
}

// A verdict with the translated message first and the plain one second, prefixed "read only: ".
WriteBackVerdict readOnly(const QString &korean, const QString &plain)
{
    return {korean, QStringLiteral("read only: ") + plain};
}

// The last row the list covers: its own rows as read, and row 1 with the field names.
qint64 lastListRow(const DataTable &read)
{
    // Starts at 1 so that a list with no records still covers its header row; rowKeys {2, 3, 7}
    // give 7.
    qint64 last = 1;
    for (qint64 key : read.rowKeys)
        last = qMax(last, key);
    return last;
}

// The reason the sheet cannot be patched, or an empty verdict.
WriteBackVerdict sheetVerdict(const SheetParts &parts, const DataTable &read)
{
    // Any feature the layout scan recorded makes the sheet read-only before names and formulas are
    // looked at.
    if (!parts.layout.features.isEmpty()) {
        QStringList korean;
        for (const QString &f : parts.layout.features)
            korean.append(featureInKorean(f));
        return readOnly(QCoreApplication::translate("DataLists", "'%1' 시트에 %2이(가) 있어 셀을 고치면 함께 맞출 수 없으므로 읽기만 합니다.")
                            .arg(parts.name, korean.join(QStringLiteral(", "))),
                        QStringLiteral("the sheet %1 has %2, which an edit of its cells would not keep in step")
                            .arg(parts.name, parts.layout.features.join(QStringLiteral(" and "))));
    }
    const QStringList names = namesReferringTo(parts.workbook, parts.name, parts.index);
    if (!names.isEmpty())
        return readOnly(QCoreApplication::translate("DataLists", "통합 문서에 '%1' 시트를 가리키는 이름 정의(%2)가 있어 읽기만 합니다.")
                            .arg(parts.name, names.join(QStringLiteral(", "))),
                        QStringLiteral("names defined in the workbook refer to the sheet %1 (%2)")
                            .arg(parts.name, names.join(QStringLiteral(", "))));
    const qint64 lastRow = lastListRow(read);
    for (const XlsxRowPlace &row : parts.layout.rows) {
        // Appended records begin at lastRow + 1, so no later row is examined. The break assumes
        // the layout lists rows in ascending order.
        if (row.number > lastRow + 1)
            break;
        for (const XlsxCellPlace &cell : row.cells) {
            // Only columns that belong to the list are checked. A formula whose type is not
            // "normal" (shared or array) refuses the sheet; ordinary formula cells are refused
            // later, and only when an edit touches them.
            if (cell.column < read.fields.size() && cell.formula && cell.formulaType != "normal") {
                const QString ref = QString::fromLatin1(xlsxColumnLetters(cell.column)) + QString::number(row.number);
                return readOnly(QCoreApplication::translate("DataLists", "'%1' 시트의 %2 셀에 공유 수식이나 배열 수식이 있어 읽기만 합니다.")
                                    .arg(parts.name, ref),
                                QStringLiteral("the sheet %1 holds a shared or array formula in cell %2")
                                    .arg(parts.name, ref));
            }
        }
    }
    return {};
}

struct CellEdit {
    // record is the record number shown to the user and is used only in refusal messages.
    int record = 0; // as shown, for messages
    QVariant value;
};
using RowEdits = QMap<int, CellEdit>; // by column

// The cell above (row, column) that new cells of the column copy: its style and its kind.
const XlsxCellPlace *cellAbove(const XlsxSheetLayout &layout, qint64 row, int column)
{
    // Walks rows from the bottom, skipping rows at or below row and stopping before row 1. The
    // nearest row above that has the column wins. For example, a new row 10 whose row 9 lacks the
    // column takes row 8's cell.
    for (qsizetype i = layout.rows.size() - 1; i >= 0; --i) {
        const XlsxRowPlace &r = layout.rows.at(i);
        if (r.number >= row)
            continue;
        if (r.number < 2)
            break; // row 1 holds the field names, styled as headings
        if (const XlsxCellPlace *c = r.cell(column))
            return c;
    }
    return nullptr;
}

// A bounding box of cells; lastColumn < 0 marks it empty until the first add.
struct Range {
    int firstColumn = 0, lastColumn = -1;
    qint64 firstRow = 0, lastRow = -1;
    void add(int column, qint64 row)
    {
        if (lastColumn < 0) {
            firstColumn = lastColumn = column;
            firstRow = lastRow = row;
            return;
        }
        firstColumn = qMin(firstColumn, column);
        lastColumn = qMax(lastColumn, column);
        firstRow = qMin(firstRow, row);
        lastRow = qMax(lastRow, row);
    }
};

// The cells of one row, new or changed, each as its XML (empty: removed); or the refusal.
Result<QMap<int, QByteArray>> rowCells(const SheetParts &parts, const DataTable &read, qint64 number,
                                       const RowEdits &edits, bool date1904, const QString &path)
{
    // Null when the sheet has no element for this row yet, so every cell becomes a new one.
    const XlsxRowPlace *row = parts.layout.row(number);
    QMap<int, QByteArray> cells;
    for (auto it = edits.cbegin(); it != edits.cend(); ++it) {
        const int column = it.key();
        const QString field = read.fields.value(column).name;
        const QByteArray ref = xlsxColumnLetters(column) + QByteArray::number(number);
        const XlsxCellPlace *existing = row ? row->cell(column) : nullptr;
        // Any edit to a formula cell refuses the whole patch, even one that clears it.
        if (existing && existing->formula)
            return writeBackRefusal(path,
                                    QStringLiteral("record %1, field %2: the cell %3 holds a formula; its value is "
                                                   "computed and is not changed here")
                                        .arg(it.value().record).arg(field, QString::fromLatin1(ref)),
                                    QCoreApplication::translate("DataLists", "%1번 레코드의 %2 필드(%3 셀)는 수식으로 계산되는 셀이라 고칠 수 "
                                                   "없습니다.")
                                        .arg(it.value().record).arg(field, QString::fromLatin1(ref)));
        // A new cell copies the style and value kind of the nearest cell above in its column; with
        // none, it gets no style.
        const XlsxCellPlace *model = existing ? existing : cellAbove(parts.layout, number, column);
        auto value = xlsxValue(it.value().value, model, date1904);
        if (!value)
            return writeBackRefusal(path,
                                    QStringLiteral("record %1, field %2: %3")
                                        .arg(it.value().record).arg(field, value.error().message),
                                    QCoreApplication::translate("DataLists", "%1번 레코드의 %2 필드: %3")
                                        .arg(it.value().record).arg(field, value.error().korean));
        const QByteArray style = model ? model->style : QByteArray();
        if (!existing && value.value().kind == XlsxValue::Empty)
            continue; // an empty cell that was not there stays away
        cells.insert(column, xlsxCellXml(parts.layout.prefix, ref, style, value.value()));
    }
    return cells;
}

// The splices that put a row's new and changed cells in place, in column order.
QList<XmlSplice> rowSplices(const SheetParts &parts, const XlsxRowPlace &row, const QMap<int, QByteArray> &cells)
{
    QList<XmlSplice> splices;
    if (cells.isEmpty())
        return splices;
    // A self-closing <row/> has no room for children. It is replaced whole by its opening tag, the
    // cells in column order, and a closing tag carrying the sheet's namespace prefix.
    if (row.selfClosing) {
        QByteArray text = openedTag(QByteArrayView(parts.xml).sliced(row.begin, row.openEnd - row.begin));
        for (const QByteArray &cell : cells)
            text += cell;
        splices.append({row.begin, row.end, text + "</" + parts.layout.prefix + "row>"});
        return splices;
    }
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        // An existing cell is replaced over its whole span, start tag to end.
        if (const XlsxCellPlace *existing = row.cell(it.key())) {
            splices.append({existing->begin, existing->end, it.value()});
            continue;
        }
        // A new cell goes before the first existing cell with a higher column, otherwise after the
        // last cell, otherwise right after the row's opening tag. With cells in columns 0 and 3, a
        // new column-2 cell lands at column 3's begin.
        qsizetype at = row.cells.isEmpty() ? row.openEnd : row.cells.last().end;
        for (const XlsxCellPlace &c : row.cells) {
            if (c.column > it.key()) {
                at = c.begin;
                break;
            }
        }
        splices.append({at, at, it.value()});
    }
    return splices;
}

} // namespace

// Runs the same checks that patchXlsxFile makes before writing: first the package's copyability,
// then the sheet's layout, names and formulas.
WriteBackVerdict xlsxWriteBackVerdict(const QString &path, const QString &sheet, const DataTable &read)
{
    if (const QString problem = zipCopyProblem(path); !problem.isEmpty())
        return readOnly(QCoreApplication::translate("DataLists", "통합 문서의 압축 구성을 그대로 옮길 수 없어 읽기만 합니다 (%1).").arg(problem),
                        QStringLiteral("the workbook cannot be copied member by member: ") + problem);
    auto parts = loadSheet(path, sheet);
    if (!parts)
        return readOnly(QCoreApplication::translate("DataLists", "시트를 고칠 수 있게 읽지 못해 읽기만 합니다 (%1).").arg(parts.error().message),
                        parts.error().message);
    return sheetVerdict(parts.value(), read);
}

Status patchXlsxFile(const QString &path, const QString &sheet, const DataTable &read, const ListChanges &changes)
{
    // Any deletion refuses the whole set of changes before the file is even opened.
    if (!changes.deleted.isEmpty())
        return writeBackRefusal(path,
                                QStringLiteral("rows are not deleted in workbooks; clear them instead (deleting would "
                                               "move the rows below and break formulas and ranges that point at them)"),
                                QCoreApplication::translate("DataLists", "통합 문서에서는 행을 삭제하지 않습니다. 대신 내용을 지우십시오."));
    auto loaded = loadSheet(path, sheet);
    if (!loaded)
        return loaded.error();
    const SheetParts &parts = loaded.value();
    // The verdict is checked again against the file as it is now, not as it was when read.
    if (const WriteBackVerdict verdict = sheetVerdict(parts, read); !verdict.writable())
        return writeBackRefusal(path, verdict.plain, verdict.korean);
    const bool date1904 = usesDate1904(parts.workbook);

    QMap<qint64, RowEdits> rows;
    for (const ChangedRecord &record : changes.changed) {
        // Keys below 2 would be the header row or a record with no row of its own.
        if (record.key < 2)
            return writeBackRefusal(path, QStringLiteral("record %1 has no row in the sheet").arg(record.record),
                                    QCoreApplication::translate("DataLists", "%1번 레코드의 행을 시트에서 찾지 못했습니다.").arg(record.record));
        for (const CellChange &cell : record.cells)
            rows[record.key].insert(cell.field, {record.record, cell.value});
    }
    // Added records go below the last record as read, into empty rows left there, if any.
    qint64 next = lastListRow(read) + 1;
    for (const NewRecord &record : changes.appended) {
        // Each appended record takes the next row number. QMap keeps rows ascending, so splices
        // and newRows are produced in row order.
        RowEdits &edits = rows[next++];
        for (int f = 0; f < record.values.size(); ++f)
            edits.insert(f, {record.record, record.values.at(f)});
    }

    QList<XmlSplice> splices;
    Range range;
    QByteArray newRows; // rows after the last one, or into an empty sheetData
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        auto cells = rowCells(parts, read, it.key(), it.value(), date1904, path);
        if (!cells)
            return cells.error();
        for (auto c = cells.value().cbegin(); c != cells.value().cend(); ++c) {
            // Removed cells (empty XML) do not widen the dimension.
            if (!c.value().isEmpty())
                range.add(c.key(), it.key());
        }
        // A row that already exists gets its cells spliced in place.
        if (const XlsxRowPlace *row = parts.layout.row(it.key())) {
            splices += rowSplices(parts, *row, cells.value());
            continue;
        }
        // A row that does not exist and has only empty cells is not created.
        if (cells.value().isEmpty())
            continue;
        // A new row carries only its number attribute, with no style or height.
        QByteArray text = '<' + parts.layout.prefix + "row r=\"" + QByteArray::number(it.key()) + "\">";
        for (const QByteArray &cell : cells.value())
            text += cell;
        text += "</" + parts.layout.prefix + "row>";
        qsizetype at = -1;
        // The new row goes before the first existing row with a higher number. Otherwise it is
        // gathered into newRows for the end of sheetData.
        for (const XlsxRowPlace &r : parts.layout.rows) {
            if (r.number > it.key()) {
                at = r.begin;
                break;
            }
        }
        if (at >= 0)
            splices.append({at, at, text});
        else
            newRows += text;
    }
    if (!newRows.isEmpty()) {
        const XlsxSheetLayout &l = parts.layout;
        // A self-closing <sheetData/> is opened up to hold the new rows.
        if (l.sheetDataSelfClosing)
            splices.append({l.sheetDataBegin, l.sheetDataEnd,
                            openedTag(QByteArrayView(parts.xml).sliced(l.sheetDataBegin, l.sheetDataEnd - l.sheetDataBegin))
                                + newRows + "</" + l.prefix + "sheetData>"});
        else
            splices.append({l.sheetDataCloseBegin, l.sheetDataCloseBegin, newRows});
    }
    // With nothing to change, the file is left untouched and no copy is made.
    if (splices.isEmpty())
        return Status::success();
    // The dimension grows to hold the new cells; it never shrinks (other cells may hold formats).
    if (parts.layout.dimensionBegin >= 0 && range.lastColumn >= 0) {
        const QByteArrayView old = QByteArrayView(parts.xml).sliced(parts.layout.dimensionBegin,
                                                                    parts.layout.dimensionEnd - parts.layout.dimensionBegin);
        const qsizetype colon = old.indexOf(':');
        // "A1:D20" splits at the colon; a single reference such as "A1" serves as both corners.
        const QByteArrayView first = colon < 0 ? old : old.first(colon), last = colon < 0 ? old : old.sliced(colon + 1);
        Range grown = range;
        // An old reference without letters or a row number is ignored, and the new one then covers
        // only the edited cells. For example, old "A1:D20" plus a cell in column 5, row 22 gives
        // "A1:F22".
        if (xlsxColumnOf(first) >= 0 && xlsxRowOf(first) > 0) {
            grown.add(xlsxColumnOf(first), xlsxRowOf(first));
            grown.add(xlsxColumnOf(last), xlsxRowOf(last));
        }
        QByteArray ref = xlsxColumnLetters(grown.firstColumn) + QByteArray::number(grown.firstRow);
        if (grown.lastColumn != grown.firstColumn || grown.lastRow != grown.firstRow)
            ref += ':' + xlsxColumnLetters(grown.lastColumn) + QByteArray::number(grown.lastRow);
        // Compared with the old text so that an unchanged dimension adds no splice.
        if (ref != old)
            splices.append({parts.layout.dimensionBegin, parts.layout.dimensionEnd, ref});
    }
    // Every splice offset refers to the original parts.xml as loaded.
    const QByteArray xml = applySplices(parts.xml, splices);
    AtomicPath target(path);
    if (!target.isValid())
        return fileError(path, QStringLiteral("the folder is not writable"));
    // The copy goes to the temporary path; the workbook at path is replaced only by commit.
    if (Status s = copyZipReplacing(path, target.tempPath(), parts.member, xml); !s)
        return s;
    return target.commit();
}

} // namespace quill
