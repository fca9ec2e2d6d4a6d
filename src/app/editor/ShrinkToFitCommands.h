// The Format menu's and the pop-up menu's "크기에 맞게 줄이기" and its smallest size menu.
#pragma once

#include <QObject>

namespace quill {

class EditingController;
class EditorActions;

// Shrink to fit on the selected text boxes and field labels: one undo step per command. The
// commands are enabled while the selection holds a text box or a field label, and show the
// first such object's setting.
class ShrinkToFitCommands : public QObject {
    Q_OBJECT
public:
    ShrinkToFitCommands(EditingController &editing, EditorActions &actions,
                        QObject *parent = nullptr);

    // On or off on every selected text box and field label.
    void applyShrinkToFit(bool on);
    // The smallest size in points on every selected text box and field label.
    void applySmallestPoints(int points);

private:
    void reflectSelection();

    EditingController &mEditing;
    EditorActions &mActions;
};

} // namespace quill
