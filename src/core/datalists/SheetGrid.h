// Turns a worksheet's cells into a list table: the first row names the fields.
#pragma once

#include "DataTable.h"
#include "ListLimits.h"
#include "Result.h"

namespace quill {

// The widest and longest sheets a spreadsheet program makes.
constexpr int MaxSheetColumns = MaxListColumns;
constexpr int MaxSheetRows = MaxListRows;
// A sheet whose table would hold more cells than this (every row as wide as the widest) is
// refused rather than exhausting memory: a few bytes of XML can place one value in the last
// column of the last row.
constexpr qint64 MaxSheetCells = MaxListCells;

// grid holds the sheet's rows from the first; rows may be ragged. Empty header cells get the
// name "F" + column number (1-based); fully empty rows at the end are dropped. A header cell
// holding a date names its field with the date's ISO text; a column of dates (QDate) is a
// Date field, of dates and times (QDateTime) a DateTime field, and dates in a column of
// other values are given as ISO text ("2024-01-31", "2024-01-31 10:30:00"). An error when
// the table would hold more than MaxSheetCells cells.
Result<DataTable> tableFromGrid(const QString &name, QList<QVariantList> grid);

// A number cell as the list shows it: integral values become integers.
QVariant numberValue(double value);

} // namespace quill
