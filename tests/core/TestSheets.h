// Sheets the printing tests lay their labels on.
#pragma once

#include "document/ZR_LabelSize.h"

namespace quill::testing {

// A4 with 3 x 7 cells of 63.5 x 38.1 mm, 7.2 mm from the left, 15.1 mm from the top and
// 2.5 mm between the columns: the sample's address sheet, measured in inches.
inline TZR_LabelSize sheet21()
{
    constexpr double mmPerInch = 25.4;
    TZR_LabelSize sheet;
    sheet.setPageWidth(210 / mmPerInch);
    sheet.setPageHeight(297 / mmPerInch);
    sheet.setColumns(3);
    sheet.setRows(7);
    sheet.setWidth(63.5 / mmPerInch);
    sheet.setHeight(38.1 / mmPerInch);
    sheet.setLeftMargin(float(7.2 / mmPerInch));
    sheet.setTopMargin(float(15.1 / mmPerInch));
    sheet.setHorizSpace(float(2.5 / mmPerInch));
    return sheet;
}

} // namespace quill::testing
