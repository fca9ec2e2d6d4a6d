/*
 * Integer arithmetic on cell numbers counted from 1 across the sheets of a run. It is done in
 * qint64 so large runs do not wrap before the results are clamped. Start cells and sheet numbers
 * below 1 are taken as 1 throughout.
 */
#include "SheetArithmetic.h"

#include <QtGlobal>

#include <limits>

namespace quill::sheetmath {

int sheetCount(qint64 cells, qint64 startCell, qint64 labelCount)
{
    if (cells <= 0 || labelCount <= 0)
        return 1;
    // For 10 cells, start cell 4 and 15 labels: last = 18 and sheets = (18 + 9) / 10 = 2.
    const qint64 last = qMax(qint64(1), startCell) + labelCount - 1;
    const qint64 sheets = (last + cells - 1) / cells;
    return int(qBound(qint64(1), sheets, qint64(std::numeric_limits<int>::max())));
}

int perCellSheetCount(int pages, qint64 cells, qint64 fromLabel, bool partPrint,
                      qint64 labelCount)
{
    const int all = qMax(1, pages);
    if (!partPrint)
        return all;
    return qMin(all, sheetCount(cells, fromLabel, labelCount));
}

qint64 labelsBeforeSheet(int sheet, qint64 cells, qint64 startCell)
{
    // Every cell before sheet i counts from the start cell on; cells before it print nothing.
    const qint64 cellsBefore = qint64(qMax(sheet, 1) - 1) * cells;
    // For 10 cells, start 4 and sheet 3: 20 cells before, 20 - 4 + 1 = 17 labels. On sheet 1, 0 -
    // 4 + 1 is negative and gives 0.
    return qMax(qint64(0), cellsBefore - qMax(qint64(1), startCell) + 1);
}

qint64 sheetFirstRecord(int sheet, qint64 cells, qint64 startCell)
{
    return labelsBeforeSheet(sheet, cells, startCell) + 1;
}

qint64 sheetFirstCell(int sheet, qint64 cells, qint64 startCell)
{
    const qint64 first = qMax(qint64(1), startCell) - qint64(qMax(sheet, 1) - 1) * cells;
    // For start 25 with 10 cells, sheet 2 gives 15, which is clamped to 11 (cells + 1: nothing
    // starts here). Sheet 3 gives 5.
    return qBound(qint64(1), first, cells + 1);
}

qint64 serialLabelCount(qint64 start, qint64 end, qint64 step)
{
    if (step == 0)
        return 0;
    // The signs are dropped, so the direction does not matter. From 1 to 10 by 3: 9 / 3 + 1 = 4
    // labels (1, 4, 7, 10).
    return qAbs(end - start) / qAbs(step) + 1;
}

CellPosition perCellPlacement(int index, const TZR_LabelSize &sheet)
{
    const int columns = qMax(1, int(sheet.columns()));
    const int rows = qMax(1, int(sheet.rows()));
    if (sheet.pageHeight() > sheet.pageWidth())
        return {index / columns, index % columns};
    // With 3 rows, index 0 is row 2, column 0, and index 3 starts column 1 at row 2.
    return {rows - 1 - index % rows, index / rows};
}

bool perCellPrinted(qint64 k, qint64 fromLabel, bool partPrint, qint64 labelCount)
{
    if (partPrint)
        return k >= fromLabel && k < fromLabel + labelCount;
    // Without part print, a start below 2 prints every cell.
    return fromLabel < 2 || k >= fromLabel;
}

} // namespace quill::sheetmath
