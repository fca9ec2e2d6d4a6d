// The largest list any reader builds. A few bytes of a compressed or hostile file can claim
// gigabytes; every reader counts against these limits while it reads and refuses the list
// with the limit named before memory runs out. They keep a reader of a file under 50 MB below
// about 1 GB: a cell costs some 50 bytes besides its text.
#pragma once

#include <QtGlobal>

namespace quill {

// The widest and longest sheets a spreadsheet program makes; no list is wider.
constexpr int MaxListColumns = 16384;
constexpr int MaxListRows = 1048576;
// Cells of the table, every row as wide as the widest: a list of 100,000 rows by 100 fields.
constexpr qint64 MaxListCells = qint64(10) * 1000 * 1000;
// Characters of all values together, each repeat of a shared value counted again (the
// editor's query engine and every writer hold each one as its own copy).
constexpr qint64 MaxListText = qint64(100) * 1000 * 1000;

} // namespace quill
