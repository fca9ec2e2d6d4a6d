// Sheets the printing tests lay their labels on.
#pragma once

#include "document/ZR_LabelSize.h"

namespace quill::testing {

// The measures of a sheet in millimetres, as label makers print them on the packet.
struct SheetMm {
    double pageWidth, pageHeight;
    int columns, rows;
    double width, height;
    double left, top;
    double horizontalSpace = 0;
};

// The sheet in inches, the unit documents keep.
inline TZR_LabelSize sheetOf(const SheetMm &mm)
{
    constexpr double mmPerInch = 25.4;
    TZR_LabelSize sheet;
    sheet.setPageWidth(mm.pageWidth / mmPerInch);
    sheet.setPageHeight(mm.pageHeight / mmPerInch);
    sheet.setColumns(mm.columns);
    sheet.setRows(mm.rows);
    sheet.setWidth(mm.width / mmPerInch);
    sheet.setHeight(mm.height / mmPerInch);
    sheet.setLeftMargin(float(mm.left / mmPerInch));
    sheet.setTopMargin(float(mm.top / mmPerInch));
    sheet.setHorizSpace(float(mm.horizontalSpace / mmPerInch));
    return sheet;
}

// A4 with 3 x 7 cells of 63.5 x 38.1 mm, 7.2 mm from the left, 15.1 mm from the top and
// 2.5 mm between the columns: the sample's address sheet.
inline TZR_LabelSize sheet21()
{
    return sheetOf({210, 297, 3, 7, 63.5, 38.1, 7.2, 15.1, 2.5});
}

} // namespace quill::testing
