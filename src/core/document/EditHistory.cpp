#include "EditHistory.h"

#include "EditSteps.h"
#include "LabelDocument.h"

#include <QDir>
#include <QFile>
#include <QUndoGroup>
#include <QUndoStack>

#include <algorithm>

namespace quill {

bool UndoFlags::takesSnapshot(EditKind kind) const
{
    switch (kind) {
    case EditKind::Create:
        return undoCreateFlag;
    case EditKind::Move:
        return undoMoveFlag;
    case EditKind::Modify:
        return undoModifyFlag;
    case EditKind::TextEdit:
        return undoModifyFlag || undoCreateFlag;
    }
    return false;
}

EditHistory::EditHistory(const QString &folder, QObject *parent)
    : QObject(parent), mFolder(folder), mGroup(std::make_unique<QUndoGroup>())
{
    mDocumentStack = new QUndoStack(mGroup.get());
    mDocumentStack->setUndoLimit(mUndoLimit);
}

EditHistory::~EditHistory()
{
    // Page steps tell the history about the cells they drop: they go while it is whole.
    delete mDocumentStack;
    mDocumentStack = nullptr;
    mRedoStacks.clear();
    qDeleteAll(mCellStacks);
    mCellStacks.clear();
}

void EditHistory::setDocument(LabelDocument *document)
{
    if (mDocument)
        disconnect(mDocument, nullptr, this, nullptr);
    clear();
    mDocument = document;
    if (mDocument) {
        // The steps point at cells of the contents that left; the history lets go of them
        // before the views rebind.
        connect(mDocument, &LabelDocument::replaced, this, &EditHistory::clear);
        connect(mDocument, &LabelDocument::documentChanged, this,
                [this](const ChangeEvent &event) {
                    if (event.type == ChangeEvent::Type::CurrentCellChanged
                        || event.type == ChangeEvent::Type::DocumentReplaced)
                        currentCellChanged();
                });
    }
    currentCellChanged();
}

QString EditHistory::snapshotFileName(int page, int cell, int k)
{
    return QStringLiteral("reun%1_%2_%3.tmp").arg(page).arg(cell).arg(k);
}

QUndoStack *EditHistory::stackFor(const LabelCell *cell)
{
    QUndoStack *&stack = mCellStacks[cell];
    if (!stack) {
        stack = new QUndoStack(mGroup.get());
        stack->setUndoLimit(mUndoLimit);
    }
    return stack;
}

QUndoStack *EditHistory::currentStack() const
{
    const LabelCell *cell = mDocument ? mDocument->currentCellPanel() : nullptr;
    return cell ? mCellStacks.value(cell) : nullptr;
}

namespace {

const EditStep *lastDone(const QUndoStack *stack)
{
    if (!stack || stack->index() == 0)
        return nullptr;
    return static_cast<const EditStep *>(stack->command(stack->index() - 1));
}

} // namespace

// The order of undo and redo, in one place. Every step carries a sequence number (a merged
// step is as new as its latest part).
// - Undo takes the newer of the shown cell's last done step and the document stack's last done
//   step. A step is held back while a newer step that touched one of its cells is still done
//   (undoing it then would throw that newer work away): a document step by newer steps of the
//   cells it touched, a cell step by a newer document step that touched its cell.
// - Redo is the reverse of the undos since the last new step in this cell visit (mRedoStacks,
//   last first); a new step or leaving the cell ends it.
QUndoStack *EditHistory::route(Direction direction) const
{
    if (direction == Direction::Redo) {
        QUndoStack *last = mRedoStacks.empty() ? nullptr : mRedoStacks.back().data();
        return last && last->canRedo() ? last : nullptr;
    }
    const auto touches = [](const EditStep &step, const LabelCell *cell) {
        const std::vector<const LabelCell *> touched = step.touchedCells();
        return std::find(touched.begin(), touched.end(), cell) != touched.end();
    };
    const auto blocked = [&](const EditStep &step) {
        if (const LabelCell *cell = step.cell()) {
            for (int i = 0; i < mDocumentStack->index(); ++i) {
                const auto *other = static_cast<const EditStep *>(mDocumentStack->command(i));
                if (other->sequence() > step.sequence() && touches(*other, cell))
                    return true;
            }
            return false;
        }
        for (const LabelCell *cell : step.touchedCells()) {
            const EditStep *newest = lastDone(mCellStacks.value(cell));
            if (newest && newest->sequence() > step.sequence())
                return true;
        }
        return false;
    };
    QUndoStack *cellStack = currentStack();
    const EditStep *cellStep = lastDone(cellStack);
    const EditStep *documentStep = lastDone(mDocumentStack);
    if (documentStep && blocked(*documentStep))
        documentStep = nullptr;
    if (cellStep && documentStep && documentStep->sequence() > cellStep->sequence())
        cellStep = nullptr;
    if (cellStep && blocked(*cellStep))
        cellStep = nullptr;
    return cellStep ? cellStack : (documentStep ? mDocumentStack : nullptr);
}

bool EditHistory::canUndo() const
{
    return route(Direction::Undo) != nullptr;
}

bool EditHistory::canRedo() const
{
    return route(Direction::Redo) != nullptr;
}

QString EditHistory::undoText() const
{
    const QUndoStack *stack = route(Direction::Undo);
    return stack ? stack->undoText() : QString();
}

QString EditHistory::redoText() const
{
    const QUndoStack *stack = route(Direction::Redo);
    return stack ? stack->redoText() : QString();
}

// Before undo or redo picks its step, the current cell is announced as about to be replaced:
// work still open in it (typing in place) becomes a step first, and is then the one undone.
void EditHistory::announceReplacing()
{
    if (mDocument)
        mDocument->announce({ChangeEvent::Type::CellAboutToBeReplaced,
                             mDocument->currentPage(), mDocument->currentCell()});
}

void EditHistory::announceReplaced(const EditStep &step)
{
    if (!mDocument)
        return;
    // A step of the current cell names what it changed; others (pages, master apply) may
    // have changed any object of it.
    const bool named = step.cell() && step.cell() == mDocument->currentCellPanel();
    mDocument->announce({ChangeEvent::Type::CellsReplaced, mDocument->currentPage(),
                         mDocument->currentCell(), named ? step.objectIds() : std::vector<quint64>{},
                         named ? step.objectChanges() : AnyObjectChange});
    mDocument->notifyChanged();
}

void EditHistory::undo()
{
    apply(Direction::Undo);
}

void EditHistory::redo()
{
    apply(Direction::Redo);
}

void EditHistory::apply(Direction direction)
{
    // Only when there is a step: announcing ends the typing in place, which may itself become
    // the step to undo.
    if (direction == Direction::Undo || canRedo())
        announceReplacing();
    QUndoStack *stack = route(direction);
    if (!stack)
        return;
    // The step about to be undone or redone names the objects it changes.
    const auto *step = static_cast<const EditStep *>(
        stack->command(direction == Direction::Undo ? stack->index() - 1 : stack->index()));
    ++mApplying;
    if (direction == Direction::Undo) {
        stack->undo();
        mRedoStacks.push_back(stack);
    } else {
        mRedoStacks.pop_back();
        stack->redo();
    }
    --mApplying;
    if (step)
        announceReplaced(*step);
    emit stepApplied();
    update();
}

void EditHistory::push(std::unique_ptr<EditStep> step)
{
    if (!step)
        return;
    step->mSequence = ++mSequence;
    step->mHistory = this;
    QUndoStack *stack = step->cell() ? stackFor(step->cell()) : mDocumentStack;
    // A new step ends redo everywhere: what redo would bring back was made before it.
    mRedoStacks.clear();
    stack->push(step.release());
    // A merged step keeps its place but is now as new as its latest part.
    if (EditStep *top = const_cast<EditStep *>(lastDone(stack)))
        top->mSequence = mSequence;
    update();
}

void EditHistory::markUnsaved()
{
    // The document stack is never dropped while the document stays, so its unreachable clean
    // index keeps the whole history unclean until setClean().
    mDocumentStack->resetClean();
    update();
}

int EditHistory::cellStepCount(const LabelCell *cell) const
{
    const QUndoStack *stack = mCellStacks.value(cell);
    return stack ? stack->index() : 0;
}

int EditHistory::documentStepCount() const
{
    return mDocumentStack->index();
}

bool EditHistory::isClean() const
{
    if (!mDocumentStack->isClean())
        return false;
    return std::all_of(mCellStacks.cbegin(), mCellStacks.cend(),
                       [](const QUndoStack *stack) { return stack->isClean(); });
}

void EditHistory::setClean()
{
    mDocumentStack->setClean();
    for (QUndoStack *stack : std::as_const(mCellStacks))
        stack->setClean();
    update();
}

void EditHistory::clear(LabelDocument::Saved saved)
{
    removeAll();
    mRedoStacks.clear();
    mDocumentStack->clear();
    qDeleteAll(mCellStacks);
    mCellStacks.clear();
    // QUndoStack::clear() leaves an empty stack's unreachable clean index as it is.
    if (saved == LabelDocument::Saved::No)
        mDocumentStack->resetClean();
    else
        mDocumentStack->setClean();
    update();
}

void EditHistory::removeAll()
{
    if (mFolder.isEmpty())
        return;
    const QDir dir(mFolder);
    const QStringList names = dir.entryList({QStringLiteral("reun*.tmp")}, QDir::Files);
    for (const QString &name : names)
        QFile::remove(dir.filePath(name));
}

void EditHistory::forgetCells(const std::vector<const LabelCell *> &cells)
{
    for (const LabelCell *cell : cells) {
        QUndoStack *stack = mCellStacks.take(cell);
        if (!stack)
            continue;
        mRedoStacks.erase(std::remove(mRedoStacks.begin(), mRedoStacks.end(), stack),
                          mRedoStacks.end());
        delete stack;
    }
}

// Undo follows the cell shown; what redo would have brought back in the cell left is dropped.
void EditHistory::currentCellChanged()
{
    if (mApplying == 0)
        mRedoStacks.clear();
    const LabelCell *cell = mDocument ? mDocument->currentCellPanel() : nullptr;
    mGroup->setActiveStack(cell ? stackFor(cell) : nullptr);
    update();
}

void EditHistory::update()
{
    if (mDocument)
        mDocument->setModified(!isClean());
    const bool undo = canUndo();
    const bool redo = canRedo();
    if (undo != mCanUndo) {
        mCanUndo = undo;
        emit canUndoChanged(undo);
    }
    if (redo != mCanRedo) {
        mCanRedo = redo;
        emit canRedoChanged(redo);
    }
    emit stateChanged();
}

} // namespace quill
