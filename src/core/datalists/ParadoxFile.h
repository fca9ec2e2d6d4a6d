// Paradox (.db) tables through pxlib: the classic list format and the merge tables.
#pragma once

#include "DataTable.h"
#include "Result.h"

namespace quill {

// Reads every field and record; Alpha text and memos are decoded from the table's code page,
// BCD numbers as exact decimal text, BLOBs and graphics as bytes (from the .mb beside the
// table when they do not fit in the record; a missing or damaged .mb gives empty values and a
// warning).
Result<DataTable> readParadoxFile(const QString &path);
// Whether the file is a Paradox table the reader takes, by its header and block chain alone
// (no record is read): the same refusal readParadoxFile() gives a file that is none.
Status checkParadoxFile(const QString &path);

// Writes the table atomically (temporary file beside it, then rename), CP949 text. Text
// longer than its field is cut at a character boundary, never written empty. A Text field
// of size 0 gets the width of its widest value.
Status writeParadoxFile(const QString &path, const DataTable &table);

} // namespace quill
