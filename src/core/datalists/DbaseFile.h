// dBase (.dbf) tables through shapelib: level 4, Korean code page marked in the header.
#pragma once

#include "DataTable.h"
#include "Result.h"

namespace quill {

// Reads every field and record of a dBase III to 7, FoxPro or Visual FoxPro table. Text is
// decoded in the code page its .cpg file names, else its language driver byte, else UTF-8
// when the text is valid UTF-8 beyond ASCII, else CP949 (DataTable::codePage says which;
// bytes that are no characters give U+FFFD and a warning). Character values keep leading
// blanks. Visual FoxPro's hidden _NullFlags field is not listed; its null bits give empty
// values. A table without fields or of an unknown version is refused, saying so. Memo
// fields are read from the .dbt or .fpt beside the table (binary memos as bytes); a missing
// memo file or a damaged block gives empty values and a warning, never a failed read.
// Numbers of more than 15 significant digits are read exactly: as a 64-bit integer when
// whole and in range, else as their digits. rowKeys holds each record's place in the file,
// deleted records (which are not shown) counted.
Result<DataTable> readDbaseFile(const QString &path);

// Writes the table atomically with LDID 121 (Korean) and CP949 text, or in UTF-8 when the
// table was read so (DataTable::codePage). Field names are cut to
// ten bytes; text longer than its field is cut at a character boundary. A list's own file is
// never rewritten with this: its changes are written in place (ListPatchers.h).
Status writeDbaseFile(const QString &path, const DataTable &table);

} // namespace quill
