// The labels a run draws, counted as its sheets are composed.
#include "PrintComposer.h"

#include "PrintDataList.h"
#include "SheetArithmetic.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/ObjectTypeCode.h"

namespace quill {

qint64 PrintComposer::runLabelCount() const
{
    const TZR_WorkLabel &label = mDocument.workLabel();
    const qint64 cells = label.labelSize().cellCount();
    const qint64 start = label.fromLabel();
    if (!mReplicated) {
        // Every cell of a page prints, its own design or blank, from the start cell on.
        const qint64 all = qint64(mDocument.pageCount()) * cells;
        qint64 printed = 0;
        for (qint64 k = 1; k <= all; ++k)
            printed += sheetmath::perCellPrinted(k, start, label.partPrint(), label.labelCount()) ? 1 : 0;
        return printed;
    }
    // A run with data stops after the last record (composeReplicatedSheet), part print after
    // its count.
    if (anyListActive())
        return label.partPrint() ? qMin<qint64>(label.labelCount(), recordCount()) : recordCount();
    if (label.partPrint())
        return label.labelCount();
    // computeSheetCount set LabelCount to the serial number's range.
    if (const LabelCell *design = mDocument.currentCellPanel()) {
        for (const std::unique_ptr<LabelObject> &object : design->objects())
            if (object->typeCode() == ObjectTypeCode::SerialNumber)
                return label.labelCount();
    }
    // Nothing counts the labels: the sheet of the start cell is filled from there.
    return qMax<qint64>(0, qint64(label.printEndPage()) * cells - start + 1);
}

} // namespace quill
