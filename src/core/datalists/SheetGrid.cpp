// Turns a worksheet's cells into a list table: the first row names the fields.
#include "SheetGrid.h"

#include "FieldNames.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace quill {

QVariant numberValue(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
        return QVariant(qlonglong(value));
    return QVariant(value);
}

namespace {

// A date or date and time as text, the way a mixed column or a field name shows it.
QString dateText(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}

bool isDate(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// A column whose values are all dates (or all dates and times) becomes a field of that type;
// in a column of dates among other values the dates become their ISO text, so that the
// column reads alike everywhere (a sort, a query, a print).
void typeDateColumns(DataTable &table)
{
    const qsizetype columns = table.fields.size();
    QList<quint8> seen(columns, 0); // 1: a date, 2: a date and time, 4: anything else
    for (const QVariantList &row : std::as_const(table.rows)) {
        for (qsizetype c = 0; c < columns; ++c) {
            const QVariant &v = row.at(c);
            if (v.isNull())
                continue;
            seen[c] |= v.typeId() == QMetaType::QDate ? 1 : v.typeId() == QMetaType::QDateTime ? 2 : 4;
        }
    }
    QList<qsizetype> mixed;
    for (qsizetype c = 0; c < columns; ++c) {
        if (seen.at(c) == 1) {
            table.fields[c].type = FieldType::Date;
            table.fields[c].size = 10;
        } else if (seen.at(c) == 2) {
            table.fields[c].type = FieldType::DateTime;
            table.fields[c].size = 19;
        } else if ((seen.at(c) & 3) && seen.at(c) != 1 && seen.at(c) != 2) {
            mixed.append(c);
        }
    }
    if (mixed.isEmpty())
        return;
    for (QVariantList &row : table.rows) {
        for (qsizetype c : std::as_const(mixed)) {
            if (isDate(row.at(c))) {
                row[c] = dateText(row.at(c));
                table.fields[c].size = qMax(table.fields.at(c).size, int(row.at(c).toString().size()));
            }
        }
    }
}

bool isEmptyRow(const QVariantList &row)
{
    for (const QVariant &v : row) {
        if (!v.isNull() && !v.toString().isEmpty())
            return false;
    }
    return true;
}

// The length of a value's text, without making a copy for text values.
qsizetype textLength(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return static_cast<const QString *>(v.constData())->size();
    return v.isNull() ? 0 : v.toString().size();
}

} // namespace

Result<DataTable> tableFromGrid(const QString &name, QList<QVariantList> grid)
{
    DataTable table;
    table.name = name;
    if (grid.isEmpty())
        return table;
    qsizetype columns = 0;
    for (const QVariantList &row : grid)
        columns = qMax(columns, row.size());
    while (grid.size() > 1 && isEmptyRow(grid.last()))
        grid.removeLast();
    if (qint64(grid.size()) * columns > MaxSheetCells)
        return Error(QStringLiteral("the sheet %1 is too large (%2 rows by %3 columns)")
                         .arg(name).arg(grid.size()).arg(columns));
    const QVariantList header = grid.takeFirst();
    for (qsizetype c = 0; c < columns; ++c) {
        // Empty and repeated names are made usable (and reported) below.
        table.fields.append({dateText(header.value(c)).trimmed(), FieldType::Text, 0});
    }
    while (!grid.isEmpty() && isEmptyRow(grid.last()))
        grid.removeLast();
    // The widest text of each field, in one pass over the rows (at least 1).
    QList<qsizetype> widest(columns, 1);
    for (QVariantList &row : grid) {
        if (row.size() != columns)
            row.resize(columns);
        for (qsizetype c = 0; c < columns; ++c)
            widest[c] = qMax(widest.at(c), textLength(row.at(c)));
    }
    table.rows = std::move(grid);
    for (qsizetype c = 0; c < columns; ++c)
        table.fields[c].size = int(widest.at(c));
    typeDateColumns(table);
    normaliseFieldNames(table);
    return table;
}

} // namespace quill
