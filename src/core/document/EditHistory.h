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

// Undo follows the cell shown: every cell has a QUndoStack of its own in a QUndoGroup whose
// active stack is the current cell's, so undo and redo act on the steps of that cell. Steps
// that change other cells or the sheet go to a document stack. Every step carries a sequence
// number; Undo takes the newer of the cell's and the document's last steps, and a step is held
// back while a newer step of one of the cells it touched is still done (undoing it then would
// throw that newer work away). Redo is the reverse of the undos since the last new step in
// this cell; leaving the cell or a new step ends it.
//
// The document's modified flag follows the stacks: it is set while any stack is away from its
// clean state or a change was made that recorded no step (undo off for its kind, or a change
// made outside the history), and cleared when undo or redo reaches the saved state. Marking
// the document unmodified (after Save or Open) makes the present state of every stack clean.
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
    // A change that records no step still marks the document modified.
    void markUnrecorded();
    // Model changes made inside this scope belong to a step about to be pushed: the document's
    // own setModified(true) is not taken for an unrecorded change.
    class ChangeScope {
    public:
        explicit ChangeScope(EditHistory *history);
        ~ChangeScope();
        ChangeScope(const ChangeScope &) = delete;
        ChangeScope &operator=(const ChangeScope &) = delete;

    private:
        QPointer<EditHistory> mHistory;
    };

    // The steps kept for a cell (tests, the overview).
    int cellStepCount(const LabelCell *cell) const;
    int documentStepCount() const;

    // Makes the present state the saved one (called when the document is marked unmodified).
    void setClean();
    bool isClean() const;
    // Forgets every step (a new or opened document); leftover snapshot files are removed. The
    // document's modified flag is kept.
    void clear();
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
    QUndoStack *stackFor(const LabelCell *cell);
    QUndoStack *currentStack() const;
    const EditStep *undoCandidate(QUndoStack **stack) const;
    bool undoBlocked(const EditStep &step) const;
    void currentCellChanged();
    void announceReplacing();
    void announceReplaced(const EditStep &step);
    void documentModifiedChanged(bool modified);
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
    int mApplying = 0;      // inside a step's change, undo or redo
    bool mUnrecorded = false;
    bool mCanUndo = false;
    bool mCanRedo = false;

    friend class EditStep;
};

} // namespace quill
