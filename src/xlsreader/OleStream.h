// The workbook stream of an Excel 95-2003 file: the "Workbook" (BIFF8) or "Book" (BIFF5)
// stream inside its OLE compound document, read whole with libgsf.
#pragma once

#include <string>

namespace quill::xls {

// Fills bytes with the stream; false with why set (plain English) when there is none.
bool readWorkbookStream(const char *path, std::string &bytes, std::string &why);

} // namespace quill::xls
