// Undo and redo as commands: one undo stack per label cell and one for the steps that change
// more than a cell (master apply, the sheet turn, pages added or deleted).
#pragma once

#include "../Result.h"
#include "LabelDocument.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QUndoCommand;
class QUndoGroup;
class QUndoStack;

namespace quill {

class LabelCell;
class LabelDocument;
class EditStep;

// The kinds of edit after which the editor records an undo step.
enum class EditKind {
    Create, // an object was made with a tool (a text box: when its first editing ends)
    Move,   // objects were moved or resized with the mouse
    Modify, // a property dialog was confirmed, or a line menu item was used
    TextEdit, // in-place text editing ended with a changed text
};

// Which edits record a step; all on by default (the settings' undo values).
struct UndoFlags {
    bool undoCreateFlag = true;
    bool undoMoveFlag = true;
    bool undoModifyFlag = true;

    bool takesSnapshot(EditKind kind) const;
};

// Undo follows the cell shown: every cell has a QUndoStack of its own, and steps that change
// other cells or the sheet go to a document stack (the order between them: see route()).
//
// The document's modified flag is !isClean() and nothing else: clean when every stack stands at
// its clean index. Save and Open call setClean(); a change that records no step (undo off for
// its kind) calls markUnsaved(), which makes the clean state unreachable until the next
// setClean() - undoing every step then never brings the document back to unmodified.
class EditHistory : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultUndoLimit = 10;

    // folder: where earlier versions kept snapshot files ("reun*.tmp"); they are only removed.
    explicit EditHistory(const QString &folder = QString(), QObject *parent = nullptr);
    ~EditHistory() override;

    QString folder() const { return mFolder; }
    void setDocument(LabelDocument *document);
    LabelDocument *document() const { return mDocument; }

    UndoFlags flags() const { return mFlags; }
    void setFlags(const UndoFlags &flags) { mFlags = flags; }
    // Steps kept per stack; applies to stacks made after the call (a stack's limit is fixed
    // once it holds steps).
    int undoLimit() const { return mUndoLimit; }
    void setUndoLimit(int limit) { mUndoLimit = limit > 0 ? limit : DefaultUndoLimit; }

    static QString snapshotFileName(int page, int cell, int k);

    bool canUndo() const;
    bool canRedo() const;
    // The step names for the Edit menu (empty when there is nothing to undo or redo).
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();

    // Records a step that is already done in the model (its first redo does nothing).
    // A cell step goes to its cell's stack, any other step to the document stack.
    void push(std::unique_ptr<EditStep> step);
    // A change that records no step: the document is modified until the next setClean(), and
    // no undo brings it back to clean.
    void markUnsaved();

    // The steps kept for a cell (tests, the overview).
    int cellStepCount(const LabelCell *cell) const;
    int documentStepCount() const;

    // Makes the present state the saved one (Save, Open).
    void setClean();
    bool isClean() const;
    // Forgets every step (a new or opened document); leftover snapshot files are removed.
    // The document is then clean, or modified when saved says its contents are unsaved.
    void clear(LabelDocument::Saved saved = LabelDocument::Saved::Yes);
    // Deletes every leftover snapshot file of the folder (at start-up and when the program
    // closes).
    void removeAll();
    // Drops the stacks of cells that are gone for good (a deleted page whose step was dropped).
    void forgetCells(const std::vector<const LabelCell *> &cells);

signals:
    void canUndoChanged(bool enabled);
    void canRedoChanged(bool enabled);
    // Undo or redo changed the model; the selection and views let go of what they held.
    void stepApplied();
    // Undo/redo availability or step names may have changed.
    void stateChanged();

private:
    enum class Direction { Undo, Redo };
    QUndoStack *stackFor(const LabelCell *cell);
    QUndoStack *currentStack() const;
    QUndoStack *route(Direction direction) const;
    void apply(Direction direction);
    void currentCellChanged();
    void announceReplacing();
    void announceReplaced(const EditStep &step);
    void update();

    QString mFolder;
    QPointer<LabelDocument> mDocument;
    UndoFlags mFlags;
    int mUndoLimit = DefaultUndoLimit;
    std::unique_ptr<QUndoGroup> mGroup;
    QUndoStack *mDocumentStack = nullptr;
    QHash<const LabelCell *, QUndoStack *> mCellStacks;
    // The stacks undone since the last new step in this cell visit, last first.
    std::vector<QPointer<QUndoStack>> mRedoStacks;
    quint64 mSequence = 0;
    int mApplying = 0; // inside undo or redo: the cell they show is no visit of the user's
    bool mCanUndo = false;
    bool mCanRedo = false;

    friend class EditStep;
};

} // namespace quill
