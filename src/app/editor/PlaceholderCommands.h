// The editor's placeholder commands: "필드 넣기" in the Insert menu while a text box is typed in,
// and "자리표시자 사용" in the text pop-up menu for the selected text boxes.
#pragma once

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
    PlaceholderCommands(EditingController &editing, EditorActions &actions, QMenu *insertMenu,
                        std::function<QStringList()> labelFields, QObject *parent = nullptr);

    // On or off on every selected object that has the setting, its braces kept literal: one
    // undo step.
    void applyPlaceholders(bool on);
    // The pop-up menu's toggle.
    QAction *toggle() const { return mToggle; }

private:
    void reflectSelection();
    void fillInsertMenu();

    EditingController &mEditing;
    std::function<QStringList()> mLabelFields;
    QMenu *mInsertFields = nullptr;
    QAction *mToggle = nullptr;
};

} // namespace quill
