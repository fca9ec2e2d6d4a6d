/*
 * Connects the format actions and tool bar boxes to the cell editor, and keeps the bar showing the
 * selection's format. The constructor sets the new-object font first, then wires the actions and
 * boxes, then routes selectionChanged and the editor's edited signal into reflectSelection. Each
 * command applies its change through CellEditor::format or edit with an EditCommand kind. With
 * nothing selected, the commands also keep the choice in mNewFontName, mNewFontSize, mNewFill or
 * mNewLine, which newObjectContext hands to placement. Boxes are filled under a QSignalBlocker, so
 * showing a state never runs a command.
 */
#include "FormatToolBarCommands.h"

#include "EditingController.h"
#include "EditorActions.h"
#include "objects/LineSetForm.h"
#include "editing/CellEditor.h"
#include "editing/FormatCommands.h"
#include "editing/ObjectPlacement.h"
#include "document/LabelObject.h"
#include "objects/FontSubstitution.h"
#include "document/ObjectPaint.h"
#include "document/PenStyles.h"
#include "document/StandardProperties.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QSignalBlocker>

#include <array>

namespace quill {

// Each service returns nullopt on cancel: an invalid colour from QColorDialog, ok false from
// QFontDialog, or anything but Accepted from the line set form.
FormatServices FormatServices::system(QWidget *parent, const CaptionFile &captions)
{
    FormatServices s;
    s.chooseColour = [parent](const QColor &initial) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, parent);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    };
    s.chooseFont = [parent](const QFont &initial) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, initial, parent);
        return ok ? std::optional<QFont>(f) : std::nullopt;
    };
    // captions is captured by reference, so the returned services must not outlive the CaptionFile
    // passed in.
    s.chooseLineWidth = [parent, &captions]() -> std::optional<int> {
        TLineSetForm form(captions, parent);
        return form.exec() == QDialog::Accepted ? std::optional<int>(form.lineWidth()) : std::nullopt;
    };
    return s;
}

FormatToolBarCommands::FormatToolBarCommands(EditingController &editing, EditorActions &actions,
                                             FormatServices services, QObject *parent)
    : QObject(parent), mEditing(editing), mActions(actions), mServices(std::move(services))
{
    // resetNewObjectFont may already call reflectSelection before anything is connected; the boxes
    // are filled under signal blockers, so this changes no object.
    resetNewObjectFont();
    connectActions();
    connectBoxes();
    connect(&mEditing, &EditingController::selectionChanged, this,
            &FormatToolBarCommands::reflectSelection);
    // A change made elsewhere (the property panel, a dialog, undo) shows on the bar too.
    connect(&mEditing.editor(), &CellEditor::edited, this, &FormatToolBarCommands::reflectSelection);
    // The bar starts out showing the current selection, or the new-object defaults when nothing is
    // selected.
    reflectSelection();
}

void FormatToolBarCommands::connectActions()
{
    // Connects the handler and marks the command implemented in EditorActions in one step.
    const auto on = [this](EditorCommand id, std::function<void()> handler) {
        connect(mActions.action(id), &QAction::triggered, this, std::move(handler));
        mActions.setImplemented(id);
    };
    for (EditorCommand id : {EditorCommand::Bold, EditorCommand::Italic, EditorCommand::Underline})
        on(id, [this, id] { toggleStyle(id); });
    for (EditorCommand id : {EditorCommand::AlignTextLeft, EditorCommand::AlignTextCenter,
                             EditorCommand::AlignTextRight})
        on(id, [this, id] { applyTextAlignment(mActions.action(id)->data().toInt()); });
    on(EditorCommand::FontColor, [this] { chooseFontColour(); });
    on(EditorCommand::FontDialog, [this] { chooseFont(); });
    on(EditorCommand::FillColor, [this] { chooseFillColour(); });
    on(EditorCommand::LineColor, [this] { chooseLineColour(); });
    for (EditorCommand id : {EditorCommand::LineWidthNone, EditorCommand::LineWidth1,
                             EditorCommand::LineWidth2, EditorCommand::LineWidth3,
                             EditorCommand::LineWidth4, EditorCommand::LineWidthCustom})
        on(id, [this, id] { applyLineWidth(mActions.action(id)->data().toInt()); });
    for (EditorCommand id : {EditorCommand::LineStyleSolid, EditorCommand::LineStyleDot,
                             EditorCommand::LineStyleDash})
        on(id, [this, id] { applyLineStyle(Qt::PenStyle(mActions.action(id)->data().toInt())); });
    // The two parent commands of the line pop-up menus get no handler of their own; they are only
    // marked implemented.
    mActions.setImplemented(EditorCommand::LineWidth);
    mActions.setImplemented(EditorCommand::LineStyle);
}

// Only what the user does in the boxes applies to the objects: filling them from a selected
// object (signals blocked) changes nothing.
void FormatToolBarCommands::connectBoxes()
{
    // Each box is optional: a box EditorActions does not provide is neither connected nor marked
    // implemented.
    if (QFontComboBox *name = mActions.fontNameBox()) {
        name->installEventFilter(this);
        connect(name, &QComboBox::activated, this,
                [this, name](int) { applyFontName(name->currentText()); });
        mActions.setImplemented(EditorControl::FontName);
    }
    if (QComboBox *size = mActions.fontSizeBox()) {
        size->installEventFilter(this);
        connect(size, &QComboBox::activated, this,
                [this, size](int) { applyFontSize(size->currentText()); });
        // An editable size box also applies its text when Return is pressed in the line edit.
        if (size->lineEdit())
            connect(size->lineEdit(), &QLineEdit::returnPressed, this,
                    [this, size] { applyFontSize(size->currentText()); });
        mActions.setImplemented(EditorControl::FontSize);
    }
    if (QComboBox *shapes = mActions.shapeComboBox()) {
        connect(shapes, &QComboBox::activated, this, &FormatToolBarCommands::applyShapeEntry);
        mActions.setImplemented(EditorControl::ShapeComboBox);
    }
}

bool FormatToolBarCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The event is not consumed, so the box still gets its focus after the armed tool is disarmed.
    if (event->type() == QEvent::FocusIn)
        mEditing.disarm();
    return QObject::eventFilter(watched, event);
}

void FormatToolBarCommands::reflectSelection()
{
    // Uses selection(), not settledSelection(), so reflecting the state never ends open typing.
    const std::vector<LabelObject *> &objects = mEditing.editor().selection().objects();
    mActions.setControlEnabled(EditorControl::ShapeComboBox, FormatCommands::shapeBoxEnabled(objects));
    // With several objects selected, only the first one's format is shown.
    showState(objects.empty() ? newObjectState() : FormatCommands::stateOf(*objects.front()));
}

bool FormatToolBarCommands::nothingSelected()
{
    // settledSelection ends open typing, so a command given while typing counts the typed box as
    // selected and leaves the new-object defaults alone.
    return mEditing.editor().settledSelection().isEmpty();
}

PlacementContext FormatToolBarCommands::newObjectContext() const
{
    PlacementContext context;
    context.fontName = mNewFontName;
    context.fontSize = mNewFontSize;
    context.fillColour = fromQColor(mNewFill);
    context.lineColour = fromQColor(mNewLine);
    return context;
}

void FormatToolBarCommands::resetNewObjectFont()
{
    // The installed family the font box shows for the default (굴림 is drawn with NanumGothic
    // here): a document font name that is not installed would embed other faces in a PDF.
    mNewFontName = resolvedFamily(mActions.defaultFontName());
    // A default size that does not parse falls back to 10 points.
    mNewFontSize = FormatCommands::parseFontSize(mActions.defaultFontSize()).value_or(10);
    if (mEditing.editor().selection().isEmpty()) // shown only: no command, typing stays open
        reflectSelection();
}

// Read off objects made as the tools make them, so the tool bar cannot show what a new object
// would not get: the font of a text box, the colours and pen of a shape.
FormatState FormatToolBarCommands::newObjectState() const
{
    const PlacementContext context = newObjectContext();
    const QRect bounds(0, 0, 120, 60);
    FormatState state;
    // The text box probe supplies the font fields, and the shape probe overrides the fill, line
    // and pen. A probe that cannot be created leaves its fields as FormatState defaults.
    if (const auto text = ObjectPlacement::createObject(ObjectTypeCode::TextEdit, bounds, context))
        state = FormatCommands::stateOf(*text);
    if (const auto shape = ObjectPlacement::createObject(ObjectTypeCode::VantorShape, bounds, context)) {
        const FormatState drawn = FormatCommands::stateOf(*shape);
        state.fillColour = drawn.fillColour;
        state.lineColour = drawn.lineColour;
        state.penStyle = drawn.penStyle;
        state.penWidth = drawn.penWidth;
    }
    return state;
}

void FormatToolBarCommands::showState(const FormatState &state)
{
    if (state.fontName) {
        if (QFontComboBox *box = mActions.fontNameBox()) {
            const QSignalBlocker block(box);
            box->setCurrentFont(QFont(resolvedFamily(*state.fontName)));
        }
    }
    if (state.fontSize) {
        if (QComboBox *box = mActions.fontSizeBox()) {
            const QSignalBlocker block(box);
            box->setCurrentText(QString::number(qRound(*state.fontSize * 100) / 100));
        }
    }
    // Bold, italic and underline are only touched when the state has a font name, so objects
    // without text leave the style buttons as they were.
    if (state.fontName) {
        mActions.action(EditorCommand::Bold)->setChecked(state.bold);
        mActions.action(EditorCommand::Italic)->setChecked(state.italic);
        mActions.action(EditorCommand::Underline)->setChecked(state.underline);
    }
    if (state.textAlignment) {
        // Alignment code 1 checks Right and 2 checks Center; any other value, 0 for example,
        // checks Left.
        const EditorCommand id = *state.textAlignment == 1   ? EditorCommand::AlignTextRight
                                 : *state.textAlignment == 2 ? EditorCommand::AlignTextCenter
                                                             : EditorCommand::AlignTextLeft;
        // Checking one item of the exclusive TextAlign group clears the other two.
        mActions.action(id)->setChecked(true);
    }
    if (state.fontColour)
        mActions.setButtonColour(EditorCommand::FontColor, toQColor(*state.fontColour));
    if (state.fillColour)
        mActions.setButtonColour(EditorCommand::FillColor, toQColor(*state.fillColour));
    if (state.lineColour)
        mActions.setButtonColour(EditorCommand::LineColor, toQColor(*state.lineColour));
    if (state.shapeKind) {
        if (QComboBox *box = mActions.shapeComboBox()) {
            const QSignalBlocker block(box);
            box->setCurrentIndex(box->findData(*state.shapeKind));
        }
    }
    // The line menus change only when both the pen style and the width are known.
    if (state.penStyle && state.penWidth)
        showLine(*state.penStyle, *state.penWidth);
}

// The line menus check the selection's pen: a clear pen is "라인 없음", widths 1 to 4 their own
// item, any other width the custom item; a style the menu does not offer checks no style.
void FormatToolBarCommands::showLine(int penStyle, int penWidth)
{
    EditorCommand width = EditorCommand::LineWidthCustom;
    // For example, a clear style or width 0 checks None, width 3 checks LineWidth3 (index 2), and
    // width 7 checks Custom.
    if (penStyle == psClear || penWidth == 0)
        width = EditorCommand::LineWidthNone;
    else if (penWidth >= 1 && penWidth <= 4)
        width = std::array {EditorCommand::LineWidth1, EditorCommand::LineWidth2,
                            EditorCommand::LineWidth3, EditorCommand::LineWidth4}[penWidth - 1];
    mActions.action(width)->setChecked(true);
    for (EditorCommand id : {EditorCommand::LineStyleSolid, EditorCommand::LineStyleDot,
                             EditorCommand::LineStyleDash}) {
        QAction *item = mActions.action(id);
        // Each style item's data is a Qt::PenStyle, converted to the document's style code before
        // the comparison.
        item->setChecked(fromQtPenStyle(Qt::PenStyle(item->data().toInt())) == penStyle);
    }
}

void FormatToolBarCommands::applyFontName(const QString &name)
{
    // The format below still runs with nothing selected; there it works on the settled selection,
    // which may be empty.
    if (nothingSelected()) // the font of the next object
        mNewFontName = name;
    mEditing.editor().format(EditCommand::Format, [&](const auto &objects) {
        return FormatCommands::setFontName(objects, name);
    });
}

bool FormatToolBarCommands::applyFontSize(const QString &text)
{
    const std::optional<int> size = FormatCommands::parseFontSize(text);
    if (!size) {
        // reflectSelection then puts the box back to the size that is actually shown, so the
        // rejected text does not stay.
        mEditing.warn(tr("글꼴 크기는 1부터 999까지의 정수로 입력하십시오."), false);
        reflectSelection();
        return false;
    }
    if (nothingSelected())
        mNewFontSize = *size;
    mEditing.editor().format(EditCommand::Format, [&](const auto &objects) {
        return FormatCommands::setFontSize(objects, *size);
    });
    return true;
}

void FormatToolBarCommands::toggleStyle(EditorCommand id)
{
    const FontStyleBit bit = id == EditorCommand::Bold     ? FontStyleBit::Bold
                             : id == EditorCommand::Italic ? FontStyleBit::Italic
                                                           : FontStyleBit::Underline;
    mEditing.editor().format(EditCommand::Format, [&](const auto &objects) {
        return FormatCommands::toggleFontStyle(objects, bit);
    });
    // The action has already toggled its own check state. Reflecting afterwards shows the real
    // result, for example the new-object style when nothing was selected.
    reflectSelection();
}

void FormatToolBarCommands::applyTextAlignment(int alignment)
{
    mEditing.editor().format(EditCommand::Format, [&](const auto &objects) {
        return FormatCommands::setTextAlignment(objects, alignment);
    });
    if (nothingSelected()) // new objects start left-aligned whatever was pressed
        reflectSelection();
}

void FormatToolBarCommands::chooseFontColour()
{
    if (!mServices.chooseColour)
        return;
    // The dialog opens at the colour the button shows now.
    const std::optional<QColor> c = mServices.chooseColour(mActions.buttonColour(EditorCommand::FontColor));
    if (!c)
        return;
    mActions.setButtonColour(EditorCommand::FontColor, *c);
    mEditing.editor().format(EditCommand::Format, [&](const auto &objects) {
        return FormatCommands::setFontColour(objects, fromQColor(*c));
    });
    if (nothingSelected()) // new text starts black whatever was chosen
        reflectSelection();
}

void FormatToolBarCommands::chooseFont()
{
    if (!mServices.chooseFont)
        return;
    // The dialog starts with what the tool bar shows of the selection, styles included, so
    // that everything the user leaves alone compares equal and is not applied.
    QFont initial;
    if (QFontComboBox *box = mActions.fontNameBox())
        initial = box->currentFont();
    if (QComboBox *size = mActions.fontSizeBox())
        initial.setPointSize(FormatCommands::parseFontSize(size->currentText()).value_or(10));
    if (const LabelObject *first = mEditing.editor().settledSelection().first()) {
        const FormatState state = FormatCommands::stateOf(*first);
        if (state.fontName) {
            initial.setBold(state.bold);
            initial.setItalic(state.italic);
            initial.setUnderline(state.underline);
            initial.setStrikeOut(state.strikeOut);
        }
    }
    const std::optional<QFont> font = mServices.chooseFont(initial);
    if (!font)
        return;
    // QFont::pointSize is -1 for a pixel-sized font, so that case falls back to 10; the value is
    // then clamped to 1..999, so a choice of 1200 becomes 999.
    const int points = qBound(1, font->pointSize() > 0 ? font->pointSize() : 10, 999);
    if (nothingSelected()) { // the font and size of the next object
        mNewFontName = font->family();
        mNewFontSize = points;
    }
    // Only the fields that differ from the dialog's starting font are set, so objects in a mixed
    // selection keep their own values for everything left alone.
    FontChange change;
    if (font->family() != initial.family())
        change.name = font->family();
    if (points != initial.pointSize())
        change.points = points;
    if (font->bold() != initial.bold())
        change.bold = font->bold();
    if (font->italic() != initial.italic())
        change.italic = font->italic();
    if (font->underline() != initial.underline())
        change.underline = font->underline();
    if (font->strikeOut() != initial.strikeOut())
        change.strikeOut = font->strikeOut();
    mEditing.editor().format(EditCommand::Format, [&](const auto &objects) {
        return FormatCommands::setFont(objects, change);
    });
    // After the selection is reflected, the boxes are set to the dialog's own font and size,
    // signals blocked, so they show exactly what was chosen.
    reflectSelection();
    if (QFontComboBox *box = mActions.fontNameBox()) {
        const QSignalBlocker block(box);
        box->setCurrentFont(*font);
    }
    if (QComboBox *size = mActions.fontSizeBox()) {
        const QSignalBlocker block(size);
        size->setCurrentText(QString::number(points));
    }
}

void FormatToolBarCommands::chooseFillColour()
{
    if (!mServices.chooseColour)
        return;
    const std::optional<QColor> c = mServices.chooseColour(mActions.buttonColour(EditorCommand::FillColor));
    if (!c)
        return;
    // The colour is also the fill of the next shape placed.
    mNewFill = *c;
    mActions.setButtonColour(EditorCommand::FillColor, *c);
    mEditing.editor().format(EditCommand::Format, [&](const auto &objects) {
        return FormatCommands::setFillColour(objects, fromQColor(*c));
    });
}

void FormatToolBarCommands::chooseLineColour()
{
    if (!mServices.chooseColour)
        return;
    const std::optional<QColor> c = mServices.chooseColour(mActions.buttonColour(EditorCommand::LineColor));
    if (!c)
        return;
    mNewLine = *c; // and the line of the next shape
    mActions.setButtonColour(EditorCommand::LineColor, *c);
    mEditing.editor().format(EditCommand::Format, [&](const auto &objects) {
        return FormatCommands::setLineColour(objects, fromQColor(*c));
    });
}

void FormatToolBarCommands::applyLineWidth(int width)
{
    // An item checks itself on the way in; when nothing is applied (nothing selected, the
    // custom dialog cancelled) the menu goes back to the pen that is there.
    if (width < 0) {
        // With nothing selected, the custom dialog is not shown at all.
        if (nothingSelected() || !mServices.chooseLineWidth) {
            reflectSelection();
            return;
        }
        const std::optional<int> chosen = mServices.chooseLineWidth();
        if (!chosen) {
            reflectSelection();
            return;
        }
        width = *chosen;
    }
    // Line width changes are recorded under their own EditCommand kind, not as a general Format.
    mEditing.editor().format(EditCommand::LineWidth, [&](const auto &objects) {
        return FormatCommands::setLineWidth(objects, width);
    });
    reflectSelection();
}

void FormatToolBarCommands::applyLineStyle(Qt::PenStyle style)
{
    mEditing.editor().format(EditCommand::LineStyle, [&](const auto &objects) {
        return FormatCommands::setLineStyle(objects, style);
    });
    reflectSelection();
}

void FormatToolBarCommands::applyShapeEntry(int index)
{
    QComboBox *box = mActions.shapeComboBox();
    // An index of -1 and entries without item data are ignored.
    if (!box || index < 0 || !box->itemData(index).isValid())
        return;
    const int kind = box->itemData(index).toInt();
    CellEditor &editor = mEditing.editor();
    // Uses edit, not format, and changes only the first selected object's shape kind.
    editor.edit(EditCommand::ShapeKind,
                [&] { return FormatCommands::setShapeKind(editor.selection().first(), kind); });
}

} // namespace quill
