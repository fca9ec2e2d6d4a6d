// The format of a list file by what it holds: users rename files (.db for a SQLite database,
// .csv for a workbook saved under the wrong name, .sqlite3, .gpkg, .tsv), so the extension is
// only a hint.
#pragma once

#include "DataListFile.h"

namespace quill {

// The format the file's first and last bytes show, or None when they show none for certain.
// strong: a signature no other format starts with (SQLite, OLE compound file, ZIP with a
// workbook's parts, Access); weak ones (dBase, Paradox, text) need the extension's consent or
// the absence of an extension that says otherwise.
struct SniffedFormat {
    DataListFormat format = DataListFormat::None;
    bool strong = false;
};
SniffedFormat sniffDataListFile(const QString &path);

// The format by extension alone (what new files are written as).
DataListFormat extensionFormat(const QString &path);

} // namespace quill
