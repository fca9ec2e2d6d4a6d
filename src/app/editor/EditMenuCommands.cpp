/*
 * Binds the Edit menu's actions to CellEditor and EditHistory, and keeps their enabled states and
 * undo and redo captions in step with the selection and the history. Each triggered action reaches
 * one handler. Cut, copy, paste and delete hand their Status to report(), which warns through
 * EditingController and repaints the work area. masterApply() wraps CellEditor's master apply with
 * refusals and a question, marking the other cells in the overview while it asks.
 */
#include "EditMenuCommands.h"

#include "EditingController.h"
#include "EditorActions.h"
#include "WorkAreaPrompts.h"
#include "ZR_WorkSpace.h"
#include "prvLabelWorkForm.h"
#include "document/EditHistory.h"
#include "document/LabelCell.h"
#include "document/ObjectClipboard.h"
#include "document/ObjectKinds.h"

#include <QAction>
#include <QFile>

namespace quill {

namespace {

} // namespace

EditMenuCommands::EditMenuCommands(EditingController &editing, EditHistory &history,
                                   EditorActions &actions, TZR_WorkSpace &view,
                                   const WorkAreaPrompts &prompts, QObject *parent)
    : QObject(parent), mEditing(editing), mHistory(history), mActions(actions), mView(view),
      mPrompts(prompts)
{
    connectActions();
    connect(&mEditing, &EditingController::selectionChanged, this, &EditMenuCommands::updateStates);
    connect(&mHistory, &EditHistory::stateChanged, this, &EditMenuCommands::updateStates);
    // Sets the states once now, since neither signal has fired yet.
    updateStates();
}

void EditMenuCommands::connectActions()
{
    // Each registration both connects the action's triggered signal and marks the command
    // implemented in EditorActions.
    const auto on = [this](EditorCommand id, void (EditMenuCommands::*handler)()) {
        connect(mActions.action(id), &QAction::triggered, this, handler);
        mActions.setImplemented(id);
    };
    on(EditorCommand::Undo, &EditMenuCommands::undo);
    on(EditorCommand::Redo, &EditMenuCommands::redo);
    on(EditorCommand::Cut, &EditMenuCommands::cut);
    on(EditorCommand::Copy, &EditMenuCommands::copy);
    on(EditorCommand::Paste, &EditMenuCommands::paste);
    on(EditorCommand::SelectAll, &EditMenuCommands::selectAll);
    on(EditorCommand::Delete, &EditMenuCommands::deleteSelection);
    on(EditorCommand::PictureSize, &EditMenuCommands::pictureSize);
}

void EditMenuCommands::updateStates()
{
    const EditSelection &selection = mEditing.editor().selection();
    // Cut, copy and delete need at least one selected object; undo and redo follow the history
    // alone.
    const bool any = !selection.isEmpty();
    mActions.setCommandEnabled(EditorCommand::Undo, mHistory.canUndo());
    mActions.setCommandEnabled(EditorCommand::Redo, mHistory.canRedo());
    nameSteps();
    mActions.setCommandEnabled(EditorCommand::Cut, any);
    mActions.setCommandEnabled(EditorCommand::Copy, any);
    mActions.setCommandEnabled(EditorCommand::Delete, any);
    // Only the first selected object decides: a DBImage first enables picture size and both flips,
    // whatever else is selected.
    const bool image = selection.first() && selection.first()->typeCode() == ObjectTypeCode::DBImage;
    mActions.setCommandEnabled(EditorCommand::PictureSize, image);
    // Mirroring turns a picture only: on anything else it would be a button that does nothing.
    mActions.setCommandEnabled(EditorCommand::FlipHorizontal, image);
    mActions.setCommandEnabled(EditorCommand::FlipVertical, image);
    const LabelObject *first = selection.first();
    mActions.setCommandEnabled(EditorCommand::Properties,
        first && hasPropertiesCommand(*first));
}

// The Edit menu says which step undo and redo act on; with none the menu's own caption stays.
void EditMenuCommands::nameSteps()
{
    QAction *undo = mActions.action(EditorCommand::Undo);
    QAction *redo = mActions.action(EditorCommand::Redo);
    // The menu's own captions are captured on the first call, before any rewrite, and reused
    // whenever the history names no step.
    if (mUndoCaption.isNull()) {
        mUndoCaption = undo->text();
        mRedoCaption = redo->text();
    }
    const QString undoStep = mHistory.undoText();
    const QString redoStep = mHistory.redoText();
    // With undoText "Move" the item reads "실행 취소: Move"; with an empty text it returns to the
    // saved caption.
    undo->setText(undoStep.isEmpty() ? mUndoCaption : tr("실행 취소: %1").arg(undoStep));
    redo->setText(redoStep.isEmpty() ? mRedoCaption : tr("다시 실행: %1").arg(redoStep));
}

void EditMenuCommands::report(const Status &status)
{
    // isRefusal tells warn whether the error is a clipboard refusal.
    if (!status)
        mEditing.warn(status.error().message, ObjectClipboard::isRefusal(status.error()));
    // Repaints whether or not the status failed.
    mView.viewport()->update();
}

void EditMenuCommands::undo()
{
    // The enabled states and captions follow through the history's stateChanged; only the repaint
    // is done here.
    mHistory.undo();
    mView.viewport()->update();
}

void EditMenuCommands::redo()
{
    mHistory.redo();
    mView.viewport()->update();
}

void EditMenuCommands::cut()
{
    report(mEditing.editor().cut());
}

void EditMenuCommands::copy()
{
    report(mEditing.editor().copy());
}

void EditMenuCommands::paste()
{
    report(mEditing.editor().paste());
}

void EditMenuCommands::selectAll()
{
    mEditing.editor().selectAll();
}

void EditMenuCommands::deleteSelection()
{
    report(mEditing.editor().deleteSelection());
}

// The picture's own size at 100 %: pixels of the picture are pixels of the label.
void EditMenuCommands::pictureSize()
{
    CellEditor &editor = mEditing.editor();
    // Reads settledSelection() rather than selection(), and does nothing unless its first object
    // is a DBImage.
    LabelObject *first = editor.settledSelection().first();
    if (!first || first->typeCode() != ObjectTypeCode::DBImage)
        return;
    editor.sizePictureToOriginal();
    // The resized picture is left as the only selected object.
    editor.selectOnly(first);
}

void EditMenuCommands::masterApply(TprvLabelWorkForm *overview)
{
    CellEditor &editor = mEditing.editor();
    // masterApply() is called on an empty selection only to obtain the core's error for report().
    if (editor.settledSelection().isEmpty()) {
        // The core's message for an empty selection.
        report(editor.masterApply().error());
        return;
    }
    // Refused before the question: a design bound to data is printed in every cell anyway,
    // which the refusal says.
    if (ObjectClipboard::anyFieldBound(editor.selection().constObjects())) {
        mEditing.warnExplained(QStringLiteral("CopyError"), true,
                               ObjectClipboard::refusalExplanation());
        return;
    }
    // Copies land over what other cells hold: the question says how many cells that is.
    QString question = tr("선택된 개체를 모든 라벨에 적용하시겠습니까?");
    // With 3 other occupied cells, %n makes the question start "다른 셀 3개…"; with 0 the short
    // question stays.
    if (const int occupied = editor.masterApplyOccupiedCells(); occupied > 0)
        question = tr("다른 셀 %n개에 이미 개체가 있습니다.\n선택된 개체가 그 개체들 위에 겹쳐 "
                      "추가됩니다.\n\n선택된 개체를 모든 라벨에 적용하시겠습니까?",
            nullptr, occupied);
    // The other cells are marked only while the question is open and unmarked whatever the answer.
    if (overview)
        overview->setOthersMarked(true);
    // With no askYesNo prompt set, yes stays false and nothing is applied.
    const bool yes
        = mPrompts.askYesNo && mPrompts.askYesNo(mView.window(), tr("마스터 적용"), question);
    if (overview)
        overview->setOthersMarked(false);
    if (!yes)
        return;
    Result<int> applied = editor.masterApply();
    // Only a failure is reported; the count a success returns is not used here.
    if (!applied)
        report(applied.error());
}

} // namespace quill
