// Writing a converted list into a file that may already exist. A file that holds several tables
// (an .xlsx workbook, a SQLite database) gets the named table or sheet added and keeps every
// other part as it was; a table or sheet of that name, or an existing single-table file (.csv,
// .txt, .dbf, .db), is replaced only when the caller asks for it. Read-only files are refused.
#pragma once

#include "DataTable.h"
#include "Result.h"

namespace quill {

// The file a convert writes: a symbolic link is written through to its target (also one that
// does not exist yet), so the link stays and the file it names gets the list.
QString convertTargetPath(const QString &path);

// Refuses a target that must not be written: an existing file the user cannot write, or one
// whose mode has no write permission bit at all. The mode bits are the rule as well as
// access(), because the superuser may write anywhere: a file made read-only (chmod 0444) is
// respected whoever runs the program.
Status checkConvertTarget(const QString &path);

// The table exportDataList writes (renamed fields, values taken from their source field), or the
// refusal naming the fields the target's format cannot hold.
Result<DataTable> exportedTable(const DataTable &source, const QString &path, const QString &tableName = {});

// Exports source (see exportDataList) into path. tableName names the table or sheet (empty:
// the file's base name for SQLite, "Sheet1" for a new workbook). replace allows replacing an
// existing single-table file, an existing SQLite table, or a whole workbook when no sheet is
// named; a sheet of an existing workbook is never replaced (refused with a message).
Status convertDataList(const DataTable &source, const QString &path, const QString &tableName, bool replace);

// Adds the table as a new worksheet to the existing workbook at path; every other member of the
// package is copied byte for byte, and the workbook's sheet list, its relationships and the
// content types get one entry each. Refuses a sheet name the workbook already has.
Status addXlsxSheet(const QString &path, const DataTable &table, const QString &sheet);

// Creates the table in the existing SQLite database at path, in one transaction on the file
// itself; with replace an existing table of that name is dropped in the same transaction.
// No other table, view, index or trigger is touched.
Status addSqliteTable(const QString &path, const DataTable &table, const QString &name, bool replace);

} // namespace quill
