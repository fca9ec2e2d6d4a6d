/*
 * Carries out the commands on the current cell's objects and turns each change into at most one
 * undo step. Each command first commits any open typing. It then runs its change through edit():
 * the cell's objects are copied before the change, and record() pushes a CellStep with the before
 * and after states, announces the change and emits edited(). prepareFor() and stateBefore() share
 * one kept before-state, so an edit that starts now can be recorded later. mRunKey and mRunNumber
 * join consecutive edits of one run into a single step.
 */
#include "CellEditor.h"

#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/LabelPage.h"

namespace quill {

namespace {
// Runs of the panel's boxes use keys from their own counter, which starts far below this.
constexpr quint64 NudgeRunKey = ~quint64(0);
} // namespace

CellEditor::CellEditor(LabelDocument &document, EditHistory *history,
                       const QString &clipboardFolder, QObject *parent)
    : QObject(parent), mDocument(document), mHistory(history), mClipboard(clipboardFolder)
{
    // The editor reacts to each document change itself: it commits typing first, then fixes the
    // selection.
    connect(&document, &LabelDocument::documentChanged, this, &CellEditor::documentChanged);
    // The document asks for open work to end before it is read as a whole, so typing in place is
    // committed then too.
    connect(&document, &LabelDocument::openWorkDue, this, &CellEditor::commitTyping);
}

// Typing in place is committed (as its own step) before its cell is left, replaced or deleted or
// the document exchanged. Undo and redo keep the selection by id (stepApplied()); another cell
// or document puts other objects in view: the selection must not hold the old ones, nor the
// typing its box.
void CellEditor::documentChanged(const ChangeEvent &event)
{
    // The notice comes while the old cell or document is still in place, so the typed text can
    // still be written into its box.
    if (event.isAboutTo()) {
        commitTyping();
        return;
    }
    switch (event.type) {
    case ChangeEvent::Type::CellsReplaced:
        if (event.page == 0) // master apply: the cell shown is the source, not replaced
            break;
        // Undo, redo or a replace of a cell's objects put new object instances in place;
        // stepApplied() finds the selection again by id.
        stepApplied();
        break;
    case ChangeEvent::Type::CurrentCellChanged:
    case ChangeEvent::Type::DocumentReplaced:
        cellReplaced();
        break;
    default:
        break;
    }
}

void CellEditor::announceObjectsChanged()
{
    // Names no objects, so listeners take the whole current cell as changed.
    mDocument.announce({ChangeEvent::Type::ObjectsChanged, mDocument.currentPage(),
                        mDocument.currentCell()});
}

void CellEditor::announceObjectsChanged(const CellObjectsChange &change)
{
    mDocument.announce({ChangeEvent::Type::ObjectsChanged, mDocument.currentPage(),
                        mDocument.currentCell(), change.objectIds(), change.what()});
}

LabelCell *CellEditor::cell() const
{
    // Null when no cell is current; every command then returns without changing anything.
    return mDocument.currentCellPanel();
}

bool CellEditor::records(EditCommand command) const
{
    const EditEffect effect = editEffect(command);
    // A step is kept only with a history, a snapshot kind for the command, and history flags that
    // accept that kind; otherwise the edit is applied without a step.
    return mHistory && effect.snapshot && mHistory->flags().takesSnapshot(*effect.snapshot);
}

void CellEditor::prepareFor(EditCommand command)
{
    LabelCell *c = cell();
    if (!c || !records(command))
        return;
    // Only one before-state is kept at a time; a later prepareFor() replaces it.
    mPendingCell = c;
    mPendingBefore = copyObjects(*c);
}

ObjectListCopy CellEditor::stateBefore(LabelCell &cell)
{
    // The kept state is used once: the pointer is reset and the copy moved out, so the next edit
    // of this cell copies afresh.
    if (mPendingCell == &cell) {
        mPendingCell = nullptr;
        return std::move(mPendingBefore);
    }
    return copyObjects(cell);
}

void CellEditor::record(EditCommand command, LabelCell *c, ObjectListCopy before, bool recorded,
                        quint64 runKey)
{
    // Every nudge shares one fixed key, so arrow-key steps in a row form one run. A move in
    // between has key 0, which resets mRunKey, so the next nudge starts a new run.
    const quint64 key = command == EditCommand::Nudge ? NudgeRunKey : runKey;
    const bool continuesRun = key != 0 && key == mRunKey;
    mRunKey = key;
    // Example: with mRunNumber 4, a first nudge makes it 5 and a second nudge keeps 5. Both steps
    // carry 5, and the history joins them into one step.
    if (key != 0 && !continuesRun)
        ++mRunNumber;
    if (recorded) {
        // The change is worked out before the push, so the event built from it names the same
        // object ids as the step.
        CellObjectsChange change = CellObjectsChange::between(std::move(before), *c);
        const ChangeEvent event{ChangeEvent::Type::ObjectsChanged, mDocument.currentPage(),
                                mDocument.currentCell(), change.objectIds(), change.what()};
        mHistory->push(std::make_unique<CellStep>(stepName(command), c, std::move(change),
                                                  key != 0 ? mRunNumber : 0));
        mDocument.announce(event);
    } else {
        // Without a step the document still needs to be marked modified when the command's effect
        // says so.
        if (editEffect(command).marksModified && mHistory)
            mHistory->markUnsaved();
        // Without a step the edit is not told apart: the event names the whole cell.
        announceObjectsChanged();
    }
    mDocument.notifyChanged();
    emit edited(command);
}

void CellEditor::recordDocumentStep(EditCommand command, std::unique_ptr<EditStep> step)
{
    // A document step ends any run, so a nudge after it starts a fresh step.
    mRunKey = 0;
    if (mHistory)
        mHistory->push(std::move(step));
    mDocument.notifyChanged();
    emit edited(command);
}

Status CellEditor::edit(EditCommand command, const std::function<bool()> &change)
{
    return editInRun(command, 0, change);
}

Status CellEditor::editInRun(EditCommand command, quint64 runKey,
                             const std::function<bool()> &change)
{
    // Typing is committed as its own step before the before-state is taken, so this command's step
    // does not also hold the typing.
    commitTyping();
    LabelCell *c = cell();
    const bool recorded = c && records(command);
    ObjectListCopy before;
    if (recorded)
        before = stateBefore(*c);
    // The change runs even when nothing will be recorded; only its result decides whether record()
    // is called.
    const bool changed = change();
    if (changed && c)
        record(command, c, std::move(before), recorded, runKey);
    return {};
}

LabelObject *CellEditor::place(std::unique_ptr<LabelObject> object, bool record)
{
    commitTyping();
    LabelCell *c = cell();
    if (!c || !object)
        return nullptr;
    LabelObject *placed = nullptr;
    const auto add = [&] {
        placed = c->addObject(std::move(object));
        return true;
    };
    if (record) {
        // This adds the object in front with a Place step; edit() commits typing again, but none
        // is open by then.
        edit(EditCommand::Place, add);
    } else {
        // The step comes when the text box's first editing ends; it goes back to the cell
        // without it.
        prepareFor(EditCommand::TextCreate);
        add();
        announceObjectsChanged();
        mDocument.notifyChanged();
    }
    selectOnly(placed);
    return placed;
}

std::vector<LabelObject *> CellEditor::placeAll(std::vector<std::unique_ptr<LabelObject>> objects)
{
    commitTyping();
    std::vector<LabelObject *> placed;
    LabelCell *c = cell();
    if (!c || objects.empty())
        return placed;
    edit(EditCommand::Place, [&] {
        // Null entries are skipped. When every entry is null, nothing is recorded and the
        // selection ends up empty.
        for (std::unique_ptr<LabelObject> &object : objects)
            if (object)
                placed.push_back(c->addObject(std::move(object)));
        return !placed.empty();
    });
    clearSelection();
    for (LabelObject *object : placed)
        select(object, true);
    return placed;
}

LabelObject *CellEditor::replaceObject(LabelObject *original, std::unique_ptr<LabelObject> edited)
{
    commitTyping();
    LabelCell *c = cell();
    // The index is read before the edit, so the edited copy goes back into the same place in the
    // drawing order.
    const int index = c && edited ? c->indexOf(original) : -1;
    if (index < 0)
        return nullptr;
    LabelObject *placed = nullptr;
    bool wasSelected = false;
    edit(EditCommand::DialogOk, [&] {
        c->takeObject(index);
        placed = c->insertObject(index, std::move(edited));
        // Before the step is recorded: those told of it read the selection.
        wasSelected = mSelection.replace(original, placed);
        return true;
    });
    if (!wasSelected && mSelection.isEmpty())
        mSelection.attach(placed);
    selectionWasChanged();
    return placed;
}

bool CellEditor::discard(LabelObject *object)
{
    LabelCell *c = cell();
    const int index = c ? c->indexOf(object) : -1;
    if (index < 0)
        return false;
    mSelection.remove(object);
    // Dropping the state kept for the cell means no TextCreate step follows, so the new box leaves
    // no trace in the history.
    if (mPendingCell == c) { // an emptied new text box leaves the cell as it was
        mPendingCell = nullptr;
        mPendingBefore.clear();
    }
    c->takeObject(index);
    announceObjectsChanged();
    mDocument.notifyChanged();
    selectionWasChanged();
    return true;
}

Status CellEditor::drag(Grip grip, const QPoint &screenDelta, int zoom, double gridStep)
{
    commitTyping();
    if (mSelection.isEmpty())
        return {};
    const std::vector<QRect> before = mSelection.objectBounds();
    // The new bounds are computed once, outside edit(). The i-th rectangle goes back to the i-th
    // selected object, in the order objectBounds() gave them.
    const std::vector<QRect> after =
        StretchGeometry::dragSelection(before, grip, screenDelta, zoom, gridStep);
    return edit(EditCommand::Move, [&] {
        // A drag that moves nothing, for example below one grid step, returns false, so no step is
        // recorded.
        if (after == before)
            return false;
        for (size_t i = 0; i < after.size(); ++i)
            mSelection.objects()[i]->setBounds(after[i]);
        return true;
    });
}

Status CellEditor::nudge(const QPoint &step, bool resize)
{
    commitTyping();
    if (mSelection.isEmpty())
        return {};
    const std::vector<QRect> before = mSelection.objectBounds();
    // With resize set, the step changes size instead of position; an unchanged result records
    // nothing.
    const std::vector<QRect> after = StretchGeometry::nudgeSelection(before, step, resize);
    return edit(EditCommand::Nudge, [&] {
        if (after == before)
            return false;
        for (size_t i = 0; i < after.size(); ++i)
            mSelection.objects()[i]->setBounds(after[i]);
        return true;
    });
}

Status CellEditor::deleteSelection()
{
    commitTyping();
    LabelCell *c = cell();
    if (!c || mSelection.isEmpty())
        return {};
    const std::vector<LabelObject *> doomed = mSelection.objects();
    // The selection is emptied before the objects are taken from the cell, and their ids are kept
    // so that undo brings them back selected.
    forgetSelection(doomed);
    return edit(EditCommand::Delete, [&] {
        for (LabelObject *object : doomed)
            c->takeObject(c->indexOf(object));
        return true;
    });
}

Status CellEditor::copy()
{
    commitTyping();
    if (mSelection.isEmpty())
        return {};
    // Copying changes no model, so it records no step and marks nothing.
    return mClipboard.copy(mSelection.constObjects());
}

Status CellEditor::cut()
{
    commitTyping();
    if (mSelection.isEmpty())
        return {};
    if (Status copied = copy(); !copied)
        return copied; // a refused copy deletes nothing
    LabelCell *c = cell();
    const std::vector<LabelObject *> doomed = mSelection.objects();
    forgetSelection(doomed);
    return edit(EditCommand::Cut, [&] {
        for (LabelObject *object : doomed)
            c->takeObject(c->indexOf(object));
        return true;
    });
}

Status CellEditor::paste()
{
    commitTyping();
    LabelCell *c = cell();
    if (!c)
        return {};
    Status failure;
    std::vector<LabelObject *> pasted;
    const Status s = edit(EditCommand::Paste, [&] {
        // The pasted objects are added to the cell inside the change, so the before-state taken by
        // edit() does not hold them.
        Result<std::vector<LabelObject *>> r = mClipboard.paste(*c);
        if (!r) {
            failure = r.error();
            return false;
        }
        pasted = r.value();
        return !pasted.empty();
    });
    if (!pasted.empty()) {
        // The pasted objects replace the selection only when some were added; a failed or empty
        // paste keeps the old selection.
        mSelection.clear();
        for (LabelObject *object : pasted)
            mSelection.attach(object);
        selectionWasChanged();
    }
    return failure ? s : failure;
}

Status CellEditor::dragCopy(const QPoint &movement, int zoom)
{
    commitTyping();
    LabelCell *c = cell();
    if (!c || mSelection.isEmpty())
        return {};
    Status failure;
    std::vector<LabelObject *> copies;
    const Status s = edit(EditCommand::DragCopy, [&] {
        // Copies are made of the current selection shifted by movement at zoom; they then replace
        // the selection, as with paste.
        Result<std::vector<LabelObject *>> r =
            mClipboard.dragCopy(*c, mSelection.constObjects(), movement, zoom);
        if (!r) {
            failure = r.error();
            return false;
        }
        copies = r.value();
        return !copies.empty();
    });
    if (!copies.empty()) {
        mSelection.clear();
        for (LabelObject *object : copies)
            mSelection.attach(object);
        selectionWasChanged();
    }
    return failure ? s : failure;
}

bool CellEditor::align(AlignKind kind)
{
    commitTyping();
    // With fewer than two objects there is nothing to align against, so no edit starts and no step
    // is recorded.
    if (mSelection.count() < 2)
        return false;
    bool changed = false;
    // changed carries the result out of the lambda, because edit() returns only a Status.
    edit(EditCommand::Align, [&] { return changed = ArrangeCommands::align(mSelection.objects(), kind); });
    return changed;
}

bool CellEditor::bringToFront()
{
    commitTyping();
    LabelCell *c = cell();
    bool changed = false;
    if (c && !mSelection.isEmpty())
        edit(EditCommand::Order, [&] {
            return changed = ArrangeCommands::bringToFront(*c, mSelection.objects());
        });
    return changed;
}

bool CellEditor::sendToBack()
{
    commitTyping();
    LabelCell *c = cell();
    bool changed = false;
    if (c && !mSelection.isEmpty())
        edit(EditCommand::Order, [&] {
            return changed = ArrangeCommands::sendToBack(*c, mSelection.objects());
        });
    return changed;
}

bool CellEditor::bringForward()
{
    commitTyping();
    LabelCell *c = cell();
    bool changed = false;
    // Stepping forward or backward acts on the first selected object alone.
    if (c && mSelection.first())
        edit(EditCommand::Order, [&] {
            return changed = ArrangeCommands::bringForward(*c, mSelection.first());
        });
    return changed;
}

bool CellEditor::sendBackward()
{
    commitTyping();
    LabelCell *c = cell();
    bool changed = false;
    if (c && mSelection.first())
        edit(EditCommand::Order, [&] {
            return changed = ArrangeCommands::sendBackward(*c, mSelection.first());
        });
    return changed;
}

bool CellEditor::rotate(Turn turn)
{
    commitTyping();
    LabelObject *first = mSelection.first();
    bool changed = false;
    if (first)
        edit(EditCommand::Rotate, [&] { return changed = ArrangeCommands::rotate(*first, turn); });
    if (changed)
        selectOnly(first);
    return changed;
}

bool CellEditor::mirror(Mirror how)
{
    commitTyping();
    LabelObject *first = mSelection.first();
    bool changed = false;
    if (first)
        edit(EditCommand::Mirror, [&] { return changed = ArrangeCommands::mirror(*first, how); });
    return changed;
}

int CellEditor::format(EditCommand command,
                       const std::function<int(const std::vector<LabelObject *> &)> &apply)
{
    commitTyping();
    int count = 0;
    if (!mSelection.isEmpty())
        edit(command, [&] { return (count = apply(mSelection.objects())) > 0; });
    return count;
}

} // namespace quill
