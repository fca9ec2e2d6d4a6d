// Where the records of a UTF-8 text list start, found by one pass over its raw bytes: a list of
// a million records is indexed in a fraction of the time the full reading takes, which decodes
// every character and builds every value.
#pragma once

#include "DataTable.h"
#include "TextFile.h"

#include <QList>

#include <optional>

namespace quill {

struct TextRecordIndex {
    DataTable header;                // the fields and name as readTextFile() gives them; no rows
    TextListForm form;               // how the bytes are read
    qsizetype count = 0;             // records, blank lines not counted
    QList<TextRecordStart> starts;   // where records 0, every, 2 * every, ... start
};

// Indexes the text list at path as scanTextFile() would (the same records, starts and parser
// states), looking at bytes only: the quote, the separator and the line breaks are ASCII and
// never part of a UTF-8 character. The header line alone is parsed into values.
//
// No index (nullopt, not an error) for a list that needs the full reading: one not in UTF-8
// (or chosen to be read otherwise), bytes that are not UTF-8 or a zero byte, a record with more
// values than the header names or past a limit of ListLimits.h, no header. The full reading then
// gives the list's error or warnings as it always does, so nothing it finds goes unsaid.
std::optional<TextRecordIndex> indexTextRecords(const QString &path, int every);

} // namespace quill
