// The editing of the current cell without widgets: the selection and every command on it,
// each marking the document and recording its undo step as the edit policy says.
#pragma once

#include "ArrangeCommands.h"
#include "EditPolicy.h"
#include "EditSelection.h"
#include "StretchGeometry.h"
#include "TypedText.h"
#include "document/EditSteps.h"
#include "document/ObjectClipboard.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <memory>

namespace quill {

class LabelCell;
class LabelDocument;
class TZR_TextEdit;

// The work area's view turns pointer and key events into these calls; menus and tool bars call
// the rest. The editor owns in-place typing: a typing session left open is committed as a step
// of its own at the start of every command, selection change or command's selection read that
// comes through here, before the command's own step, and before the cell is left or replaced
// or the document is read as a whole (LabelDocument::finishOpenWork()). Every command that changes the model is one undo step holding the cell's objects
// before and after it (or, for master apply, the sheet turn and pages, a step of the whole
// document); the history's stacks decide the modified flag (see editEffect()). Commands that
// change nothing record nothing.
//
// The selection holds objects of the current cell only: the editor follows the document's
// change events, keeps it by object id across undo and redo (stepApplied()) and empties it
// (cellReplaced()) when another cell became current or other contents were swapped in.
class CellEditor : public QObject {
    Q_OBJECT
public:
    // history and the clipboard folder may be empty for a document without undo (tests of
    // commands only); the document must outlive the editor.
    CellEditor(LabelDocument &document, EditHistory *history, const QString &clipboardFolder,
               QObject *parent = nullptr);

    LabelDocument &document() const { return mDocument; }
    LabelCell *cell() const;
    // The selection as shown (typing in place keeps its box out of it): for views.
    EditSelection &selection() { return mSelection; }
    const EditSelection &selection() const { return mSelection; }
    // The selection a command acts on: open typing is committed first, its box selected.
    EditSelection &settledSelection()
    {
        commitTyping();
        return mSelection;
    }
    const ObjectClipboard &clipboard() const { return mClipboard; }

    // Selection changes (no model change).
    void select(LabelObject *object, bool extend);
    void selectOnly(LabelObject *object);
    void selectAll();
    void selectInside(const QRect &modelRect);
    void clearSelection();
    // Another document or cell is shown: the selection is emptied and a run of nudges ends.
    void cellReplaced();
    // Undo or redo changed the cell's objects: the selection keeps the objects by id, and a run
    // of nudges ends.
    void stepApplied();

    // Runs change on the model as one edit of the given kind, recorded as a step with the cell
    // before and after it when change reports that something changed (true).
    Status edit(EditCommand command, const std::function<bool()> &change);
    // As edit(), for a change that belongs to a run (the arrow-key steps of one box of the
    // property panel): consecutive edits with the same non-zero runKey, nothing else recorded
    // between them, make one undo step. runKey 0 is a step of its own.
    Status editInRun(EditCommand command, quint64 runKey, const std::function<bool()> &change);

    // Keeps the cell as it is now as the state before an edit that begins now and is recorded
    // later by edit() (in-place text editing: the cell before the typing).
    void prepareFor(EditCommand command);

    // The widget of in-place typing as the editor sees it.
    struct TypingSession {
        // Ends the widget and hands over the text typed; nothing when the box was emptied.
        std::function<std::optional<TypedText>()> close;
        // The box is gone (undo, another cell or document): the widget closes, nothing kept.
        std::function<void()> abandon;
    };
    // In-place typing begins in box (created: the box was placed for this typing without a
    // step): typing still open elsewhere is committed, and the box as it is now is kept as the
    // state before the typing. With a session's close set the editor commits the typing
    // itself (commitTyping()); without one the caller hands the text to typeText().
    void beginTyping(TZR_TextEdit *box, bool created, TypingSession session = {});
    bool isTyping() const { return static_cast<bool>(mSession.close); }
    // Ends the open typing session: the typed text becomes its own step (typeText()) and the
    // box the selection, or an emptied box goes without a trace (discard()). Nothing without
    // a session.
    void commitTyping();
    // The typing ended with text: the box takes the lines, rectangle and alignment and sizes
    // itself again (AutoSize on). One step, TextCreate for a created box (always: the box is
    // new) or TextEdit, made only when the box differs from the state kept by beginTyping();
    // false when nothing changed. A box not in the current cell changes nothing.
    bool typeText(TZR_TextEdit *box, const TypedText &text, bool created);

    // Adds an object made by a tool in front, selects it alone and records the creation.
    // A text box whose first editing is still to come is added without a step (TextCreate
    // records it when the editing ends): pass record = false.
    LabelObject *place(std::unique_ptr<LabelObject> object, bool record = true);
    // Adds several objects in front as one creation step (the field labels of a data list
    // send) and selects them all. Returns the placed objects, in order.
    std::vector<LabelObject *> placeAll(std::vector<std::unique_ptr<LabelObject>> objects);
    // An object's dialog was confirmed: the edited copy takes the original's place in the
    // drawing order and in the selection, as one undo step. Null, or an object not in the cell,
    // changes nothing (nullptr back).
    LabelObject *replaceObject(LabelObject *original, std::unique_ptr<LabelObject> edited);
    // Removes an object without a trace (an emptied new text box); false when not in the cell.
    bool discard(LabelObject *object);

    // A drag of the selection by screenDelta screen pixels at zoom (see dragSelection()).
    Status drag(Grip grip, const QPoint &screenDelta, int zoom, double gridStep = 0);
    // Arrow keys: consecutive nudges share one undo step.
    Status nudge(const QPoint &step, bool resize);
    Status deleteSelection();
    // Clipboard commands. A refusal (field-bound objects) is an Error whose message is the
    // caption key (see ObjectClipboard::isRefusal); Cut then deletes nothing.
    Status copy();
    Status cut();
    Status paste();
    Status dragCopy(const QPoint &movement, int zoom);
    Result<int> masterApply();
    // The cells masterApply() would copy into (every cell of every page but the current one)
    // that already hold objects: the copies would land over them.
    int masterApplyOccupiedCells() const;

    // A data list sent to the labels: the document's list of that role becomes binding, and
    // objects (the fields sent, may be empty) are placed in front and selected, as one step.
    // Returns the placed objects, in order.
    std::vector<LabelObject *> sendDataList(DataListRole role, const DataListBinding &binding,
                                            std::vector<std::unique_ptr<LabelObject>> objects);

    // Document steps: the sheet turn, the grid and the pages (false when nothing changed).
    bool turnSheet(OrientationTurn turn);
    bool showGrid(bool shown);
    bool addPage();
    bool deleteCurrentPage();

    // Arrange. Align needs two objects (false, nothing changes, with fewer).
    bool align(AlignKind kind);
    bool bringToFront();
    bool sendToBack();
    bool bringForward();
    bool sendBackward();
    bool rotate(Turn turn);
    bool mirror(Mirror mirror);
    // The first selected picture's frame takes the picture's own size in pixels, its top-left
    // corner kept. False (nothing changes) for anything but a picture that decodes.
    bool sizePictureToOriginal();
    // A format command on the selection; apply returns how many objects changed.
    int format(EditCommand command,
               const std::function<int(const std::vector<LabelObject *> &)> &apply);

signals:
    void selectionChanged();
    // A typing session was committed or abandoned.
    void typingEnded();
    // The model changed through this editor (for repaint and the overview).
    void edited(EditCommand command);

private:
    void announceObjectsChanged();
    void documentChanged(const ChangeEvent &event);
    void abandonTyping();
    void announceObjectsChanged(const CellObjectsChange &change);
    // Tells the selection's change, and keeps its ids for undo and redo.
    void selectionWasChanged();
    // The selected objects are about to go (delete, cut): the selection empties, their ids stay
    // so that undoing brings them back selected.
    void forgetSelection(const std::vector<LabelObject *> &removed);
    bool records(EditCommand command) const;
    ObjectListCopy stateBefore(LabelCell &cell);
    void record(EditCommand command, LabelCell *cell, ObjectListCopy before, bool recorded,
                quint64 runKey = 0);
    void recordDocumentStep(EditCommand command, std::unique_ptr<EditStep> step);

    LabelDocument &mDocument;
    QPointer<EditHistory> mHistory;
    ObjectClipboard mClipboard;
    EditSelection mSelection;
    // The run the last recorded edit belonged to (0: none); nudges are the run NudgeRunKey.
    quint64 mRunKey = 0;
    // The ids of the selection as the user left it (see stepApplied()).
    std::vector<quint64> mKeptIds;
    int mRunNumber = 0; // numbers the runs: one run is one step
    // The cell's state kept by prepareFor() or a placement without a step.
    const LabelCell *mPendingCell = nullptr;
    ObjectListCopy mPendingBefore;
    // The text box being typed in and its state when the typing began.
    const TZR_TextEdit *mTypingBox = nullptr;
    TypedText mTypingBefore;
    bool mTypingAutoSize = false;
    // The open typing session (see beginTyping()).
    TypingSession mSession;
    TZR_TextEdit *mSessionBox = nullptr;
    bool mSessionCreated = false;
};

} // namespace quill
