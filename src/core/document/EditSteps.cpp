/*
 * Carries out the undo steps kept by EditHistory: each step redoes its change through apply() or
 * takes it back through revert(). The first redo() after a push is skipped, because the change is
 * already in the model. Cell steps replay a CellObjectsChange on one cell, CellsStep swaps whole
 * object lists, SheetStep and GridStep reset parts of the work label, DataListStep rebinds a data
 * list, and PageStep moves a page between the document and its own ownership. Most steps end with
 * notifyChanged() on the document.
 */
#include "EditSteps.h"

#include "EditHistory.h"
#include "LabelCell.h"
#include "LabelDocument.h"
#include "LabelPage.h"

namespace quill {

void restoreObjects(LabelCell &cell, const ObjectListCopy &objects)
{
    // The cell is emptied before the clones go in; cloning leaves the stored copies intact for the
    // next undo or redo.
    cell.clear();
    for (const auto &object : objects)
        cell.addObject(object->clone());
}

void EditStep::redo()
{
    // mRecorded is false only for the redo() made by the push, which must not apply the change a
    // second time.
    if (!mRecorded) {
        mRecorded = true;
        return;
    }
    apply();
}

CellStep::CellStep(const QString &name, LabelCell *cell, CellObjectsChange change, int run)
    : EditStep(name), mCell(cell), mChange(std::move(change)), mRun(run)
{
}

bool CellStep::mergeWith(const QUndoCommand *other)
{
    // Only another CellStep of the same cell and run can merge; every other step is kept apart.
    const auto *next = dynamic_cast<const CellStep *>(other);
    if (!next || next->mCell != mCell || next->mRun != mRun)
        return false;
    // The run keeps the values before its first nudge and takes the values after the latest.
    return mChange.mergeWith(next->mChange);
}

void CellStep::apply()
{
    // The CellObjectsChange does the work itself; this step adds no notifyChanged().
    mChange.apply(*mCell);
}

void CellStep::revert()
{
    mChange.revert(*mCell);
}

CellsStep::CellsStep(const QString &name, LabelDocument &document, std::vector<Change> changes)
    : EditStep(name), mDocument(document), mChanges(std::move(changes))
{
}

std::vector<const LabelCell *> CellsStep::touchedCells() const
{
    std::vector<const LabelCell *> cells;
    for (const Change &change : mChanges)
        cells.push_back(change.cell);
    return cells;
}

void CellsStep::apply()
{
    // Every cell of the step is restored before one notifyChanged() for them all.
    for (Change &change : mChanges)
        restoreObjects(*change.cell, change.after);
    mDocument.notifyChanged();
}

void CellsStep::revert()
{
    for (Change &change : mChanges)
        restoreObjects(*change.cell, change.before);
    mDocument.notifyChanged();
}

SheetStep::SheetStep(const QString &name, LabelDocument &document, Shape before, Shape after)
    : EditStep(name), mDocument(document), mBefore(std::move(before)), mAfter(std::move(after))
{
}

void SheetStep::apply()
{
    restore(mAfter);
}

void SheetStep::revert()
{
    restore(mBefore);
}

// A turn keeps the number of cells, so setting either shape back cannot be refused; the sheet's
// change handler announces the change.
void SheetStep::restore(const Shape &shape)
{
    // The outline and the size are set back together, then SheetChanged is announced and the
    // document notified.
    mDocument.workLabel().setInnerCutOutline(shape.outline);
    mDocument.workLabel().setLabelSize(shape.sheet);
    mDocument.announce({ChangeEvent::Type::SheetChanged});
    mDocument.notifyChanged();
}

GridStep::GridStep(const QString &name, LabelDocument &document, bool shown)
    : EditStep(name), mDocument(document), mShown(shown)
{
}

void GridStep::apply()
{
    show(mShown);
}

void GridStep::revert()
{
    // Revert shows the opposite of mShown, so the step holds only while the grid was in the other
    // state before it.
    show(!mShown);
}

void GridStep::show(bool shown)
{
    mDocument.workLabel().setGridflag(shown);
    mDocument.notifyChanged();
}

DataListBinding DataListBinding::of(const LabelDocument &document, DataListRole role)
{
    // Any role but Label reads the barcode list.
    if (role == DataListRole::Label)
        return {document.labelDataListPath(), document.labelDataListTable()};
    return {document.barcodeDataListPath(), document.barcodeDataListTable()};
}

void DataListBinding::bind(LabelDocument &document, DataListRole role) const
{
    if (role == DataListRole::Label)
        document.setLabelDataList(path, table);
    else
        document.setBarcodeDataList(path, table);
    // Announced for either role after the binding changes.
    document.announce({ChangeEvent::Type::DataListsChanged});
}

DataListStep::DataListStep(const QString &name, LabelDocument &document, DataListRole role,
                           DataListBinding before, DataListBinding after, LabelCell *cell,
                           CellObjectsChange change)
    : EditStep(name), mDocument(document), mRole(role), mBefore(std::move(before)),
      mAfter(std::move(after)), mCell(cell), mChange(std::move(change))
{
}

std::vector<const LabelCell *> DataListStep::touchedCells() const
{
    if (!mCell)
        return {};
    return {mCell};
}

void DataListStep::apply()
{
    // The binding is set first, then the cell's fields; revert follows the same order with the
    // before values.
    mAfter.bind(mDocument, mRole);
    if (mCell)
        mChange.apply(*mCell);
    mDocument.notifyChanged();
}

void DataListStep::revert()
{
    mBefore.bind(mDocument, mRole);
    if (mCell)
        mChange.revert(*mCell);
    mDocument.notifyChanged();
}

PageStep::PageStep(const QString &name, LabelDocument &document, Kind kind, int pageNumber,
                   const LabelPage *page, std::unique_ptr<LabelPage> held)
    : EditStep(name), mDocument(document), mKind(kind), mPageNumber(pageNumber), mPage(page),
      mHeld(std::move(held))
{
}

PageStep::~PageStep()
{
    // A page still in mHeld is outside the document, so its cells' stacks are dropped from the
    // history; history() is null for a step that was never pushed.
    if (mHeld && history())
        history()->forgetCells(touchedCells());
}

std::vector<const LabelCell *> PageStep::touchedCells() const
{
    std::vector<const LabelCell *> cells;
    // A null mPage gives no cells; cells are numbered from 1.
    for (int n = 1; mPage && n <= mPage->cellCount(); ++n)
        cells.push_back(mPage->cell(n));
    return cells;
}

void PageStep::takePage()
{
    // The document hands the page over, and mHeld owns it until putPage().
    mHeld = mDocument.takePage(mPageNumber);
}

void PageStep::putPage()
{
    // The page moves back into the document and mHeld is left empty, so a second call without a
    // take does nothing.
    if (mHeld)
        mDocument.insertPage(mPageNumber, std::move(mHeld));
}

void PageStep::apply()
{
    // Redo of an added page puts it back after an undo took it out; redo of a deletion takes it
    // out again.
    if (mKind == Kind::Added)
        putPage();
    else
        takePage();
}

void PageStep::revert()
{
    if (mKind == Kind::Added)
        takePage();
    else
        putPage();
}

} // namespace quill
