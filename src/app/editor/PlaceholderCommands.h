// The editor's placeholder commands, rows of the command table: "필드 넣기" in the Insert menu
// (the fields, "일련번호" and "오늘 날짜") while a text box is typed in, and "자리표시자 사용" in
// the Format menu and the text pop-up menu for the selected text boxes.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

namespace quill {

class EditingController;
class EditorActions;

class PlaceholderCommands : public QObject {
    Q_OBJECT
public:
    // labelFields: the fields of the document's label data list as the work area reads it.
    PlaceholderCommands(EditingController &editing, EditorActions &actions,
                        std::function<QStringList()> labelFields, QObject *parent = nullptr);

    // On or off on every selected object that has the setting, its braces kept literal: one
    // undo step.
    void applyPlaceholders(bool on);

private:
    void reflectSelection();
    void fillInsertMenu();
    void insert(const QString &placeholder);

    EditingController &mEditing;
    EditorActions &mActions;
    std::function<QStringList()> mLabelFields;
    QMenu *mInsertFields = nullptr;
    QList<QAction *> mFieldEntries; // made anew each time the menu opens
};

} // namespace quill
