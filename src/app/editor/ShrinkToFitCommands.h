// The Format menu's and the pop-up menus' "크기에 맞게 줄이기" with its smallest size menu, and
// "자동 줄바꿈": how a text fits its box.
#pragma once

#include <QObject>

namespace quill {

class EditingController;
class EditorActions;

// Shrink to fit and word wrap on the selected text boxes and field labels: one undo step per
// command. The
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
    // Long lines wrap at the box's edge, on or off, on every selected text box and field label.
    void applyWordWrap(bool on);

private:
    void reflectSelection();

    EditingController &mEditing;
    EditorActions &mActions;
};

} // namespace quill
