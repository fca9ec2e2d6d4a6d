// Excel .xlsx lists: read from the zip's XML parts, new ones written with libxlsxwriter (a
// list's own workbook is patched in place: XlsxPatch.cpp).
#include "WorkbookFiles.h"

#include "FileSupport.h"
#include "ListLimits.h"
#include "SheetGrid.h"
#include "XlsxParts.h"
#include "XlsxStyles.h"
#include "XmlScanner.h"
#include "ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <xlsxwriter.h>

namespace quill {
namespace {

// The shared strings of the workbook, in order; *problem is set for a damaged part and for
// one whose text passes MaxListText (a few kilobytes of zip can expand to gigabytes).
QStringList readSharedStrings(const ZipArchive &zip, const QString &member, QString *problem)
{
    QStringList strings;
    if (!zip.contains(member))
        return strings;
    auto data = zip.read(member);
    if (!data) {
        *problem = QStringLiteral("damaged");
        return strings;
    }
    XmlScanner x(data.value());
    QString current;
    qint64 total = 0;
    bool inText = false;
    for (XmlScanner::Token t = x.next(); t != XmlScanner::EndDocument && t != XmlScanner::Invalid; t = x.next()) {
        if (t == XmlScanner::Characters) {
            if (!inText)
                continue;
            // A piece too long to fit is refused before it is decoded into a copy of its own
            // (UTF-8 takes at most 3 bytes for a character of the 16-bit plane).
            const bool fits = total + x.rawText().size() / 3 <= MaxListText;
            const QString piece = fits ? x.text() : QString();
            total += fits ? piece.size() : MaxListText + 1;
            if (total > MaxListText) {
                *problem = QStringLiteral("too large (more than %1 characters)").arg(MaxListText);
                return {};
            }
            current += piece;
        } else if (t == XmlScanner::StartElement) {
            if (x.name() == "si") {
                current.clear();
            } else if (x.name() == "t") {
                inText = true;
            } else if (x.name() == "rPh") {
                x.skipElement(); // phonetic hints are not part of the text
            } else if (x.name() == "sst") {
                const qsizetype count = x.attribute("uniqueCount").toByteArray().toLongLong();
                strings.reserve(qBound<qsizetype>(0, count, data.value().size() / 8));
            }
        } else if (x.name() == "t") {
            inText = false;
        } else if (x.name() == "si") {
            strings.append(current);
        }
    }
    if (x.hasError())
        *problem = QStringLiteral("damaged");
    return strings;
}

// One cell being read: its type and the raw text of its <v> and <is> parts.
struct CellParts {
    QByteArrayView type; // views point into the sheet's XML, which outlives the cell
    QByteArrayView style;
    QByteArrayView value;
    QByteArray valueCopy; // when the value came in several pieces (split by comments or CDATA)
    QString inlineText;
    bool inValue = false, inInline = false, pieces = false;

    void clear(QByteArrayView cellType, QByteArrayView cellStyle)
    {
        type = cellType;
        style = cellStyle;
        value = {};
        valueCopy.clear();
        inlineText.clear();
        inValue = inInline = pieces = false;
    }
    void addValue(QByteArrayView raw)
    {
        if (value.isNull()) {
            value = raw;
            return;
        }
        // Appended in place: a value in many pieces must not be copied whole for each one.
        if (!pieces)
            valueCopy = value.toByteArray();
        pieces = true;
        valueCopy.append(raw);
        value = valueCopy;
    }
};

QVariant cellValue(const CellParts &cell, const XmlScanner &x, const QStringList &shared,
                   const XlsxNumberStyles &styles)
{
    const QByteArrayView type = cell.type;
    if (type == "s") {
        bool ok = false;
        const qsizetype index = QByteArray::fromRawData(cell.value.data(), cell.value.size()).trimmed().toLongLong(&ok);
        return ok && index >= 0 && index < shared.size() ? shared.at(index) : QString();
    }
    if (type == "inlineStr")
        return cell.inlineText;
    const QString text = x.decode(cell.value);
    if (type == "str" || type == "e")
        return text;
    if (type == "d")
        return text.isEmpty() ? QVariant() : xlsxIsoDateValue(text);
    if (type == "b")
        return QVariant(text == u"1");
    if (text.isEmpty())
        return {};
    bool ok = false;
    const double d = text.toDouble(&ok);
    return ok ? styles.value(d, styles.kindOf(cell.style)) : QVariant(text);
}

// Starts the row numbered rowNumber (the next one when it has no number); false for a number
// beyond the sheet's last row.
bool startRow(QList<QVariantList> &grid, QByteArrayView rowNumber, qsizetype width)
{
    const qint64 number = QByteArray::fromRawData(rowNumber.data(), rowNumber.size()).toLongLong();
    if (number > MaxSheetRows)
        return false;
    const qsizetype index = number > 0 ? qsizetype(number - 1) : grid.size();
    while (grid.size() <= index)
        grid.append(QVariantList()); // rows left out are empty; only the row itself is sized
    if (grid.size() == index + 1)
        grid.last().reserve(width);
    return true;
}

// The cells of a sheet by rows. problem is set for a damaged sheet, and for one whose table
// would be too large: rows become as wide as the widest, so the cells are counted that way
// while reading, before a few bytes of XML can claim gigabytes.
// formulaColumns gets the columns that hold a formula: their cells are computed, so an edit
// refuses them (XlsxPatch.cpp) and the editor names them.
// The characters of the values are counted too, a shared string again for every cell that
// shows it: the table and everything made from it hold each cell's text as its own copy.
QList<QVariantList> readGrid(const QByteArray &xml, const QStringList &shared,
                             const XlsxNumberStyles &styles, QString *problem, QSet<int> *formulaColumns)
{
    QList<QVariantList> grid;
    XmlScanner x(xml);
    CellParts cell;
    int column = -1;
    qsizetype width = 0; // the widest row so far
    qint64 text = 0;
    for (XmlScanner::Token t = x.next(); t != XmlScanner::EndDocument && t != XmlScanner::Invalid; t = x.next()) {
        if (t == XmlScanner::Characters) {
            if (cell.inValue)
                cell.addValue(x.rawText());
            else if (cell.inInline)
                cell.inlineText += x.text();
        } else if (t == XmlScanner::StartElement) {
            const QByteArrayView name = x.name();
            if (name == "c") {
                const QByteArrayView ref = x.attribute("r");
                column = ref.isEmpty() ? (grid.isEmpty() ? 0 : int(grid.last().size())) : xlsxColumnOf(ref);
                cell.clear(x.attribute("t"), x.attribute("s"));
            } else if (name == "v") {
                cell.inValue = true;
            } else if (name == "is") {
                cell.inInline = true;
            } else if (name == "f") {
                formulaColumns->insert(column);
            } else if (name == "rPh") {
                x.skipElement(); // phonetic hints are not part of the text
            } else if (name == "row" && !startRow(grid, x.attribute("r"), width)) {
                *problem = QStringLiteral("damaged (a row lies beyond the last row a sheet can have)");
                return {};
            }
        } else if (x.name() == "v") {
            cell.inValue = false;
        } else if (x.name() == "is") {
            cell.inInline = false;
        } else if (x.name() == "c" && !grid.isEmpty() && column >= 0 && column < MaxSheetColumns) {
            // A cell with only a style (borders, a fill, a format for values to come) holds
            // nothing: it neither widens its row nor, in the header, makes a field.
            QVariant value = cellValue(cell, x, shared, styles);
            if (value.isNull() || (value.typeId() == QMetaType::QString && static_cast<const QString *>(value.constData())->isEmpty()))
                continue;
            QVariantList &row = grid.last();
            if (row.size() <= column) {
                width = qMax<qsizetype>(width, column + 1);
                if (qint64(grid.size()) * width > MaxSheetCells) {
                    *problem = QStringLiteral("too large (more than %1 cells)").arg(MaxSheetCells);
                    return {};
                }
                row.resize(column + 1);
            }
            if (value.typeId() == QMetaType::QString)
                text += static_cast<const QString *>(value.constData())->size();
            row[column] = std::move(value);
            if (text > MaxListText) {
                *problem = QStringLiteral("too large (more than %1 characters of values)").arg(MaxListText);
                return {};
            }
        }
    }
    if (x.hasError())
        *problem = QStringLiteral("damaged");
    return grid;
}

} // namespace

Result<QStringList> xlsxSheetNames(const QString &path)
{
    auto zip = ZipArchive::open(path);
    if (!zip)
        return zip.error();
    auto sheets = xlsxSheets(zip.value(), path);
    if (!sheets)
        return sheets.error();
    QStringList names;
    for (const XlsxSheetRef &s : sheets.value()) {
        if (s.worksheet) // a chart sheet holds no cells
            names.append(s.name);
    }
    if (names.isEmpty())
        return fileError(path, QStringLiteral("the workbook has no worksheet (only chart or macro sheets)"));
    return names;
}

Result<DataTable> readXlsxFile(const QString &path, const QString &sheet)
{
    auto zip = ZipArchive::open(path);
    if (!zip)
        return zip.error();
    auto info = xlsxWorkbookInfo(zip.value(), path);
    if (!info)
        return info.error();
    const QList<XlsxSheetRef> &sheets = info.value().sheets;
    const int index = xlsxSheetIndex(sheets, sheet);
    if (index < 0 && sheet.isEmpty())
        return fileError(path, QStringLiteral("the workbook has no worksheet (only chart or macro sheets)"));
    if (index < 0)
        return fileError(path, QStringLiteral("there is no sheet %1").arg(sheet));
    const XlsxSheetRef *chosen = &sheets.at(index);
    // The shared strings first: their XML is freed before the sheet's is expanded.
    QString sharedProblem;
    const QStringList shared = readSharedStrings(zip.value(), info.value().sharedStringsMember, &sharedProblem);
    if (!sharedProblem.isEmpty())
        return fileError(path, QStringLiteral("the shared strings of the workbook are ") + sharedProblem);
    const XlsxNumberStyles styles = XlsxNumberStyles::read(zip.value(), info.value().stylesMember,
                                                           info.value().date1904);
    auto xml = zip.value().read(chosen->member);
    if (!xml)
        return xml.error();
    QString problem;
    QSet<int> formulaColumns;
    QList<QVariantList> grid = readGrid(xml.value(), shared, styles, &problem, &formulaColumns);
    if (!problem.isEmpty())
        return fileError(path, QStringLiteral("the sheet %1 is %2").arg(chosen->name, problem));
    auto table = tableFromGrid(chosen->name, std::move(grid));
    if (!table)
        return fileError(path, table.error().message);
    // The grid holds the sheet's rows from row 1, the field names: record i is row i + 2.
    table.value().rowKeys.reserve(table.value().rows.size());
    for (qsizetype i = 0; i < table.value().rows.size(); ++i)
        table.value().rowKeys.append(qint64(i) + 2);
    for (int column : std::as_const(formulaColumns)) {
        if (column >= 0 && column < table.value().fields.size())
            table.value().fields[column].keptOnlyByReading = QStringLiteral("Excel formula");
    }
    return table;
}

Status writeXlsxFile(const QString &path, const DataTable &table, const QString &sheet)
{
    AtomicPath target(path);
    if (!target.isValid())
        return fileError(path, QStringLiteral("the folder is not writable"));
    lxw_workbook *wb = workbook_new(target.tempPathBytes().constData());
    if (!wb)
        return fileError(path, QStringLiteral("the workbook cannot be created"));
    lxw_worksheet *ws = workbook_add_worksheet(wb, sheet.toUtf8().constData());
    for (int c = 0; ws && c < table.fields.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), table.fields.at(c).name.toUtf8().constData(),
                               nullptr);
    for (int r = 0; ws && r < table.rows.size(); ++r) {
        const QVariantList &row = table.rows.at(r);
        for (int c = 0; c < table.fields.size(); ++c) {
            const QVariant v = row.value(c);
            const FieldType type = table.fields.at(c).type;
            if (v.isNull())
                continue;
            if (type == FieldType::Integer || type == FieldType::Float) {
                bool ok = false;
                const double d = v.toDouble(&ok);
                if (ok) {
                    worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(c), d, nullptr);
                    continue;
                }
            }
            worksheet_write_string(ws, lxw_row_t(r + 1), lxw_col_t(c),
                                   v.toString().toUtf8().constData(), nullptr);
        }
    }
    const lxw_error rc = workbook_close(wb);
    if (!ws || rc != LXW_NO_ERROR)
        return fileError(path, QStringLiteral("the workbook cannot be written: ")
                                   + QString::fromUtf8(lxw_strerror(rc)));
    return target.commit();
}

} // namespace quill
