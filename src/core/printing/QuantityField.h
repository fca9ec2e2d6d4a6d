// Printing each record of a data list several times, the count taken from one of its fields
// (the rule the logistics barcode uses for its quantity field).
#pragma once

#include "Result.h"
#include "datalists/CompactRecords.h"
#include "datalists/DataTable.h"

#include <QString>
#include <QStringList>

namespace quill {

class PrintDataList;
struct PrintDataLists;

// The most labels a quantity expansion may ask for: a typing slip in the quantity column
// (a million instead of 10) must not fill the memory with copies.
constexpr qint64 MaxQuantityRecords = 1000000;

// The fields a user may choose as the quantity field: number fields, and text fields whose
// every non-empty value is a whole number (spreadsheets and text lists store numbers as text).
QStringList quantityFieldCandidates(const DataTable &table);
QStringList quantityFieldCandidates(const CompactRecords &records);
QStringList quantityFieldCandidates(const PrintDataList &list);

// Applies the quantity field to the lists of a print run: every active list holding the field
// prints each record N times, N the record's value of field: a whole number from 0 (0 prints
// the record not at all), with PrintDataList::repeatRecords(), so no record is copied. A value
// that is not a whole number, a negative or empty one, or a total above MaxQuantityRecords
// fails, naming the record; so does a field neither list holds (the user chose a field of
// another list).
Status applyQuantityField(PrintDataLists &lists, const QString &field);

} // namespace quill
