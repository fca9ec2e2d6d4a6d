// The cell editor's selection: choosing objects, and keeping them by id across undo and redo.
#include "CellEditor.h"

#include "document/LabelCell.h"
#include "document/LabelDocument.h"

namespace quill {

void CellEditor::select(LabelObject *object, bool extend)
{
    commitTyping();
    mSelection.click(object, extend);
    selectionWasChanged();
}

void CellEditor::selectOnly(LabelObject *object)
{
    commitTyping();
    mSelection.clear();
    mSelection.attach(object);
    selectionWasChanged();
}

void CellEditor::selectAll()
{
    commitTyping();
    if (LabelCell *c = cell())
        mSelection.selectAll(*c);
    selectionWasChanged();
}

void CellEditor::selectInside(const QRect &modelRect)
{
    commitTyping();
    if (LabelCell *c = cell())
        mSelection.selectInside(*c, modelRect);
    selectionWasChanged();
}

void CellEditor::clearSelection()
{
    commitTyping();
    if (mSelection.isEmpty())
        return;
    mSelection.clear();
    selectionWasChanged();
}

void CellEditor::cellReplaced()
{
    abandonTyping();
    mRunKey = 0;
    mPendingCell = nullptr;
    mPendingBefore.clear();
    mTypingBox = nullptr;
    mSelection.clear();
    selectionWasChanged();
}

void CellEditor::selectionWasChanged()
{
    mKeptIds.clear();
    for (const LabelObject *object : mSelection.objects())
        mKeptIds.push_back(object->id());
    emit selectionChanged();
}

// The selection follows the objects by id: those an undo took away leave it, and come back
// selected when a redo (or the undo of their deletion) puts them back; the ids are kept until
// the user selects anew.
void CellEditor::stepApplied()
{
    abandonTyping();
    mRunKey = 0;
    mPendingCell = nullptr;
    mPendingBefore.clear();
    mTypingBox = nullptr;
    mSelection.clear();
    if (const LabelCell *c = cell()) {
        for (quint64 id : mKeptIds) {
            for (const auto &object : c->objects()) {
                if (object->id() == id)
                    mSelection.attach(object.get());
            }
        }
    }
    emit selectionChanged();
}

void CellEditor::forgetSelection(const std::vector<LabelObject *> &removed)
{
    mSelection.clear();
    mKeptIds.clear();
    for (const LabelObject *object : removed)
        mKeptIds.push_back(object->id());
    emit selectionChanged();
}

} // namespace quill
