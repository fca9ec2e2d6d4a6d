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

namespace quill {

namespace {

const QString kTypingOnly = QStringLiteral("텍스트 상자에 글자를 입력하는 중에만 넣을 수 있습니다.");

} // namespace

PlaceholderCommands::PlaceholderCommands(EditingController &editing, EditorActions &actions,
                                         QMenu *insertMenu,
                                         std::function<QStringList()> labelFields,
                                         QObject *parent)
    : QObject(parent), mEditing(editing), mLabelFields(std::move(labelFields))
{
    mEditing.textEditor().setFieldSource(mLabelFields);

    // The Insert menu's entry acts on the text being typed; its entries are made when the
    // menu opens, from the list bound then.
    if (insertMenu) {
        insertMenu->addSeparator();
        mInsertFields = insertMenu->addMenu(QStringLiteral("필드 넣기"));
        mInsertFields->setObjectName(QStringLiteral("InsertFieldMenu"));
        insertMenu->setToolTipsVisible(true);
        connect(insertMenu, &QMenu::aboutToShow, this, &PlaceholderCommands::fillInsertMenu);
        fillInsertMenu();
    }

    // The text pop-up menu's switch: text boxes (barcodes switch it in their dialogs).
    mToggle = new QAction(QStringLiteral("자리표시자 사용"), this);
    mToggle->setObjectName(QStringLiteral("mnPlaceholders"));
    mToggle->setCheckable(true);
    mToggle->setStatusTip(
        QStringLiteral("텍스트 상자의 {필드}, {serial}, {date}를 라벨마다 채워서 인쇄합니다."));
    connect(mToggle, &QAction::triggered, this, [this](bool on) { applyPlaceholders(on); });
    if (QMenu *popup = actions.contextMenu(EditorContextMenu::Default))
        popup->addAction(mToggle);
    connect(&mEditing, &EditingController::selectionChanged, this,
            &PlaceholderCommands::reflectSelection);
    connect(&mEditing.editor(), &CellEditor::edited, this, &PlaceholderCommands::reflectSelection);
    reflectSelection();
}

void PlaceholderCommands::fillInsertMenu()
{
    mInsertFields->clear();
    TextInPlaceEditor &typing = mEditing.textEditor();
    const bool editing = typing.isEditing();
    mInsertFields->setEnabled(editing);
    mInsertFields->menuAction()->setToolTip(editing ? QString() : kTypingOnly);
    mInsertFields->menuAction()->setStatusTip(editing ? QString() : kTypingOnly);
    if (!editing)
        return;
    const QStringList fields = mLabelFields ? mLabelFields() : QStringList();
    const auto insert = [&typing](const QString &text) { typing.insertPlaceholder(text); };
    addFieldEntries(mInsertFields, fields, insert);
    mInsertFields->addSeparator();
    addExtraEntries(mInsertFields, textPlaceholderItems(), insert);
}

void PlaceholderCommands::applyPlaceholders(bool on)
{
    mEditing.endTextEditing();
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
    const QSignalBlocker block(mToggle);
    mToggle->setEnabled(any);
    mToggle->setChecked(any && placeholdersOn(**first));
}

} // namespace quill
