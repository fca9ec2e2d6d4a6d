// The cells of one worksheet of a BIFF5/BIFF8 workbook.
#pragma once

#include "BiffWorkbook.h"
#include "XlsReaderFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quill::xls {

// Kept small: a sheet may hold millions.
struct Cell {
    double number = 0; // CellDouble
    std::uint32_t row = 0;
    std::uint32_t text = 0; // CellText and the date kinds: the index in SheetCells::texts
    std::uint16_t column = 0;
    xlsframe::CellType type = xlsframe::CellNull;
};

struct SheetCells {
    std::vector<Cell> cells; // by row, then column; one a position
    std::vector<std::string> texts; // UTF-8
    std::uint32_t rows = 0; // one past the last row holding a value
    std::uint32_t columns = 0;
};

// Reads the sheet's values: numbers, text, booleans (as 1 and 0), the last result of each
// formula, error values as their text (#DIV/0!) and numbers in date formats as dates.
// Blank cells hold nothing. False with why set for a damaged sheet.
bool readSheet(const Workbook &book, std::size_t index, SheetCells &out, std::string &why);

} // namespace quill::xls
