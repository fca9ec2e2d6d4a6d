/*
 * Connects the shrink-to-fit, word-wrap and smallest-size menu actions to format commands on the
 * selection. The actions are enabled and checked from the first selected object that can shrink.
 * Each apply runs one editor format command and then reflectSelection, and a selection change or
 * any edit also calls reflectSelection. Checks are set under signal blockers, so showing a state
 * never starts a command.
 */
#include "ShrinkToFitCommands.h"

#include "EditingController.h"
#include "EditorActions.h"
#include "document/LabelObject.h"
#include "editing/FormatCommands.h"

#include <QAction>
#include <QSignalBlocker>

#include <algorithm>

namespace quill {

namespace {

using C = EditorCommand;

// The six smallest-size items; each carries its point size in the action's data.
constexpr C kSmallestItems[] = {C::ShrinkMin4, C::ShrinkMin5, C::ShrinkMin6,
                                C::ShrinkMin7, C::ShrinkMin8, C::ShrinkMin9};

bool shrinks(const LabelObject *object)
{
    return object && object->canShrink();
}

} // namespace

ShrinkToFitCommands::ShrinkToFitCommands(EditingController &editing, EditorActions &actions,
                                         QObject *parent)
    : QObject(parent), mEditing(editing), mActions(actions)
{
    connect(mActions.action(C::ShrinkToFit), &QAction::triggered, this,
            [this](bool checked) { applyShrinkToFit(checked); });
    mActions.setImplemented(C::ShrinkToFit);
    for (C id : kSmallestItems) {
        connect(mActions.action(id), &QAction::triggered, this,
                [this, id] { applySmallestPoints(mActions.action(id)->data().toInt()); });
        mActions.setImplemented(id);
    }
    // Has no triggered handler here; reflectSelection enables and disables it with the other
    // actions.
    mActions.setImplemented(C::ShrinkMinSize);
    connect(mActions.action(C::WordWrap), &QAction::triggered, this,
            [this](bool checked) { applyWordWrap(checked); });
    mActions.setImplemented(C::WordWrap);
    connect(&mEditing, &EditingController::selectionChanged, this,
            &ShrinkToFitCommands::reflectSelection);
    // Undo and redo replace the objects; a command changes the first one's setting.
    connect(&mEditing.editor(), &CellEditor::edited, this, &ShrinkToFitCommands::reflectSelection);
    reflectSelection();
}

void ShrinkToFitCommands::applyShrinkToFit(bool on)
{
    // The lambda gets the objects the format command works on and builds the change with
    // FormatCommands.
    mEditing.editor().format(EditCommand::Format, [on](const auto &objects) {
        return FormatCommands::setShrinkToFit(objects, on);
    });
    reflectSelection();
}

void ShrinkToFitCommands::applyWordWrap(bool on)
{
    mEditing.editor().format(EditCommand::Format, [on](const auto &objects) {
        return FormatCommands::setWordWrap(objects, on);
    });
    reflectSelection();
}

void ShrinkToFitCommands::applySmallestPoints(int points)
{
    mEditing.editor().format(EditCommand::Format, [points](const auto &objects) {
        return FormatCommands::setSmallestPoints(objects, points);
    });
    reflectSelection();
}

void ShrinkToFitCommands::reflectSelection()
{
    const std::vector<LabelObject *> &objects = mEditing.editor().selection().objects();
    // Selected objects that cannot shrink are skipped, so the first one that can decides every
    // check.
    const auto first = std::find_if(objects.begin(), objects.end(), shrinks);
    const bool any = first != objects.end();
    mActions.setCommandEnabled(C::ShrinkToFit, any);
    mActions.setCommandEnabled(C::ShrinkMinSize, any);
    mActions.setCommandEnabled(C::WordWrap, any);
    for (C id : kSmallestItems)
        mActions.setCommandEnabled(id, any);
    // With no such object the default FormatState has no values, so both toggles show unchecked.
    const FormatState state = any ? FormatCommands::stateOf(**first) : FormatState{};
    QAction *toggle = mActions.action(C::ShrinkToFit);
    const QSignalBlocker block(toggle);
    toggle->setChecked(state.shrinkToFit.value_or(false));
    QAction *wrap = mActions.action(C::WordWrap);
    const QSignalBlocker blockWrap(wrap);
    wrap->setChecked(state.wordWrap.value_or(false));
    // With no smallest size the item whose data is 6 is checked.
    const double smallest = state.smallestPoints.value_or(6.0);
    for (C id : kSmallestItems) {
        QAction *item = mActions.action(id);
        const QSignalBlocker blockItem(item);
        // The whole-number data is compared with a double, so a size of 7.5 checks no item.
        item->setChecked(item->data().toInt() == smallest);
    }
}

} // namespace quill
