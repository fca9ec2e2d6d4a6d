// A data list read one record at a time for a run that uses each record once and keeps none
// (the command line's show): memory stays the same whatever the length of the list.
#pragma once

#include "DataTable.h"
#include "Result.h"

#include <QStringList>

#include <functional>

namespace quill {

// True for the formats streamDataList() reads record by record: SQLite tables and views, and
// text lists. The others are read whole (readDataList()).
bool listStreams(const QString &path);

// Reads the list at path (a SQLite table: tableName, else the first) as readDataList() does,
// but hands on each record as it is read instead of keeping it. onHeader gets the list without
// records first (its fields, name, warnings and code page; no rows and no row keys), then
// onRecord gets each record's values as lists show them (listValueText()), one per field;
// returning false stops the read. maxRows >= 0 stops after that many records.
// A failure before onHeader means nothing was handed on; one after it names what stopped the read.
Status streamDataList(const QString &path, const QString &tableName, qsizetype maxRows,
                      const std::function<void(const DataTable &header)> &onHeader,
                      const std::function<bool(const QStringList &values)> &onRecord);

} // namespace quill
