// The editing of the cell shown: the tools of the work area, the selection, placement of new
// objects and in-place text editing, wired to the view and the action set.
#pragma once

#include "document/ChangeEvents.h"
#include "editing/CellEditor.h"
#include "editing/ObjectPlacement.h"

#include <QObject>

class QKeyEvent;

#include <functional>

namespace quill {

class CaptionFile;
class EditHistory;
class EditorActions;
class LabelDocument;
class PlacementTool;
class SelectionTool;
class TZR_TextEdit;
class TZR_WorkSpace;
class TextInPlaceEditor;
struct WorkAreaPrompts;
enum class EditorCommand;

// What placement asks of the rest of the editor, replaceable by tests.
struct PlacementServices {
    // The tool bar's font size and colours, the zoom: the context of a new object.
    std::function<PlacementContext()> context;
    // The picture file for the picture command; empty: cancelled.
    std::function<QString()> choosePicture;
    // A new object's dialog before it is placed: the object as confirmed, or null when the
    // dialog was cancelled (nothing is made). Unset: objects are placed as made.
    std::function<std::unique_ptr<LabelObject>(std::unique_ptr<LabelObject>)> confirmNew;
};

class EditingController : public QObject {
    Q_OBJECT
public:
    EditingController(LabelDocument &document, EditHistory &history, TZR_WorkSpace &view,
                      EditorActions &actions, const CaptionFile &captions,
                      const WorkAreaPrompts &prompts, const QString &clipboardFolder,
                      QObject *parent = nullptr);
    ~EditingController() override;

    CellEditor &editor() { return mEditor; }
    TextInPlaceEditor &textEditor() { return *mTextEditor; }
    SelectionTool &selectionTool() { return *mSelectionTool; }
    void setPlacementServices(PlacementServices services) { mServices = std::move(services); }

    // The user ends the in-place text edit (a press on the work area, the text box's own end
    // keys): the cell editor commits it. Commands never need this: the cell editor commits
    // open typing itself at the start of everything that goes through it.
    void endTextEditing();

    // A tool of the tool bar or the Insert menu: drag tools are armed, the others place their
    // object at once.
    void chooseTool(EditorCommand tool);
    // Puts an armed tool down (the font size box took the focus, Escape).
    void disarm();
    // Places an object of a drag tool at bounds (model pixels) as a drag would.
    LabelObject *placeAt(ObjectTypeCode code, int shapeKind, const QRect &bounds);
    // Opens in-place editing on a text box of the cell.
    void editText(TZR_TextEdit *box, bool newText);

    // Shows a caption text of [MainMessage] (a refusal key) or a plain message.
    void warn(const QString &messageOrKey, bool captionKey)
    {
        warnExplained(messageOrKey, captionKey, {});
    }
    // The same, followed by more after an empty line when more is given.
    void warnExplained(const QString &messageOrKey, bool captionKey, const QString &more);

signals:
    void selectionChanged();
    // A double click on an object that has a dialog (not a text box).
    void propertiesRequested(LabelObject *object);
    void contextMenuRequested(const QPoint &globalPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void documentChanged(const ChangeEvent &event);
    void placeAtOnce(ObjectTypeCode code);
    QRect immediateBounds(ObjectTypeCode code) const;
    QRect freeBounds(const QRect &wanted) const;
    LabelObject *placePicture();
    void finishPlacement();
    void objectActivated(LabelObject *object);
    bool keyPressed(QKeyEvent *event);
    PlacementContext placementContext() const;
    double gridStep() const;

    LabelDocument &mDocument;
    TZR_WorkSpace &mView;
    EditorActions &mActions;
    const CaptionFile &mCaptions;
    const WorkAreaPrompts &mPrompts;
    CellEditor mEditor;
    SelectionTool *mSelectionTool = nullptr;
    PlacementTool *mPlacementTool = nullptr;
    TextInPlaceEditor *mTextEditor = nullptr;
    PlacementServices mServices;
};

} // namespace quill
