// What a value the user typed becomes in a worksheet cell: a number, a boolean, a date's serial
// number (the cell keeps its own date format) or an inline string, and the cell's XML.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QVariant>

namespace quill {

struct XlsxCellPlace;

struct XlsxValue {
    enum Kind { Empty, Number, Boolean, Text } kind = Empty;
    QByteArray text; // the <v> text for numbers and booleans; the escaped text for Text
};

// The cell's content for value. model is the cell the value goes into, or for a new cell the
// one above it in its column; it decides text that could be read either way: text typed into
// a cell holding a number is written as a number when it reads as one (or as a date's serial
// number when it is an ISO date such as 2024-05-17), into a cell holding a boolean as a
// boolean when it is TRUE, FALSE, 1 or 0; any other text is a string, even one of digits.
// An error (plain, Korean in korean) for values a cell cannot hold: binary data, text longer
// than Excel's 32767 characters or with control characters, numbers Excel cannot keep exactly,
// dates before the workbook's date system begins.
Result<XlsxValue> xlsxValue(const QVariant &value, const XlsxCellPlace *model, bool date1904);

// The <c> element of a cell: ref as "B5", style the s attribute to keep (empty for none).
// An Empty value gives <c r s/> when the cell has a style and nothing otherwise.
QByteArray xlsxCellXml(const QByteArray &prefix, const QByteArray &ref, const QByteArray &style,
                       const XlsxValue &value);

} // namespace quill
