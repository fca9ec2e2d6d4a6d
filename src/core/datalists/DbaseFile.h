// dBase (.dbf) tables through shapelib: level 4, Korean code page marked in the header.
#pragma once

#include "DataTable.h"
#include "Result.h"

namespace quill {

// Reads every field and record; text is decoded as CP949 unless the table says UTF-8. Memo
// fields are read from the .dbt or .fpt beside the table (binary memos as bytes); a missing
// memo file or a damaged block gives empty values and a warning, never a failed read.
Result<DataTable> readDbaseFile(const QString &path);

// Writes the table atomically with LDID 121 (Korean) and CP949 text, or in UTF-8 when the
// table was read so (DataTable::codePage). Field names are cut to
// ten bytes; text longer than its field is cut at a character boundary.
Status writeDbaseFile(const QString &path, const DataTable &table);

} // namespace quill
