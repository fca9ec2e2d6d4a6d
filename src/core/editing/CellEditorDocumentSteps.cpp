// The cell editor's steps of the whole document (master apply, the sheet turn, the grid and
// pages), and the picture sizing that reads the picture.
#include "CellEditor.h"

#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/LabelPage.h"
#include "document/ObjectKinds.h"
#include "imaging/DecodedPicture.h"
#include "objects/ZR_DBImage.h"

namespace quill {

// Snapshots every cell except the current one, on every page, before the clipboard applies the
// selection, so the step can put those cells back. The current cell is left out of the snapshots.
// A step is recorded only when the clipboard reports at least one applied cell. Otherwise the
// snapshots are dropped and the result is returned as it came, whether that is an error or zero.
Result<int> CellEditor::masterApply()
{
    commitTyping();
    const LabelCell *current = mDocument.currentCellPanel();
    std::vector<CellsStep::Change> changes;
    for (int p = 1; p <= mDocument.pageCount(); ++p) {
        const LabelPage *page = mDocument.page(p);
        // A null page is skipped by the loop condition, so it adds no changes.
        for (int n = 1; page && n <= page->cellCount(); ++n) {
            LabelCell *target = page->cell(n);
            if (target && target != current)
                changes.push_back({target, copyObjects(*target), {}});
        }
    }
    Result<int> applied = mClipboard.masterApply(mDocument, mSelection.constObjects());
    if (applied && applied.value() > 0) {
        mDocument.announce({ChangeEvent::Type::CellsReplaced});
        // The after-states are read from the same cell pointers that the snapshots came from, so
        // each before stays paired with its after.
        for (CellsStep::Change &change : changes)
            change.after = copyObjects(*change.cell);
        recordDocumentStep(EditCommand::MasterApply,
                           std::make_unique<CellsStep>(stepName(EditCommand::MasterApply),
                                                       mDocument, std::move(changes)));
    }
    return applied;
}

// The binding and a copy of the current cell are taken first, so that one step can revert both.
// The role is then bound. Each non-null object is placed only when there is a current cell;
// otherwise the objects are destroyed on return and only the binding changes.
std::vector<LabelObject *> CellEditor::sendDataList(
    DataListRole role, const DataListBinding &binding,
    std::vector<std::unique_ptr<LabelObject>> objects)
{
    commitTyping();
    std::vector<LabelObject *> placed;
    LabelCell *c = cell();
    const DataListBinding before = DataListBinding::of(mDocument, role);
    ObjectListCopy cellBefore;
    if (c)
        cellBefore = copyObjects(*c);
    binding.bind(mDocument, role);
    for (std::unique_ptr<LabelObject> &object : objects)
        if (c && object)
            placed.push_back(c->addObject(std::move(object)));
    // Nothing changed: there is no step, and the selection is left untouched.
    if (before == binding && placed.empty())
        return placed;
    // When nothing was placed, the change stays default-built and the step gets a null cell, so
    // the step holds only the binding.
    CellObjectsChange change;
    if (!placed.empty()) {
        change = CellObjectsChange::between(std::move(cellBefore), *c);
        announceObjectsChanged(change);
    }
    recordDocumentStep(EditCommand::DataListSend,
                       std::make_unique<DataListStep>(stepName(EditCommand::DataListSend),
                                                      mDocument, role, before, binding,
                                                      placed.empty() ? nullptr : c,
                                                      std::move(change)));
    // The placed objects become the whole selection.
    mSelection.clear();
    for (LabelObject *object : placed)
        mSelection.attach(object);
    selectionWasChanged();
    return placed;
}

// The shape is captured before the swap. Whether anything changed is judged only by the label
// size: if the size is the same after the swap, no step is recorded.
bool CellEditor::turnSheet(OrientationTurn turn)
{
    commitTyping();
    const SheetStep::Shape before = SheetStep::Shape::of(mDocument.workLabel());
    mDocument.swapOrientation(turn);
    if (mDocument.workLabel().labelSize() == before.sheet)
        return false;
    recordDocumentStep(EditCommand::Orientation,
                       std::make_unique<SheetStep>(stepName(EditCommand::Orientation), mDocument,
                                                   before,
                                                   SheetStep::Shape::of(mDocument.workLabel())));
    return true;
}

// Asking for the state the grid already has records no step.
bool CellEditor::showGrid(bool shown)
{
    commitTyping();
    if (mDocument.workLabel().gridflag() == shown)
        return false;
    mDocument.workLabel().setGridflag(shown);
    recordDocumentStep(EditCommand::Grid,
                       std::make_unique<GridStep>(stepName(EditCommand::Grid), mDocument, shown));
    return true;
}

bool CellEditor::addPage()
{
    commitTyping();
    if (!mDocument.addPage())
        return false;
    // The new page is taken to be the last one, so its number is the page count after adding.
    const int number = mDocument.pageCount();
    recordDocumentStep(EditCommand::PageAdd,
                       std::make_unique<PageStep>(stepName(EditCommand::PageAdd), mDocument,
                                                  PageStep::Kind::Added, number,
                                                  mDocument.page(number)));
    return true;
}

bool CellEditor::deleteCurrentPage()
{
    commitTyping();
    const int number = mDocument.currentPage();
    std::unique_ptr<LabelPage> taken = mDocument.takePage(number);
    if (!taken)
        return false;
    // The raw pointer is read before the call that moves ownership of the page into the step. The
    // step keeps the page alive for an undo.
    const LabelPage *page = taken.get();
    recordDocumentStep(EditCommand::PageDelete,
                       std::make_unique<PageStep>(stepName(EditCommand::PageDelete), mDocument,
                                                  PageStep::Kind::Deleted, number, page,
                                                  std::move(taken)));
    return true;
}

// Only the first selected object counts, and only when it is a DBImage. The top-left corner is
// kept and the size becomes the decoded picture's. For example, bounds at (10, 20) of 50×50 with a
// 120×80 picture become (10, 20) of 120×80. A failed decode or an empty picture returns false
// without an edit.
bool CellEditor::sizePictureToOriginal()
{
    commitTyping();
    LabelObject *first = mSelection.first();
    if (!first || first->typeCode() != ObjectTypeCode::DBImage)
        return false;
    auto *image = static_cast<TZR_DBImage *>(first);
    const Result<DecodedPicture> picture = decodePicture(image->pictureData());
    if (!picture || picture.value().isEmpty())
        return false;
    const QRect sized(image->bounds().topLeft(), picture.value().size());
    bool changed = false;
    // setBounds runs in every case. The lambda's return value, whether the bounds really differ,
    // is what tells edit() to record a step.
    edit(EditCommand::PictureSize, [&] {
        changed = image->bounds() != sized;
        image->setBounds(sized);
        return changed;
    });
    return changed;
}

// Walks the same pages and cells as masterApply and counts those, other than the current cell,
// that hold at least one object. For example, with two pages of four cells and three other cells
// holding objects, the count is 3.
int CellEditor::masterApplyOccupiedCells() const
{
    const LabelCell *current = mDocument.currentCellPanel();
    int occupied = 0;
    for (int p = 1; p <= mDocument.pageCount(); ++p) {
        const LabelPage *page = mDocument.page(p);
        for (int n = 1; page && n <= page->cellCount(); ++n) {
            const LabelCell *cell = page->cell(n);
            if (cell && cell != current && cell->objectCount() > 0)
                ++occupied;
        }
    }
    return occupied;
}

} // namespace quill
