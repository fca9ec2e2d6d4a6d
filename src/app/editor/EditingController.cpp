#include "EditingController.h"

#include "EditorActions.h"
#include "PlacementTool.h"
#include "SelectionTool.h"
#include "TextInPlaceEditor.h"
#include "WorkAreaPrompts.h"
#include "ZR_WorkSpace.h"
#include "document/LabelCell.h"
#include "document/LabelDocument.h"
#include "document/ObjectKinds.h"
#include "objects/ImageProperties.h"
#include "objects/ImageSizing.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_TextEdit.h"
#include "CaptionFile.h"
#include "common/ActionCaptions.h"

#include <QCursor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QKeyEvent>

namespace quill {

namespace {

const QString kCaption = QStringLiteral("QuillLabel");

// The cursor of an armed tool: a cross whose centre is the hot spot, with the tool's own icon
// beside it, so the user sees which object the next drag makes.
QCursor toolCursor(const char *iconName)
{
    if (!iconName)
        return QCursor(Qt::CrossCursor);
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(7, 0, 7, 14);
    painter.drawLine(0, 7, 14, 7);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(7, 0, 7, 14);
    painter.drawLine(0, 7, 14, 7);
    QIcon(ownIconPath(QString::fromLatin1(iconName))).paint(&painter, QRect(13, 13, 18, 18));
    painter.end();
    return QCursor(pixmap, 7, 7);
}

} // namespace

EditingController::EditingController(LabelDocument &document, EditHistory &history,
                                     TZR_WorkSpace &view, EditorActions &actions,
                                     const CaptionFile &captions, const WorkAreaPrompts &prompts,
                                     const QString &clipboardFolder, QObject *parent)
    : QObject(parent), mDocument(document), mView(view), mActions(actions), mCaptions(captions),
      mPrompts(prompts), mEditor(document, &history, clipboardFolder)
{
    mSelectionTool = new SelectionTool(mEditor, this);
    mSelectionTool->setGridStep([this] { return gridStep(); });
    mPlacementTool = new PlacementTool(this);
    mTextEditor = new TextInPlaceEditor(&mView);
    mView.setTool(mSelectionTool);
    mView.installEventFilter(this);
    mView.viewport()->installEventFilter(this);

    connect(mSelectionTool, &SelectionTool::aboutToPress, this, &EditingController::endTextEditing);
    connect(mPlacementTool, &PlacementTool::aboutToPress, this, &EditingController::endTextEditing);
    connect(mSelectionTool, &SelectionTool::objectActivated, this,
            &EditingController::objectActivated);
    connect(mSelectionTool, &SelectionTool::contextMenuRequested, this,
            &EditingController::contextMenuRequested);
    connect(mSelectionTool, &SelectionTool::failed, this, &EditingController::warn);
    connect(mPlacementTool, &PlacementTool::placeRequested, this,
            [this](ObjectTypeCode code, int shape, const QRect &bounds) {
                placeAt(code, shape, bounds);
            });
    connect(mTextEditor, &TextInPlaceEditor::endRequested, this,
            &EditingController::endTextEditing);
    connect(&mEditor, &CellEditor::selectionChanged, this, [this] {
        mView.viewport()->update();
        emit selectionChanged();
    });
    connect(&mEditor, &CellEditor::edited, this, [this] { mView.viewport()->update(); });
    connect(&mEditor, &CellEditor::typingEnded, this, [this] { mView.viewport()->update(); });
    connect(&document, &LabelDocument::documentChanged, this,
            &EditingController::documentChanged);
    connect(&actions, &EditorActions::toolChosen, this, &EditingController::chooseTool);
}

EditingController::~EditingController()
{
    mView.setTool(nullptr);
}

PlacementContext EditingController::placementContext() const
{
    PlacementContext context = mServices.context ? mServices.context() : PlacementContext{};
    context.zoom = mView.zoom();
    return context;
}

// Grid snapping only while the grid is shown; its spacing is kept in millimetres.
double EditingController::gridStep() const
{
    const TZR_WorkLabel &label = mDocument.workLabel();
    if (!label.gridflag() || label.gridWidth() <= 0)
        return 0.0;
    return label.gridWidth() / 25.4 * 96.0;
}

void EditingController::warnExplained(const QString &messageOrKey, bool captionKey,
                                      const QString &more)
{
    QString text = messageOrKey;
    if (captionKey)
        text = mCaptions.read(ObjectClipboard::captionSection(), messageOrKey,
                              CaptionFile::Missing::Null);
    if (!more.isEmpty())
        text += QStringLiteral("\n\n") + more;
    if (mPrompts.warn)
        mPrompts.warn(mView.window(), kCaption, text);
}

void EditingController::endTextEditing()
{
    mEditor.commitTyping();
}

void EditingController::documentChanged(const ChangeEvent &)
{
    mView.viewport()->update();
}

void EditingController::editText(TZR_TextEdit *box, bool newText)
{
    mEditor.commitTyping();
    mEditor.clearSelection();
    CellEditor::TypingSession session;
    session.close = [this]() -> std::optional<TypedText> {
        if (mTextEditor->end() == TextInPlaceEditor::Ending::Emptied)
            return std::nullopt;
        return mTextEditor->typed();
    };
    session.abandon = [this] { mTextEditor->abandon(); };
    // The editor keeps the box as it is before the widget starts changing it.
    mEditor.beginTyping(box, newText, std::move(session));
    mTextEditor->begin(box, newText);
}

void EditingController::chooseTool(EditorCommand tool)
{
    mEditor.commitTyping(); // the tool bar's choice ends the typing like a press would
    const CommandSpec &spec = commandSpec(tool);
    if (tool == EditorCommand::ToolSelect || spec.data == 0) {
        disarm();
        return;
    }
    const auto code = objectTypeCodeFromValue(spec.data);
    if (!code || mDocument.currentCellPanel() == nullptr) {
        disarm();
        return;
    }
    mEditor.clearSelection();
    if (objectKind(*code).tool == ToolShape::AtOnce) {
        placeAtOnce(*code);
        return;
    }
    mPlacementTool->arm(*code, spec.shape);
    mPlacementTool->setCursor(toolCursor(spec.icon));
    mView.setTool(mPlacementTool);
    mView.viewport()->setCursor(mPlacementTool->cursor());
}

void EditingController::disarm()
{
    mView.setTool(mSelectionTool);
    mView.viewport()->unsetCursor();
    mActions.resetTool();
}

void EditingController::finishPlacement()
{
    disarm();
    mView.viewport()->update();
}

LabelObject *EditingController::placeAt(ObjectTypeCode code, int shapeKind, const QRect &bounds)
{
    PlacementContext context = placementContext();
    if (shapeKind >= 0)
        context.shapeKind = shapeKind;
    std::unique_ptr<LabelObject> object = ObjectPlacement::createObject(code, bounds, context);
    const ObjectKind &kind = objectKind(code);
    if (object && mServices.confirmNew && kind.dialogOnCreation)
        object = mServices.confirmNew(std::move(object));
    LabelObject *placed = nullptr;
    if (object) {
        // A text box is recorded when its typing ends, not now.
        placed = mEditor.place(std::move(object), !kind.editedInPlace);
        if (kind.editedInPlace)
            editText(static_cast<TZR_TextEdit *>(placed), true);
    }
    finishPlacement();
    return placed;
}

void EditingController::placeAtOnce(ObjectTypeCode code)
{
    if (code == ObjectTypeCode::DBImage) {
        placePicture();
        finishPlacement();
        return;
    }
    placeAt(code, -1, immediateBounds(code));
}

// Objects placed without a drag go where they hide nothing of what the cell already holds.
QRect EditingController::immediateBounds(ObjectTypeCode code) const
{
    const QSize cellSize = mDocument.currentCellPanel()->bounds().size();
    QRect wanted = ObjectPlacement::immediateRect(code, cellSize, ObjectPlacement::defaultRandom());
    // Objects that fit themselves to their contents (a postal code barcode, a serial number)
    // are placed by the size they will take, not the size they are made at.
    if (const auto made = ObjectPlacement::createObject(code, wanted, placementContext()))
        wanted.setSize(made->bounds().size());
    return freeBounds(wanted);
}

QRect EditingController::freeBounds(const QRect &wanted) const
{
    return ObjectPlacement::freeSpot(wanted, *mDocument.currentCellPanel());
}

// The picture is read before anything is made, as the picture dialog reads it: a file that
// cannot be read or is no picture is reported, and no empty object is left behind. It takes
// the room of its spot in its own proportions, at the size its dialog would confirm.
LabelObject *EditingController::placePicture()
{
    const QString path = mServices.choosePicture ? mServices.choosePicture() : QString();
    if (path.isEmpty())
        return nullptr;
    Result<PlacedPicture> picture = placedPicture(path);
    if (!picture) {
        warn(picture.error().message, false);
        return nullptr;
    }
    const QSize cellSize = mDocument.currentCellPanel()->bounds().size();
    const QRect spot = ObjectPlacement::immediateRect(ObjectTypeCode::DBImage, cellSize,
                                                      ObjectPlacement::defaultRandom());
    const QRect wanted(spot.topLeft(), imagesizing::placedSize(spot.size(), picture.value().pixels));
    std::unique_ptr<LabelObject> object = ObjectPlacement::createObject(
        ObjectTypeCode::DBImage, freeBounds(wanted), placementContext());
    auto *image = static_cast<TZR_DBImage *>(object.get());
    image->setPictureData(picture.value().payload);
    image->setFileName(path);
    return mEditor.place(std::move(object));
}

void EditingController::objectActivated(LabelObject *object)
{
    if (objectKind(*object).editedInPlace) {
        editText(static_cast<TZR_TextEdit *>(object), false);
        return;
    }
    emit propertiesRequested(object);
}

bool EditingController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && !mTextEditor->isEditing())
        return keyPressed(static_cast<QKeyEvent *>(event)) || QObject::eventFilter(watched, event);
    return QObject::eventFilter(watched, event);
}

// Arrow keys nudge the selection by a pixel at 100 % (Shift: resize), Delete removes it,
// Escape puts an armed tool down or empties the selection.
bool EditingController::keyPressed(QKeyEvent *event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    case Qt::Key_Delete:
        mEditor.deleteSelection();
        return true;
    case Qt::Key_Escape:
        if (mView.tool() != mSelectionTool)
            disarm();
        else
            mEditor.clearSelection();
        return true;
    default:
        return false;
    }
    if (mEditor.selection().isEmpty())
        return false;
    const Status s = mEditor.nudge(step, event->modifiers() & Qt::ShiftModifier);
    if (!s)
        warn(s.error().message, false);
    return true;
}

} // namespace quill
