// The sheet and fields of the print benchmarks' jobs: the 21-up A4 product of print_records.h
// as a document, and the record fields its labels are bound to. Apart from print_records.h,
// which the QPdfWriter baseline also reads and which therefore needs no QuillLabel library.
#pragma once

#include "print_records.h"

#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/ZR_LabelSize.h"

#include <QString>
#include <QStringList>

namespace printbench {

// The record fields in the CSV file's order.
inline const QStringList kFields {QStringLiteral("NAME"), QStringLiteral("ADDR"),
                                  QStringLiteral("ZIP"), QStringLiteral("CODE")};

// Starts document afresh on the product's sheet and gives its cell to design.
inline quill::LabelCell &newProductDocument(quill::LabelDocument &document)
{
    quill::TZR_LabelSize sheet;
    sheet.setPageWidth(210 / 25.4);
    sheet.setPageHeight(297 / 25.4);
    sheet.setColumns(Columns);
    sheet.setRows(Rows);
    sheet.setWidth(CellWidthMm / 25.4);
    sheet.setHeight(CellHeightMm / 25.4);
    sheet.setLeftMargin(float(LeftMarginMm / 25.4));
    sheet.setTopMargin(float(TopMarginMm / 25.4));
    sheet.setHorizSpace(float(HorizSpaceMm / 25.4));
    document.newDocument(sheet);
    return *document.currentCellPanel();
}

} // namespace printbench
