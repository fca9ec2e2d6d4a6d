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

EditHistory::ChangeScope::ChangeScope(EditHistory *history) : mHistory(history)
{
    if (mHistory)
        ++mHistory->mApplying;
}

EditHistory::ChangeScope::~ChangeScope()
{
    if (mHistory)
        --mHistory->mApplying;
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
        connect(mDocument, &LabelDocument::documentChanged, this,
                [this](const ChangeEvent &event) {
                    if (event.type == ChangeEvent::Type::DocumentReplaced)
                        clear(); // the steps point at cells of the contents that left
                    if (event.type == ChangeEvent::Type::CurrentCellChanged
                        || event.type == ChangeEvent::Type::DocumentReplaced)
                        currentCellChanged();
                });
        connect(mDocument, &LabelDocument::modifiedChanged, this,
                &EditHistory::documentModifiedChanged);
        mUnrecorded = mDocument->isModified();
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

// A step can be undone only while no newer step that touched one of its cells is done: a
// document step is held back by newer steps of its cells, a cell step by a newer document step
// that touched its cell.
bool EditHistory::undoBlocked(const EditStep &step) const
{
    const std::vector<const LabelCell *> cells = step.touchedCells();
    if (step.cell()) {
        for (int i = 0; i < mDocumentStack->index(); ++i) {
            const auto *other = static_cast<const EditStep *>(mDocumentStack->command(i));
            if (other->sequence() < step.sequence())
                continue;
            const std::vector<const LabelCell *> touched = other->touchedCells();
            if (std::find(touched.begin(), touched.end(), step.cell()) != touched.end())
                return true;
        }
        return false;
    }
    for (const LabelCell *cell : cells) {
        const EditStep *newest = lastDone(mCellStacks.value(cell));
        if (newest && newest->sequence() > step.sequence())
            return true;
    }
    // A later document step that is still done comes first anyway (it is on top).
    return false;
}

const EditStep *EditHistory::undoCandidate(QUndoStack **stack) const
{
    QUndoStack *cellStack = currentStack();
    const EditStep *cellStep = lastDone(cellStack);
    const EditStep *documentStep = lastDone(mDocumentStack);
    if (documentStep && undoBlocked(*documentStep))
        documentStep = nullptr;
    if (cellStep && documentStep && documentStep->sequence() > cellStep->sequence())
        cellStep = nullptr;
    if (cellStep && undoBlocked(*cellStep))
        cellStep = nullptr;
    const EditStep *chosen = cellStep ? cellStep : documentStep;
    if (stack)
        *stack = cellStep ? cellStack : (documentStep ? mDocumentStack : nullptr);
    return chosen;
}

bool EditHistory::canUndo() const
{
    return undoCandidate(nullptr) != nullptr;
}

bool EditHistory::canRedo() const
{
    return !mRedoStacks.empty() && mRedoStacks.back() && mRedoStacks.back()->canRedo();
}

QString EditHistory::undoText() const
{
    const EditStep *step = undoCandidate(nullptr);
    return step ? step->text() : QString();
}

QString EditHistory::redoText() const
{
    return canRedo() ? mRedoStacks.back()->redoText() : QString();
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
    announceReplacing();
    QUndoStack *stack = nullptr;
    const EditStep *step = undoCandidate(&stack);
    if (!step)
        return;
    {
        ChangeScope scope(this);
        stack->undo();
    }
    mRedoStacks.push_back(stack);
    announceReplaced(*step);
    emit stepApplied();
    update();
}

void EditHistory::redo()
{
    if (canRedo())
        announceReplacing();
    if (!canRedo())
        return;
    QUndoStack *stack = mRedoStacks.back();
    mRedoStacks.pop_back();
    const auto *step = static_cast<const EditStep *>(stack->command(stack->index()));
    {
        ChangeScope scope(this);
        stack->redo();
    }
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
    {
        ChangeScope scope(this);
        stack->push(step.release());
    }
    // A merged step keeps its place but is now as new as its latest part.
    if (EditStep *top = const_cast<EditStep *>(lastDone(stack)))
        top->mSequence = mSequence;
    update();
}

void EditHistory::markUnrecorded()
{
    mUnrecorded = true;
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
    if (mUnrecorded || !mDocumentStack->isClean())
        return false;
    return std::all_of(mCellStacks.cbegin(), mCellStacks.cend(),
                       [](const QUndoStack *stack) { return stack->isClean(); });
}

void EditHistory::setClean()
{
    mUnrecorded = false;
    mDocumentStack->setClean();
    for (QUndoStack *stack : std::as_const(mCellStacks))
        stack->setClean();
    update();
}

void EditHistory::clear()
{
    removeAll();
    mRedoStacks.clear();
    mDocumentStack->clear();
    qDeleteAll(mCellStacks);
    mCellStacks.clear();
    // Without steps only the document knows whether it differs from its file (a recovered
    // document does).
    mUnrecorded = mDocument && mDocument->isModified();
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

void EditHistory::documentModifiedChanged(bool modified)
{
    if (mApplying > 0)
        return;
    if (modified) {
        mUnrecorded = true; // changed by something that recorded no step
        update();
    } else {
        setClean(); // saved or freshly read: this state is the clean one
    }
}

void EditHistory::update()
{
    if (mDocument && mApplying == 0) {
        ++mApplying; // our own setModified is no outside change
        mDocument->setModified(!isClean());
        --mApplying;
    }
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
