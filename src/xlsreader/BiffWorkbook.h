// The workbook globals of a BIFF5/BIFF8 stream: the worksheets, shared strings, cell formats
// (which of them show dates), the code page and the date system.
#pragma once

#include "DateFormats.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quill::xls {

struct SheetEntry {
    std::string name; // UTF-8
    std::size_t offset = 0; // of the sheet's BOF record in the stream
};

struct Workbook {
    std::string stream;
    bool biff8 = true;
    // 2, 3 or 4: an Excel 2.x-4.0 worksheet, a bare stream of records holding one sheet.
    int oldBiff = 0;
    int codepage = 1252;
    bool base1904 = false;
    std::vector<SheetEntry> sheets; // the worksheets only, in the workbook's order
    std::vector<std::string> sst;
    std::vector<DateKind> xfDateKind; // by XF index
    std::vector<DateKind> formatDateKind; // by format index, for Excel 2.x cells that name one

    DateKind dateKind(std::uint16_t xf) const
    {
        return xf < xfDateKind.size() ? xfDateKind[xf] : DateKind::None;
    }
    // A BIFF5 byte string in the workbook's code page, as UTF-8.
    std::string decode(std::string_view bytes) const;
};

// The stream of an Excel 2.x-4.0 worksheet file is the file itself.
bool isOldWorksheetStream(std::string_view bytes);

// Reads the globals of book.stream; false with why set (plain English) for a workbook that
// cannot be read, among them an encrypted one.
bool readGlobals(Workbook &book, std::string &why);

} // namespace quill::xls
