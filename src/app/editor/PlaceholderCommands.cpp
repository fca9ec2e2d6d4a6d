#include "PlaceholderCommands.h"

#include "EditingController.h"
#include "EditorActions.h"
#include "TextInPlaceEditor.h"
#include "common/PlaceholderMenu.h"
#include "document/LabelObject.h"
#include "objects/PlaceholderSetting.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace quill {

PlaceholderCommands::PlaceholderCommands(EditingController &editing, EditorActions &actions,
                                         std::function<QStringList()> labelFields,
                                         QObject *parent)
    : QObject(parent), mEditing(editing), mActions(actions), mLabelFields(std::move(labelFields))
{
    using C = EditorCommand;
    mEditing.textEditor().setFieldSource(mLabelFields);

    // The Insert menu's entry acts on the text being typed; its field entries are made when
    // the menu (or the Insert menu holding it) opens, from the list bound then.
    mInsertFields = mActions.action(C::InsertField)->menu();
    if (mInsertFields) {
        connect(mInsertFields, &QMenu::aboutToShow, this, &PlaceholderCommands::fillInsertMenu);
        for (QObject *holder : mActions.action(C::InsertField)->associatedObjects()) {
            if (auto *insertMenu = qobject_cast<QMenu *>(holder)) {
                insertMenu->setToolTipsVisible(true);
                connect(insertMenu, &QMenu::aboutToShow, this,
                        &PlaceholderCommands::fillInsertMenu);
            }
        }
    }
    // The same texts as the typing pop-up menu's entries (textPlaceholderItems()).
    const std::pair<C, QString> entries[] = {{C::InsertSerial, QStringLiteral("{serial}")},
                                             {C::InsertSerialPadded, QStringLiteral("{serial:6}")},
                                             {C::InsertDate, QStringLiteral("{date}")}};
    for (const auto &[id, placeholder] : entries) {
        connect(mActions.action(id), &QAction::triggered, this,
                [this, placeholder] { insert(placeholder); });
        mActions.setImplemented(id);
    }
    mActions.setImplemented(C::InsertField);

    // Text boxes only: barcodes switch it in their dialogs.
    connect(mActions.action(C::Placeholders), &QAction::triggered, this,
            [this](bool on) { applyPlaceholders(on); });
    mActions.setImplemented(C::Placeholders);
    connect(&mEditing, &EditingController::selectionChanged, this,
            &PlaceholderCommands::reflectSelection);
    connect(&mEditing.editor(), &CellEditor::edited, this, &PlaceholderCommands::reflectSelection);
    reflectSelection();
    fillInsertMenu();
}

void PlaceholderCommands::insert(const QString &placeholder)
{
    if (mEditing.textEditor().isEditing())
        mEditing.textEditor().insertPlaceholder(placeholder);
}

void PlaceholderCommands::fillInsertMenu()
{
    using C = EditorCommand;
    qDeleteAll(mFieldEntries);
    mFieldEntries.clear();
    const bool editing = mEditing.textEditor().isEditing();
    const QString typingOnly = tr("텍스트 상자에 글자를 입력하는 중에만 넣을 수 있습니다.");
    for (C id : {C::InsertField, C::InsertSerial, C::InsertSerialPadded, C::InsertDate}) {
        mActions.setCommandEnabled(id, editing);
        QAction *a = mActions.action(id);
        a->setToolTip(editing ? a->text() : typingOnly);
        a->setStatusTip(editing ? QString() : typingOnly);
    }
    if (!editing || !mInsertFields)
        return;
    // The fields go above the table's own entries, with a line between. The entries are
    // added after them and the table's moved below: taking an action out of a menu cuts its
    // connections to the menu, the fields' insertions among them.
    const QList<QAction *> own = mInsertFields->actions();
    addFieldEntries(mInsertFields, mLabelFields ? mLabelFields() : QStringList(),
                    [this](const QString &text) { insert(text); });
    for (QAction *entry : mInsertFields->actions())
        if (!own.contains(entry))
            mFieldEntries << entry;
    mFieldEntries << mInsertFields->addSeparator();
    for (QAction *entry : own) {
        mInsertFields->removeAction(entry);
        mInsertFields->addAction(entry);
    }
}

void PlaceholderCommands::applyPlaceholders(bool on)
{
    mEditing.editor().format(EditCommand::Format, [on](const std::vector<LabelObject *> &objects) {
        int changed = 0;
        for (LabelObject *object : objects)
            changed += setPlaceholdersKeepingText(*object, on) ? 1 : 0;
        return changed;
    });
    reflectSelection();
}

void PlaceholderCommands::reflectSelection()
{
    const std::vector<LabelObject *> &objects = mEditing.editor().selection().objects();
    const auto first = std::find_if(objects.begin(), objects.end(),
                                    [](const LabelObject *o) { return o && hasPlaceholderSetting(*o); });
    const bool any = first != objects.end();
    QAction *toggle = mActions.action(EditorCommand::Placeholders);
    const QSignalBlocker block(toggle);
    mActions.setCommandEnabled(EditorCommand::Placeholders, any);
    toggle->setChecked(any && placeholdersOn(**first));
}

} // namespace quill
