/*
 * Binds each arrange menu action to one of four handlers and marks it implemented. Align, order
 * and turn pass straight to the EditingController's CellEditor. Orientation compares the wanted
 * side with the sheet's current one before turning. The check mark of the orientation items is
 * read again from the document at start, after each orient command, and on every sheet or document
 * change event.
 */
#include "ArrangeMenuCommands.h"

#include "EditingController.h"
#include "EditorActions.h"
#include "document/LabelDocument.h"
#include "editing/ArrangeCommands.h"

#include <QAction>

namespace quill {

ArrangeMenuCommands::ArrangeMenuCommands(EditingController &editing, LabelDocument &document,
                                         EditorActions &actions, QObject *parent)
    : QObject(parent), mEditing(editing), mDocument(document), mActions(actions)
{
    // Binds id into the slot so one handler serves several actions, and marks the action
    // implemented so the menu treats it as working.
    const auto on = [this](EditorCommand id, void (ArrangeMenuCommands::*handler)(EditorCommand)) {
        connect(mActions.action(id), &QAction::triggered, this, [this, id, handler] { (this->*handler)(id); });
        mActions.setImplemented(id);
    };
    for (EditorCommand id : {EditorCommand::AlignObjectsLeft, EditorCommand::AlignObjectsRight,
                             EditorCommand::AlignObjectsTop, EditorCommand::AlignObjectsBottom,
                             EditorCommand::AlignObjectsHCenter, EditorCommand::AlignObjectsVCenter})
        on(id, &ArrangeMenuCommands::align);
    for (EditorCommand id : {EditorCommand::BringToFront, EditorCommand::SendToBack,
                             EditorCommand::BringForward, EditorCommand::SendBackward})
        on(id, &ArrangeMenuCommands::order);
    for (EditorCommand id : {EditorCommand::RotateLeft, EditorCommand::RotateRight,
                             EditorCommand::FlipHorizontal, EditorCommand::FlipVertical})
        on(id, &ArrangeMenuCommands::turn);
    for (EditorCommand id : {EditorCommand::Landscape, EditorCommand::Portrait})
        on(id, &ArrangeMenuCommands::orient);
    // Every way the sheet changes (the turn, its undo and redo, New, Open, another paper) ends
    // in one of these events; the check marks then read the sheet again.
    connect(&mDocument, &LabelDocument::documentChanged, this, [this](const ChangeEvent &event) {
        if (event.type == ChangeEvent::Type::SheetChanged
            || event.type == ChangeEvent::Type::DocumentReplaced)
            showOrientation();
    });
    // Sets the check mark for the document as it is at construction, before any event arrives.
    showOrientation();
}

EditorCommand ArrangeMenuCommands::sheetOrientation() const
{
    // The sheet's label size alone decides which of the two items counts as current.
    return ArrangeCommands::isTurnedToPortrait(mDocument.labelSize()) ? EditorCommand::Portrait
                                                                      : EditorCommand::Landscape;
}

void ArrangeMenuCommands::align(EditorCommand id)
{
    CellEditor &editor = mEditing.editor();
    // Aligning needs at least two settled objects; with fewer, the "SelectError" warning is shown
    // and nothing moves.
    if (editor.settledSelection().count() < 2) {
        mEditing.warn(QStringLiteral("SelectError"), true);
        return;
    }
    // Any id not tested above falls to VerticalCentre; only the six align commands are connected
    // to this handler.
    const AlignKind kind = id == EditorCommand::AlignObjectsLeft    ? AlignKind::Left
                           : id == EditorCommand::AlignObjectsRight ? AlignKind::Right
                           : id == EditorCommand::AlignObjectsTop   ? AlignKind::Top
                           : id == EditorCommand::AlignObjectsBottom ? AlignKind::Bottom
                           : id == EditorCommand::AlignObjectsHCenter
                               ? AlignKind::HorizontalCentre
                               : AlignKind::VerticalCentre;
    editor.align(kind);
}

void ArrangeMenuCommands::order(EditorCommand id)
{
    CellEditor &editor = mEditing.editor();
    switch (id) {
    case EditorCommand::BringToFront: editor.bringToFront(); break;
    case EditorCommand::SendToBack: editor.sendToBack(); break;
    case EditorCommand::BringForward: editor.bringForward(); break;
    // Every id other than the three named falls here, so it also sends backward.
    default: editor.sendBackward(); break;
    }
}

void ArrangeMenuCommands::turn(EditorCommand id)
{
    CellEditor &editor = mEditing.editor();
    switch (id) {
    case EditorCommand::RotateLeft: editor.rotate(Turn::Left); break;
    case EditorCommand::RotateRight: editor.rotate(Turn::Right); break;
    case EditorCommand::FlipHorizontal: editor.mirror(Mirror::LeftRight); break;
    // Every id other than the three named, FlipVertical included, mirrors up and down.
    default: editor.mirror(Mirror::UpDown); break;
    }
}

void ArrangeMenuCommands::orient(EditorCommand id)
{
    // Choosing the side the sheet already has does not turn it.
    if (id != sheetOrientation())
        mEditing.editor().turnSheet(id == EditorCommand::Portrait ? OrientationTurn::ToPortrait
                                                                  : OrientationTurn::ToLandscape);
    // The triggered action checked itself; the sheet has the last word (a refused turn).
    showOrientation();
}

void ArrangeMenuCommands::showOrientation()
{
    mActions.action(sheetOrientation())->setChecked(true);
}

} // namespace quill
